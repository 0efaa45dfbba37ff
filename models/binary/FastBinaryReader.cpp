#include "models/binary/FastBinaryReader.h"

#include "models/binary/BinaryError.h"

#include <algorithm>

namespace FastIO {

RentedArray FastBinaryReader::ReadBytesRented(int32_t count) {
    if (count < 0) {
        BinaryError::ThrowArgumentOutOfRange("count");
    }
    RentedArray result(count == 0 ? 0 : AvailableUpTo(count));
    int32_t got = 0;
    while (got < count) {
        if (got == result.Capacity()) {
            result.EnsureCapacity(got + 1);
        }
        int32_t room = std::min(count, result.Capacity()) - got;
        int32_t n =
            m_stream.Read(std::span<uint8_t>(result.Buffer().Data() + got, static_cast<size_t>(room)));
        if (n == 0) {
            break;
        }
        got += n;
    }
    result.SetCount(got);
    return result;
}

} // namespace FastIO
