#include "models/utility/Compression.h"
#include "models/utility/Lz4Block.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using Lumio::Shared::Utility::Compression;
using Lumio::Shared::Utility::CompressionType;
using Lumio::Shared::Utility::Lz4Block;
using Lumio::Utility::ErrorKind;
using Bytes = std::vector<std::uint8_t>;

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(generator());
    }
    return bytes;
}

// Text-like data: words from a small vocabulary, so deflate has something to find.
Bytes TextLike(std::size_t size) {
    static const std::string words[] = {"paint ", "arena ", "hero ", "super ", "match ", "team ", "score "};
    Bytes bytes;
    std::mt19937 generator(7);
    while (bytes.size() < size) {
        const std::string& word = words[generator() % std::size(words)];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(size);
    return bytes;
}

// Raw deflate of "hello" as another encoder writes it, in a fixed-Huffman block and in a stored block.
const Bytes HelloFixed = {0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00};
const Bytes HelloStored = {0x01, 0x05, 0x00, 0xFA, 0xFF, 'h', 'e', 'l', 'l', 'o'};
const Bytes Hello = {'h', 'e', 'l', 'l', 'o'};

TEST(CompressionEnvelope, ExactBytes) {
    struct Case {
        const char* name;
        Bytes input;
        CompressionType type;
        Bytes compressed;
    };
    const std::vector<Case> cases = {
        {"empty with None has no prefix", {}, CompressionType::None, {}},
        {"empty with Deflate has no prefix", {}, CompressionType::Deflate, {}},
        {"None prefixes 0", {5, 6}, CompressionType::None, {0, 5, 6}},
        {"unknown type leaves the data", {5, 6}, static_cast<CompressionType>(2), {5, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compression::Compress(c.input, c.type), c.compressed) << c.name;
    }
}

TEST(CompressionEnvelope, DecompressByPrefix) {
    struct Case {
        const char* name;
        Bytes input;
        Bytes output;
    };
    const std::vector<Case> cases = {
        {"empty stays empty", {}, {}},
        {"prefix 0 gives the rest", {0, 5, 6}, {5, 6}},
        {"a lone prefix 0 gives nothing", {0}, {}},
        {"unknown prefix is returned untouched", {2, 5, 6}, {2, 5, 6}},
        {"prefix 1 inflates the rest", {1, 0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00}, Hello},
    };
    for (const auto& c : cases) {
        const auto result = Compression::Decompress(c.input);
        ASSERT_TRUE(result.IsOk()) << c.name;
        EXPECT_EQ(result.Value(), c.output) << c.name;
    }
}

TEST(CompressionEnvelope, PrefixAndNoneForms) {
    EXPECT_EQ(Compression::GetPrefix({}), 0);
    EXPECT_EQ(Compression::GetPrefix(Bytes{1, 9}), 1);
    EXPECT_EQ(Compression::GetPrefix(Bytes{7}), 7);
    EXPECT_EQ(Compression::CompressNone(Bytes{5, 6}, false), (Bytes{5, 6}));
    EXPECT_EQ(Compression::DecompressNone(Bytes{0, 5, 6}, false), (Bytes{0, 5, 6}));
    EXPECT_EQ(Compression::DecompressNone({}, true), Bytes{});
}

TEST(CompressionEnvelope, DeflateIsRawAndPrefixed) {
    const Bytes data = TextLike(4096);
    const Bytes bare = Compression::CompressDeflate(data, false);
    const Bytes prefixed = Compression::CompressDeflate(data, true);
    ASSERT_FALSE(bare.empty());
    EXPECT_LT(bare.size(), data.size() / 2);
    ASSERT_EQ(prefixed.size(), bare.size() + 1);
    EXPECT_EQ(prefixed[0], 1);
    EXPECT_TRUE(std::equal(bare.begin(), bare.end(), prefixed.begin() + 1));
    // A zlib stream would start with 0x78; a raw stream's first block header here is a compressed block.
    EXPECT_NE(bare[0], 0x78);
    EXPECT_EQ(Compression::Compress(data, CompressionType::Deflate), prefixed);
}

TEST(CompressionEnvelope, ReadsStreamsOfOtherEncoders) {
    for (const Bytes& stream : {HelloFixed, HelloStored}) {
        const auto result = Compression::DecompressDeflate(stream, false);
        ASSERT_TRUE(result.IsOk());
        EXPECT_EQ(result.Value(), Hello);
    }
    Bytes withTrailer = HelloFixed;
    withTrailer.insert(withTrailer.end(), {0xAA, 0xBB}); // bytes after the final block are not part of it
    const auto trailed = Compression::DecompressDeflate(withTrailer, false);
    ASSERT_TRUE(trailed.IsOk());
    EXPECT_EQ(trailed.Value(), Hello);
}

TEST(CompressionEnvelope, BrokenStreamsFailCleanly) {
    const Bytes whole = Compression::CompressDeflate(RandomBytes(4096, 3), false);
    struct Case {
        const char* name;
        Bytes stream;
        bool readPrefix;
    };
    const std::vector<Case> cases = {
        {"cut in the middle",
         Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)), false},
        {"last byte missing", Bytes(whole.begin(), whole.end() - 1), false},
        {"fixed block cut", Bytes(HelloFixed.begin(), HelloFixed.begin() + 3), false},
        {"stored block cut", Bytes(HelloStored.begin(), HelloStored.begin() + 7), false},
        {"no stream at all", {}, false},
        {"a prefix without a stream", {1}, true},
        {"reserved block type", {0xFF, 0xFF, 0xFF}, false},
        {"stored length check broken", {0x01, 0x05, 0x00, 0x00, 0x00, 'h', 'e', 'l', 'l', 'o'}, false},
    };
    for (const auto& c : cases) {
        const auto result = Compression::DecompressDeflate(c.stream, c.readPrefix);
        ASSERT_FALSE(result.IsOk()) << c.name;
        EXPECT_EQ(result.GetError().kind, ErrorKind::InvalidData) << c.name;
        EXPECT_FALSE(result.GetError().message.empty()) << c.name;
    }
    Bytes envelope = {1};
    envelope.insert(envelope.end(), whole.begin(), whole.begin() + 10);
    EXPECT_FALSE(Compression::Decompress(envelope).IsOk());
}

