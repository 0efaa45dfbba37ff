#include "models/binary/BytePool.h"

#include "models/binary/BinaryError.h"

#include <bit>
#include <utility>

namespace FastIO {

BytePool& BytePool::Shared() {
    // Never destroyed: streams and arrays in static storage may give storage back during shutdown.
    static BytePool* pool = new BytePool();
    return *pool;
}

int BytePool::ClassOf(int32_t minimumLength) noexcept {
    auto size =
        std::bit_ceil(static_cast<uint32_t>(minimumLength < MinClassSize ? MinClassSize : minimumLength));
    return std::countr_zero(size) - std::countr_zero(static_cast<uint32_t>(MinClassSize));
}

ByteArray BytePool::Rent(int32_t minimumLength) {
    if (minimumLength < 0) {
        BinaryError::ThrowArgumentOutOfRange("minimumLength", "NeedNonNegNum");
    }
    if (minimumLength == 0) {
        return ByteArray();
    }
    if (minimumLength > MaxClassSize) {
        return ByteArray::Allocate(minimumLength);
    }
    int index = ClassOf(minimumLength);
    SizeClass& sizeClass = m_classes[static_cast<size_t>(index)];
    {
        std::lock_guard guard(sizeClass.lock);
        if (!sizeClass.arrays.empty()) {
            ByteArray array = std::move(sizeClass.arrays.back());
            sizeClass.arrays.pop_back();
            array.m_block->pooled.store(false, std::memory_order_relaxed);
            return array;
        }
    }
    return ByteArray::Allocate(MinClassSize << index);
}

void BytePool::Return(ByteArray array) {
    int32_t length = array.Length();
    if (length < MinClassSize || length > MaxClassSize ||
        !std::has_single_bit(static_cast<uint32_t>(length))) {
        return;
    }
    if (array.m_block->pooled.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    SizeClass& sizeClass = m_classes[static_cast<size_t>(ClassOf(length))];
    std::lock_guard guard(sizeClass.lock);
    if (sizeClass.arrays.size() < static_cast<size_t>(MaxRetainedPerClass)) {
        if (sizeClass.arrays.capacity() == 0) {
            sizeClass.arrays.reserve(MaxRetainedPerClass);
        }
        sizeClass.arrays.push_back(std::move(array));
    }
}

void BytePool::Clear() {
    for (SizeClass& sizeClass : m_classes) {
        std::vector<ByteArray> dropped;
        {
            std::lock_guard guard(sizeClass.lock);
            dropped.swap(sizeClass.arrays);
        }
        for (ByteArray& array : dropped) {
            array.m_block->pooled.store(false, std::memory_order_relaxed);
        }
    }
}

int32_t BytePool::RetainedCount() const {
    int32_t total = 0;
    for (const SizeClass& sizeClass : m_classes) {
        std::lock_guard guard(sizeClass.lock);
        total += static_cast<int32_t>(sizeClass.arrays.size());
    }
    return total;
}

} // namespace FastIO
