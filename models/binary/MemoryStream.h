#pragma once

#include "models/binary/ByteArray.h"
#include "models/binary/Stream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace FastIO {

// A memory stream. Made without an array it is growable: its storage is rented from the shared byte pool
// (so a stream per message costs no heap allocation once the pool is warm) and given back when the stream
// goes. Made over the caller's array it is fixed-size and the array must outlive it; index and count then
// select the part of the array the stream covers. Positions and lengths are relative to that part.
class MemoryStream : public Stream {
public:
    MemoryStream() noexcept;
    explicit MemoryStream(int32_t capacity);
    explicit MemoryStream(std::span<uint8_t> buffer, bool writable = true);
    MemoryStream(std::span<uint8_t> buffer, int32_t index, int32_t count, bool writable = true,
                 bool publiclyVisible = false);
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream() override;

    bool CanRead() const override { return m_isOpen; }
    bool CanWrite() const override { return m_isOpen && m_writable; }
    bool CanSeek() const override { return m_isOpen; }

    int32_t Capacity() const;
    // Growable streams re-rent (the capacity may come out larger); fixed ones only accept their own size.
    void SetCapacity(int32_t value);
    int64_t Length() const override;
    int64_t Position() const override;
    void SetPosition(int64_t value) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    // Growing zero-fills the new bytes; the position is pulled back to a shorter end.
    void SetLength(int64_t value) override;

    int32_t Read(std::span<uint8_t> buffer) override;
    int32_t ReadByte() override;
    // Writing past the end zero-fills any gap between the old end and the position.
    void Write(std::span<const uint8_t> buffer) override;
    void WriteByte(uint8_t value) override;
    void Close() override;

    // The content as a new array (also after Close).
    std::vector<uint8_t> ToArray() const;
    // The whole underlying array; only for growable streams and those made publicly visible.
    std::span<uint8_t> GetBuffer() const;
    // The stream's part of the underlying array, when it may be exposed.
    bool TryGetBuffer(std::span<uint8_t>& buffer) const;

protected:
    // The whole underlying array, whatever the visibility.
    std::span<uint8_t> UnderlyingBuffer() const noexcept { return {m_data, static_cast<size_t>(m_capacity)}; }

private:
    void EnsureOpen() const;
    void EnsureWritable() const;
    // Makes room for an absolute end (growable streams only).
    void EnsureCapacity(int64_t value);
    void Reallocate(int32_t capacity);
    void Extend(int32_t end);

    ByteArray m_storage; // growable streams only
    uint8_t* m_data = nullptr;
    int32_t m_origin = 0;
    int32_t m_position = 0; // absolute
    int32_t m_length = 0;   // absolute end
    int32_t m_capacity = 0; // absolute
    bool m_expandable = true;
    bool m_writable = true;
    bool m_exposable = true;
    bool m_isOpen = true;
};

} // namespace FastIO
