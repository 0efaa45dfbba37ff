/*
 * Fixes the wire format from both sides: the writer's output is compared with literal bytes, and
 * the reader is then run over those bytes or over the writer's own segment to get the values back.
 * Packed integers carry the array sizes, while strings use a fixed two-byte prefix; in both, zero
 * stands for an absent value and other prefixes are the length plus one. Refused strings are also
 * checked for leaving the writer empty. A change to an expected byte here is a change to the
 * format that both classes must make together.
 */
#include "lumio/messaging/FastReader.h"
#include "lumio/messaging/FastWriter.h"
#include "lumio/messaging/StreamErrors.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace Lumio::Messaging {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// A value and the one encoding expected for it, used both as the writer's expected output and as
// the reader's input.
struct PackedCase {
    std::uint64_t value;
    ByteVector bytes;
};

TEST(FastWriter, PackedUnsignedAtEveryBoundary) {
    // The cases sit on both sides of the points where the encoding grows. Up to 240 the value is
    // its own single byte. A first byte of 0xF1 to 0xF8 adds one byte: 240 + 256 * (0xF8 - 0xF1) +
    // 0xFF = 2287. With 0xF9 two bytes are added to 2288, so the top is 2288 + 65535 = 67823. From
    // 0xFA on the plain value follows, low byte first, in three to eight bytes.
    const std::vector<PackedCase> cases = {
        {0, {0x00}},
        {240, {0xF0}},
        {241, {0xF1, 0x01}},
        {2287, {0xF8, 0xFF}},
        {2288, {0xF9, 0x00, 0x00}},
        {67823, {0xF9, 0xFF, 0xFF}},
        {67824, {0xFA, 0xF0, 0x08, 0x01}},
        {(1u << 24) - 1, {0xFA, 0xFF, 0xFF, 0xFF}},
        {1u << 24, {0xFB, 0x00, 0x00, 0x00, 0x01}},
        {0xFFFFFFFFull, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1ull << 32, {0xFC, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {1ull << 40, {0xFD, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {1ull << 48, {0xFE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {(1ull << 56) - 1, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1ull << 56, {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {std::numeric_limits<std::uint64_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, bytes] : cases) {
        FastWriter writer;
        writer.WritePackedUInt64(value);
        EXPECT_EQ(writer.ToArray(), bytes) << value;
        FastReader reader(bytes);
        EXPECT_EQ(reader.ReadPackedUInt64(), value);
        // Shows that decoding consumed the full encoding and left nothing for the next value to
        // trip over.
        EXPECT_TRUE(reader.EndOfStream());
    }
}

TEST(FastWriter, ZigzagKeepsSmallMagnitudesShort) {
    // Signs are folded into the lowest bit: n becomes 2n when it is not negative and -2n - 1
    // otherwise. So 120 maps to 240, the last one-byte value, and -121 maps to 241, the first that
    // needs two.
    const std::vector<std::pair<std::int64_t, ByteVector>> cases = {
        {0, {0x00}}, {-1, {0x01}}, {1, {0x02}}, {-2, {0x03}}, {120, {0xF0}}, {-121, {0xF1, 0x01}},
    };
    for (const auto& [value, bytes] : cases) {
        FastWriter writer32;
        writer32.WritePackedInt32(static_cast<std::int32_t>(value));
        EXPECT_EQ(writer32.ToArray(), bytes) << value;
        FastWriter writer64;
        writer64.WritePackedInt64(value);
        EXPECT_EQ(writer64.ToArray(), bytes) << value;
        FastReader reader(bytes);
        EXPECT_EQ(reader.ReadPackedInt32(), value);
    }
    // The extremes map to the two largest unsigned 64-bit values, so a fold that lost the top bit
    // would fail here.
    for (const std::int64_t extreme :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        FastWriter writer;
        writer.WritePackedInt64(extreme);
        FastReader reader(writer.ToArraySegment());
        EXPECT_EQ(reader.ReadPackedInt64(), extreme);
    }
    FastWriter writer;
    writer.WritePackedInt32(std::numeric_limits<std::int32_t>::min());
    FastReader reader(writer.ToArraySegment());
    EXPECT_EQ(reader.ReadPackedInt32(), std::numeric_limits<std::int32_t>::min());
}

TEST(FastWriter, PackedUInt32RefusesWiderValues) {
    FastWriter writer;
    // 2^32 is the smallest value that no longer fits; the 32-bit read must throw instead of
    // cutting it down to 0.
    writer.WritePackedUInt64(1ull << 32);
    FastReader reader(writer.ToArraySegment());
    EXPECT_THROW(reader.ReadPackedUInt32(), StreamOverflowError);
}

TEST(FastWriter, StringForms) {
    FastWriter missing;
    missing.WriteString(std::nullopt);
    // An absent string and an empty one stay distinct: prefix 0 against prefix 1 with no bytes
    // after it.
    EXPECT_EQ(missing.ToArray(), (ByteVector{0x00, 0x00}));
    FastWriter empty;
    empty.WriteString("");
    EXPECT_EQ(empty.ToArray(), (ByteVector{0x01, 0x00}));
    FastWriter text;
    text.WriteString("h\xC3\xA9");
    // The prefix counts UTF-8 bytes, not characters: two characters take three bytes, and 3 + 1 =
    // 4.
    EXPECT_EQ(text.ToArray(), (ByteVector{0x04, 0x00, 'h', 0xC3, 0xA9}));

    FastReader reader(missing.ToArraySegment());
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    reader.Reload(empty.ToArraySegment());
    EXPECT_EQ(reader.ReadString(), std::optional<std::string>(""));
    reader.Reload(text.ToArraySegment());
    EXPECT_EQ(reader.ReadString(), std::optional<std::string>("h\xC3\xA9"));
}

TEST(FastWriter, LongestStringRoundTripsAndOneMoreIsRefused) {
    const std::string longest(32767, 'x');
    FastWriter writer;
    writer.WriteString(longest);
    // Two prefix bytes plus 32767 bytes of text.
    EXPECT_EQ(writer.Length(), 32769);
    FastReader reader(writer.ToArraySegment());
    EXPECT_EQ(reader.ReadString(), longest);

    FastWriter refused;
    try {
        refused.WriteString(std::string(32768, 'x'));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "NetworkWriter.Write(string) too long: 32768. Limit: 32768");
    }
    // The length check runs before anything is written, so a refused string leaves no stray prefix
    // behind.
    EXPECT_EQ(refused.Length(), 0);
}

TEST(FastWriter, InvalidUtf8IsRefusedBothWays) {
    FastWriter writer;
    // 0xC0 0xAF is an overlong form of a one-byte character, which strict UTF-8 forbids.
    EXPECT_THROW(writer.WriteString("\xC0\xAF"), StreamEncodingError);
    EXPECT_EQ(writer.Length(), 0);
    // A prefix of 4 announces three bytes, and those encode a surrogate code point, which is not
    // valid in UTF-8 either.
    const ByteVector surrogate = {0x04, 0x00, 0xED, 0xA0, 0x80};
    FastReader reader(surrogate);
    EXPECT_THROW(reader.ReadString(), StreamEncodingError);
}

TEST(FastWriter, ByteArraysWithSize) {
    const ByteVector payload = {1, 2, 3, 4};
    FastWriter writer;
    writer.WriteBytesAndSize(std::nullopt);
    writer.WriteBytesAndSize(payload);
    writer.WriteBytesAndSize(payload, 1, 2);
    writer.WriteBytesAndSizeSegment(std::span<const std::uint8_t>());
    // In order: absent (0), four bytes (5), two bytes from offset 1 (3), and empty but present
    // (1).
    EXPECT_EQ(writer.ToArray(), (ByteVector{0x00, 0x05, 1, 2, 3, 4, 0x03, 2, 3, 0x01}));
    // Offset 3 plus count 2 runs past the four payload bytes. Nothing may be written before the
    // throw, since the reader below has to end exactly after the four good entries.
    EXPECT_THROW(writer.WriteBytesAndSize(payload, 3, 2), std::out_of_range);

    FastReader reader(writer.ToArraySegment());
    EXPECT_EQ(reader.ReadBytesAndSize(), std::nullopt);
    EXPECT_EQ(reader.ReadBytesAndSize(), payload);
    const auto segment = reader.ReadBytesAndSizeSegment();
    EXPECT_EQ(ByteVector(segment.begin(), segment.end()), (ByteVector{2, 3}));
    EXPECT_TRUE(reader.ReadBytesAndSizeSegment().empty());
    EXPECT_TRUE(reader.EndOfStream());
}

TEST(FastWriter, ClearKeepsNothingButCapacity) {
    FastWriter writer;
    writer.WriteString(std::string(100, 'a'));
    writer.Clear();
    writer.WriteInt32(1);
    // The segment must span only the four bytes written since Clear, not the longer text written
    // earlier.
    const auto segment = writer.ToArraySegment();
    EXPECT_EQ(ByteVector(segment.begin(), segment.end()), (ByteVector{0x01, 0x00, 0x00, 0x00}));
}

TEST(FastWriter, WritingAtAnEarlierPositionOverwrites) {
    FastWriter writer;
    writer.WriteInt32(0);
    writer.WriteByte(9);
    writer.SetPosition(1);
    writer.WriteUInt16(0xBBAA);
    // The array still has all five bytes although the position stands at 3, so its extent follows
    // the furthest write and not the position.
    EXPECT_EQ(writer.ToArray(), (ByteVector{0x00, 0xAA, 0xBB, 0x00, 9}));
    // Position 7 lies beyond the five bytes written. The next write fills the gap at 5 and 6 with
    // zeros and brings the length to 8.
    writer.SetPosition(7);
    writer.WriteByte(1);
    EXPECT_EQ(writer.ToArray(), (ByteVector{0x00, 0xAA, 0xBB, 0x00, 9, 0, 0, 1}));
}

TEST(FastWriter, FixedWidthValuesAreLittleEndian) {
    FastWriter writer;
    writer.WriteInt16(-2);
    writer.WriteUInt32(0x01020304);
    writer.WriteChar(u'\u20AC');
    writer.WriteSingle(1.0f);
    writer.WriteDouble(1.5);
    writer.WriteBoolean(true);
    writer.WriteSByte(-1);
    // The first three fields are stored low byte first, the last eight bytes in the order given,
    // so the guid's bytes on the wire differ from its printed order.
    writer.WriteGuid(Guid{0x00112233, 0x4455, 0x6677, {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}});
    writer.WriteDecimal(Decimal{0x80020000, 0x01, 0x1234});
    const ByteVector expected = {
        0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xAC, 0x20, 0x00, 0x00, 0x80, 0x3F, // int16..float
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F, 0x01, 0xFF,             // double..sbyte
        0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB,
        0xCC, 0xDD, 0xEE, 0xFF, // guid
        0x00, 0x00, 0x02, 0x80, 0x01, 0x00, 0x00, 0x00, 0x34, 0x12, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, // decimal
    };
    EXPECT_EQ(writer.ToArray(), expected);

    // Fixed-width values carry no type marks, so the reads must repeat the order of the writes
    // exactly.
    FastReader reader(writer.ToArraySegment());
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt32(), 0x01020304u);
    EXPECT_EQ(reader.ReadChar(), u'\u20AC');
    EXPECT_EQ(reader.ReadSingle(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), 1.5);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadSByte(), -1);
    EXPECT_EQ(reader.ReadGuid(),
              (Guid{0x00112233, 0x4455, 0x6677, {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}}));
    EXPECT_EQ(reader.ReadDecimal(), (Decimal{0x80020000, 0x01, 0x1234}));
    EXPECT_TRUE(reader.EndOfStream());
}

} // namespace
} // namespace Lumio::Messaging
