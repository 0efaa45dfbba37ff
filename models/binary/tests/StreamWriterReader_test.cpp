#include "models/binary/FastBinaryBuffer.h"
#include "models/binary/FastBinaryReader.h"
#include "models/binary/FastBinaryWriter.h"
#include "models/binary/FastMemoryStream.h"
#include "models/binary/tests/TestBytes.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;

// Hands out at most `step` bytes per read, like a socket would.
class TrickleStream : public Stream {
public:
    TrickleStream(std::vector<uint8_t> bytes, size_t step) : m_bytes(std::move(bytes)), m_step(step) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return false; }
    int32_t Read(std::span<uint8_t> buffer) override {
        size_t n = std::min({buffer.size(), m_step, m_bytes.size() - m_at});
        std::memcpy(buffer.data(), m_bytes.data() + m_at, n);
        m_at += n;
        return static_cast<int32_t>(n);
    }
    void Write(std::span<const uint8_t>) override {}

private:
    std::vector<uint8_t> m_bytes;
    size_t m_step;
    size_t m_at = 0;
};

TEST(FastBinaryWriter, WritesEachNumberAndVectorInTheSharedEncoding) {
    FastMemoryStream stream;
    {
        FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
        writer.Write(true);
        writer.Write(uint8_t{0xAB});
        writer.Write(int8_t{-1});
        writer.Write(int16_t{-2});
        writer.Write(uint16_t{0x1234});
        writer.Write(int32_t{-3});
        writer.Write(uint32_t{7});
        writer.Write(int64_t{-4});
        writer.Write(uint64_t{5});
        writer.Write(1.0f);
        writer.Write(-2.5);
        writer.Write2(1.0f, 2.0f);
        writer.Write3(1.0f, 2.0f, 3.0f);
        writer.Write4(0.0f, 0.0f, 0.0f, 1.0f);
        writer.Write(u"hi");
    }
    EXPECT_EQ(stream.ToArray(), Hex("01 AB FF FE FF 34 12 FD FF FF FF 07 00 00 00 FC FF FF FF FF FF FF FF"
                                    " 05 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 04 C0"
                                    " 00 00 80 3F 00 00 00 40"
                                    " 00 00 80 3F 00 00 00 40 00 00 40 40"
                                    " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F"
                                    " 02 68 69"));

    stream.SetPosition(0);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadByte(), 0xAB);
    EXPECT_EQ(reader.ReadSByte(), -1);
    EXPECT_EQ(reader.ReadInt16(), -2);
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_EQ(reader.ReadInt32(), -3);
    EXPECT_EQ(reader.ReadUInt32(), 7u);
    EXPECT_EQ(reader.ReadInt64(), -4);
    EXPECT_EQ(reader.ReadUInt64(), 5u);
    EXPECT_EQ(reader.ReadSingle(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -2.5);
    for (float expected : {1.0f, 2.0f, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 1.0f}) {
        EXPECT_EQ(reader.ReadSingle(), expected);
    }
    EXPECT_EQ(reader.ReadString(), u"hi");
    EXPECT_EQ(reader.Read(), -1);
}

TEST(FastBinaryWriter, DecimalsUseTheirOwnWordOrderAndDoNotCrossOverToTheBuffer) {
    const Decimal value{0x11111111, 0x22222222, 0x33333333, 0x00010000};
    FastMemoryStream stream;
    {
        FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
        writer.Write(value);
    }
    auto bytes = stream.ToArray();
    EXPECT_EQ(bytes, Hex("11 11 11 11 22 22 22 22 33 33 33 33 00 00 01 00"));

    stream.SetPosition(0);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_EQ(reader.ReadDecimal(), value);

    RentedArray array(16);
    array.AddRange(bytes);
    FastBinaryBuffer buffer(array);
    EXPECT_NE(buffer.ReadDecimal(), value);
    array.Destroy();
}

TEST(FastBinaryReader, ImpossibleDecimalFlagsAreRefused) {
    auto bytes = Hex("00 00 00 00 00 00 00 00 00 00 00 00 00 00 1D 00"); // scale 29
    FastMemoryStream stream(bytes);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    BinaryError error = CatchError([&] { reader.ReadDecimal(); });
    EXPECT_EQ(error.Kind(), ErrorKind::IO);
    EXPECT_EQ(error.Message(), "Arg_DecBitCtor");
}

