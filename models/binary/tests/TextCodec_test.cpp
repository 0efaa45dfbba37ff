#include "models/binary/TextDecoder.h"
#include "models/binary/TextEncoder.h"
#include "models/binary/TextEncoding.h"
#include "models/binary/tests/TestBytes.h"

#include <gtest/gtest.h>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;

const std::u16string Sample = u"a\u00E9\u20AC\U0001F600z";

std::u16string DecodeInSlices(const TextEncoding& encoding, const std::vector<uint8_t>& bytes, size_t slice) {
    TextDecoder decoder(encoding);
    std::u16string text;
    char16_t out[64];
    for (size_t at = 0; at < bytes.size(); at += slice) {
        size_t n = std::min(slice, bytes.size() - at);
        bool last = at + n == bytes.size();
        int32_t chars = decoder.GetChars(std::span<const uint8_t>(bytes.data() + at, n), out, last);
        text.append(out, static_cast<size_t>(chars));
    }
    return text;
}

std::vector<uint8_t> EncodeInSlices(const TextEncoding& encoding, std::u16string_view text, size_t slice) {
    TextEncoder encoder(encoding);
    std::vector<uint8_t> bytes;
    uint8_t out[64];
    for (size_t at = 0; at < text.size(); at += slice) {
        size_t n = std::min(slice, text.size() - at);
        int32_t count = encoder.GetBytes(text.substr(at, n), out, at + n == text.size());
        bytes.insert(bytes.end(), out, out + count);
    }
    return bytes;
}

TEST(TextCodec, SlicesGiveTheSameResultAsTheWhole) {
    struct Case {
        const TextEncoding& encoding;
        const char* bytes;
    };
    const Case cases[] = {
        {TextEncoding::UTF8(), "61 C3 A9 E2 82 AC F0 9F 98 80 7A"},
        {TextEncoding::Unicode(), "61 00 E9 00 AC 20 3D D8 00 DE 7A 00"},
    };
    for (const Case& c : cases) {
        auto expected = Hex(c.bytes);
        EXPECT_EQ(c.encoding.GetByteCount(Sample), static_cast<int32_t>(expected.size()));
        for (size_t slice = 1; slice <= expected.size(); ++slice) {
            SCOPED_TRACE(slice);
            EXPECT_EQ(DecodeInSlices(c.encoding, expected, slice), Sample);
            if (slice <= Sample.size()) {
                EXPECT_EQ(EncodeInSlices(c.encoding, Sample, slice), expected);
            }
        }
    }
}

TEST(TextCodec, MalformedUtf16IsRefused) {
    const char* cases[] = {"00 DC", "00 D8 41 00", "41"};
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        TextDecoder decoder(TextEncoding::Unicode());
        char16_t out[8];
        auto input = Hex(bytes);
        EXPECT_EQ(CatchError([&] { decoder.GetChars(input, out, true); }).Kind(), ErrorKind::Argument);
        // The failure leaves no state behind.
        auto good = Hex("41 00");
        EXPECT_EQ(decoder.GetChars(good, out, true), 1);
        EXPECT_EQ(out[0], u'A');
    }
}

TEST(TextCodec, OutputTooSmallIsRefused) {
    TextDecoder decoder(TextEncoding::UTF8());
    char16_t one[1];
    auto pair = Hex("F0 9F 98 80");
    EXPECT_EQ(CatchError([&] { decoder.GetChars(pair, one, true); }).Kind(), ErrorKind::Argument);

    TextEncoder encoder(TextEncoding::UTF8());
    uint8_t two[2];
    EXPECT_EQ(CatchError([&] { encoder.GetBytes(u"\u20AC", two, true); }).Kind(), ErrorKind::Argument);
    EXPECT_EQ(encoder.GetBytes(u"ab", two, true), 2);
}

TEST(TextCodec, WorstCaseSizes) {
    EXPECT_EQ(TextEncoding::UTF8().GetMaxByteCount(1), 6);
    EXPECT_EQ(TextEncoding::UTF8().GetMaxCharCount(128), 129);
    EXPECT_EQ(TextEncoding::Unicode().GetMaxByteCount(1), 4);
    EXPECT_EQ(TextEncoding::Unicode().GetMaxCharCount(128), 65);
    EXPECT_EQ(CatchError([] { TextEncoding::UTF8().GetMaxByteCount(-1); }).Kind(),
              ErrorKind::ArgumentOutOfRange);
}

} // namespace
} // namespace FastIO
