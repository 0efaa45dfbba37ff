#include "models/binary/FastConverter.h"
#include "models/binary/FloatConversion.h"
#include "models/binary/tests/TestBytes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;
using Testing::ToVector;

TEST(FastConverter, TemporariesHoldTheLittleEndianBytesOfTheLastValueOfTheirWidth) {
    FastConverter converter;
    EXPECT_EQ(ToVector(converter.GetTemporarry(int16_t{-2})), Hex("FE FF"));
    EXPECT_EQ(ToVector(converter.GetTemporarry(uint32_t{0x01020304})), Hex("04 03 02 01"));
    EXPECT_EQ(ToVector(converter.GetTemporarry(1.0f)), Hex("00 00 80 3F"));
    EXPECT_EQ(ToVector(converter.GetTemporarry(int64_t{-1})), Hex("FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(ToVector(converter.GetTemporarry(Decimal{1, 2, 3, 4})),
              Hex("01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00"));
    EXPECT_EQ(ToVector(converter.GetTemporarry3(1.0f, 2.0f, 3.0f)),
              Hex("00 00 80 3F 00 00 00 40 00 00 40 40"));

    const auto& four = converter.GetTemporarry(int32_t{1});
    converter.GetTemporarry(int32_t{2});
    EXPECT_EQ(ToVector(four), Hex("02 00 00 00")); // the same scratch array, overwritten
}

TEST(FastConverter, WritesAdvanceThePositionAndRefuseToRunPastTheArray) {
    std::vector<uint8_t> array(14, 0xEE);
    int32_t position = 1;
    FastConverter::Write(uint8_t{0xAB}, array, position);
    FastConverter::Write(int32_t{-2}, array, position);
    FastConverter::Write2(0.0f, 0.0f, array, position);
    EXPECT_EQ(position, 14);
    EXPECT_EQ(array, Hex("EE AB FE FF FF FF 00 00 00 00 00 00 00 00"));
    // Full: nothing more fits, and a failed write changes nothing.
    BinaryError error = CatchError([&] { FastConverter::Write(int16_t{1}, array, position); });
    EXPECT_EQ(error.Kind(), ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(position, 14);
    int32_t negative = -1;
    EXPECT_EQ(CatchError([&] { FastConverter::Write(uint8_t{1}, array, negative); }).ParamName(), "position");

    std::vector<uint8_t> small(3);
    EXPECT_EQ(CatchError([&] { FastConverter::Write(1.0, small); }).Kind(), ErrorKind::ArgumentOutOfRange);
    std::vector<uint8_t> exact(16);
    FastConverter::Write4(1.0f, 2.0f, 3.0f, 4.0f, exact);
    EXPECT_EQ(exact, Hex("00 00 80 3F 00 00 00 40 00 00 40 40 00 00 80 40"));
}

TEST(FloatConversion, ReinterpretsBitPatterns) {
    EXPECT_EQ(FloatConversion::ToSingle(0x3F800000u), 1.0f);
    EXPECT_EQ(FloatConversion::ToDouble(0xC004000000000000ull), -2.5);
    EXPECT_TRUE(std::isnan(FloatConversion::ToSingle(0x7FC00000u)));
    EXPECT_EQ(FloatConversion::ToDecimal(0x0000000200000001ull, 0x0000000380020000ull),
              (Decimal{1, 2, 3, 0x80020000}));
}

} // namespace
} // namespace FastIO
