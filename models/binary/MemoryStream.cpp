#include "models/binary/MemoryStream.h"

#include "models/binary/BinaryError.h"
#include "models/binary/BytePool.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace FastIO {

namespace {

constexpr int64_t MaxLength = std::numeric_limits<int32_t>::max();

[[noreturn]] void NotExpandable() {
    throw BinaryError(ErrorKind::NotSupported, "Memory stream is not expandable.");
}

} // namespace

MemoryStream::MemoryStream() noexcept = default;

MemoryStream::MemoryStream(int32_t capacity) {
    if (capacity < 0) {
        BinaryError::ThrowArgumentOutOfRange("capacity", "NegativeCapacity");
    }
    if (capacity > 0) {
        Reallocate(capacity);
    }
}

MemoryStream::MemoryStream(std::span<uint8_t> buffer, bool writable)
    : MemoryStream(buffer, 0, static_cast<int32_t>(std::min<size_t>(buffer.size(), MaxLength)), writable) {}

MemoryStream::MemoryStream(std::span<uint8_t> buffer, int32_t index, int32_t count, bool writable,
                           bool publiclyVisible)
    : m_data(buffer.data()), m_origin(index), m_position(index), m_expandable(false), m_writable(writable),
      m_exposable(publiclyVisible) {
    if (index < 0) {
        BinaryError::ThrowArgumentOutOfRange("index", "NeedNonNegNum");
    }
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count", "NeedNonNegNum");
    }
    if (static_cast<int64_t>(buffer.size()) - index < count) {
        BinaryError::ThrowArgument("buffer", "InvalidOffLen");
    }
    m_length = index + count;
    m_capacity = m_length;
}

MemoryStream::~MemoryStream() {
    if (m_storage) {
        BytePool::Shared().Return(std::move(m_storage));
    }
}

void MemoryStream::EnsureOpen() const {
    if (!m_isOpen) {
        throw BinaryError(ErrorKind::ObjectDisposed, "Cannot access a closed Stream.");
    }
}

void MemoryStream::EnsureWritable() const {
    EnsureOpen();
    if (!m_writable) {
        throw BinaryError(ErrorKind::NotSupported, "Stream does not support writing.");
    }
}

void MemoryStream::Reallocate(int32_t capacity) {
    ByteArray fresh = BytePool::Shared().Rent(capacity);
    if (m_length > 0) {
        std::memcpy(fresh.Data(), m_data, static_cast<size_t>(m_length));
    }
    ByteArray old = std::exchange(m_storage, std::move(fresh));
    m_data = m_storage.Data();
    m_capacity = m_storage.Length();
    if (old) {
        BytePool::Shared().Return(std::move(old));
    }
}

void MemoryStream::EnsureCapacity(int64_t value) {
    if (value > MaxLength) {
        throw BinaryError(ErrorKind::IO, "IO.IO_StreamTooLong");
    }
    if (value <= m_capacity) {
        return;
    }
    if (!m_expandable) {
        NotExpandable();
    }
    int64_t grown = std::max<int64_t>(value, 256);
    grown = std::max<int64_t>(grown, std::min<int64_t>(int64_t{m_capacity} * 2, MaxLength));
    Reallocate(static_cast<int32_t>(grown));
}

// Moves the end to `end`, zero-filling what lies between the old end and it; pool storage comes uncleared.
void MemoryStream::Extend(int32_t end) {
    if (end > m_length) {
        std::memset(m_data + m_length, 0, static_cast<size_t>(end - m_length));
    }
}

int32_t MemoryStream::Capacity() const {
    EnsureOpen();
    return m_capacity - m_origin;
}

void MemoryStream::SetCapacity(int32_t value) {
    EnsureOpen();
    if (int64_t{value} < Length()) {
        BinaryError::ThrowArgumentOutOfRange("value", "SmallCapacity");
    }
    if (!m_expandable) {
        if (value != Capacity()) {
            NotExpandable();
        }
        return;
    }
    if (value == m_capacity) {
        return;
    }
    if (value == 0) {
        if (m_storage) {
            BytePool::Shared().Return(std::move(m_storage));
        }
        m_storage = ByteArray();
        m_data = nullptr;
        m_capacity = 0;
        return;
    }
    Reallocate(value);
}

