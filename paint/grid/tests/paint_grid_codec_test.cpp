// The grid resource's bytes: the vector-array extension's exact forms, the record's six fields and the
// defaults of the missing ones, the three framings (plain, block array, single block) and the refusal of
// anything truncated, mislabelled or inflating past its cap.

#include "lumio/schema/MessagePackWriter.h"
#include "models/utility/Lz4Block.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace Vorn::Gameplay::Painting {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::Vector3;
using Lumio::Messaging::MessagePackWriter;
using Lumio::Shared::Utility::Lz4Block;

// The fixed seed repeats the same grid on each run of one build. Normals keep y at 1 with z within
// 0.2 of zero, and the bounds are the drawing range, not the extent of the points drawn. Every
// seventh index goes into NoSwim and the middle one into NoJump: for 30 points that is 0, 7, 14,
// 21, 28 and 15.
PaintGridData Grid(int count, unsigned seed = 1) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    PaintGridData data;
    data.spacing = 0.25f;
    for (int i = 0; i < count; ++i) {
        data.points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
        data.normals.emplace_back(0.0f, 1.0f, coordinate(random) * 0.01f);
    }
    data.minPos = {-20, -20, -20};
    data.maxPos = {20, 20, 20};
    for (int i = 0; i < count; i += 7) {
        data.tags[PaintTag::NoSwim].insert(i);
    }
    data.tags[PaintTag::NoJump].insert(count / 2);
    return data;
}

// One row of the table: how many points to encode, and the exact bytes expected between the
// spacing and the first float of the points.
struct VectorCase {
    int count;
    Bytes header;
};

class VectorArrayFormTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(VectorArrayFormTest, PointsTravelBehindTheirShortestHeaderAndLength) {
    PaintGridData data;
    data.points.assign(static_cast<std::size_t>(GetParam().count), Vector3(1.5f, -2.0f, 3.25f));
    // A decoded grid needs as many normals as points, so copying the points keeps the round trip
    // below valid.
    data.normals = data.points;
    const Bytes record = PaintGridDataCodec::EncodeRecord(data);
    // The spacing's five bytes after the array header, then the points' extension.
    const Bytes head(record.begin() + 6,
                     record.begin() + 6 + static_cast<std::ptrdiff_t>(GetParam().header.size()));
    // Extension 0x1F has a body holding the byte length, the marker C3 (MessagePack true) and then
    // the floats. One point is 12 bytes, 0x0C, plus two for length and marker, which gives 0x0E. A
    // thousand points are 12000 bytes, 0x2EE0, whose length takes three bytes, which gives 0x2EE4.
    EXPECT_EQ(head, GetParam().header);
    if (GetParam().count > 0) { // x of the first point, little-endian 1.5
        const auto at = record.begin() + 6 + static_cast<std::ptrdiff_t>(GetParam().header.size());
        EXPECT_EQ(Bytes(at, at + 4), (Bytes{0x00, 0x00, 0xC0, 0x3F}));
    }
    // A thousand points and normals take over 24000 bytes, so this row goes through the block
    // array, while counts 0 and 1 stay plain.
    const auto back = PaintGridDataCodec::Decode(PaintGridDataCodec::Encode(data));
    ASSERT_TRUE(back.IsOk()) << back.GetError().message;
    EXPECT_EQ(back.Value(), data);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, VectorArrayFormTest,
    ::testing::Values(VectorCase{0, {0xD5, 0x1F, 0x00, 0xC3}}, VectorCase{1, {0xC7, 0x0E, 0x1F, 0x0C, 0xC3}},
                      VectorCase{1000, {0xC8, 0x2E, 0xE4, 0x1F, 0xCD, 0x2E, 0xE0, 0xC3}}));

