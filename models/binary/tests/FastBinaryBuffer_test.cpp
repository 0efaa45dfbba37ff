#include "models/binary/FastBinaryBuffer.h"
#include "models/binary/tests/TestBytes.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;

class FastBinaryBufferTest : public ::testing::Test {
protected:
    void TearDown() override { buffer.Buffer().Destroy(); }

    std::vector<uint8_t> Written() const { return Testing::ToVector(buffer.Buffer().ToSegment()); }
    void Load(const std::string& hex) {
        buffer.SetCount(0);
        auto bytes = Hex(hex);
        buffer.Write(std::span<const uint8_t>(bytes));
        buffer.SetPosition(0);
    }

    FastBinaryBuffer buffer;
};

struct NumberCase {
    const char* name;
    std::function<void(FastBinaryBuffer&)> write;
    const char* bytes;
    std::function<bool(FastBinaryBuffer&)> readsBack;
};

TEST_F(FastBinaryBufferTest, NumbersAreLittleEndianAndReadBack) {
    const NumberCase cases[] = {
        {"true", [](auto& b) { b.Write(true); }, "01", [](auto& b) { return b.ReadBoolean(); }},
        {"false", [](auto& b) { b.Write(false); }, "00", [](auto& b) { return !b.ReadBoolean(); }},
        {"byte", [](auto& b) { b.Write(uint8_t{0xAB}); }, "AB", [](auto& b) { return b.ReadByte() == 0xAB; }},
        {"sbyte", [](auto& b) { b.Write(int8_t{-2}); }, "FE", [](auto& b) { return b.ReadSByte() == -2; }},
        {"int16", [](auto& b) { b.Write(int16_t{-2}); }, "FE FF",
         [](auto& b) { return b.ReadInt16() == -2; }},
        {"uint16", [](auto& b) { b.Write(uint16_t{0x1234}); }, "34 12",
         [](auto& b) { return b.ReadUInt16() == 0x1234; }},
        {"int32", [](auto& b) { b.Write(int32_t{0x01020304}); }, "04 03 02 01",
         [](auto& b) { return b.ReadInt32() == 0x01020304; }},
        {"uint32", [](auto& b) { b.Write(uint32_t{0xFFFFFFFE}); }, "FE FF FF FF",
         [](auto& b) { return b.ReadUInt32() == 0xFFFFFFFE; }},
        {"int64", [](auto& b) { b.Write(int64_t{-1700000000000}); }, "00 98 1A 30 74 FE FF FF",
         [](auto& b) { return b.ReadInt64() == -1700000000000; }},
        {"uint64", [](auto& b) { b.Write(uint64_t{0x0102030405060708}); }, "08 07 06 05 04 03 02 01",
         [](auto& b) { return b.ReadUInt64() == 0x0102030405060708; }},
        {"float", [](auto& b) { b.Write(1.0f); }, "00 00 80 3F",
         [](auto& b) { return b.ReadSingle() == 1.0f; }},
        {"double", [](auto& b) { b.Write(-2.5); }, "00 00 00 00 00 00 04 C0",
         [](auto& b) { return b.ReadDouble() == -2.5; }},
        {"decimal",
         [](auto& b) {
             b.Write(Decimal{1, 2, 3, 0x80020000});
         },
         "01 00 00 00 02 00 00 00 00 00 02 80 03 00 00 00",
         [](auto& b) {
             return b.ReadDecimal() == Decimal{1, 2, 3, 0x80020000};
         }},
        {"2 floats", [](auto& b) { b.Write2(1.0f, 2.0f); }, "00 00 80 3F 00 00 00 40",
         [](auto& b) { return b.ReadSingle() == 1.0f && b.ReadSingle() == 2.0f; }},
        {"3 int16", [](auto& b) { b.Write3(int16_t{1}, int16_t{2}, int16_t{3}); }, "01 00 02 00 03 00",
         [](auto& b) { return b.ReadInt16() == 1 && b.ReadInt16() == 2 && b.ReadInt16() == 3; }},
        {"4 int32", [](auto& b) { b.Write4(1, 2, 3, 4); }, "01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00",
         [](auto& b) {
             return b.ReadInt32() == 1 && b.ReadInt32() == 2 && b.ReadInt32() == 3 && b.ReadInt32() == 4;
         }},
        {"4 floats", [](auto& b) { b.Write4(0.0f, -0.0f, 1.0f, -1.0f); },
         "00 00 00 00 00 00 00 80 00 00 80 3F 00 00 80 BF",
         [](auto& b) {
             return b.ReadSingle() == 0.0f && std::signbit(b.ReadSingle()) && b.ReadSingle() == 1.0f &&
                    b.ReadSingle() == -1.0f;
         }},
        {"bytes 6", [](auto& b) { b.WriteByte6(1, 2, 3, 4, 5, 6); }, "01 02 03 04 05 06",
         [](auto& b) { return b.ReadInt32() == 0x04030201 && b.ReadInt16() == 0x0605; }},
        {"bytes 16", [](auto& b) { b.WriteByte16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15); },
         "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
         [](auto& b) {
             return b.ReadUInt64() == 0x0706050403020100 && b.ReadUInt64() == 0x0F0E0D0C0B0A0908;
         }},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        buffer.SetCount(0);
        c.write(buffer);
        EXPECT_EQ(Written(), Hex(c.bytes));
        EXPECT_EQ(buffer.Position(), buffer.Count());
        buffer.SetPosition(0);
        EXPECT_TRUE(c.readsBack(buffer));
        EXPECT_EQ(buffer.Position(), buffer.Count());
    }
}

