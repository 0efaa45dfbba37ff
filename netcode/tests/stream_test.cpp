/*
 * Pins the byte format of the network stream and of the name hashes, so that a change which would
 * break the exchange between two ends fails here. The writer's output is compared with literal
 * bytes, and those bytes are then read back through a reader, which also has to consume them
 * exactly. Bad input is covered separately: a reader that fails once stays failed and returns zero
 * or empty values, so callers can read a whole message and ask Failed() at the end. The writer
 * pool and the message ids derived from type names are checked last.
 */
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/StringHash.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Netcode {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Hands the callback a fresh writer and returns what it wrote, so the expected bytes in each check
// start at the beginning of the stream.
template <class F>
Bytes Written(F&& write) {
    NetworkWriter writer;
    write(writer);
    return writer.ToArray();
}

struct PackedCase {
    std::uint64_t value;
    Bytes bytes;
};

// Up to 240 the value is its own byte. Up to 2287 two bytes hold v - 240, its high part added to
// 0xF1: 2287 gives 2047 = 7 × 256 + 255, hence F8 FF. Up to 67823, F9 is followed by v - 2288 in
// two bytes. Beyond that, FA to FF announce 3 to 8 plain bytes, lowest first: 67824 = 0x0108F0
// becomes FA F0 08 01. The cases sit on both sides of these limits.
TEST(PackedUnsigned, GoldenBytesAtEveryBoundary) {
    const std::vector<PackedCase> cases = {
        {0, {0x00}},
        {240, {0xF0}},
        {241, {0xF1, 0x01}},
        {2287, {0xF8, 0xFF}},
        {2288, {0xF9, 0x00, 0x00}},
        {67823, {0xF9, 0xFF, 0xFF}},
        {67824, {0xFA, 0xF0, 0x08, 0x01}},
        {(1ull << 24) - 1, {0xFA, 0xFF, 0xFF, 0xFF}},
        {1ull << 24, {0xFB, 0x00, 0x00, 0x00, 0x01}},
        {0xFFFFFFFFull, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1ull << 32, {0xFC, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {1ull << 40, {0xFD, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {1ull << 48, {0xFE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {(1ull << 56) - 1, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1ull << 56, {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {std::numeric_limits<std::uint64_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Written([&](NetworkWriter& w) { w.WritePackedUInt64(c.value); }), c.bytes);
        NetworkReader reader(c.bytes);
        EXPECT_EQ(reader.ReadPackedUInt64(), c.value);
        EXPECT_FALSE(reader.Failed());
        // Nothing may be left over; a reader that took too few bytes would put every following
        // field out of step.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

// The bytes are a valid packed number, just too large for the type asked for. The low 32 bits of
// 2^32 are zero too, so it is Failed() that tells a refusal from a silent cut.
TEST(PackedUnsigned, ThirtyTwoBitReadFailsOnOverflow) {
    const Bytes big = Written([](NetworkWriter& w) { w.WritePackedUInt64(1ull << 32); });
    NetworkReader reader(big);
    EXPECT_EQ(reader.ReadPackedUInt32(), 0u);
    EXPECT_TRUE(reader.Failed());
}

// Maps n ≥ 0 to 2n and n < 0 to -2n - 1, so small negative numbers stay short. 120 becomes 240,
// the last one-byte value, and -121 becomes 241, the first that takes two. The 32-bit extremes
// land on 0xFFFFFFFE and 0xFFFFFFFF.
TEST(PackedSigned, ZigZagGoldenBytes) {
    const std::vector<std::pair<std::int32_t, Bytes>> cases = {
        {0, {0x00}},
        {-1, {0x01}},
        {1, {0x02}},
        {-2, {0x03}},
        {120, {0xF0}},
        {-121, {0xF1, 0x01}},
        {std::numeric_limits<std::int32_t>::max(), {0xFB, 0xFE, 0xFF, 0xFF, 0xFF}},
        {std::numeric_limits<std::int32_t>::min(), {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, bytes] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Written([v = value](NetworkWriter& w) { w.WritePackedInt32(v); }), bytes);
        NetworkReader reader(bytes);
        EXPECT_EQ(reader.ReadPackedInt32(), value);
        EXPECT_FALSE(reader.Failed());
    }
    // The lowest 64-bit value maps to the highest unsigned one, so it takes the longest form.
    // Negating it directly would overflow.
    const std::int64_t wide = std::numeric_limits<std::int64_t>::min();
    const Bytes wideBytes = Written([&](NetworkWriter& w) { w.WritePackedInt64(wide); });
    NetworkReader reader(wideBytes);
    EXPECT_EQ(reader.ReadPackedInt64(), wide);
}

TEST(Primitives, LittleEndianGoldenBytes) {
    const Bytes bytes = Written([](NetworkWriter& w) {
        w.WriteByte(0xAB);
        w.WriteSByte(-2);
        w.WriteBool(true);
        w.WriteBool(false);
        w.WriteInt16(-2);
        w.WriteUInt16(0x1234);
        w.WriteInt32(-2);
        w.WriteUInt32(0x12345678);
        w.WriteSingle(1.0f);
        w.WriteUInt64(0x0102030405060708ull);
        w.WriteDouble(1.0);
    });
    // Lowest byte first for integers and floats alike: 0x1234 is 34 12, and 1.0f, whose bits are
    // 0x3F800000, is 00 00 80 3F. A bool takes a whole byte. There is no padding between fields,
    // 36 bytes in all.
    const Bytes expected = {0xAB, 0xFE, 0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF,
                            0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x80, 0x3F, 0x08, 0x07, 0x06, 0x05,
                            0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F};
    EXPECT_EQ(bytes, expected);

    // The stream carries no types or field marks, so the reads have to follow the writes in the
    // same order and widths.
    NetworkReader r(bytes);
    EXPECT_EQ(r.ReadByte(), 0xAB);
    EXPECT_EQ(r.ReadSByte(), -2);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadUInt16(), 0x1234);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadUInt32(), 0x12345678u);
    EXPECT_EQ(r.ReadSingle(), 1.0f);
    EXPECT_EQ(r.ReadUInt64(), 0x0102030405060708ull);
    EXPECT_EQ(r.ReadDouble(), 1.0);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(Primitives, VectorAndQuaternionAreFloatsInOrder) {
    const Bytes bytes = Written([](NetworkWriter& w) {
        w.WriteVector3({1.0f, 2.0f, -1.0f});
        w.WriteQuaternion({0.0f, 0.0f, 0.0f, 1.0f});
    });
    // Three floats and four floats of 4 bytes each, with nothing before or between them.
    ASSERT_EQ(bytes.size(), 28u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 12),
              (Bytes{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x80, 0xBF}));
    NetworkReader r(bytes);
    const auto v = r.ReadVector3();
    const auto q = r.ReadQuaternion();
    EXPECT_EQ(v.y, 2.0f);
    // The one non-zero part of the quaternion is its last, so reading w as 1 shows that w is
    // written at the end.
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_FALSE(r.Failed());
}

// A presence byte comes first: 0 for null, 1 for a text, even an empty one. The length that
// follows counts UTF-8 bytes, not characters, so "hé" has length 3.
TEST(Texts, NullEmptyAndUtf8) {
    EXPECT_EQ(Written([](NetworkWriter& w) { w.WriteNullString(); }), (Bytes{0x00}));
    EXPECT_EQ(Written([](NetworkWriter& w) { w.WriteString(""); }), (Bytes{0x01, 0x00}));
    EXPECT_EQ(Written([](NetworkWriter& w) { w.WriteString("hé"); }), (Bytes{0x01, 0x03, 'h', 0xC3, 0xA9}));

    const Bytes nullText = {0x00};
    NetworkReader r1(nullText);
    // Null also comes back without a value, so a caller needs Failed() to tell it from broken
    // input.
    EXPECT_FALSE(r1.ReadString().has_value());
    EXPECT_FALSE(r1.Failed());

    const Bytes emptyText = {0x01, 0x00};
    NetworkReader r2(emptyText);
    const auto empty = r2.ReadString();
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, "");
}

TEST(Texts, LengthIsSevenBitEncodedLowGroupFirst) {
    const std::string text(300, 'a');
    const Bytes bytes = Written([&](NetworkWriter& w) { w.WriteString(text); });
    // One presence byte, two length bytes and the text. The low seven bits of 300 are 44, or 0x2C,
    // and the top bit set to say that more follows makes 0xAC; the rest, 300 >> 7, is 2.
    ASSERT_EQ(bytes.size(), 3u + 300u);
    EXPECT_EQ(bytes[0], 0x01);
    EXPECT_EQ(bytes[1], 0xAC); // 300 = 0b10'0101100
    EXPECT_EQ(bytes[2], 0x02);
    NetworkReader r(bytes);
    EXPECT_EQ(r.ReadString().value_or(""), text);
}

// Blocks use the same presence byte as texts but a packed length in place of the seven-bit groups,
// so the two encodings part from length 128 on.
TEST(ByteBlocks, PresenceThenPackedLength) {
    const Bytes block = {1, 2, 3};
    EXPECT_EQ(Written([&](NetworkWriter& w) { w.WriteBytesAndSize(block); }), (Bytes{0x01, 0x03, 1, 2, 3}));
    EXPECT_EQ(Written([](NetworkWriter& w) { w.WriteBytesAndSize({}); }), (Bytes{0x01, 0x00}));
    EXPECT_EQ(Written([](NetworkWriter& w) { w.WriteNullBytes(); }), (Bytes{0x00}));

    const Bytes encoded = {0x01, 0x03, 1, 2, 3};
    NetworkReader r(encoded);
    Bytes out;
    EXPECT_TRUE(r.ReadBytesAndSize(out));
    EXPECT_EQ(out, block);

    const Bytes absent = {0x00};
    NetworkReader r2(absent);
    // False here means the block was absent, which is valid input and leaves the reader usable.
    EXPECT_FALSE(r2.ReadBytesAndSize(out));
    EXPECT_FALSE(r2.Failed());
}

// The name does more than label the case: the test looks for "text" or "block" in it to choose the
// read call, so renaming a case can change what it tests.
struct BadInput {
    const char* name;
    Bytes bytes;
};

TEST(StickyError, ShortOrInvalidInputFailsWithoutReadingOutOfBounds) {
    // The packed cases announce more bytes than follow: F1 needs one, F9 two and FF eight. Five
    // seven-bit groups of ones make a 35-bit text length. The negative block length is 0x80000000,
    // below zero as a signed 32-bit number, and the last case encodes 2^32.
    const std::vector<BadInput> cases = {
        {"empty", {}},
        {"short packed 2", {0xF1}},
        {"short packed 3", {0xF9, 0x00}},
        {"short packed 8", {0xFF, 1, 2, 3}},
        {"short text", {0x01, 0x05, 'a', 'b'}},
        {"text length without end", {0x01, 0x80, 0x80}},
        {"text length over 32 bits", {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"short block", {0x01, 0x04, 1, 2}},
        {"negative block length", {0x01, 0xFB, 0x00, 0x00, 0x00, 0x80}},
        {"block length over 32 bits", {0x01, 0xFC, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is read as the stream element it encodes; a copy on the heap lets the sanitizer see
        // any overrun.
        auto heap = std::make_unique<std::uint8_t[]>(c.bytes.size() + 1);
        std::copy(c.bytes.begin(), c.bytes.end(), heap.get());
        NetworkReader r(std::span<const std::uint8_t>(heap.get(), c.bytes.size()));
        // The size is tested first, so the first byte of the empty case is not touched. That case
        // and the short packed ones fall through to the plain packed read.
        if (c.bytes.size() > 1 && c.bytes[0] == 0x01 &&
            std::string(c.name).find("text") != std::string::npos) {
            EXPECT_FALSE(r.ReadString().has_value());
        } else if (std::string(c.name).find("block") != std::string::npos) {
            EXPECT_FALSE(r.ReadBytesAndSizeSegment().has_value());
        } else {
            EXPECT_EQ(r.ReadPackedUInt64(), 0u);
        }
        EXPECT_TRUE(r.Failed());
        // Sticky: later reads give zero values and stay failed.
        EXPECT_EQ(r.ReadUInt32(), 0u);
        // A failed reader reports nothing left even where bytes were not consumed, so a loop that
        // runs while data remains will end.
        EXPECT_EQ(r.Remaining(), 0u);
        EXPECT_TRUE(r.Failed());
    }
}

// Reading exactly up to the end is no failure; the next read is.
TEST(StickyError, ReadPastEndOfValidData) {
    const Bytes bytes = {0x01, 0x02};
    NetworkReader r(bytes);
    EXPECT_EQ(r.ReadUInt16(), 0x0201);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.ReadByte(), 0);
    EXPECT_TRUE(r.Failed());
}

// The pool is shared by the whole process, so it is emptied first. Otherwise writers left by other
// code would upset the count of one.
TEST(WriterPool, ReturnsEmptyWritersAndReusesThem) {
    NetworkWriterPool::Clear();
    const NetworkWriter* first = nullptr;
    {
        auto writer = NetworkWriterPool::Get();
        writer->WriteUInt32(7);
        // Kept just to compare addresses. The writer goes back to the pool when its handle leaves
        // the block.
        first = writer.get();
    }
    EXPECT_EQ(NetworkWriterPool::Available(), 1u);
    auto again = NetworkWriterPool::Get();
    EXPECT_EQ(again.get(), first);
    // The same writer comes back with its four earlier bytes discarded; otherwise they would lead
    // the next message.
    EXPECT_EQ(again->Position(), 0u);
    NetworkWriterPool::Clear();
}

// The hash starts at 23 and takes h * 31 + unit for each UTF-16 unit, so "a" gives 23 × 31 + 97 =
// 810. A message id is the low 16 bits of the hash of the full name.
TEST(StringHashTest, StableHashAndMessageIds) {
    EXPECT_EQ(StringHash::GetStableHashCode(""), 23);
    EXPECT_EQ(StringHash::GetStableHashCode("a"), 23 * 31 + 'a');
    // Computed by the rule over UTF-16 units with 32-bit wrap.
    std::uint32_t h = 23;
    // Going byte by byte is right here because the name is plain ASCII, where one byte equals one
    // UTF-16 unit. Unsigned arithmetic makes the wrap well defined.
    for (char c : std::string("Vorn.Game.Networking.InputMessage")) {
        h = h * 31u + static_cast<std::uint8_t>(c);
    }
    EXPECT_EQ(StringHash::GetStableHashCode("Vorn.Game.Networking.InputMessage"),
              static_cast<std::int32_t>(h));
    EXPECT_EQ(StringHash::MessageId("Vorn.Game.Networking.InputMessage"),
              static_cast<std::uint16_t>(h & 0xFFFF));
    // The game's message ids.
    EXPECT_EQ(StringHash::MessageId("Vorn.Game.Networking.InputMessage"), 0x6EFD);
    // Written as a literal, so that renaming the message or altering the hash rule fails here:
    // both ends must derive the same id from the name.
    EXPECT_EQ(StringHash::MessageId("Vorn.Gameplay.MatchResultMessage"), 0xD8AB);
    // Non-ASCII texts hash their UTF-16 units: "é" is one unit 0xE9, "😀" two surrogates.
    EXPECT_EQ(StringHash::GetStableHashCode("é"), 23 * 31 + 0xE9);
    EXPECT_EQ(StringHash::GetStableHashCode("😀"),
              static_cast<std::int32_t>((23u * 31u + 0xD83Du) * 31u + 0xDE00u));
}

} // namespace
} // namespace Netcode
