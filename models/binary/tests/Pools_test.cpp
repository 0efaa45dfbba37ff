#include "models/binary/BytePool.h"
#include "models/binary/StringBuilderPool.h"
#include "models/binary/tests/TestBytes.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace FastIO {
namespace {

using Testing::CatchError;

TEST(BytePool, HandsOutArraysOfAtLeastTheRequestedSize) {
    BytePool pool;
    for (int32_t request : {1, 15, 16, 17, 64, 1000, BytePool::MaxClassSize, BytePool::MaxClassSize + 1}) {
        ByteArray array = pool.Rent(request);
        EXPECT_GE(array.Length(), request);
        pool.Return(array);
    }
    EXPECT_EQ(pool.Rent(0).Length(), 0);
    EXPECT_EQ(CatchError([&] { pool.Rent(-1); }).Kind(), ErrorKind::ArgumentOutOfRange);
}

TEST(BytePool, ReusesReturnedArraysAndKeepsEachOnlyOnce) {
    BytePool pool;
    ByteArray first = pool.Rent(100);
    ByteArray second = pool.Rent(100);
    EXPECT_FALSE(first == second);
    pool.Return(first);
    pool.Return(first); // returned twice: must not be handed out twice
    EXPECT_EQ(pool.RetainedCount(), 1);
    EXPECT_TRUE(pool.Rent(100) == first);
    EXPECT_FALSE(pool.Rent(100) == first);

    pool.Return(ByteArray::Allocate(100)); // not a pooled size: dropped
    pool.Return(pool.Rent(BytePool::MaxClassSize + 1));
    EXPECT_EQ(pool.RetainedCount(), 0);
}

TEST(BytePool, KeepsABoundedNumberPerSizeAndClears) {
    BytePool pool;
    std::vector<ByteArray> arrays;
    for (int i = 0; i < BytePool::MaxRetainedPerClass + 5; ++i) {
        arrays.push_back(pool.Rent(32));
    }
    for (ByteArray& array : arrays) {
        pool.Return(array);
    }
    EXPECT_EQ(pool.RetainedCount(), BytePool::MaxRetainedPerClass);
    pool.Clear();
    EXPECT_EQ(pool.RetainedCount(), 0);
}

TEST(BytePool, IsSafeToShareBetweenThreads) {
    BytePool pool;
    std::atomic<int> corrupted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&pool, &corrupted, t] {
            for (int i = 0; i < 2000; ++i) {
                ByteArray array = pool.Rent(64 + (i % 3) * 64);
                auto mark = static_cast<uint8_t>(t * 31 + i);
                std::fill(array.Data(), array.Data() + array.Length(), mark);
                if (array.Data()[array.Length() - 1] != mark || array.Data()[0] != mark) {
                    ++corrupted;
                }
                pool.Return(std::move(array));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(corrupted.load(), 0);
    EXPECT_LE(pool.RetainedCount(), 3 * BytePool::MaxRetainedPerClass);
}

class StringBuilderPoolTest : public ::testing::Test {
protected:
    void SetUp() override { StringBuilderPool::Clear(); }
    void TearDown() override { StringBuilderPool::Clear(); }
};

TEST_F(StringBuilderPoolTest, ReusesOneBuilderPerThread) {
    std::u16string first = StringBuilderPool::Acquire(100);
    std::u16string second = StringBuilderPool::Acquire(100);
    EXPECT_NE(first.data(), second.data());
    EXPECT_GE(first.capacity(), 100u);

    first += u"hello";
    const char16_t* storage = first.data();
    EXPECT_EQ(StringBuilderPool::GetStringAndRelease(std::move(first)), u"hello");
    std::u16string again = StringBuilderPool::Acquire(100);
    EXPECT_EQ(again.data(), storage);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(StringBuilderPool::CachedCapacity(), -1); // taken out of the cache

    // Another thread has its own slot.
    StringBuilderPool::Release(std::move(again));
    int32_t otherThreadCached = 0;
    std::thread([&] { otherThreadCached = StringBuilderPool::CachedCapacity(); }).join();
    EXPECT_EQ(otherThreadCached, -1);
    EXPECT_GE(StringBuilderPool::CachedCapacity(), 100);
}

TEST_F(StringBuilderPoolTest, LargeBuildersBypassTheCache) {
    std::u16string small = StringBuilderPool::Acquire(50);
    const char16_t* storage = small.data();
    StringBuilderPool::Release(std::move(small));

    std::u16string large = StringBuilderPool::Acquire(500);
    EXPECT_NE(large.data(), storage);
    EXPECT_GE(large.capacity(), 500u);
    StringBuilderPool::Release(std::move(large)); // too big to keep: the cache stays as it was
    EXPECT_EQ(StringBuilderPool::Acquire(50).data(), storage);

    // A cached builder too small for the request stays cached; the new builder, once grown past the limit,
    // is dropped on release and the cache is left as it was.
    std::u16string kept = StringBuilderPool::Acquire(50);
    const char16_t* keptStorage = kept.data();
    StringBuilderPool::Release(std::move(kept));
    std::u16string grown = StringBuilderPool::Acquire(100);
    EXPECT_NE(grown.data(), keptStorage);
    grown.append(400, u'x');
    StringBuilderPool::Release(std::move(grown));
    EXPECT_EQ(StringBuilderPool::Acquire(10).data(), keptStorage);
}

} // namespace
} // namespace FastIO
