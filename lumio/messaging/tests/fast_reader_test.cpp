/*
 * Pins down how a reader walks a borrowed byte range: what reads return, where the position ends
 * up, and which error type and text a failing call gives. The range tests share a fixture whose
 * three readable bytes sit inside a longer array, so a read that strayed over an edge would show
 * up as a wrong value. Fixture state is rebuilt for each test, but within a test the calls depend
 * on the position left by the ones before.
 */
#include "lumio/messaging/FastReader.h"
#include "lumio/messaging/StreamErrors.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Messaging {
namespace {

using ByteVector = std::vector<std::uint8_t>;

TEST(FastReader, ToStringShowsPositionLengthAndBytes) {
    const ByteVector bytes = {0x0A, 0xFF};
    FastReader reader(bytes);
    reader.ReadByte();
    // The dump covers the whole range, including the byte already consumed; only pos tells how far
    // reading has got.
    EXPECT_EQ(reader.ToString(), "NetworkReader pos=1 len=2 buffer=0A-FF");
    EXPECT_EQ(FastReader().ToString(), "NetworkReader pos=0 len=0 buffer=");
}

// A reader over (array, offset 4, count 3).
class RangeReader : public ::testing::Test {
protected:
    const ByteVector array = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    FastReader reader{std::span<const std::uint8_t>(array).subspan(4, 3)};
};

TEST_F(RangeReader, ReadsOnlyItsRangeAndFailsAfterIt) {
    EXPECT_EQ(reader.Length(), 3);
    EXPECT_EQ(reader.ReadByte(), 4);
    EXPECT_EQ(reader.ReadByte(), 5);
    EXPECT_EQ(reader.ReadByte(), 6);
    try {
        reader.ReadByte();
        FAIL() << "no error";
    } catch (const EndOfStreamError& error) {
        EXPECT_STREQ(error.what(), "ReadByte out of range:NetworkReader pos=3 len=3 buffer=04-05-06");
    }
}

TEST_F(RangeReader, StreamReadCopiesWhatIsLeft) {
    std::array<std::uint8_t, 10> target{};
    EXPECT_EQ(reader.Read(target, 0, 10), 3);
    EXPECT_EQ(target[0], 4);
    EXPECT_EQ(target[2], 6);
    // With the range used up, Read reports 0 instead of throwing, unlike ReadByte. The argument
    // checks below still fire in that state, and 5 + 6 = 11 exceeds the 10 bytes of the target.
    EXPECT_EQ(reader.Read(target, 0, 10), 0);
    EXPECT_THROW(reader.Read(target, -1, 1), std::out_of_range);
    EXPECT_THROW(reader.Read(target, 0, -1), std::out_of_range);
    EXPECT_THROW(reader.Read(target, 5, 6), std::invalid_argument);
}

TEST_F(RangeReader, ACutOffValueFailsAfterTheBytesThatWereThere) {
    reader.ReadByte();
    // ReadInt32 needs four bytes and two are left. It consumes both before failing, so the reader
    // stands at its end afterwards.
    EXPECT_THROW(reader.ReadInt32(), EndOfStreamError);
    EXPECT_TRUE(reader.EndOfStream());
}

TEST_F(RangeReader, SegmentsAreViewsAndChecked) {
    const auto segment = reader.ReadBytesSegment(2);
    EXPECT_EQ(segment.data(), array.data() + 4);
    try {
        reader.ReadBytesSegment(2);
        FAIL() << "no error";
    } catch (const EndOfStreamError& error) {
        EXPECT_STREQ(error.what(),
                     "ReadBytesSegment can't read 2 bytes because it would read past the end of "
                     "the stream. NetworkReader pos=2 len=3 buffer=04-05-06");
    }
    // Unlike a cut-off integer, a refused segment leaves the position where it was, so the last
    // byte can still be read below.
    EXPECT_EQ(reader.Position(), 2);
    EXPECT_THROW(reader.ReadBytes(1000000000), EndOfStreamError);
    std::array<std::uint8_t, 1> small{};
    try {
        // Two bytes are neither left in the range nor free in the target; the text shows that the
        // target's size is checked first.
        reader.ReadBytes(small, 2);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(),
                     "ReadBytes can't read 2 + bytes because the passed byte[] only has length 1");
    }
    reader.ReadBytes(small, 1);
    EXPECT_EQ(small[0], 6);
}

