/*
 * Checks how floats are squeezed into 16, 8, 5 and 4 bits and restored, down to the exact bytes on
 * the wire. Compression maps a range onto whole steps and rounds halves to even; decompression
 * maps the step back, with an error of about half a step. The settings object joins a method with
 * a range, and the writer, raw buffer and reader paths must agree on the same bytes for it.
 */
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/ByteCompression.h"
#include "netplay/CompressionSettings.h"
#include "netplay/FloatBytePacker.h"
#include "netplay/NetworkCompression.h"
#include "netplay/ShortCompression.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Vorn::Networking {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ShortCompressionTest, EndsAndMiddleOfTheRange) {
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{-1.0f, 1.0f}, Case{0.0f, 51200.0f}, Case{-300.0f, 500.0f}}) {
        SCOPED_TRACE(c.max);
        // The range covers -32767 to 32767, an even 65534 steps, so its middle falls exactly on 0.
        // For -300 to 500 that middle is 100.
        EXPECT_EQ(ShortCompression::Compress(c.min, c.min, c.max), -32767);
        EXPECT_EQ(ShortCompression::Compress(c.max, c.min, c.max), 32767);
        EXPECT_EQ(ShortCompression::Compress((c.min + c.max) / 2.0f, c.min, c.max), 0);
        EXPECT_EQ(ShortCompression::Decompress(0, c.min, c.max), (c.min + c.max) / 2.0f);
        EXPECT_FLOAT_EQ(ShortCompression::Decompress(-32767, c.min, c.max), c.min);
        EXPECT_FLOAT_EQ(ShortCompression::Decompress(32767, c.min, c.max), c.max);
    }
}

// Input outside the range is not clamped: 2.0 in 0 to 1 gives 2 * 65534 - 32767 = 98301, whose low
// 16 bits are 32765. Callers must keep values in range themselves.
TEST(ShortCompressionTest, OutOfRangeWrapsAndEmptyRangeGivesZero) {
    // One step past the top wraps to the bottom of 16 bits; a zero-width range divides by zero.
    EXPECT_EQ(ShortCompression::Compress(2.0f, 0.0f, 1.0f), static_cast<std::int16_t>(98301 & 0xFFFF));
    EXPECT_EQ(ShortCompression::Compress(2.0f, 1.0f, 1.0f), 0);
    // Converting NaN to an integer is undefined in C++, so the result of 0 has to be settled
    // before the cast.
    EXPECT_EQ(ShortCompression::Compress(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f), 0);
}

TEST(ByteCompressionTest, HalfStepsRoundToEven) {
    // 127.5 goes up to 128 and 126.5 down to 126, both to the even neighbour; rounding halves up
    // would give 127 for the second.
    EXPECT_EQ(ByteCompression::Compress(127.5f, 0.0f, 255.0f), 128);
    EXPECT_EQ(ByteCompression::Compress(126.5f, 0.0f, 255.0f), 126);
    EXPECT_EQ(ByteCompression::Compress(0.0f, 0.0f, 1.0f), 0);
    EXPECT_EQ(ByteCompression::Compress(1.0f, 0.0f, 1.0f), 255);
    EXPECT_EQ(ByteCompression::Decompress(255, -2.0f, 2.0f), 2.0f);
}

TEST(ByteCompressionTest, TwoFiftyFourStepsHaveAnExactMiddle) {
    // With 254 steps the middle of -1 to 1 is exactly 127, so zero survives the round trip. With
    // 255 steps it would fall on 127.5.
    EXPECT_EQ(ByteCompression::Compress254(0.0f, -1.0f, 1.0f), 127);
    EXPECT_EQ(ByteCompression::Decompress254(127, -1.0f, 1.0f), 0.0f);
    EXPECT_EQ(ByteCompression::Compress254(1.0f, -1.0f, 1.0f), 254);
}

TEST(ByteCompressionTest, BitOperations) {
    EXPECT_TRUE(ByteCompression::IsBitSet(0b0100, 2));
    EXPECT_FALSE(ByteCompression::IsBitSet(0b0100, 1));
    // Bits count from 0 at the lowest, so bit 7 is the top of the byte. The changed byte is
    // returned, and clearing a bit that is already clear changes nothing.
    EXPECT_EQ(ByteCompression::SetBit(0b0001, 7), 0b1000'0001);
    EXPECT_EQ(ByteCompression::UnsetBit(0xFF, 0), 0xFE);
    EXPECT_EQ(ByteCompression::UnsetBit(0x00, 3), 0x00);
}

TEST(PrecisionLoss, HalfAStepAndTheRangeError) {
    Engine::Testing::LogCapture log;
    EXPECT_FLOAT_EQ(ShortCompression::MaxPrecisionLoss(0.0f, 65535.0f), 0.5f);
    EXPECT_FLOAT_EQ(ByteCompression::MaxPrecisionLoss(0.0f, 255.0f), 0.5f);
    EXPECT_FLOAT_EQ(CompressionSettings(CompressionMethod::ToByte254, 0.0f, 255.0f).MaxPrecisionLoss(), 0.5f);
    // Uncompressed floats report the smallest positive float instead of zero, so the figure can
    // still serve as a tolerance.
    EXPECT_EQ(CompressionSettings(CompressionMethod::None, 0.0f, 1.0f).MaxPrecisionLoss(),
              std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(log.Lines().empty());
    // An equal range and a reversed one are both refused with the same error; the empty log just
    // before shows that the valid ranges printed nothing.
    ShortCompression::MaxPrecisionLoss(1.0f, 1.0f);
    ByteCompression::MaxPrecisionLoss(2.0f, 1.0f);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Error: Max Range can't be less or equal to Min Range",
                                        "Error: Max Range can't be less or equal to Min Range"}));
}

