#include "models/binary/RentedArray.h"
#include "models/binary/tests/TestBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <list>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;

class RentedArrayTest : public ::testing::Test {
protected:
    void SetUp() override { BytePool::Shared().Clear(); }
    void TearDown() override {
        array.Destroy();
        BytePool::Shared().Clear();
    }

    void Fill(const std::string& hex) {
        array = RentedArray(16);
        array.AddRange(Hex(hex));
    }
    std::vector<uint8_t> Used() const { return array.ToArray(); }

    RentedArray array;
};

TEST_F(RentedArrayTest, StartsEmptyAndGrowsByDoubling) {
    array = RentedArray(0);
    EXPECT_EQ(array.Capacity(), 0);
    EXPECT_TRUE(array.IsEmpty());
    array.Add(7);
    EXPECT_GE(array.Capacity(), 4);
    EXPECT_EQ(Used(), Hex("07"));

    array.SetCount(0);
    int32_t capacity = array.Capacity();
    array.SetCount(capacity);
    array.Add(1);
    EXPECT_GE(array.Capacity(), capacity * 2);

    RentedArray big(1);
    big.EnsureCapacity(1000);
    EXPECT_GE(big.Capacity(), 1000);
    big.Destroy();
}

TEST_F(RentedArrayTest, CountGrowsAndShrinksWithinTheCapacity) {
    array.SetCount(10);
    EXPECT_EQ(array.Count(), 10);
    EXPECT_GE(array.Capacity(), 10);
    int32_t capacity = array.Capacity();
    array.SetCount(3);
    EXPECT_EQ(array.Count(), 3);
    EXPECT_EQ(array.Capacity(), capacity);

    BinaryError error = CatchError([&] { array.SetCount(-1); });
    EXPECT_EQ(error.Kind(), ErrorKind::OutOfMemory);
    EXPECT_EQ(error.Message(), "Count must have a non negative value");
}

TEST_F(RentedArrayTest, CapacityKeepsTheUsedBytesAndNeverDropsBelowCount) {
    Fill("01 02 03");
    array.SetCapacity(100);
    EXPECT_GE(array.Capacity(), 100);
    EXPECT_EQ(Used(), Hex("01 02 03"));
    EXPECT_EQ(BytePool::Shared().RetainedCount(), 1); // the old array went back
    EXPECT_EQ(CatchError([&] { array.SetCapacity(2); }).Message(), "Capacity can't be set lower than Count");
}