TEST_F(RangeReader, SeekByOrigin) {
    EXPECT_EQ(reader.Seek(2, SeekOrigin::Begin), 2);
    EXPECT_EQ(reader.Seek(-1, SeekOrigin::Current), 1);
    // Offsets from the end count from the length: 3 - 3 = 0. The refused seeks below must leave
    // this position alone.
    EXPECT_EQ(reader.Seek(-3, SeekOrigin::End), 0);
    EXPECT_THROW(reader.Seek(4, SeekOrigin::Begin), std::out_of_range);
    EXPECT_THROW(reader.Seek(-1, SeekOrigin::Begin), StreamIoError);
    EXPECT_THROW(reader.Seek(-4, SeekOrigin::End), StreamIoError);
    EXPECT_THROW(reader.Seek(0, static_cast<SeekOrigin>(7)), std::invalid_argument);
    EXPECT_EQ(reader.Position(), 0);
}

TEST(FastReader, IsReadOnly) {
    FastReader reader;
    EXPECT_TRUE(FastReader::CanRead());
    EXPECT_FALSE(FastReader::CanSeek());
    EXPECT_FALSE(FastReader::CanWrite());
    EXPECT_THROW(reader.SetLength(1), StreamNotSupportedError);
    EXPECT_THROW(reader.Write({}, 0, 0), StreamNotSupportedError);
}

TEST(FastReader, StringPrefixBeyondTheLimitIsRefused) {
    const ByteVector prefix = {0x01, 0x80}; // 32769
    FastReader reader(prefix);
    try {
        reader.ReadString();
        FAIL() << "no error";
    } catch (const EndOfStreamError& error) {
        // The prefix holds the byte count plus one, so 32769 announces 32768 bytes, which already
        // counts as too long.
        EXPECT_STREQ(error.what(), "ReadString too long: 32768. Limit is: 32768");
    }
}

TEST(FastReader, SizedArrayBeyondThirtyTwoBitsIsRefusedBeforeAllocating) {
    const ByteVector huge = {0xFC, 0x00, 0x00, 0x00, 0x00, 0x01};
    FastReader reader(huge);
    // The size prefix decodes to 2^32, which no 32-bit length can hold, so it fails as an overflow
    // and not as missing data.
    EXPECT_THROW(reader.ReadBytesAndSize(), StreamOverflowError);
    const ByteVector large = {0xFB, 0xFF, 0xFF, 0xFF, 0x7F}; // 2^31 - 2 bytes announced, none there
    reader.Reload(large);
    EXPECT_THROW(reader.ReadBytesAndSize(), EndOfStreamError);
}

TEST(FastReader, ReloadStartsOver) {
    const ByteVector first = {1, 2};
    const ByteVector second = {3};
    FastReader reader(first);
    reader.ReadByte();
    EXPECT_EQ(reader.Reload(second).ReadByte(), 3);
    EXPECT_TRUE(reader.EndOfStream());
}

TEST(FastReader, PackedReadOfACutOffValueFails) {
    // Each case stops one byte or more short of what its first byte calls for; the last has seven
    // of the eight bytes needed after 0xFF.
    const std::vector<ByteVector> cases = {
        {0xF1}, {0xF9, 0x00}, {0xFA, 0x00, 0x00}, {0xFF, 1, 2, 3, 4, 5, 6, 7}};
    for (const ByteVector& bytes : cases) {
        FastReader reader(bytes);
        EXPECT_THROW(reader.ReadPackedUInt64(), EndOfStreamError) << reader.ToString();
    }
}

} // namespace
} // namespace Lumio::Messaging
