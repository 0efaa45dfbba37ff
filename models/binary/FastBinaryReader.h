#pragma once

#include "models/binary/BinaryReader.h"
#include "models/binary/RentedArray.h"

namespace FastIO {

// The binary reader of the real-time messages; it can also read a run of bytes into a pooled array.
class FastBinaryReader : public BinaryReader {
public:
    explicit FastBinaryReader(Stream& input) : BinaryReader(input) {}
    FastBinaryReader(Stream& input, const TextEncoding& encoding, bool leaveOpen = false)
        : BinaryReader(input, encoding, leaveOpen) {}

    // Up to count bytes into a pooled array whose Count is the number that arrived (fewer when the stream
    // ends first); an empty array for 0, a negative count fails. The caller owns the result and gives it
    // back with Destroy. The array is sized by what the stream holds, so a bogus count costs nothing.
    RentedArray ReadBytesRented(int32_t count);
};

} // namespace FastIO