TEST_F(RentedArrayTest, ItemAccessChecksCapacityForReadsAndCountForWrites) {
    Fill("01 02");
    EXPECT_EQ(array[1], 2);
    static_cast<void>(array[5]); // past Count but inside the storage: readable, value unspecified
    EXPECT_EQ(CatchError([&] { static_cast<void>(array[array.Capacity()]); }).Kind(),
              ErrorKind::IndexOutOfRange);
    EXPECT_EQ(CatchError([&] { static_cast<void>(array[-1]); }).Kind(), ErrorKind::IndexOutOfRange);
    array.Set(1, 9);
    EXPECT_EQ(Used(), Hex("01 09"));
    BinaryError error = CatchError([&] { array.Set(2, 0); });
    EXPECT_EQ(error.Kind(), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(error.Message(), "Index is out of range");
}

TEST_F(RentedArrayTest, InsertAndRemoveShiftTheTail) {
    Fill("01 02 03");
    array.Insert(1, 0xAA);
    EXPECT_EQ(Used(), Hex("01 AA 02 03"));
    array.Insert(4, 0xBB);
    EXPECT_EQ(Used(), Hex("01 AA 02 03 BB"));
    EXPECT_EQ(CatchError([&] { array.Insert(6, 0); }).Message(),
              "Can't insert at Index that is higher than Count");

    array.InsertRange(0, Hex("F0 F1"));
    EXPECT_EQ(Used(), Hex("F0 F1 01 AA 02 03 BB"));
    std::list<uint8_t> notContiguous{0xC0, 0xC1};
    array.InsertRange(7, notContiguous);
    EXPECT_EQ(Used(), Hex("F0 F1 01 AA 02 03 BB C0 C1"));
    EXPECT_EQ(CatchError([&] { array.InsertRange(10, Hex("00")); }).ParamName(), "index");
    EXPECT_EQ(CatchError([&] { array.InsertRange(10, notContiguous); }).ParamName(), "index");

    array.RemoveRange(1, 3);
    EXPECT_EQ(Used(), Hex("F0 02 03 BB C0 C1"));
    array.RemoveAt(0);
    EXPECT_EQ(Used(), Hex("02 03 BB C0 C1"));
}

TEST_F(RentedArrayTest, RemoveAtClearsTheFreedLastByte) {
    Fill("01 02 03");
    array.RemoveAt(2);
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(array[2], 0);
    array.Add(5);
    array.RemoveAt(0);
    EXPECT_EQ(Used(), Hex("02 05"));
    EXPECT_EQ(array[2], 0);
}

TEST_F(RentedArrayTest, InsertingItsOwnBytesWorksWithAndWithoutGrowing) {
    struct Case {
        bool full;
        int32_t index;
        size_t from; // the inserted bytes are the used bytes from here on
    };
    const Case cases[] = {{true, 1, 0}, {false, 1, 0}, {false, 0, 2}, {true, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.full << " " << c.index << " " << c.from);
        array.Destroy();
        array = RentedArray(16);
        int32_t count = c.full ? array.Capacity() : 4;
        for (int32_t i = 0; i < count; ++i) {
            array.Add(static_cast<uint8_t>(i + 1));
        }
        auto before = Used();
        std::vector<uint8_t> expected(before.begin(), before.begin() + c.index);
        expected.insert(expected.end(), before.begin() + static_cast<long>(c.from), before.end());
        expected.insert(expected.end(), before.begin() + c.index, before.end());
        array.InsertRange(c.index, array.ToSegment().subspan(c.from));
        EXPECT_EQ(Used(), expected);
    }
}

struct RangeErrorCase {
    const char* name;
    std::function<void(RentedArray&)> call;
    ErrorKind kind;
    const char* param;
    const char* message;
};

TEST_F(RentedArrayTest, RangeArgumentsAreChecked) {
    const RangeErrorCase cases[] = {
        {"RemoveAt past Count", [](auto& a) { a.RemoveAt(4); }, ErrorKind::ArgumentOutOfRange, "index",
         nullptr},
        {"RemoveRange negative index", [](auto& a) { a.RemoveRange(-1, 1); }, ErrorKind::ArgumentOutOfRange,
         "index", "NeedNonNegNum"},
        {"RemoveRange negative count", [](auto& a) { a.RemoveRange(0, -1); }, ErrorKind::ArgumentOutOfRange,
         "count", "NeedNonNegNum"},
        {"RemoveRange too long", [](auto& a) { a.RemoveRange(2, 3); }, ErrorKind::Argument, "index",
         "InvalidOffLen"},
        {"IndexOf index past Count", [](auto& a) { a.IndexOf(1, 5, 0); }, ErrorKind::ArgumentOutOfRange,
         "Index", nullptr},
        {"IndexOf negative count", [](auto& a) { a.IndexOf(1, 0, -1); }, ErrorKind::ArgumentOutOfRange,
         "Count", nullptr},
        {"IndexOf too long", [](auto& a) { a.IndexOf(1, 2, 3); }, ErrorKind::ArgumentOutOfRange, "Count",
         nullptr},
        {"LastIndexOf negative index", [](auto& a) { a.LastIndexOf(1, -1, 1); },
         ErrorKind::ArgumentOutOfRange, "index", "NonNegNumException"},
        {"LastIndexOf negative count", [](auto& a) { a.LastIndexOf(1, 0, -1); },
         ErrorKind::ArgumentOutOfRange, "count", "NonNegNumException"},
        {"LastIndexOf index past end", [](auto& a) { a.LastIndexOf(1, 4, 1); }, ErrorKind::ArgumentOutOfRange,
         "index", "BiggerThanCollection"},
        {"LastIndexOf count too big", [](auto& a) { a.LastIndexOf(1, 1, 3); }, ErrorKind::ArgumentOutOfRange,
         "count", "BiggerThanCollection"},
        {"CopyTo too long",
         [](auto& a) {
             std::vector<uint8_t> out(10);
             a.CopyTo(2, out, 0, 3);
         },
         ErrorKind::Argument, "index", "InvalidOffLen"},
        {"CopyTo small destination",
         [](auto& a) {
             std::vector<uint8_t> out(3);
             a.CopyTo(out);
         },
         ErrorKind::Argument, "destinationArray", nullptr},
    };
    Fill("01 02 01 03");
    for (const RangeErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryError error = CatchError([&] { c.call(array); });
        EXPECT_EQ(error.Kind(), c.kind);
        EXPECT_EQ(error.ParamName(), c.param);
        if (c.message) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_EQ(Used(), Hex("01 02 01 03"));
    }
}

TEST_F(RentedArrayTest, SearchesStayWithinTheUsedBytes) {
    Fill("01 02 01 03");
    array.SetCount(5);
    array.Set(4, 7);
    array.SetCount(4); // a 7 now sits past Count
    EXPECT_EQ(array.IndexOf(1), 0);
    EXPECT_EQ(array.IndexOf(7), -1);
    EXPECT_EQ(array.IndexOf(1, 1, 3), 2);
    EXPECT_EQ(array.IndexOf(3, 0, 3), -1);
    EXPECT_EQ(array.LastIndexOf(1), 2);
    EXPECT_EQ(array.LastIndexOf(7), -1);
    EXPECT_EQ(array.LastIndexOf(1, 1, 2), 0);
    EXPECT_EQ(array.LastIndexOf(3, 2, 3), -1);
    EXPECT_TRUE(array.Contains(3));
    EXPECT_FALSE(array.Contains(7));

    RentedArray empty;
    EXPECT_EQ(empty.LastIndexOf(1), -1);
    EXPECT_EQ(empty.LastIndexOf(1, -5, -5), -1);
    EXPECT_FALSE(empty.Contains(0));
}

TEST_F(RentedArrayTest, CopyToAndViews) {
    Fill("01 02 03");
    std::vector<uint8_t> out(5, 0xEE);
    array.CopyTo(out, 1);
    EXPECT_EQ(out, Hex("EE 01 02 03 EE"));
    array.CopyTo(1, out, 0, 2);
    EXPECT_EQ(out, Hex("02 03 02 03 EE"));
    EXPECT_EQ(array.ToSegment().data(), array.Buffer().Data());
    EXPECT_EQ(array.ToSegment().size(), 3u);
    array.Clear();
    EXPECT_EQ(array.Count(), 0);
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_GE(array.Capacity(), 3);
}

TEST_F(RentedArrayTest, DestroyGivesTheStorageBackOnceAndLeavesNoStorage) {
    RentedArray never;
    EXPECT_TRUE(never.IsEmpty());
    EXPECT_EQ(never.Count(), 0);
    never.Destroy();

    Fill("01");
    RentedArray copy = array;
    EXPECT_TRUE(copy.Buffer() == array.Buffer());
    array.Destroy();
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.Count(), 0);
    EXPECT_FALSE(array.Buffer());
    EXPECT_EQ(BytePool::Shared().RetainedCount(), 1);
    copy.Destroy(); // a second give-back of the same storage is ignored
    EXPECT_EQ(BytePool::Shared().RetainedCount(), 1);

    // A destroyed value acts as empty storage: it grows again on the next add.
    array.Add(4);
    EXPECT_EQ(Used(), Hex("04"));
}

TEST_F(RentedArrayTest, ReplacingTheBufferClipsCount) {
    Fill("01 02 03 04 05");
    ByteArray small = ByteArray::Allocate(2);
    ByteArray old = array.Buffer();
    array.SetBuffer(small);
    EXPECT_EQ(array.Capacity(), 2);
    EXPECT_EQ(array.Count(), 2);
    EXPECT_EQ(BytePool::Shared().RetainedCount(), 0);
    BytePool::Shared().Return(old);
}

} // namespace
} // namespace FastIO
