#include "models/utility/Envir.h"
#include "models/utility/ExponentialMovingAverage.h"
#include "models/utility/KeyValue.h"
#include "models/utility/Module.h"
#include "models/utility/StringBuilderCache.h"
#include "utility_log_capture.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Lumio::Utility {
namespace {

struct Owner {
    int id = 0;
};

class PingModule : public Module<Owner> {
public:
    using Module::Module;
};

TEST(ModuleTest, KnowsAndChangesItsManager) {
    Owner first{1};
    Owner second{2};
    PingModule module(&first);
    EXPECT_EQ(module.Manager()->id, 1);
    module.SetManager(&second);
    EXPECT_EQ(module.Manager(), &second);
    const KeyValue<std::int64_t, std::vector<std::uint8_t>> message(7, {1, 2});
    EXPECT_EQ(message.key, 7);
    EXPECT_EQ(message.value, (std::vector<std::uint8_t>{1, 2}));
}

// Sets one variable for a test and removes it afterwards.
class EnvirTest : public ::testing::Test {
protected:
    static constexpr const char* Name = "VORN_UTILITY_ENVIR_TEST";
    void Set(const char* value) { ::setenv(Name, value, 1); }
    void TearDown() override { ::unsetenv(Name); }
};

TEST_F(EnvirTest, BoolVariables) {
    struct Case {
        std::optional<const char*> text;
        bool found, value;
    };
    const std::vector<Case> cases = {
        {"YES", true, true}, {"true", true, true},         {"1", true, true},       {"False", true, false},
        {"no", true, false}, {"0", true, false},           {"maybe", false, false}, {" yes", false, false},
        {"", false, false},  {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        if (c.text) {
            Set(*c.text);
        } else {
            ::unsetenv(Name);
        }
        bool value = !c.value;
        EXPECT_EQ(Envir::TryGetBoolVariable(Name, value), c.found) << c.text.value_or("(unset)");
        EXPECT_EQ(value, c.value) << c.text.value_or("(unset)");
    }
}

TEST_F(EnvirTest, NumberVariables) {
    struct Case {
        const char* text;
        bool longFound;
        std::int64_t longValue;
        bool doubleFound;
        double doubleValue;
    };
    const std::vector<Case> cases = {
        {" 42 ", true, 42, true, 42},
        {"-7", true, -7, true, -7},
        {"+7", true, 7, true, 7},
        {"4.2", false, 0, true, 4.2},
        {"1e3", false, 0, true, 1000},
        {"9223372036854775807", true, INT64_MAX, true, 9223372036854775807.0},
        {"9223372036854775808", false, 0, true, 9223372036854775808.0},
        {"+-1", false, 0, false, 0},
        {"12abc", false, 0, false, 0},
        {"", false, 0, false, 0},
        {" ", false, 0, false, 0},
    };
    for (const Case& c : cases) {
        Set(c.text);
        std::int64_t longValue = -99;
        double doubleValue = -99;
        EXPECT_EQ(Envir::TryGetLongVariable(Name, longValue), c.longFound) << c.text;
        EXPECT_EQ(longValue, c.longValue) << c.text;
        EXPECT_EQ(Envir::TryGetDoubleVariable(Name, doubleValue), c.doubleFound) << c.text;
        EXPECT_EQ(doubleValue, c.doubleValue) << c.text;
    }
}

TEST_F(EnvirTest, StringVariables) {
    std::string value = "old";
    EXPECT_FALSE(Envir::TryGetStringVariable(Name, value));
    EXPECT_EQ(value, "");
    Set("Rooftop");
    EXPECT_TRUE(Envir::TryGetStringVariable(Name, value));
    EXPECT_EQ(value, "Rooftop");
}

#if LUMIO_UTILITY_HAS_JSON
TEST_F(EnvirTest, JsonVariables) {
    Testing::LogCapture log;
    std::vector<int> value = {9};
    EXPECT_FALSE(Envir::TryGetJsonVariable(Name, value));
    EXPECT_TRUE(value.empty());
    Set("[1, 2]");
    EXPECT_TRUE(Envir::TryGetJsonVariable(Name, value));
    EXPECT_EQ(value, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Lines().empty());
    Set("[1, ");
    EXPECT_FALSE(Envir::TryGetJsonVariable(Name, value));
    EXPECT_TRUE(value.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogType::Exception);
}
#endif

// Each test starts on a thread of its own so that no builder is cached yet.
template <class Body>
void OnFreshThread(Body body) {
    std::thread thread(body);
    thread.join();
}

std::string BuilderOfCapacity(std::size_t capacity) {
    std::string builder;
    builder.reserve(capacity);
    return builder;
}

TEST(StringBuilderCacheTest, CachedBuilderIsHandedOutOnlyWhenBigEnough) {
    OnFreshThread([] {
        std::string small = BuilderOfCapacity(64);
        const char* smallStorage = small.data();
        const std::size_t smallCapacity = small.capacity();
        StringBuilderCache::Release(std::move(small));

        std::string big = StringBuilderCache::Acquire(100);
        EXPECT_NE(big.data(), smallStorage);
        EXPECT_GE(big.capacity(), 100u);

        std::string reused = StringBuilderCache::Acquire(50);
        EXPECT_EQ(reused.data(), smallStorage);
        EXPECT_EQ(reused.capacity(), smallCapacity);
        EXPECT_TRUE(reused.empty());

        EXPECT_NE(StringBuilderCache::Acquire(50).data(), smallStorage); // taken out of the cache
    });
}

TEST(StringBuilderCacheTest, HugeBuildersBypassTheCache) {
    OnFreshThread([] {
        std::string kept = BuilderOfCapacity(64);
        const char* keptStorage = kept.data();
        StringBuilderCache::Release(std::move(kept));
        EXPECT_NE(StringBuilderCache::Acquire(20000).data(), keptStorage);
        StringBuilderCache::Release(BuilderOfCapacity(20000));
        EXPECT_EQ(StringBuilderCache::Acquire().data(), keptStorage);
    });
}

TEST(StringBuilderCacheTest, ToStringReleaseKeepsTheBuilderForTheNextAcquire) {
    OnFreshThread([] {
        std::string builder = StringBuilderCache::Acquire();
        builder += "ping 42 ms";
        const char* storage = builder.data();
        EXPECT_EQ(StringBuilderCache::ToStringRelease(std::move(builder)), "ping 42 ms");
        std::string next = StringBuilderCache::Acquire();
        EXPECT_EQ(next.data(), storage);
        EXPECT_TRUE(next.empty());
    });
}

TEST(StringBuilderCacheTest, ThreadsNeverShareACachedBuilder) {
    StringBuilderCache::Reset();
    std::string mine = BuilderOfCapacity(64);
    const char* storage = mine.data();
    StringBuilderCache::Release(std::move(mine));
    OnFreshThread([storage] { EXPECT_NE(StringBuilderCache::Acquire().data(), storage); });
    EXPECT_EQ(StringBuilderCache::Acquire().data(), storage);
}

TEST(StringBuilderCacheTest, ResetForgetsTheCachedBuilder) {
    StringBuilderCache::Release(BuilderOfCapacity(1000));
    StringBuilderCache::Reset();
    EXPECT_LT(StringBuilderCache::Acquire().capacity(), 1000u); // a new builder of the default capacity
}

TEST(ExponentialMovingAverageTest, MeanAndVarianceForgetExponentially) {
    ExponentialMovingAverage average(3); // alpha 0.5
    average.Add(10);
    EXPECT_EQ(average.Value(), 10);
    EXPECT_EQ(average.Var(), 0);
    average.Add(20);
    EXPECT_EQ(average.Value(), 15);
    EXPECT_EQ(average.Var(), 25);
    average.Add(15);
    EXPECT_EQ(average.Value(), 15);
    EXPECT_EQ(average.Var(), 12.5);

    ExponentialMovingAverage tenths(9); // alpha 0.2f, not exactly 0.2
    tenths.Add(0);
    tenths.Add(1);
    EXPECT_EQ(tenths.Value(), static_cast<double>(2.0f / 10.0f));
    tenths.SetValue(3);
    tenths.SetVar(4);
    EXPECT_EQ(tenths.Value(), 3);
    EXPECT_EQ(tenths.Var(), 4);
}

} // namespace
} // namespace Lumio::Utility
