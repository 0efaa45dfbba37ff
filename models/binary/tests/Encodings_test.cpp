// Byte-exact wire forms shared by the buffer and the stream writer/reader: both ends must agree.
#include "models/binary/FastBinaryBuffer.h"
#include "models/binary/FastBinaryReader.h"
#include "models/binary/FastBinaryWriter.h"
#include "models/binary/FastMemoryStream.h"
#include "models/binary/tests/TestBytes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;

template <class F>
std::vector<uint8_t> BufferBytes(F&& write) {
    FastBinaryBuffer buffer;
    write(buffer);
    auto bytes = Testing::ToVector(buffer.Buffer().ToSegment());
    buffer.Buffer().Destroy();
    return bytes;
}

template <class F>
std::vector<uint8_t> WriterBytes(F&& write) {
    FastMemoryStream stream;
    {
        FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
        write(writer);
    }
    return stream.ToArray();
}

FastBinaryBuffer BufferOver(const std::vector<uint8_t>& bytes) {
    RentedArray array(static_cast<int32_t>(bytes.size()));
    array.AddRange(bytes);
    return FastBinaryBuffer(array);
}

struct SevenBitCase {
    int32_t value;
    const char* bytes;
};

const SevenBitCase SevenBitCases[] = {
    {0, "00"},
    {1, "01"},
    {127, "7F"},
    {128, "80 01"},
    {300, "AC 02"},
    {16383, "FF 7F"},
    {16384, "80 80 01"},
    {std::numeric_limits<int32_t>::max(), "FF FF FF FF 07"},
    {-1, "FF FF FF FF 0F"},
    {std::numeric_limits<int32_t>::min(), "80 80 80 80 08"},
};

TEST(SevenBitEncoding, WritesTheSameBytesThroughBufferAndWriterAndReadsThemBack) {
    for (const SevenBitCase& c : SevenBitCases) {
        SCOPED_TRACE(c.value);
        auto expected = Hex(c.bytes);
        EXPECT_EQ(BufferBytes([&](FastBinaryBuffer& b) { b.Write7BitEncodedInt(c.value); }), expected);
        EXPECT_EQ(WriterBytes([&](FastBinaryWriter& w) { w.Write7BitEncodedInt(c.value); }), expected);

        FastBinaryBuffer buffer = BufferOver(expected);
        EXPECT_EQ(buffer.Read7BitEncodedInt(), c.value);
        EXPECT_EQ(buffer.Position(), static_cast<int32_t>(expected.size()));

        auto copy = expected;
        FastMemoryStream stream(copy);
        FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
        EXPECT_EQ(reader.Read7BitEncodedInt(), c.value);
    }
}

TEST(SevenBitEncoding, FiveGroupsWithTheHighBitSetAreAFormatError) {
    auto bytes = Hex("FF FF FF FF FF 01");
    FastBinaryBuffer buffer = BufferOver(bytes);
    BinaryError error = CatchError([&] { buffer.Read7BitEncodedInt(); });
    EXPECT_EQ(error.Kind(), ErrorKind::Format);
    EXPECT_EQ(error.Message(), "Format_Bad7BitInt32");
    EXPECT_EQ(buffer.Position(), 5); // the sixth byte is never read

    FastMemoryStream stream(bytes);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_EQ(CatchError([&] { reader.Read7BitEncodedInt(); }).Message(), "Format_Bad7BitInt32");
}

struct TextCase {
    const char* name;
    std::u16string text;
    std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Concat(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

std::vector<uint8_t> Repeat(const std::vector<uint8_t>& unit, int times) {
    std::vector<uint8_t> out;
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), unit.begin(), unit.end());
    }
    return out;
}

std::vector<TextCase> TextCases() {
    return {
        {"empty", u"", Hex("00")},
        {"ascii", u"abc", Hex("03 61 62 63")},
        {"two-byte", u"\u00E9", Hex("02 C3 A9")},
        {"three-byte", u"\u20AC", Hex("03 E2 82 AC")},
        {"pair", u"\U0001F600", Hex("04 F0 9F 98 80")},
        {"200 two-byte chars", std::u16string(200, u'\u00E9'),
         Concat(Hex("90 03"), Repeat(Hex("C3 A9"), 200))},
        {"256 bytes at once", std::u16string(256, u'a'), Concat(Hex("80 02"), Repeat(Hex("61"), 256))},
        {"257 bytes in chunks", std::u16string(257, u'a'), Concat(Hex("81 02"), Repeat(Hex("61"), 257))},
    };
}

TEST(TextEncoding, WritesLengthPrefixedUtf8ThroughBufferAndWriter) {
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BufferBytes([&](FastBinaryBuffer& b) { b.Write(std::u16string_view(c.text)); }), c.bytes);
        EXPECT_EQ(WriterBytes([&](FastBinaryWriter& w) { w.Write(std::u16string_view(c.text)); }), c.bytes);
    }
}

