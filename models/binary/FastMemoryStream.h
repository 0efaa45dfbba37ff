#pragma once

#include "models/binary/MemoryStream.h"
#include "models/binary/RentedArray.h"

#include <cstdint>
#include <span>

namespace FastIO {

// A memory stream that can hand a copy of its content over as a RentedArray: the real-time message writer
// writes into one, and received bytes are wrapped in one for reading.
class FastMemoryStream : public MemoryStream {
public:
    FastMemoryStream() noexcept = default;
    explicit FastMemoryStream(int32_t capacity) : MemoryStream(capacity) {}
    explicit FastMemoryStream(std::span<uint8_t> buffer, bool writable = true)
        : MemoryStream(buffer, writable) {}
    FastMemoryStream(std::span<uint8_t> buffer, int32_t index, int32_t count, bool writable = true,
                     bool publiclyVisible = false)
        : MemoryStream(buffer, index, count, writable, publiclyVisible), _origin(index) {}

    // A new RentedArray (capacity >= Length, Count = Length) with a copy of the content, taken from the
    // underlying array where the stream's part begins. The stream is unchanged; the caller owns the result.
    RentedArray TakeRent() const;

private:
    int32_t _origin = 0;
};

} // namespace FastIO
