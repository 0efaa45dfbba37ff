#include "models/utility/ConcurrentCacheStorage.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lumio::Utility::ConcurrentCacheStorage;
using Lumio::Utility::Time;

// A cache whose clock the test moves by hand.
class CacheClock : public testing::Test {
protected:
    std::shared_ptr<std::atomic<std::int64_t>> now = std::make_shared<std::atomic<std::int64_t>>(0);
    ConcurrentCacheStorage<std::string, std::string>::Clock clock = [now = now] { return now->load(); };
};

TEST_F(CacheClock, ValidUpToMaxAgeThenRemovedByTheLookup) {
    ConcurrentCacheStorage<std::string, std::string> cache(1000, clock);
    cache.Store("room", "alpha");
    std::string value;
    *now = 1000;
    EXPECT_TRUE(cache.TryGet("room", value));
    EXPECT_EQ(value, "alpha");
    *now = 1001;
    EXPECT_FALSE(cache.TryGet("room", value));
    EXPECT_EQ(value, "");
    *now = 500; // back within the age: the failed lookup removed the entry, so nothing comes back
    EXPECT_FALSE(cache.TryGet("room", value));
}

TEST_F(CacheClock, StoreAgainRenewsTheAge) {
    ConcurrentCacheStorage<std::string, std::string> cache(1000, clock);
    cache.Store("room", "first");
    *now = 800;
    cache.Store("room", "second");
    *now = 1700;
    std::string value;
    EXPECT_TRUE(cache.TryGet("room", value));
    EXPECT_EQ(value, "second");
    *now = 1801;
    EXPECT_FALSE(cache.TryGet("room", value));
}

TEST_F(CacheClock, RemoveExpiredDropsOnlyExpired) {
    ConcurrentCacheStorage<std::string, std::string> cache(1000, clock);
    cache.RemoveExpired(); // empty cache
    EXPECT_TRUE(cache.ScratchListEmpty());

    cache.Store("old", "1");
    *now = 600;
    cache.Store("young", "2");
    cache.RemoveExpired(); // nothing expired yet
    EXPECT_TRUE(cache.ScratchListEmpty());
    *now = 1001;
    cache.RemoveExpired();
    EXPECT_TRUE(cache.ScratchListEmpty());
    *now = 0; // had the sweep kept "old", it would be valid again now
    std::string value;
    EXPECT_FALSE(cache.TryGet("old", value));
    EXPECT_TRUE(cache.TryGet("young", value));
    EXPECT_EQ(value, "2");
}

TEST_F(CacheClock, MissingKeysGiveTheDefault) {
    ConcurrentCacheStorage<int, int> numbers(1000, [now = now] { return now->load(); });
    int number = 42;
    EXPECT_FALSE(numbers.TryGet(7, number));
    EXPECT_EQ(number, 0);

    ConcurrentCacheStorage<int, std::shared_ptr<int>> references(1000, [now = now] { return now->load(); });
    auto reference = std::make_shared<int>(1);
    EXPECT_FALSE(references.TryGet(7, reference));
    EXPECT_EQ(reference, nullptr);
}

TEST(CachedValue, TimeStamps) {
    using Cached = ConcurrentCacheStorage<int, int>::CachedValue<int>;
    const std::int64_t before = Time::UtcNow();
    const Cached stamped(5);
    EXPECT_EQ(stamped.value, 5);
    EXPECT_GE(stamped.utcTimestamp, before);
    EXPECT_LE(stamped.utcTimestamp, Time::UtcNow());
    const Cached given(6, 1234);
    EXPECT_EQ(given.utcTimestamp, 1234);
}

// Writers store fresh values and read them straight back while lookups and sweeps remove expired entries
// of the same keys. An entry at most MaxAge old must always be found: a lookup or sweep that dropped a
// just-stored value (by key, instead of the very entry it judged expired) makes the read-back fail.
TEST(ConcurrentStressCache, FreshValuesSurviveLookupsAndSweeps) {
    constexpr std::int64_t MaxAge = 1000;
    constexpr int Writers = 4;
    constexpr int Steps = 20000;
    constexpr int Keys = 16;
    auto now = std::make_shared<std::atomic<std::int64_t>>(0);
    ConcurrentCacheStorage<int, std::int64_t> cache(MaxAge, [now] { return now->load(); });
    std::atomic<bool> done = false;
    std::atomic<int> lostFresh = 0;

    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w) {
        threads.emplace_back([&, w] {
            std::mt19937 random(static_cast<unsigned>(w) + 1);
            for (int step = 0; step < Steps; ++step) {
                const int key = static_cast<int>(random() % Keys);
                const std::int64_t storedAt = now->load();
                cache.Store(key, storedAt);
                std::int64_t value = -1;
                const bool found = cache.TryGet(key, value);
                if (!found && now->load() - storedAt <= MaxAge) {
                    ++lostFresh;
                }
            }
        });
    }
    threads.emplace_back([&] { // time moves in steps of 600: entries expire while others are fresh
        while (!done.load()) {
            now->fetch_add(600);
            std::this_thread::yield();
        }
    });
    threads.emplace_back([&] {
        while (!done.load()) {
            cache.RemoveExpired();
        }
    });
    threads.emplace_back([&] {
        std::int64_t value = 0;
        while (!done.load()) {
            for (int key = 0; key < Keys; ++key) {
                (void)cache.TryGet(key, value);
            }
        }
    });
    for (int w = 0; w < Writers; ++w) {
        threads[static_cast<std::size_t>(w)].join();
    }
    done = true;
    for (std::size_t i = Writers; i < threads.size(); ++i) {
        threads[i].join();
    }
    EXPECT_EQ(lostFresh.load(), 0);
    EXPECT_TRUE(cache.ScratchListEmpty());
}

} // namespace
