#include "models/utility/ConcurrentHashSet.h"
#include "models/utility/GracePeriod.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lumio::Utility::ErrorKind;

// Hash = the value itself, so a test can place items in chosen buckets and locks.
struct IdentityComparer {
    std::int32_t GetHashCode(const std::int32_t& item) const { return item; }
    bool Equals(const std::int32_t& a, const std::int32_t& b) const { return a == b; }
};

using IntSet = Lumio::Utility::ConcurrentHashSet<std::int32_t, IdentityComparer>;

std::unique_ptr<IntSet> Make(std::int32_t locks, std::int32_t capacity, bool growLockArray) {
    auto created = IntSet::Create(locks, capacity, growLockArray, IdentityComparer{});
    EXPECT_TRUE(created.IsOk());
    return std::move(created).Value();
}

std::vector<std::int32_t> Enumerate(const IntSet& set) {
    std::vector<std::int32_t> items;
    for (const std::int32_t item : set) {
        items.push_back(item);
    }
    return items;
}

TEST(ConcurrentHashSet, NewSets) {
    const Lumio::Utility::ConcurrentHashSet<std::string> set;
    EXPECT_EQ(set.BucketCount(), 31);
    EXPECT_EQ(set.LockCount(), static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency())));
    EXPECT_EQ(set.Count(), 0);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.IsReadOnly());

    const auto small = Make(8, 3, false);
    EXPECT_EQ(small->BucketCount(), 8); // never fewer buckets than locks
    EXPECT_EQ(small->Budget(), 1);
}

TEST(ConcurrentHashSet, RefusedConstruction) {
    struct Case {
        std::int32_t level;
        std::int32_t capacity;
        const char* parameter;
    };
    const std::vector<Case> cases = {
        {0, 10, "concurrencyLevel"}, {-1, -1, "concurrencyLevel"}, {1, -1, "capacity"}};
    for (const auto& c : cases) {
        const auto created = IntSet::Create(c.level, c.capacity);
        ASSERT_FALSE(created.IsOk());
        EXPECT_EQ(created.GetError().kind, ErrorKind::ArgumentOutOfRange);
        EXPECT_EQ(created.GetError().parameter, c.parameter);
    }
    EXPECT_FALSE(IntSet::Create(0, std::vector<std::int32_t>{1}, IdentityComparer{}).IsOk());
}

TEST(ConcurrentHashSet, AddRemoveContains) {
    Lumio::Utility::ConcurrentHashSet<std::string> set;
    EXPECT_TRUE(set.Add("ann"));
    EXPECT_FALSE(set.Add("ann"));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.Contains("ann"));
    EXPECT_FALSE(set.Contains("bob"));
    EXPECT_FALSE(set.TryRemove("bob"));
    EXPECT_TRUE(set.Remove("ann"));
    EXPECT_FALSE(set.TryRemove("ann"));
    EXPECT_TRUE(set.IsEmpty());

    const std::vector<std::string> ids = {"a", "b", "a", "c"};
    const Lumio::Utility::ConcurrentHashSet<std::string> fromList(ids);
    EXPECT_EQ(fromList.Count(), 3);
}

TEST(ConcurrentHashSet, FullHashComparedBeforeEquality) {
    struct CountingComparer {
        std::atomic<int>* calls;
        std::int32_t GetHashCode(const std::int32_t& item) const { return item; }
        bool Equals(const std::int32_t& a, const std::int32_t& b) const {
            ++*calls;
            return a == b;
        }
    };
    std::atomic<int> calls = 0;
    auto set = Lumio::Utility::ConcurrentHashSet<std::int32_t, CountingComparer>::Create(
        1, 31, false, CountingComparer{&calls});
    // 5 and 5 with the sign bit set share a bucket (the mask drops the sign) but not a hash code.
    const std::int32_t twin = static_cast<std::int32_t>(0x80000005u);
    EXPECT_TRUE(set.Value()->Add(5));
    EXPECT_TRUE(set.Value()->Add(twin));
    EXPECT_EQ(set.Value()->ToArray(), (std::vector<std::int32_t>{twin, 5}));
    EXPECT_EQ(calls.load(), 0);
    EXPECT_TRUE(set.Value()->Contains(5));
    EXPECT_EQ(calls.load(), 1);
}

