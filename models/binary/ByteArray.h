#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace FastIO {

class BytePool;

// A heap byte array shared by reference, like a managed array: copies share the same bytes, and the bytes
// live until the last copy goes. The default value is "no array" and reads as length 0; it also serves as
// the shared empty array. Reference counts are atomic, so arrays may travel between threads (the byte pool
// hands them to the transport threads); the bytes themselves are not synchronised.
class ByteArray {
public:
    ByteArray() noexcept = default;
    ByteArray(const ByteArray& other) noexcept;
    ByteArray(ByteArray&& other) noexcept : m_block(other.m_block) { other.m_block = nullptr; }
    ByteArray& operator=(const ByteArray& other) noexcept;
    ByteArray& operator=(ByteArray&& other) noexcept;
    ~ByteArray() { Release(); }

    // A new array of that many bytes, contents unspecified; 0 gives no array; a negative length fails.
    static ByteArray Allocate(int32_t length);

    uint8_t* Data() const noexcept { return m_block ? m_block->Bytes() : nullptr; }
    int32_t Length() const noexcept { return m_block ? m_block->length : 0; }
    std::span<uint8_t> Span() const noexcept { return {Data(), static_cast<size_t>(Length())}; }
    explicit operator bool() const noexcept { return m_block != nullptr; }

    // Identity, not contents: true when both are the same array (or both none).
    friend bool operator==(const ByteArray& a, const ByteArray& b) noexcept { return a.m_block == b.m_block; }

private:
    friend class BytePool;

    struct alignas(16) Block {
        std::atomic<int32_t> refs;
        int32_t length;
        std::atomic<bool> pooled; // set while a pool holds it, so a second return is ignored
        uint8_t* Bytes() noexcept { return reinterpret_cast<uint8_t*>(this + 1); }
    };

    explicit ByteArray(Block* block) noexcept : m_block(block) {}
    void Release() noexcept;

    Block* m_block = nullptr;
};

} // namespace FastIO
