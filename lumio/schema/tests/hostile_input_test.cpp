#include "lumio/schema/RecordCodec.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace Lumio::Messaging {
namespace {

namespace M = Shared::Models;
using Bytes = std::vector<std::uint8_t>;

M::UserDataModel SampleUser() {
    M::UserDataModel user;
    user.displayName = "p";
    user.friends = {"a", "b"};
    user.latestPurchases.resize(2);
    user.stats.latestMatches.resize(2);
    return user;
}

// Byte flips of valid bodies read as every registered record: each read fails cleanly or gives a record
// whose own bytes read back. The fuzz target does the same with arbitrary input.
TEST(HostileInput, MutatedBodiesNeverBreakTheReader) {
    const Bytes seeds[] = {Encode(SampleUser()).Value(), Encode(M::ShopStorefront{}).Value(),
                           Encode(M::RoomModel{}).Value(), Encode(M::UserInventoryModel{}).Value()};
    std::mt19937 random(12345);
    for (const Bytes& seed : seeds) {
        for (int round = 0; round < 300; ++round) {
            Bytes bytes = seed;
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < flips; ++i) {
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            }
            RegisteredRecords::ForEach([&]<class T>() {
                const auto read = Decode<T>(bytes);
                if (read.IsOk()) {
                    const auto again = Encode(read.Value());
                    ASSERT_TRUE(again.IsOk());
                    EXPECT_TRUE(Decode<T>(again.Value()).IsOk());
                }
            });
        }
    }
}

TEST(HostileInput, HugeDeclaredLengthsReserveNothing) {
    const Bytes cases[] = {
        {0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0xC0},             // array of 4 billion
        {0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xC0},             // map of 4 billion
        {0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},              // text of 4 GB
        {0x9D, 0xC0, 0xC0, 0xDD, 0x7F, 0xFF, 0xFF, 0xFF}, // purchases list of 2 billion
    };
    for (const Bytes& bytes : cases) {
        EXPECT_FALSE(Decode<M::UserDataModel>(bytes).IsOk());
        EXPECT_FALSE(Decode<std::vector<M::UserDataModel>>(bytes).IsOk());
        EXPECT_FALSE(Decode<std::string>(bytes).IsOk());
    }
}

} // namespace
} // namespace Lumio::Messaging