TEST(ConcurrentHashSet, GrowthNumbers) {
    struct Case {
        const char* name;
        std::int32_t locks;
        bool growLockArray;
        std::vector<std::int32_t> items; // all but the last stay within the budget
        std::int32_t budgetBefore;
        std::int32_t buckets;
        std::int32_t locksAfter;
        std::int32_t budgetAfter;
    };
    // Multiples of 4 (of 8) below 31 all land under lock 0.
    const std::vector<Case> cases = {
        {"grows with its locks", 4, true, {0, 4, 8, 12, 16, 20, 24, 28}, 7, 67, 8, 8},
        {"grows with fixed locks", 4, false, {0, 4, 8, 12, 16, 20, 24, 28}, 7, 67, 4, 16},
        {"badly spread: only the budget doubles", 8, true, {0, 8, 16, 24}, 3, 31, 8, 6},
    };
    for (const auto& c : cases) {
        const auto set = Make(c.locks, 31, c.growLockArray);
        EXPECT_EQ(set->Budget(), c.budgetBefore) << c.name;
        for (std::size_t i = 0; i + 1 < c.items.size(); ++i) {
            set->Add(c.items[i]);
        }
        EXPECT_EQ(set->BucketCount(), 31) << c.name;
        set->Add(c.items.back());
        EXPECT_EQ(set->BucketCount(), c.buckets) << c.name;
        EXPECT_EQ(set->LockCount(), c.locksAfter) << c.name;
        EXPECT_EQ(set->Budget(), c.budgetAfter) << c.name;
        EXPECT_EQ(set->Count(), static_cast<std::int32_t>(c.items.size())) << c.name;
        for (const std::int32_t item : c.items) {
            EXPECT_TRUE(set->Contains(item)) << c.name;
        }
    }
}

TEST(ConcurrentHashSet, BucketCountSequence) {
    const auto set = Make(1, 31, false);
    std::vector<std::int32_t> seen = {set->BucketCount()};
    for (std::int32_t item = 0; item < 8000; ++item) {
        set->Add(item);
        if (set->BucketCount() != seen.back()) {
            seen.push_back(set->BucketCount());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{31, 67, 137, 277, 557, 1117, 2237, 4477, 8957}));
    EXPECT_EQ(set->Count(), 8000);
}

TEST(ConcurrentHashSet, LockArrayStopsDoublingAt1024) {
    const auto set = Make(6, 31, true);
    for (std::int32_t item = 0; set->LockCount() < 1024; ++item) {
        set->Add(item);
    }
    EXPECT_EQ(set->LockCount(), 1536); // 6 locks double past 1024 once
    for (std::int32_t item = 0; item < 20000; ++item) {
        set->Add(-1 - item);
    }
    EXPECT_EQ(set->LockCount(), 1536);
}

TEST(ConcurrentHashSet, ClearShrinksAndKeepsLocks) {
    const auto set = Make(4, 31, true);
    for (std::int32_t item = 0; item < 500; ++item) {
        set->Add(item);
    }
    ASSERT_GT(set->LockCount(), 31);
    const std::int32_t locks = set->LockCount();
    set->Clear();
    EXPECT_EQ(set->BucketCount(), 31);
    EXPECT_EQ(set->LockCount(), locks);
    EXPECT_EQ(set->Budget(), 1);
    EXPECT_TRUE(set->IsEmpty());
    EXPECT_TRUE(set->Add(7)); // locks that guard no bucket do not get in the way
    EXPECT_EQ(set->ToArray(), std::vector<std::int32_t>{7});

    const auto fresh = Make(4, 31, false);
    fresh->Add(1);
    fresh->Clear();
    EXPECT_EQ(fresh->Budget(), 7);
}

