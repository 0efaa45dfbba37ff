#include "models/binary/RentedArray.h"

#include "models/binary/BinaryError.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

namespace FastIO {

RentedArray::RentedArray(int32_t minimumCapacity)
    : m_buffer(Default().Rent(minimumCapacity < 1 ? 0 : minimumCapacity)) {}

RentedArray::RentedArray(RentedArray&& other) noexcept
    : m_buffer(std::move(other.m_buffer)), m_count(std::exchange(other.m_count, 0)) {}

RentedArray& RentedArray::operator=(RentedArray&& other) noexcept {
    if (this != &other) {
        m_buffer = std::move(other.m_buffer);
        m_count = std::exchange(other.m_count, 0);
    }
    return *this;
}

void RentedArray::SetCount(int32_t value) {
    if (value < 0) {
        throw BinaryError(ErrorKind::OutOfMemory, "Count must have a non negative value");
    }
    if (value > m_count) {
        EnsureCapacity(value);
    }
    m_count = value;
}

void RentedArray::SetCapacity(int32_t value) {
    if (value < m_count) {
        throw BinaryError(ErrorKind::General, "Capacity can't be set lower than Count");
    }
    if (value == m_buffer.Length()) {
        return;
    }
    ByteArray fresh = Default().Rent(value);
    if (m_count > 0) {
        std::memcpy(fresh.Data(), m_buffer.Data(), static_cast<size_t>(m_count));
    }
    ByteArray old = std::exchange(m_buffer, std::move(fresh));
    if (old.Length() > 0) {
        Default().Return(std::move(old));
    }
}

void RentedArray::SetBuffer(ByteArray buffer) noexcept {
    m_buffer = std::move(buffer);
    m_count = std::min(m_count, m_buffer.Length());
}

uint8_t RentedArray::operator[](int32_t index) const {
    if (index < 0 || index >= m_buffer.Length()) {
        BinaryError::ThrowIndexOutOfRange();
    }
    return m_buffer.Data()[index];
}

void RentedArray::Set(int32_t index, uint8_t value) {
    if (index < 0 || index >= m_count) {
        BinaryError::ThrowIndexOutOfRange("Index is out of range");
    }
    m_buffer.Data()[index] = value;
}

void RentedArray::EnsureCapacity(int32_t minimum) {
    int32_t capacity = m_buffer.Length();
    if (capacity >= minimum) {
        return;
    }
    int64_t grown = capacity == 0 ? 4 : int64_t{capacity} * 2;
    grown = std::min<int64_t>(grown, std::numeric_limits<int32_t>::max());
    SetCapacity(static_cast<int32_t>(std::max<int64_t>(grown, minimum)));
}

void RentedArray::Add(uint8_t value) {
    if (m_count == m_buffer.Length()) {
        EnsureCapacity(m_count + 1);
    }
    m_buffer.Data()[m_count++] = value;
}

void RentedArray::Insert(int32_t index, uint8_t value) {
    if (index > m_count) {
        throw BinaryError(ErrorKind::General, "Can't insert at Index that is higher than Count");
    }
    if (index < 0) {
        BinaryError::ThrowArgumentOutOfRange("index", "NeedNonNegNum");
    }
    if (m_count == m_buffer.Length()) {
        EnsureCapacity(m_count + 1);
    }
    uint8_t* data = m_buffer.Data();
    std::memmove(data + index + 1, data + index, static_cast<size_t>(m_count - index));
    data[index] = value;
    ++m_count;
}

void RentedArray::CheckInsertIndex(int32_t index) const {
    if (index < 0 || index > m_count) {
        BinaryError::ThrowArgumentOutOfRange("index");
    }
}

void RentedArray::InsertRange(int32_t index, std::span<const uint8_t> bytes) {
    CheckInsertIndex(index);
    if (bytes.empty()) {
        return;
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() - m_count)) {
        BinaryError::ThrowArgumentOutOfRange("collection");
    }
    auto length = static_cast<int32_t>(bytes.size());
    // Inserting a view of our own storage: growing would give the source back to the pool and shifting
    // would overwrite it, so take a copy first.
    RentedArray copy;
    const uint8_t* begin = m_buffer.Data();
    const uint8_t* end = begin + m_buffer.Length();
    if (begin && std::less_equal<>()(begin, bytes.data()) && std::less<>()(bytes.data(), end)) {
        copy = RentedArray(length);
        std::memcpy(copy.m_buffer.Data(), bytes.data(), bytes.size());
        bytes = std::span<const uint8_t>(copy.m_buffer.Data(), bytes.size());
    }
    EnsureCapacity(m_count + length);
    uint8_t* data = m_buffer.Data();
    std::memmove(data + index + length, data + index, static_cast<size_t>(m_count - index));
    std::memcpy(data + index, bytes.data(), bytes.size());
    m_count += length;
    copy.Destroy();
}

