#include "models/binary/Stream.h"

#include "models/binary/BinaryError.h"

namespace FastIO {

namespace {

[[noreturn]] void NoSeek() {
    throw BinaryError(ErrorKind::NotSupported, "Stream does not support seeking.");
}

} // namespace

int64_t Stream::Length() const {
    NoSeek();
}
int64_t Stream::Position() const {
    NoSeek();
}
void Stream::SetPosition(int64_t) {
    NoSeek();
}
int64_t Stream::Seek(int64_t, SeekOrigin) {
    NoSeek();
}
void Stream::SetLength(int64_t) {
    NoSeek();
}

int32_t Stream::ReadByte() {
    uint8_t value = 0;
    return Read(std::span<uint8_t>(&value, 1)) == 0 ? -1 : value;
}

void Stream::WriteByte(uint8_t value) {
    Write(std::span<const uint8_t>(&value, 1));
}

} // namespace FastIO