TEST(ConcurrentHashSet, CopyOrderUnderCustomComparer) {
    const auto set = Make(1, 31, false);
    // 0 and 2077 share a bucket with 31 buckets and with 67 (2077 = 31 * 67).
    set->Add(0);
    set->Add(2077);
    for (std::int32_t item = 1; item <= 29; ++item) {
        set->Add(item);
    }
    std::vector<std::int32_t> before = {2077, 0}; // newest first within a bucket
    for (std::int32_t item = 1; item <= 29; ++item) {
        before.push_back(item);
    }
    EXPECT_EQ(set->ToArray(), before);
    EXPECT_EQ(Enumerate(*set), before);

    set->Add(30); // the 32nd item passes the budget of 31: growth to 67 buckets
    ASSERT_EQ(set->BucketCount(), 67);
    std::vector<std::int32_t> after = {0, 2077}; // growth reverses nodes that land in one bucket
    for (std::int32_t item = 1; item <= 30; ++item) {
        after.push_back(item);
    }
    EXPECT_EQ(set->ToArray(), after);

    std::vector<std::int32_t> target(40, -1);
    ASSERT_TRUE(set->CopyTo(target, 5).IsOk());
    EXPECT_TRUE(std::equal(after.begin(), after.end(), target.begin() + 5));
    EXPECT_EQ(target[4], -1);
    EXPECT_EQ(target[37], -1);
}

TEST(ConcurrentHashSet, CopyToRefusals) {
    const auto set = Make(2, 31, false);
    for (std::int32_t item = 0; item < 5; ++item) {
        set->Add(item);
    }
    std::vector<std::int32_t> target(6, -1);
    const auto negative = set->CopyTo(target, -1);
    ASSERT_FALSE(negative.IsOk());
    EXPECT_EQ(negative.GetError().kind, ErrorKind::ArgumentOutOfRange);
    EXPECT_EQ(negative.GetError().parameter, "arrayIndex");

    const auto tooSmall = set->CopyTo(target, 2);
    ASSERT_FALSE(tooSmall.IsOk());
    EXPECT_EQ(tooSmall.GetError().kind, ErrorKind::Argument);
    EXPECT_EQ(tooSmall.GetError().message,
              "The index is equal to or greater than the length of the array, or the number of elements in "
              "the set is "
              "greater than the available space from index to the end of the destination array.");
    EXPECT_EQ(target, std::vector<std::int32_t>(6, -1)); // nothing copied
    EXPECT_TRUE(set->CopyTo(target, 1).IsOk());
}