TEST_F(FastBinaryBufferTest, ReadByteAtTheEndFailsWithTheOutOfRangeText) {
    Load("01 02 03");
    buffer.SetPosition(3);
    BinaryError error = CatchError([&] { buffer.ReadByte(); });
    EXPECT_EQ(error.Kind(), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(error.Message(), "NetworkReader:ReadByte out of range:FastBuf sz:3 pos:3");
    EXPECT_EQ(buffer.ToString(), "FastBuf sz:3 pos:3");
}

TEST_F(FastBinaryBufferTest, ShortNumberReadFailsWithEndOfBufferAndKeepsThePosition) {
    const std::function<void(FastBinaryBuffer&)> reads[] = {
        [](auto& b) { b.ReadInt32(); },  [](auto& b) { b.ReadUInt32(); }, [](auto& b) { b.ReadSingle(); },
        [](auto& b) { b.ReadInt64(); },  [](auto& b) { b.ReadDouble(); }, [](auto& b) { b.ReadDecimal(); },
        [](auto& b) { b.ReadUInt64(); },
    };
    Load("AA BB CC DD EE FF 11 22 33 44 55 66 77 88");
    for (const auto& read : reads) {
        buffer.SetPosition(buffer.Count() - 2);
        BinaryError error = CatchError([&] { read(buffer); });
        EXPECT_EQ(error.Kind(), ErrorKind::ArgumentOutOfRange);
        EXPECT_EQ(error.ParamName(), "numBytes");
        EXPECT_EQ(error.Message(), "End of buffer");
        EXPECT_EQ(buffer.Position(), buffer.Count() - 2);
    }
    buffer.SetPosition(buffer.Count());
    EXPECT_EQ(CatchError([&] { buffer.ReadBoolean(); }).Message(), "End of buffer");
    EXPECT_EQ(CatchError([&] { buffer.ReadInt16(); }).Message(), "End of buffer");
}

TEST_F(FastBinaryBufferTest, ReadBytesChecksCountAndDestination) {
    Load("01 02 03 04 05");
    std::vector<uint8_t> destination(8, 0xEE);
    buffer.ReadBytes(destination, 2);
    EXPECT_EQ(destination, Hex("01 02 EE EE EE EE EE EE"));
    EXPECT_EQ(buffer.Position(), 2);

    struct ErrorCase {
        std::function<void()> read;
        const char* message;
    };
    std::vector<uint8_t> small(2);
    const ErrorCase cases[] = {
        {[&] { buffer.ReadBytes(destination, 4); },
         "NetworkReader:ReadBytes out of range: (4) FastBuf sz:5 pos:2"},
        {[&] { buffer.ReadBytes(destination, -1); },
         "NetworkReader:ReadBytes out of range: (-1) FastBuf sz:5 pos:2"},
        {[&] { buffer.ReadBytes(small, 3); }, "NetworkReader:ReadBytes out of range: (3) FastBuf sz:5 pos:2"},
        {[&] { buffer.ReadBytes(destination, -1, 1); },
         "NetworkReader:ReadBytes Index out of range: (-1) FastBuf sz:5 pos:2"},
        {[&] { buffer.ReadBytes(destination, 9, 1); },
         "NetworkReader:ReadBytes Index out of range: (9) FastBuf sz:5 pos:2"},
        {[&] { buffer.ReadBytes(destination, 0, 4); },
         "NetworkReader:ReadBytes Count out of range: (4) FastBuf sz:5 pos:2"},
        {[&] { buffer.ReadBytes(destination, 7, 2); },
         "NetworkReader:ReadBytes Count out of range: (2) FastBuf sz:5 pos:2"},
    };
    for (const ErrorCase& c : cases) {
        BinaryError error = CatchError(c.read);
        EXPECT_EQ(error.Kind(), ErrorKind::IndexOutOfRange);
        EXPECT_EQ(error.Message(), c.message);
        EXPECT_EQ(buffer.Position(), 2);
    }

    // The index is a place in the destination, so one past the buffer's Count is fine.
    buffer.ReadBytes(destination, 6, 2);
    EXPECT_EQ(destination, Hex("01 02 EE EE EE EE 03 04"));
    EXPECT_EQ(buffer.Position(), 4);
}

TEST_F(FastBinaryBufferTest, PositionAndCountAreGuarded) {
    Load("01 02 03 04 05 06");
    buffer.SetPosition(5);
    buffer.SetCount(3);
    EXPECT_EQ(buffer.Position(), 3);
    EXPECT_EQ(Written(), Hex("01 02 03"));
    buffer.SetCount(10);
    EXPECT_EQ(buffer.Count(), 10);
    EXPECT_EQ(buffer.Position(), 3);
    EXPECT_EQ(Testing::ToVector(buffer.Buffer().ToSegment().first(3)), Hex("01 02 03"));

    for (int32_t bad : {-1, 11}) {
        BinaryError error = CatchError([&] { buffer.SetPosition(bad); });
        EXPECT_EQ(error.Kind(), ErrorKind::ArgumentOutOfRange);
        EXPECT_EQ(error.ParamName(), "value");
    }
    EXPECT_EQ(CatchError([&] { buffer.SetCount(-1); }).ParamName(), "value");
    BinaryError error = CatchError([&] { buffer.WriteCheckForSpace(-1); });
    EXPECT_EQ(error.ParamName(), "count");
    EXPECT_EQ(error.Message(), "Must be non negative value");
}

TEST_F(FastBinaryBufferTest, WritesInTheMiddleOverwriteAndAtTheEndGrow) {
    Load("01 02 03 04");
    buffer.SetPosition(1);
    buffer.Write(int16_t{0x0A0B});
    EXPECT_EQ(Written(), Hex("01 0B 0A 04"));
    buffer.Write(int16_t{0x0C0D});
    EXPECT_EQ(Written(), Hex("01 0B 0A 0D 0C"));
    EXPECT_EQ(buffer.Position(), 5);

    const uint8_t bytes[] = {7, 8, 9};
    buffer.Write(std::span<const uint8_t>(bytes), 2);
    EXPECT_EQ(Written(), Hex("01 0B 0A 0D 0C 07 08"));
    EXPECT_EQ(CatchError([&] { buffer.Write(std::span<const uint8_t>(bytes), 4); }).Kind(),
              ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(buffer.Count(), 7);
}

TEST_F(FastBinaryBufferTest, WriteAtGrowsCountAndMovesThePositionOnlyForward) {
    const uint8_t bytes[] = {0xA1, 0xA2, 0xA3, 0xA4};
    buffer.WriteAt(bytes, 10, 4);
    EXPECT_EQ(buffer.Count(), 14);
    EXPECT_EQ(buffer.Position(), 14);
    EXPECT_EQ(Testing::ToVector(buffer.Buffer().ToSegment().subspan(10)), Hex("A1 A2 A3 A4"));

    buffer.WriteAt(bytes, 2, 2);
    EXPECT_EQ(buffer.Count(), 14);
    EXPECT_EQ(buffer.Position(), 14);
    EXPECT_EQ(buffer.Buffer()[2], 0xA1);
    EXPECT_EQ(CatchError([&] { buffer.WriteAt(bytes, -1, 1); }).Kind(), ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(CatchError([&] { buffer.WriteAt(bytes, 0, 5); }).Kind(), ErrorKind::ArgumentOutOfRange);
}

TEST_F(FastBinaryBufferTest, GrowsPastItsFirstArray) {
    for (int32_t i = 0; i < 1000; ++i) {
        buffer.Write(i);
    }
    EXPECT_EQ(buffer.Count(), 4000);
    buffer.SetPosition(0);
    for (int32_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(buffer.ReadInt32(), i);
    }
}

TEST(FastBinaryBufferAdoption, AdoptsTheCallersArrayWithoutCopying) {
    RentedArray array(16);
    array.AddRange(Hex("2A 00 00 00"));
    FastBinaryBuffer buffer(array);
    EXPECT_EQ(buffer.Count(), 4);
    EXPECT_EQ(buffer.Position(), 0);
    EXPECT_TRUE(buffer.Buffer().Buffer() == array.Buffer());
    EXPECT_EQ(buffer.ReadInt32(), 42);
    array.Destroy();
}

TEST(FastBinaryBufferDecimal, WordOrderDiffersFromTheStreamForm) {
    FastBinaryBuffer buffer;
    buffer.Write(Decimal{0x11111111, 0x22222222, 0x33333333, 0x00010000});
    EXPECT_EQ(Testing::ToVector(buffer.Buffer().ToSegment()),
              Hex("11 11 11 11 22 22 22 22 00 00 01 00 33 33 33 33"));
    buffer.Buffer().Destroy();
}

} // namespace
} // namespace FastIO