TEST(TextEncoding, ReadsBackThroughBufferAndReaderInBothForms) {
    for (const TextCase& c : TextCases()) {
        SCOPED_TRACE(c.name);
        FastBinaryBuffer buffer = BufferOver(c.bytes);
        EXPECT_EQ(buffer.ReadString(), c.text);
        EXPECT_EQ(buffer.Position(), buffer.Count());
        buffer.SetPosition(0);
        std::u16string reused = u"left over from an earlier message";
        buffer.ReadString(reused);
        EXPECT_EQ(reused, c.text);

        auto bytes = c.bytes;
        FastMemoryStream stream(bytes);
        FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
        EXPECT_EQ(reader.ReadString(), c.text);
        stream.SetPosition(0);
        reader.ReadString(reused);
        EXPECT_EQ(reused, c.text);
    }
}

// A text past the large buffer goes out in chunks of 42 units; wherever a surrogate pair falls, including
// split across a chunk boundary, the bytes must equal the whole-text encoding, and must read back.
TEST(TextEncoding, ChunkedWriteJoinsASurrogatePairSplitAcrossChunks) {
    for (size_t at = 0; at < 140; ++at) {
        SCOPED_TRACE(at);
        std::u16string text(300, u'x');
        text[at] = 0xD83D;
        text[at + 1] = 0xDE00;
        std::vector<uint8_t> whole(400);
        int32_t n = TextEncoding::UTF8().GetBytes(text, whole);
        ASSERT_EQ(n, 302);
        whole.resize(static_cast<size_t>(n));
        ASSERT_EQ(std::vector<uint8_t>(whole.begin() + static_cast<long>(at),
                                       whole.begin() + static_cast<long>(at) + 4),
                  Hex("F0 9F 98 80"));
        auto expected = Concat(Hex("AE 02"), whole);

        auto written = BufferBytes([&](FastBinaryBuffer& b) { b.Write(std::u16string_view(text)); });
        EXPECT_EQ(written, expected);
        EXPECT_EQ(WriterBytes([&](FastBinaryWriter& w) { w.Write(std::u16string_view(text)); }), expected);
        EXPECT_EQ(BufferOver(written).ReadString(), text);
    }
}

// Reading goes in chunks of 128 bytes: multi-byte sequences cut by a chunk boundary must be carried over.
TEST(TextEncoding, ChunkedReadCarriesSequencesAcrossChunkBoundaries) {
    const std::u16string units[] = {u"\u20AC", u"\U0001F600", u"\u00E9"};
    for (const std::u16string& unit : units) {
        for (size_t lead = 0; lead < 4; ++lead) {
            std::u16string text(lead, u'a');
            while (text.size() < 400) {
                text += unit;
            }
            auto bytes = BufferBytes([&](FastBinaryBuffer& b) { b.Write(std::u16string_view(text)); });
            EXPECT_EQ(BufferOver(bytes).ReadString(), text);
            FastMemoryStream stream(bytes);
            FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
            EXPECT_EQ(reader.ReadString(), text);
        }
    }
}

TEST(TextEncoding, LoneSurrogateIsRefusedBeforeAnythingIsWritten) {
    const std::u16string texts[] = {std::u16string(1, char16_t(0xD800)),
                                    u"ab" + std::u16string(1, char16_t(0xDC00)),
                                    std::u16string(300, u'a') + std::u16string(1, char16_t(0xD83D))};
    for (const std::u16string& text : texts) {
        FastBinaryBuffer buffer;
        EXPECT_EQ(CatchError([&] { buffer.Write(std::u16string_view(text)); }).Kind(), ErrorKind::Argument);
        EXPECT_EQ(buffer.Count(), 0);
        FastMemoryStream stream;
        FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
        EXPECT_EQ(CatchError([&] { writer.Write(std::u16string_view(text)); }).Kind(), ErrorKind::Argument);
        EXPECT_EQ(stream.Length(), 0);
    }
}

struct BadUtf8Case {
    const char* name;
    const char* bytes;
};