TEST(ConcurrentHashSet, EnumeratorContract) {
    const auto set = Make(2, 31, true);
    for (std::int32_t item = 0; item < 10; ++item) {
        set->Add(item);
    }
    auto enumerator = set->GetEnumerator();
    const auto reset = enumerator.Reset();
    ASSERT_FALSE(reset.IsOk());
    EXPECT_EQ(reset.GetError().kind, ErrorKind::NotSupported);

    // Growth while an enumeration is under way: it finishes over the old buckets.
    ASSERT_TRUE(enumerator.MoveNext());
    std::vector<std::int32_t> seen = {enumerator.Current()};
    for (std::int32_t item = 10; item < 2000; ++item) {
        set->Add(item);
    }
    ASSERT_GT(set->BucketCount(), 31);
    while (enumerator.MoveNext()) {
        seen.push_back(enumerator.Current());
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_TRUE(std::adjacent_find(seen.begin(), seen.end()) == seen.end());
    for (std::int32_t item = 0; item < 10; ++item) {
        EXPECT_TRUE(std::binary_search(seen.begin(), seen.end(), item));
    }
    EXPECT_FALSE(enumerator.MoveNext());
}

TEST(ConcurrentHashSet, RemovingTheItemUnderAnEnumerator) {
    const auto set = Make(1, 31, false);
    for (const std::int32_t item : {3, 34, 65, 4}) { // 3, 34 and 65 share bucket 3
        set->Add(item);
    }
    auto enumerator = set->GetEnumerator();
    ASSERT_TRUE(enumerator.MoveNext());
    ASSERT_EQ(enumerator.Current(), 65);
    EXPECT_TRUE(set->TryRemove(65));
    EXPECT_TRUE(set->TryRemove(34));
    std::vector<std::int32_t> rest;
    while (enumerator.MoveNext()) {
        rest.push_back(enumerator.Current());
    }
    EXPECT_EQ(rest, (std::vector<std::int32_t>{34, 3, 4})); // the removed nodes still lead on
    EXPECT_EQ(set->ToArray(), (std::vector<std::int32_t>{3, 4}));
    set->Clear(); // a later operation alone in flight frees what was parked
    EXPECT_TRUE(set->IsEmpty());
}

// Items that tell when the set lets go of them: the set's node holds one reference.
struct SharedIntComparer {
    std::int32_t GetHashCode(const std::shared_ptr<int>& item) const { return *item; }
    bool Equals(const std::shared_ptr<int>& a, const std::shared_ptr<int>& b) const { return *a == *b; }
};
using SharedSet = Lumio::Utility::ConcurrentHashSet<std::shared_ptr<int>, SharedIntComparer>;

TEST(ConcurrentHashSet, RemovedNodesAreFreedOnceTheirReadersLeave) {
    SharedSet set(SharedIntComparer{});
    const auto x = std::make_shared<int>(1);
    const auto y = std::make_shared<int>(2);
    const auto z = std::make_shared<int>(3);
    for (const auto& item : {x, y, z}) {
        set.Add(item);
    }
    EXPECT_TRUE(set.TryRemove(z)); // no reader inside: freed at once
    EXPECT_EQ(z.use_count(), 1);

    auto first = set.GetEnumerator();
    ASSERT_TRUE(first.MoveNext()); // a reader inside while x is removed
    EXPECT_TRUE(set.TryRemove(x));
    EXPECT_EQ(x.use_count(), 2);
    auto second = set.GetEnumerator();
    ASSERT_TRUE(second.MoveNext());     // a reader that came later, while y is removed
    first = SharedSet::Enumerator(set); // the first reader leaves
    EXPECT_TRUE(set.TryRemove(y));
    EXPECT_EQ(x.use_count(), 1); // the later reader could never reach x, so it does not hold it back
    EXPECT_EQ(y.use_count(), 2); // but it may stand on y
    second = SharedSet::Enumerator(set);
    set.Add(std::make_shared<int>(4)); // the next write frees what the left readers held back
    EXPECT_EQ(y.use_count(), 1);
}

TEST(GracePeriod, OnlyReadersFromBeforeHoldItBack) {
    Lumio::Utility::GracePeriod period;
    auto& early = period.Enter();
    const std::uint64_t epoch = period.Begin();
    auto& late = period.Enter();
    EXPECT_FALSE(period.Drained(epoch));
    Lumio::Utility::GracePeriod::Leave(early);
    EXPECT_TRUE(period.Drained(epoch)); // the late reader counts in the next period
    EXPECT_FALSE(period.Drained(period.Begin()));
    Lumio::Utility::GracePeriod::Leave(late);
    EXPECT_TRUE(period.Drained(epoch + 1));
}

TEST(ConcurrentHashSet, ProcessorCountCache) {
    using Helper = IntSet::PlatformHelper;
    Helper::Reset();
    const auto expected = static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    EXPECT_EQ(Helper::ProcessorCount(), expected);
    EXPECT_EQ(Helper::ProcessorCount(), expected);
    EXPECT_EQ(IntSet::DefaultConcurrencyLevel(), expected);
}

// ThreadSanitizer follows at most 64 locks held by one thread, and whole-set operations hold them all. The
// first stress set starts with 2 locks and holds a few hundred items, so its lock array doubles a few times
// and stays within that; the second is cleared over and over, and every clear followed by growth would
// double its locks again, so its lock array is fixed.

// Threads own disjoint keys, so each knows exactly what its calls must return while others grow the
// table, enumerate and look up around it.
TEST(ConcurrentStressHashSet, ExactResultsUnderContention) {
    constexpr int Writers = 6;
    constexpr int Readers = 2;
    constexpr int KeysPerWriter = 100;
    constexpr int Steps = 15000;
    const auto set = Make(2, 31, true);
    std::atomic<bool> done = false;
    std::atomic<int> wrongResults = 0;
    std::vector<std::vector<bool>> present(Writers, std::vector<bool>(KeysPerWriter, false));

    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w) {
        threads.emplace_back([&, w] {
            std::mt19937 random(static_cast<unsigned>(w) + 1);
            auto& mine = present[static_cast<std::size_t>(w)];
            for (int step = 0; step < Steps; ++step) {
                const int slot = static_cast<int>(random() % KeysPerWriter);
                const std::int32_t key = slot * Writers + w;
                const auto index = static_cast<std::size_t>(slot);
                switch (random() % 3) {
                case 0:
                    wrongResults += set->Add(key) == mine[index] ? 1 : 0;
                    mine[index] = true;
                    break;
                case 1:
                    wrongResults += set->TryRemove(key) != mine[index] ? 1 : 0;
                    mine[index] = false;
                    break;
                default:
                    wrongResults += set->Contains(key) != mine[index] ? 1 : 0;
                }
            }
        });
    }
    for (int r = 0; r < Readers; ++r) {
        threads.emplace_back([&] {
            for (int round = 0; !done.load(); ++round) {
                std::int64_t sum = 0;
                for (const std::int32_t item : *set) {
                    sum += item;
                }
                (void)set->Contains(static_cast<std::int32_t>(sum % (Writers * KeysPerWriter)));
                if (round % 64 == 0) {
                    (void)set->Count(); // takes every lock: now and then, not in a tight loop
                }
            }
        });
    }
    for (int w = 0; w < Writers; ++w) {
        threads[static_cast<std::size_t>(w)].join();
    }
    done = true;
    for (int r = 0; r < Readers; ++r) {
        threads[static_cast<std::size_t>(Writers + r)].join();
    }

    EXPECT_EQ(wrongResults.load(), 0);
    std::vector<std::int32_t> expected;
    for (int w = 0; w < Writers; ++w) {
        for (int slot = 0; slot < KeysPerWriter; ++slot) {
            if (present[static_cast<std::size_t>(w)][static_cast<std::size_t>(slot)]) {
                expected.push_back(slot * Writers + w);
            }
        }
    }
    std::vector<std::int32_t> actual = set->ToArray();
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(set->Count(), static_cast<std::int32_t>(expected.size()));
    EXPECT_GT(set->BucketCount(), 31);
    EXPECT_LE(set->LockCount(), 64);
}

