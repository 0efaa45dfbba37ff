#include "models/binary/FastMemoryStream.h"

#include <cstring>

namespace FastIO {

RentedArray FastMemoryStream::TakeRent() const {
    auto length = static_cast<int32_t>(Length());
    RentedArray rent(length);
    rent.SetCount(length);
    if (length > 0) {
        std::memcpy(rent.Buffer().Data(), UnderlyingBuffer().data() + _origin, static_cast<size_t>(length));
    }
    return rent;
}

} // namespace FastIO