struct RoundTripCase {
    const char* name;
    Bytes data;
};

class CompressionRoundTrip : public testing::TestWithParam<std::tuple<RoundTripCase, CompressionType>> {};

TEST_P(CompressionRoundTrip, DecompressUndoesCompress) {
    const auto& [c, type] = GetParam();
    const auto packed = Compression::Compress(c.data, type);
    const auto unpacked = Compression::Decompress(packed);
    ASSERT_TRUE(unpacked.IsOk()) << unpacked.GetError().message;
    EXPECT_EQ(unpacked.Value(), c.data);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, CompressionRoundTrip,
    testing::Combine(testing::Values(RoundTripCase{"one_byte", {42}},
                                     RoundTripCase{"starts_with_prefix_byte", {1, 0, 2}},
                                     RoundTripCase{"text_4k", TextLike(4096)},
                                     RoundTripCase{"random_4k", RandomBytes(4096, 11)},
                                     RoundTripCase{"zeros_1m", Bytes(1 << 20, 0)},
                                     RoundTripCase{"random_300k", RandomBytes(300000, 5)}),
                     testing::Values(CompressionType::None, CompressionType::Deflate)),
    [](const auto& testInfo) {
        return std::string(std::get<0>(testInfo.param).name) +
               (std::get<1>(testInfo.param) == CompressionType::None ? "_None" : "_Deflate");
    });

TEST(CompressionCappedInflate, StopsAtTheCapAndKeepsWhatFitsExactly) {
    const Bytes data = TextLike(5000);
    const Bytes deflated = Compression::CompressDeflate(data, false);
    struct Case {
        std::size_t cap;
        bool fits;
    };
    for (const Case c : {Case{5000, true}, Case{5001, true}, Case{4999, false}, Case{0, false}}) {
        SCOPED_TRACE(c.cap);
        const auto result = Compression::DecompressDeflate(deflated, false, c.cap);
        ASSERT_EQ(result.IsOk(), c.fits);
        if (c.fits) {
            EXPECT_EQ(result.Value(), data);
        } else {
            EXPECT_EQ(result.GetError().kind, ErrorKind::InvalidData);
        }
    }
    // A stream that inflates to far more than asked never grows past the cap.
    const Bytes bomb = Compression::CompressDeflate(Bytes(1 << 22, 0), false);
    EXPECT_FALSE(Compression::DecompressDeflate(bomb, false, 257).IsOk());
}

TEST(Lz4BlockTest, RoundTripsAndFailsUnlessTheSizeIsExact) {
    for (const Bytes& data : {Bytes{}, Hello, TextLike(100000), RandomBytes(3000, 4)}) {
        const Bytes block = Lz4Block::Compress(data);
        const auto back = Lz4Block::Decompress(block, data.size());
        ASSERT_TRUE(back.IsOk());
        EXPECT_EQ(back.Value(), data);
        if (!data.empty()) {
            EXPECT_FALSE(Lz4Block::Decompress(block, data.size() - 1).IsOk()) << "too small a size";
            EXPECT_FALSE(Lz4Block::Decompress(block, data.size() + 1).IsOk()) << "too large a size";
            const Bytes cut(block.begin(), block.end() - 1);
            EXPECT_FALSE(Lz4Block::Decompress(cut, data.size()).IsOk()) << "a truncated block";
        }
    }
    EXPECT_LT(Lz4Block::Compress(TextLike(100000)).size(), 50000u) << "text-like data compresses";
    EXPECT_FALSE(Lz4Block::Decompress(Bytes{0x10, 0x41}, Lz4Block::MaxInputSize() + 1).IsOk());
}

} // namespace