// Shared keys, clears, growth and long enumerations at once: nothing may crash or leak, and the set
// must come out consistent.
TEST(ConcurrentStressHashSet, ClearsGrowthAndEnumerations) {
    constexpr int Writers = 5;
    constexpr int Steps = 12000;
    auto created = Lumio::Utility::ConcurrentHashSet<std::string>::Create(8, 31, false, {});
    ASSERT_TRUE(created.IsOk());
    auto& set = *created.Value();
    std::atomic<bool> done = false;
    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w) {
        threads.emplace_back([&, w] {
            std::mt19937 random(static_cast<unsigned>(w) + 100);
            for (int step = 0; step < Steps; ++step) {
                const std::string key = "member-" + std::to_string(random() % 500);
                if (random() % 2 == 0) {
                    set.Add(key);
                } else {
                    set.TryRemove(key);
                }
            }
        });
    }
    threads.emplace_back([&] {
        while (!done.load()) {
            set.Clear();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    threads.emplace_back([&] {
        while (!done.load()) {
            auto enumerator = set.GetEnumerator();
            std::size_t length = 0;
            while (enumerator.MoveNext()) {
                length += enumerator.Current().size();
                if (length % 7 == 0) {
                    std::this_thread::yield(); // stand on a node while others remove and clear
                }
            }
            (void)set.ToArray();
            (void)set.IsEmpty();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    for (int w = 0; w < Writers; ++w) {
        threads[static_cast<std::size_t>(w)].join();
    }
    done = true;
    threads[Writers].join();
    threads[Writers + 1].join();

    const std::vector<std::string> items = set.ToArray();
    const std::set<std::string> distinct(items.begin(), items.end());
    EXPECT_EQ(distinct.size(), items.size());
    EXPECT_EQ(set.Count(), static_cast<std::int32_t>(items.size()));
    for (const auto& item : items) {
        EXPECT_TRUE(set.Contains(item));
    }
    EXPECT_LE(set.LockCount(), 64);
}

} // namespace