TEST(PaintGridCodecTest, ShortEncodingsStayPlainLongOnesBecomeABlockArray) {
    // A record of exactly 1023 bytes: points for the bulk, then one-byte indices (below 128) to fill.
    PaintGridData data;
    bool found = false;
    // Each extra point adds 24 bytes, 12 for itself and 12 for its normal, and the indices then
    // close the remaining gap one byte at a time.
    for (int count = 30; count < 42 && !found; ++count) {
        data = Grid(count);
        data.tags[PaintTag::NoSwim].clear();
        data.tags[PaintTag::NoJump].clear();
        // The size is measured before each insert. The sixteenth index also widens the array
        // header from one byte to three, so a record can jump from 1021 to 1024 and miss the
        // target. The check after the loop is therefore for equality.
        for (std::int32_t i = 0; i < 120 && PaintGridDataCodec::EncodeRecord(data).size() < 1023; ++i) {
            data.tags[PaintTag::NoSwim].insert(i);
        }
        // With more than 16 indices the set's header is already in its three-byte form, so one
        // further index adds exactly one byte.
        found =
            PaintGridDataCodec::EncodeRecord(data).size() == 1023 && data.tags[PaintTag::NoSwim].size() > 16;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(PaintGridDataCodec::Encode(data), PaintGridDataCodec::EncodeRecord(data));

    // The index has to be one not yet in the set, or the size would stay at 1023. Being below 128
    // it costs a single byte and lands the record on 1024, the first size that is split into
    // blocks.
    data.tags[PaintTag::NoSwim].insert(100);
    ASSERT_EQ(PaintGridDataCodec::EncodeRecord(data).size(), 1024u);
    const Bytes stored = PaintGridDataCodec::Encode(data);
    ASSERT_GE(stored.size(), 3u);
    EXPECT_EQ(stored[0], 0x92) << "the lengths' extension and one block";
    // CD 04 00 is the number 1024 in three bytes, which the 03 counts. It is the block's length
    // before compression.
    EXPECT_EQ(Bytes(stored.begin() + 1, stored.begin() + 7), (Bytes{0xC7, 0x03, 0x62, 0xCD, 0x04, 0x00}))
        << "extension 98 holding the one block's length, 1024";
    const auto back = PaintGridDataCodec::Decode(stored);
    ASSERT_TRUE(back.IsOk()) << back.GetError().message;
    EXPECT_EQ(back.Value(), data);
}

TEST(PaintGridCodecTest, AnyBlockSplitAndTheSingleBlockFormReadAlike) {
    const PaintGridData data = Grid(3000);
    const Bytes record = PaintGridDataCodec::EncodeRecord(data);
    // The lengths cover many blocks, one block larger than the whole record, and a split that
    // leaves a single byte over.
    for (const std::size_t blockLength :
         {std::size_t{1000}, std::size_t{4096}, std::size_t{1} << 20, record.size() - 1}) {
        SCOPED_TRACE(blockLength);
        const auto back = PaintGridDataCodec::Decode(PaintGridDataCodec::Encode(data, blockLength));
        ASSERT_TRUE(back.IsOk()) << back.GetError().message;
        EXPECT_EQ(back.Value(), data);
    }

    // Extension 99: the length as a signed 32-bit integer, then one block.
    const Bytes block = Lz4Block::Compress(record);
    // MessagePack integers put the high byte first, unlike the floats in the vector extension. A
    // length of 1024 would read D2 00 00 04 00.
    Bytes body{0xD2, static_cast<std::uint8_t>(record.size() >> 24),
               static_cast<std::uint8_t>(record.size() >> 16), static_cast<std::uint8_t>(record.size() >> 8),
               static_cast<std::uint8_t>(record.size())};
    body.insert(body.end(), block.begin(), block.end());
    MessagePackWriter writer;
    // The extension's size counts the five length bytes as well as the block, so the body is
    // completed before its header is written.
    writer.WriteExtensionHeader(PaintGridDataCodec::SingleBlockType, static_cast<std::uint32_t>(body.size()));
    writer.WriteRaw(body);
    const auto single = PaintGridDataCodec::Decode(writer.Take());
    ASSERT_TRUE(single.IsOk()) << single.GetError().message;
    EXPECT_EQ(single.Value(), data);
}

TEST(PaintGridCodecTest, MissingFieldsKeepTheirDefaultsAndTagKeysReadInAnyForm) {
    MessagePackWriter writer;
    // Only four of the six fields are present: spacing, points, normals and the lower corner. The
    // nils stand for empty lists, and the upper corner and the tags are absent altogether.
    writer.WriteArrayHeader(4);
    writer.WriteFloat(0.75f);
    writer.WriteNil();
    writer.WriteNil();
    writer.WriteArrayHeader(4); // a fourth element is skipped
    writer.WriteFloat(1);
    writer.WriteFloat(2);
    writer.WriteFloat(3);
    writer.WriteFloat(4);
    const auto four = PaintGridDataCodec::Decode(writer.Take());
    ASSERT_TRUE(four.IsOk()) << four.GetError().message;
    EXPECT_FLOAT_EQ(four.Value().spacing, 0.75f);
    EXPECT_EQ(four.Value().minPos, Vector3(1, 2, 3));
    EXPECT_EQ(four.Value().maxPos, Vector3(0, 0, 0));
    EXPECT_EQ(four.Value().tags, (PaintGridData{}.tags)) << "both sets, empty";

    // NoSwim keyed as uint8 (0xCC 0x01), NoJump missing: it is added empty; extra elements are skipped.
    const PaintGridData plain;
    Bytes bytes = PaintGridDataCodec::EncodeRecord(plain);
    bytes.resize(bytes.size() - 5); // drop the map { 1: [], 2: [] }
    // A header of seven announces one element more than the record's six fields.
    bytes[0] = 0x97;
    // The bytes read as a map of one entry, key 1 with the list 5 and 9, followed by the string
    // "x" as the seventh element.
    for (const std::uint8_t b : Bytes{0x81, 0xCC, 0x01, 0x92, 0x05, 0x09, 0xA1, 0x78}) {
        bytes.push_back(b);
    }
    const auto keyed = PaintGridDataCodec::Decode(bytes);
    ASSERT_TRUE(keyed.IsOk()) << keyed.GetError().message;
    EXPECT_EQ(keyed.Value().tags.at(PaintTag::NoSwim), (std::set<std::int32_t>{5, 9}));
    // Looking up with at() would throw on a missing key, so this also proves that the entry was
    // added.
    EXPECT_TRUE(keyed.Value().tags.at(PaintTag::NoJump).empty());

    // A lone nil in place of the record decodes to a grid with all its defaults.
    const auto nil = PaintGridDataCodec::Decode(Bytes{0xC0});
    ASSERT_TRUE(nil.IsOk());
    EXPECT_EQ(nil.Value(), PaintGridData{});
}

TEST(PaintGridCodecTest, TruncatedMislabelledAndOversizedInputFails) {
    const PaintGridData data = Grid(500);
    const Bytes plain = PaintGridDataCodec::EncodeRecord(data);
    // The record is over 12000 bytes, so pieces of 2000 give at least seven blocks, and cutting
    // the last byte damages only the final one.
    const Bytes stored = PaintGridDataCodec::Encode(data, 2000);
    std::vector<Bytes> bad{
        {}, {0x96}, Bytes(plain.begin(), plain.end() - 1), Bytes(stored.begin(), stored.end() - 1)};

    Bytes wrongType = plain; // the points' extension (ext 16 after the spacing) labelled 30
    // These two checks pin the layout the edit relies on: 500 points are 6000 bytes, which needs
    // the three-byte size form and so puts the type at offset 9.
    ASSERT_EQ(plain[6], 0xC8);
    ASSERT_EQ(plain[9], 0x1F);
    wrongType[9] = 30;
    bad.push_back(wrongType);

    PaintGridData uneven = data; // normals are read by point index
    // The encoder writes 500 points with 499 normals as they are; it is the decoder that must
    // refuse them.
    uneven.normals.pop_back();
    bad.push_back(PaintGridDataCodec::EncodeRecord(uneven));

    // A single block claiming more than the cap, and a block array with a length too few.
    MessagePackWriter huge;
    // Seven bytes are the five of the length and two of block data. The claimed length is
    // 0x7FFFFFFF, 2147483647 bytes.
    huge.WriteExtensionHeader(PaintGridDataCodec::SingleBlockType, 7);
    huge.WriteRaw(Bytes{0xD2, 0x7F, 0xFF, 0xFF, 0xFF, 0x10, 0x00});
    bad.push_back(huge.Take());
    Bytes fewer = stored;
    // The element count sits in the low bits of the first byte, so 0x98 would become 0x99: one
    // more block announced than there are lengths listed.
    fewer[0] = static_cast<std::uint8_t>(fewer[0] + 1);
    bad.push_back(fewer);

    // Cases 0 to 3 are the truncated inputs, 4 the wrong type, 5 the uneven lists, 6 the huge
    // claim and 7 the miscounted blocks.
    for (std::size_t i = 0; i < bad.size(); ++i) {
        const auto result = PaintGridDataCodec::Decode(bad[i]);
        EXPECT_FALSE(result.IsOk()) << "case " << i;
        if (!result.IsOk()) {
            EXPECT_FALSE(result.GetError().message.empty());
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::Painting
