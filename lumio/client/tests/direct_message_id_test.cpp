#include "lumio/client/DirectMessageIdGenerator.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace Lumio::Client {
namespace {

// 2024-01-01 00:00:00 UTC: 126230400 seconds after the id epoch.
constexpr std::int64_t kNewYear2024 = 1704067200000;

TEST(DirectMessageIdGeneratorTest, IdIsWholeSecondsSinceEpochTimesThousandPlusCounter) {
    std::int64_t now = kNewYear2024 + 999; // the fraction of the second is dropped
    DirectMessageIdGenerator generator([&now] { return now; });

    EXPECT_EQ(generator.Next(), 126230400001);
    EXPECT_EQ(generator.Next(), 126230400002);
    now += 1;
    EXPECT_EQ(generator.Next(), 126230401003); // the counter runs on across seconds
}

TEST(DirectMessageIdGeneratorTest, CounterWrapsFrom999ToOne) {
    DirectMessageIdGenerator generator([] { return kNewYear2024; });
    std::int64_t id = 0;
    for (int i = 0; i < 999; ++i) {
        id = generator.Next();
    }
    EXPECT_EQ(id % 1000, 999);
    EXPECT_EQ(generator.Next() % 1000, 1);
    EXPECT_EQ(generator.Next() % 1000, 2);
}

TEST(DirectMessageIdGeneratorTest, FreshGeneratorsStartAtOne) {
    DirectMessageIdGenerator first([] { return kNewYear2024; });
    first.Next();
    DirectMessageIdGenerator second([] { return kNewYear2024; });
    EXPECT_EQ(second.Next(), 126230400001);
}

TEST(DirectMessageIdGeneratorTest, MessageUtcTimeIsTheSendingSecond) {
    struct Case {
        std::int64_t id;
        std::int64_t utc;
    };
    const Case cases[] = {
        {126230400001, kNewYear2024},
        {126230400999, kNewYear2024},
        {126230401001, kNewYear2024 + 1000},
        {1, DirectMessageIdGenerator::START_UTC},
        {0, DirectMessageIdGenerator::START_UTC},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DirectMessageIdGenerator::GetMessageUTCTime(c.id), c.utc) << c.id;
    }
}

TEST(DirectMessageIdGeneratorTest, DefaultClockIsTheDeviceUtcClock) {
    DirectMessageIdGenerator generator;
    const std::int64_t id = generator.Next();
    // Any real clock of this century reads well after the epoch.
    EXPECT_GT(DirectMessageIdGenerator::GetMessageUTCTime(id), DirectMessageIdGenerator::START_UTC);
    EXPECT_EQ(id % 1000, 1);
}

} // namespace
} // namespace Lumio::Client