TEST(FastBinaryReader, ShortNumberReadFailsAtTheEndAndKeepsThePosition) {
    auto bytes = Hex("01 02 03 04 05 06");
    FastMemoryStream stream(bytes);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_EQ(reader.ReadInt32(), 0x04030201);
    BinaryError error = CatchError([&] { reader.ReadInt32(); });
    EXPECT_EQ(error.Kind(), ErrorKind::EndOfStream);
    EXPECT_EQ(error.Message(), "Unable to read beyond the end of the stream.");
    EXPECT_EQ(stream.Position(), 4);
    EXPECT_EQ(reader.ReadInt16(), 0x0605);
    EXPECT_EQ(CatchError([&] { reader.ReadByte(); }).Kind(), ErrorKind::EndOfStream);
}

TEST(FastBinaryReader, ReadsAcrossShortStreamReads) {
    TrickleStream stream(Hex("04 03 02 01 05 61 62 63 64 65"), 1);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadString(), u"abcde");
}

TEST(FastBinaryReader, ReadBytesRentedReturnsWhatArrived) {
    struct Case {
        const char* name;
        int32_t count;
        size_t step;
        int32_t expected;
    };
    const Case cases[] = {
        {"all", 6, 100, 6},     {"fewer than held", 4, 100, 4}, {"more than held", 10, 100, 6},
        {"in slices", 6, 1, 6}, {"nothing", 0, 100, 0},         {"forged count", 0x7FFFFFFF, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = Hex("01 02 03 04 05 06");
        FastMemoryStream seekable(bytes);
        TrickleStream trickle(bytes, c.step);
        for (Stream* stream : {static_cast<Stream*>(&seekable), static_cast<Stream*>(&trickle)}) {
            FastBinaryReader reader(*stream, TextEncoding::UTF8(), true);
            RentedArray rented = reader.ReadBytesRented(c.count);
            EXPECT_EQ(rented.Count(), c.expected);
            EXPECT_GE(rented.Capacity(), c.expected);
            EXPECT_EQ(Testing::ToVector(rented.ToSegment()),
                      std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.expected));
            rented.Destroy();
        }
    }
    auto bytes = Hex("01");
    FastMemoryStream stream(bytes);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    BinaryError error = CatchError([&] { reader.ReadBytesRented(-1); });
    EXPECT_EQ(error.Kind(), ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(error.ParamName(), "count");
}

TEST(FastBinaryReader, ReadBytesStopsAtTheEnd) {
    auto bytes = Hex("01 02 03");
    FastMemoryStream stream(bytes);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_EQ(reader.ReadBytes(0x7FFFFFFF), bytes);
    EXPECT_TRUE(reader.ReadBytes(5).empty());
}

TEST(FastBinaryWriter, Utf16CodecRoundTrips) {
    const std::u16string text = u"a\u20AC\U0001F600";
    FastMemoryStream stream;
    {
        FastBinaryWriter writer(stream, TextEncoding::Unicode(), true);
        writer.Write(std::u16string_view(text));
        writer.Write(u'\u00E9');
    }
    EXPECT_EQ(stream.ToArray(), Hex("08 61 00 AC 20 3D D8 00 DE E9 00"));
    stream.SetPosition(0);
    FastBinaryReader reader(stream, TextEncoding::Unicode(), true);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.ReadChar(), u'\u00E9');
}

TEST(FastBinaryWriter, ClosesTheStreamUnlessLeftOpen) {
    FastMemoryStream kept;
    { FastBinaryWriter writer(kept, TextEncoding::UTF8(), true); }
    EXPECT_TRUE(kept.CanWrite());

    FastMemoryStream closed;
    { FastBinaryWriter writer(closed); }
    EXPECT_FALSE(closed.CanWrite());
    EXPECT_EQ(CatchError([&] { closed.WriteByte(1); }).Kind(), ErrorKind::ObjectDisposed);
    EXPECT_EQ(CatchError([&] { FastBinaryWriter again(closed); }).Kind(), ErrorKind::Argument);
}

} // namespace
} // namespace FastIO