int64_t MemoryStream::Length() const {
    EnsureOpen();
    return m_length - m_origin;
}

int64_t MemoryStream::Position() const {
    EnsureOpen();
    return m_position - m_origin;
}

void MemoryStream::SetPosition(int64_t value) {
    EnsureOpen();
    if (value < 0) {
        BinaryError::ThrowArgumentOutOfRange("value", "NeedNonNegNum");
    }
    if (value > MaxLength - m_origin) {
        BinaryError::ThrowArgumentOutOfRange("value", "StreamLength");
    }
    m_position = static_cast<int32_t>(m_origin + value);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    EnsureOpen();
    int64_t base = origin == SeekOrigin::Begin     ? m_origin
                   : origin == SeekOrigin::Current ? m_position
                                                   : m_length;
    if (offset > MaxLength || offset < -MaxLength - 1 || base + offset > MaxLength) {
        BinaryError::ThrowArgumentOutOfRange("offset", "StreamLength");
    }
    if (base + offset < m_origin) {
        throw BinaryError(ErrorKind::IO, "IO.IO_SeekBeforeBegin");
    }
    m_position = static_cast<int32_t>(base + offset);
    return m_position - m_origin;
}

void MemoryStream::SetLength(int64_t value) {
    if (value < 0 || value > MaxLength - m_origin) {
        BinaryError::ThrowArgumentOutOfRange("value", "StreamLength");
    }
    EnsureWritable();
    auto end = static_cast<int32_t>(m_origin + value);
    EnsureCapacity(end);
    Extend(end);
    m_length = end;
    m_position = std::min(m_position, end);
}

int32_t MemoryStream::Read(std::span<uint8_t> buffer) {
    EnsureOpen();
    int64_t available = int64_t{m_length} - m_position;
    if (available <= 0 || buffer.empty()) {
        return 0;
    }
    auto n = static_cast<int32_t>(std::min<int64_t>(available, static_cast<int64_t>(buffer.size())));
    std::memcpy(buffer.data(), m_data + m_position, static_cast<size_t>(n));
    m_position += n;
    return n;
}

int32_t MemoryStream::ReadByte() {
    EnsureOpen();
    if (m_position >= m_length) {
        return -1;
    }
    return m_data[m_position++];
}

void MemoryStream::Write(std::span<const uint8_t> buffer) {
    EnsureWritable();
    if (buffer.empty()) {
        return;
    }
    int64_t end = int64_t{m_position} + static_cast<int64_t>(buffer.size());
    if (end > m_length) {
        EnsureCapacity(end);
        Extend(m_position);
        m_length = static_cast<int32_t>(end);
    }
    std::memcpy(m_data + m_position, buffer.data(), buffer.size());
    m_position = static_cast<int32_t>(end);
}

void MemoryStream::WriteByte(uint8_t value) {
    EnsureWritable();
    if (m_position >= m_length) {
        int64_t end = int64_t{m_position} + 1;
        EnsureCapacity(end);
        Extend(m_position);
        m_length = static_cast<int32_t>(end);
    }
    m_data[m_position++] = value;
}

void MemoryStream::Close() {
    m_isOpen = false;
    m_writable = false;
}

std::vector<uint8_t> MemoryStream::ToArray() const {
    return std::vector<uint8_t>(m_data + m_origin, m_data + m_length);
}

std::span<uint8_t> MemoryStream::GetBuffer() const {
    if (!m_exposable) {
        throw BinaryError(ErrorKind::UnauthorizedAccess,
                          "MemoryStream's internal buffer cannot be accessed.");
    }
    return UnderlyingBuffer();
}

bool MemoryStream::TryGetBuffer(std::span<uint8_t>& buffer) const {
    if (!m_exposable) {
        return false;
    }
    buffer = std::span<uint8_t>(m_data + m_origin, static_cast<size_t>(m_length - m_origin));
    return true;
}

} // namespace FastIO