struct WireCase {
    CompressionMethod method;
    float value;
    Bytes bytes;
};

TEST(NetworkCompressionTest, WidthsAndBytesPerMethod) {
    // Multi-byte values go low byte first: -1 becomes -32767, which is 0x8001 and is written as 01
    // 80. A method outside the enum, such as 9, is treated like None and writes the plain
    // four-byte float.
    const std::vector<WireCase> cases = {
        {CompressionMethod::ToShort, 1.0f, {0xFF, 0x7F}},
        {CompressionMethod::ToShort, -1.0f, {0x01, 0x80}},
        {CompressionMethod::ToByte, 1.0f, {0xFF}},
        {CompressionMethod::ToByte254, 0.0f, {0x7F}},
        {CompressionMethod::None, 1.0f, {0x00, 0x00, 0x80, 0x3F}},
        {static_cast<CompressionMethod>(9), 1.0f, {0x00, 0x00, 0x80, 0x3F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        const CompressionSettings sett(c.method, -1.0f, 1.0f);
        Netcode::NetworkWriter writer;
        NetworkCompression::WriteCompressed(writer, sett, c.value);
        EXPECT_EQ(writer.ToArray(), c.bytes);
        EXPECT_EQ(static_cast<std::size_t>(NetworkCompression::EncodedSize(c.method)), c.bytes.size());

        std::array<std::uint8_t, 8> buffer{};
        // Starting at 1 rather than 0 shows that writing begins at the given position and moves it
        // on by exactly the encoded width.
        std::int32_t position = 1;
        NetworkCompression::WriteCompressed(buffer, position, sett, c.value);
        EXPECT_EQ(Bytes(buffer.begin() + 1, buffer.begin() + position), c.bytes);

        Netcode::NetworkReader reader(c.bytes);
        EXPECT_NEAR(NetworkCompression::ReadCompressedSingle(reader, sett), c.value, sett.MaxPrecisionLoss());
        EXPECT_FALSE(reader.Failed());
        // Nothing may be left over: reading must consume the same width that writing produced, or
        // the fields after it in a message would shift.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(FloatBytePackerTest, PackingsRoundTrip) {
    EXPECT_EQ(FloatBytePacker::ScaleFloatToByte(0.5f, 0.0f, 1.0f, 10, 20), 15);
    EXPECT_EQ(FloatBytePacker::ScaleFloatToByte(0.25f, 0.0f, 1.0f, 0, 2), 0); // 0.5 to even
    EXPECT_FLOAT_EQ(FloatBytePacker::ScaleByteToFloat(15, 10, 20, 0.0f, 1.0f), 0.5f);

    // Each component gets four bits, x in the high half and y in the low: 1 becomes 15 and -1
    // becomes 0, giving 0xF0. An infinite component, as in the next check, packs as 0.
    EXPECT_EQ(FloatBytePacker::ScaleVector2ToByte({1.0f, -1.0f}, -1.0f, 1.0f), 0xF0);
    EXPECT_EQ(
        FloatBytePacker::ScaleVector2ToByte({std::numeric_limits<float>::infinity(), 1.0f}, -1.0f, 1.0f),
        0x0F);
    const auto v = FloatBytePacker::ScaleByteToVector2(0xF0, -1.0f, 1.0f);
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.y, -1.0f);

    // Three values take five bits each, the first in the lowest bits, leaving the top bit unused.
    // 0.5 scales to 15.5 and rounds to 16, so it comes back as 16 / 31, about 0.516.
    const std::uint16_t packed = FloatBytePacker::PackThreeFloatsIntoUShort(0.0f, 1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(packed, 0u | (31u << 5) | (16u << 10)); // 15.5 to even
    const auto three = FloatBytePacker::UnpackUShortIntoThreeFloats(packed, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(three[0], 0.0f);
    EXPECT_FLOAT_EQ(three[1], 1.0f);
    EXPECT_FLOAT_EQ(three[2], 16.0f / 31.0f);
}

} // namespace
} // namespace Vorn::Networking
