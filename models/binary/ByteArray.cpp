#include "models/binary/ByteArray.h"

#include "models/binary/BinaryError.h"

#include <new>

namespace FastIO {

ByteArray::ByteArray(const ByteArray& other) noexcept : m_block(other.m_block) {
    if (m_block) {
        m_block->refs.fetch_add(1, std::memory_order_relaxed);
    }
}

ByteArray& ByteArray::operator=(const ByteArray& other) noexcept {
    if (other.m_block) {
        other.m_block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    Release();
    m_block = other.m_block;
    return *this;
}

ByteArray& ByteArray::operator=(ByteArray&& other) noexcept {
    if (this != &other) {
        Release();
        m_block = other.m_block;
        other.m_block = nullptr;
    }
    return *this;
}

ByteArray ByteArray::Allocate(int32_t length) {
    if (length < 0) {
        BinaryError::ThrowArgumentOutOfRange("length", "NeedNonNegNum");
    }
    if (length == 0) {
        return ByteArray();
    }
    void* memory =
        ::operator new (sizeof(Block) + static_cast<size_t>(length), std::align_val_t{alignof(Block)});
    auto* block = new (memory) Block{};
    block->refs.store(1, std::memory_order_relaxed);
    block->length = length;
    block->pooled.store(false, std::memory_order_relaxed);
    return ByteArray(block);
}

void ByteArray::Release() noexcept {
    if (m_block && m_block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        m_block->~Block();
        ::operator delete (m_block, std::align_val_t{alignof(Block)});
    }
    m_block = nullptr;
}

} // namespace FastIO