TEST(TextEncoding, MalformedUtf8IsRefusedAndDoesNotLeakIntoTheNextText) {
    const BadUtf8Case cases[] = {
        {"overlong", "02 C0 80"},
        {"encoded surrogate", "03 ED A0 80"},
        {"above U+10FFFF", "04 F4 90 80 80"},
        {"stray continuation", "01 80"},
        {"cut at the end", "01 C3"},
        {"bad continuation", "02 E2 41"},
        {"invalid lead", "01 FF"},
    };
    for (const BadUtf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = Concat(Hex(c.bytes), Hex("02 6F 6B")); // then a good text "ok"
        FastBinaryBuffer buffer = BufferOver(bytes);
        EXPECT_EQ(CatchError([&] { buffer.ReadString(); }).Kind(), ErrorKind::Argument);
        buffer.SetPosition(static_cast<int32_t>(Hex(c.bytes).size()));
        EXPECT_EQ(buffer.ReadString(), u"ok");

        FastMemoryStream stream(bytes);
        FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
        EXPECT_EQ(CatchError([&] { reader.ReadString(); }).Kind(), ErrorKind::Argument);
        stream.SetPosition(static_cast<int64_t>(Hex(c.bytes).size()));
        EXPECT_EQ(reader.ReadString(), u"ok");
    }
}

TEST(TextEncoding, NegativeLengthIsAnIOError) {
    FastBinaryBuffer buffer = BufferOver(Hex("FF FF FF FF 0F"));
    BinaryError error = CatchError([&] { buffer.ReadString(); });
    EXPECT_EQ(error.Kind(), ErrorKind::IO);
    EXPECT_EQ(error.Message(), "IO.IO_InvalidStringLen_Len");
}

TEST(TextEncoding, TextRunningOutPartWayHasConsumedTheChunksBefore) {
    // Length 300, only 200 bytes present: the first 128-byte chunk is taken, the second fails.
    auto bytes = Concat(Hex("AC 02"), std::vector<uint8_t>(200, 0x61));
    FastBinaryBuffer buffer = BufferOver(bytes);
    BinaryError error = CatchError([&] { buffer.ReadString(); });
    EXPECT_EQ(error.Kind(), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(error.Message(), "NetworkReader:ReadBytes out of range: (128) FastBuf sz:202 pos:130");
    EXPECT_EQ(buffer.Position(), 130);
}

TEST(TextEncoding, ForgedHugeLengthFailsWithoutReservingForIt) {
    auto bytes = Concat(Hex("FF FF FF FF 07"), std::vector<uint8_t>(200, 0x61));
    FastBinaryBuffer buffer = BufferOver(bytes);
    BinaryError error = CatchError([&] { buffer.ReadString(); });
    EXPECT_EQ(error.Message(), "NetworkReader:ReadBytes out of range: (128) FastBuf sz:205 pos:133");

    FastMemoryStream stream(bytes);
    FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
    EXPECT_EQ(CatchError([&] { reader.ReadString(); }).Kind(), ErrorKind::EndOfStream);
}

TEST(TextEncoding, SingleCharacterWritesAndReads) {
    EXPECT_EQ(BufferBytes([](FastBinaryBuffer& b) { b.Write(u'\u20AC'); }), Hex("E2 82 AC"));
    EXPECT_EQ(WriterBytes([](FastBinaryWriter& w) { w.Write(u'\u00E9'); }), Hex("C3 A9"));
    for (char16_t half : {char16_t(0xD800), char16_t(0xDFFF)}) {
        FastBinaryBuffer buffer;
        BinaryError error = CatchError([&] { buffer.Write(half); });
        EXPECT_EQ(error.Kind(), ErrorKind::Argument);
        EXPECT_EQ(error.ParamName(), "ch");
        EXPECT_EQ(error.Message(), "SurrogatesNotAllowedAsSingleChar");
        FastMemoryStream stream;
        FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
        EXPECT_EQ(CatchError([&] { writer.Write(half); }).Message(), "SurrogatesNotAllowedAsSingleChar");
    }

    FastBinaryBuffer buffer = BufferOver(Hex("41 E2 82 AC C3 A9"));
    EXPECT_EQ(buffer.ReadChar(), u'A');
    EXPECT_EQ(buffer.ReadChar(), u'\u20AC');
    EXPECT_EQ(buffer.Read(), 0xE9);
    EXPECT_EQ(buffer.Position(), 6);
}

TEST(TextEncoding, FailedCharacterReadPutsThePositionBack) {
    const BadUtf8Case cases[] = {
        {"cut by the end", "41 E2 82"}, {"invalid", "41 C3 41"}, {"pair", "41 F0 9F 98 80"}};
    for (const BadUtf8Case& c : cases) {
        SCOPED_TRACE(c.name);
        FastBinaryBuffer buffer = BufferOver(Hex(c.bytes));
        EXPECT_EQ(buffer.ReadChar(), u'A');
        CatchError([&] { buffer.ReadChar(); });
        EXPECT_EQ(buffer.Position(), 1);

        auto bytes = Hex(c.bytes);
        FastMemoryStream stream(bytes);
        FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
        EXPECT_EQ(reader.ReadChar(), u'A');
        CatchError([&] { reader.ReadChar(); });
        EXPECT_EQ(stream.Position(), 1);
    }
}

} // namespace
} // namespace FastIO