void RentedArray::RemoveAt(int32_t index) {
    if (index < 0 || index >= m_count) {
        BinaryError::ThrowArgumentOutOfRange("index");
    }
    uint8_t* data = m_buffer.Data();
    --m_count;
    std::memmove(data + index, data + index + 1, static_cast<size_t>(m_count - index));
    data[m_count] = 0;
}

void RentedArray::RemoveRange(int32_t index, int32_t count) {
    if (index < 0) {
        BinaryError::ThrowArgumentOutOfRange("index", "NeedNonNegNum");
    }
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "NeedNonNegNum");
    }
    if (int64_t{index} + count > m_count) {
        BinaryError::ThrowArgument("index", "InvalidOffLen");
    }
    if (count == 0) {
        return;
    }
    uint8_t* data = m_buffer.Data();
    std::memmove(data + index, data + index + count, static_cast<size_t>(m_count - index - count));
    m_count -= count;
}

int32_t RentedArray::IndexOf(uint8_t value) const noexcept {
    if (m_count < 1) {
        return -1;
    }
    const uint8_t* data = m_buffer.Data();
    const void* hit = std::memchr(data, value, static_cast<size_t>(m_count));
    return hit ? static_cast<int32_t>(static_cast<const uint8_t*>(hit) - data) : -1;
}

int32_t RentedArray::IndexOf(uint8_t value, int32_t index, int32_t count) const {
    if (index < 0 || index > m_count) {
        BinaryError::ThrowArgumentOutOfRange("Index");
    }
    if (count < 0 || int64_t{index} + count > m_count) {
        BinaryError::ThrowArgumentOutOfRange("Count");
    }
    if (count == 0) {
        return -1;
    }
    const uint8_t* data = m_buffer.Data();
    const void* hit = std::memchr(data + index, value, static_cast<size_t>(count));
    return hit ? static_cast<int32_t>(static_cast<const uint8_t*>(hit) - data) : -1;
}

int32_t RentedArray::LastIndexOf(uint8_t value) const {
    if (m_count < 1) {
        return -1;
    }
    return LastIndexOf(value, m_count - 1, m_count);
}

int32_t RentedArray::LastIndexOf(uint8_t value, int32_t index, int32_t count) const {
    if (m_count > 0 && index < 0) {
        BinaryError::ThrowArgumentOutOfRange("index", "NonNegNumException");
    }
    if (m_count > 0 && count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "NonNegNumException");
    }
    if (m_count < 1) {
        return -1;
    }
    if (index >= m_count) {
        BinaryError::ThrowArgumentOutOfRange("index", "BiggerThanCollection");
    }
    if (count > index + 1) {
        BinaryError::ThrowArgumentOutOfRange("count", "BiggerThanCollection");
    }
    const uint8_t* data = m_buffer.Data();
    for (int32_t i = index; i > index - count; --i) {
        if (data[i] == value) {
            return i;
        }
    }
    return -1;
}

void RentedArray::CopyTo(int32_t index, std::span<uint8_t> array, int32_t arrayIndex, int32_t count) const {
    if (index < 0) {
        BinaryError::ThrowArgumentOutOfRange("index", "NeedNonNegNum");
    }
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "NeedNonNegNum");
    }
    if (int64_t{index} + count > m_count) {
        BinaryError::ThrowArgument("index", "InvalidOffLen");
    }
    if (arrayIndex < 0) {
        BinaryError::ThrowArgumentOutOfRange("arrayIndex", "NeedNonNegNum");
    }
    if (int64_t{arrayIndex} + count > static_cast<int64_t>(array.size())) {
        BinaryError::ThrowArgument("destinationArray", "Destination array was not long enough.");
    }
    if (count > 0) {
        std::memmove(array.data() + arrayIndex, m_buffer.Data() + index, static_cast<size_t>(count));
    }
}

std::vector<uint8_t> RentedArray::ToArray() const {
    auto used = ToSegment();
    return std::vector<uint8_t>(used.begin(), used.end());
}

void RentedArray::Destroy() noexcept {
    if (m_buffer.Length() > 0) {
        Default().Return(std::move(m_buffer));
    }
    m_buffer = ByteArray();
    m_count = 0;
}

} // namespace FastIO
