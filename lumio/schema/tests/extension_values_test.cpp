// Extension values: the writer's shortest header for each data length, read back by the reader with
// their type and data, and the reader's refusals of what is not a whole extension.

#include "lumio/schema/MessagePackReader.h"
#include "lumio/schema/MessagePackWriter.h"

#include <gtest/gtest.h>
#include <vector>

namespace Lumio::Messaging {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The header bytes end with the type, 0x1F for the 31 used throughout, and leave out the data.
struct HeaderCase {
    std::uint32_t length;
    Bytes header;
};

class ExtensionHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ExtensionHeaderTest, TheShortestHeaderCarriesTheDataBack) {
    const HeaderCase& c = GetParam();
    const Bytes data(c.length, 0x5A);
    MessagePackWriter writer;
    // The header only announces the length, so exactly that many raw bytes have to follow it or
    // the value is not whole.
    writer.WriteExtensionHeader(31, c.length);
    writer.WriteRaw(data);
    const Bytes encoded = writer.Take();
    ASSERT_EQ(Bytes(encoded.begin(), encoded.begin() + static_cast<std::ptrdiff_t>(c.header.size())),
              c.header);
    ASSERT_EQ(encoded.size(), c.header.size() + c.length);

    MessagePackReader reader(encoded);
    std::int8_t type = 0;
    std::span<const std::uint8_t> read;
    ASSERT_TRUE(reader.ReadExtension(type, read)) << reader.Error();
    EXPECT_EQ(type, 31);
    EXPECT_EQ(Bytes(read.begin(), read.end()), data);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(MessagePackReader::IsExtensionMarker(encoded.front()));

    // With no data, dropping the last byte would cut the header instead, so length 0 is left out
    // of this step.
    if (c.length > 0) { // one byte short of the data
        const Bytes cut(encoded.begin(), encoded.end() - 1);
        MessagePackReader truncated(cut);
        EXPECT_FALSE(truncated.ReadExtension(type, read));
    }
}

// Lengths 1, 2, 4, 8 and 16 have headers of their own without a length byte. Other lengths up to
// 255 use C7 and one length byte, so 17 gives C7 11 1F. 256 needs C8 with two bytes and 65536
// needs C9 with four.
INSTANTIATE_TEST_SUITE_P(Lengths, ExtensionHeaderTest,
                         ::testing::Values(HeaderCase{0, {0xC7, 0x00, 0x1F}}, HeaderCase{1, {0xD4, 0x1F}},
                                           HeaderCase{2, {0xD5, 0x1F}}, HeaderCase{3, {0xC7, 0x03, 0x1F}},
                                           HeaderCase{4, {0xD6, 0x1F}}, HeaderCase{8, {0xD7, 0x1F}},
                                           HeaderCase{16, {0xD8, 0x1F}}, HeaderCase{17, {0xC7, 0x11, 0x1F}},
                                           HeaderCase{255, {0xC7, 0xFF, 0x1F}},
                                           HeaderCase{256, {0xC8, 0x01, 0x00, 0x1F}},
                                           HeaderCase{65536, {0xC9, 0x00, 0x01, 0x00, 0x00, 0x1F}}));

TEST(ExtensionReadTest, NegativeTypesAndNonExtensionsAndHugeLengths) {
    const Bytes negative{0xD4, 0xFF, 0x07};
    MessagePackReader reader(negative);
    std::int8_t type = 0;
    std::span<const std::uint8_t> data;
    ASSERT_TRUE(reader.ReadExtension(type, data));
    EXPECT_EQ(type, -1);

    // In turn: an array, a byte block, no input, and an extension that claims 4294967295 bytes but
    // holds one. A claimed length has to be compared with the data left, and the reader stays
    // marked as failed.
    for (const Bytes& bad : {Bytes{0x92, 0x01, 0x02}, Bytes{0xC4, 0x01, 0x00}, Bytes{},
                             Bytes{0xC9, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0x00}}) {
        MessagePackReader refused(bad);
        EXPECT_FALSE(refused.ReadExtension(type, data));
        EXPECT_TRUE(refused.Failed());
    }
    EXPECT_FALSE(MessagePackReader::IsExtensionMarker(0x92));
}

} // namespace
} // namespace Lumio::Messaging
