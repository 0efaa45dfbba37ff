/*
 * Turns floats into one of three wire forms, a 16-bit value, an 8-bit value or the raw float, and
 * back. The method and range are never written with the value, so both ends must use the same
 * ones. The settings overloads for writer and reader unpack into the explicit ones, while the
 * buffer overload has its own switch; a new method has to be added to every switch here, sizes and
 * precision included.
 */
#include "netplay/NetworkCompression.h"

#include "models/binary/FastConverter.h"
#include "netplay/ByteCompression.h"
#include "netplay/ShortCompression.h"

#include <limits>

namespace Vorn::Networking {

float CompressionSettings::MaxPrecisionLoss() const {
    switch (method_) {
    case CompressionMethod::ToShort:
        return ShortCompression::MaxPrecisionLoss(minRange_, maxRange_);
    case CompressionMethod::ToByte:
    case CompressionMethod::ToByte254:
        return ByteCompression::MaxPrecisionLoss(minRange_, maxRange_);
    // A raw float loses nothing, yet the answer is the smallest positive float, so it stays above
    // zero.
    default:
        return std::numeric_limits<float>::denorm_min();
    }
}

void NetworkCompression::WriteCompressed(Netcode::NetworkWriter& writer, CompressionMethod method,
                                         float value, float minRange, float maxRange) {
    switch (method) {
    case CompressionMethod::ToShort:
        writer.WriteInt16(ShortCompression::Compress(value, minRange, maxRange));
        break;
    case CompressionMethod::ToByte:
        writer.WriteByte(ByteCompression::Compress(value, minRange, maxRange));
        break;
    // Takes one byte just as ToByte does, so a reader using the wrong one of the two stays aligned
    // in the stream and merely gets a value decoded by the other scheme.
    case CompressionMethod::ToByte254:
        writer.WriteByte(ByteCompression::Compress254(value, minRange, maxRange));
        break;
    default:
        writer.WriteSingle(value);
        break;
    }
}

void NetworkCompression::WriteCompressed(Netcode::NetworkWriter& writer, const CompressionSettings& sett,
                                         float value) {
    WriteCompressed(writer, sett.method(), value, sett.minRange(), sett.maxRange());
}

// The argument's type picks the Write overload, so the return types of the Compress functions
// decide how many bytes go out and how far the position moves.
void NetworkCompression::WriteCompressed(std::span<std::uint8_t> buffer, std::int32_t& position,
                                         const CompressionSettings& sett, float value) {
    switch (sett.method()) {
    case CompressionMethod::ToShort:
        FastIO::FastConverter::Write(ShortCompression::Compress(value, sett.minRange(), sett.maxRange()),
                                     buffer, position);
        break;
    case CompressionMethod::ToByte:
        FastIO::FastConverter::Write(ByteCompression::Compress(value, sett.minRange(), sett.maxRange()),
                                     buffer, position);
        break;
    case CompressionMethod::ToByte254:
        FastIO::FastConverter::Write(ByteCompression::Compress254(value, sett.minRange(), sett.maxRange()),
                                     buffer, position);
        break;
    default:
        FastIO::FastConverter::Write(value, buffer, position);
        break;
    }
}

// The cases mirror the writer's, default included: a method value outside the three named ones is
// written and read as a raw float. Reading with a different width would shift everything after it
// in the message.
float NetworkCompression::ReadCompressedSingle(Netcode::NetworkReader& reader, CompressionMethod method,
                                               float minRange, float maxRange) {
    switch (method) {
    case CompressionMethod::ToShort:
        return ShortCompression::Decompress(reader.ReadInt16(), minRange, maxRange);
    case CompressionMethod::ToByte:
        return ByteCompression::Decompress(reader.ReadByte(), minRange, maxRange);
    case CompressionMethod::ToByte254:
        return ByteCompression::Decompress254(reader.ReadByte(), minRange, maxRange);
    default:
        return reader.ReadSingle();
    }
}

float NetworkCompression::ReadCompressedSingle(Netcode::NetworkReader& reader,
                                               const CompressionSettings& sett) {
    return ReadCompressedSingle(reader, sett.method(), sett.minRange(), sett.maxRange());
}

// Must agree with what the writers emit. One value each of ToShort, ToByte and None takes 2 + 1 +
// 4 = 7 bytes.
int NetworkCompression::EncodedSize(CompressionMethod method) {
    switch (method) {
    case CompressionMethod::ToShort:
        return 2;
    case CompressionMethod::ToByte:
    case CompressionMethod::ToByte254:
        return 1;
    default:
        return 4;
    }
}

} // namespace Vorn::Networking
