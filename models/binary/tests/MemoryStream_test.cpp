#include "models/binary/BytePool.h"
#include "models/binary/FastMemoryStream.h"
#include "models/binary/tests/TestBytes.h"

#include <cstring>
#include <gtest/gtest.h>

namespace FastIO {
namespace {

using Testing::CatchError;
using Testing::Hex;

// Fills the shared pool with dirty arrays, so a stream that trusted fresh storage to be zero would show it.
void DirtyThePool() {
    BytePool::Shared().Clear();
    std::vector<ByteArray> arrays;
    for (int32_t size : {256, 512}) {
        for (int i = 0; i < 4; ++i) {
            arrays.push_back(BytePool::Shared().Rent(size));
            std::memset(arrays.back().Data(), 0xCD, static_cast<size_t>(arrays.back().Length()));
        }
    }
    for (ByteArray& array : arrays) {
        BytePool::Shared().Return(array);
    }
}

TEST(FastMemoryStream, TakeRentCopiesTheContentAndLeavesTheStreamUsable) {
    FastMemoryStream stream;
    stream.Write(Hex("01 02 03 04 05"));
    RentedArray rent = stream.TakeRent();
    EXPECT_EQ(rent.Count(), 5);
    EXPECT_GE(rent.Capacity(), 5);
    EXPECT_EQ(rent.ToArray(), Hex("01 02 03 04 05"));
    EXPECT_EQ(stream.Position(), 5);

    stream.WriteByte(6);
    EXPECT_EQ(stream.ToArray(), Hex("01 02 03 04 05 06"));
    EXPECT_EQ(rent.ToArray(), Hex("01 02 03 04 05"));
    rent.Destroy();

    FastMemoryStream empty;
    RentedArray nothing = empty.TakeRent();
    EXPECT_EQ(nothing.Count(), 0);
    nothing.Destroy();
}

TEST(FastMemoryStream, TakeRentStartsWhereTheStreamsPartOfTheArrayBegins) {
    auto bytes = Hex("AA BB 01 02 03 CC");
    for (bool fiveArguments : {false, true}) {
        FastMemoryStream stream =
            fiveArguments ? FastMemoryStream(bytes, 2, 3, true, false) : FastMemoryStream(bytes, 2, 3);
        EXPECT_EQ(stream.Length(), 3);
        RentedArray rent = stream.TakeRent();
        EXPECT_EQ(rent.ToArray(), Hex("01 02 03"));
        rent.Destroy();
    }
}

TEST(MemoryStream, GrowingZeroFillsEvenOverDirtyPoolStorage) {
    DirtyThePool();
    MemoryStream stream;
    stream.WriteByte(1);
    stream.SetPosition(4);
    stream.WriteByte(2);
    EXPECT_EQ(stream.ToArray(), Hex("01 00 00 00 02"));
    stream.SetLength(8);
    EXPECT_EQ(stream.ToArray(), Hex("01 00 00 00 02 00 00 00"));
    stream.SetLength(2);
    EXPECT_EQ(stream.Position(), 2);
    stream.SetLength(4);
    EXPECT_EQ(stream.ToArray(), Hex("01 00 00 00"));
    BytePool::Shared().Clear();
}

TEST(MemoryStream, ReadsAndSeeksWithinItsPart) {
    auto bytes = Hex("AA 01 02 03 BB");
    MemoryStream stream(bytes, 1, 3, false);
    uint8_t out[8] = {};
    EXPECT_EQ(stream.Read(out), 3);
    EXPECT_EQ(Hex("01 02 03"), std::vector<uint8_t>(out, out + 3));
    EXPECT_EQ(stream.Read(out), 0);
    EXPECT_EQ(stream.ReadByte(), -1);
    EXPECT_EQ(stream.Seek(-2, SeekOrigin::End), 1);
    EXPECT_EQ(stream.ReadByte(), 2);
    EXPECT_EQ(CatchError([&] { stream.Seek(-1, SeekOrigin::Begin); }).Message(), "IO.IO_SeekBeforeBegin");
    EXPECT_EQ(CatchError([&] { stream.WriteByte(0); }).Kind(), ErrorKind::NotSupported);
    EXPECT_EQ(CatchError([&] { stream.GetBuffer(); }).Kind(), ErrorKind::UnauthorizedAccess);
    std::span<uint8_t> part;
    EXPECT_FALSE(stream.TryGetBuffer(part));
}

TEST(MemoryStream, OverTheCallersArrayItCannotGrow) {
    std::vector<uint8_t> bytes(4);
    MemoryStream stream(bytes);
    stream.Write(Hex("01 02 03 04"));
    EXPECT_EQ(bytes, Hex("01 02 03 04"));
    EXPECT_EQ(CatchError([&] { stream.WriteByte(5); }).Message(), "Memory stream is not expandable.");
    EXPECT_EQ(CatchError([&] { stream.SetLength(5); }).Kind(), ErrorKind::NotSupported);
    EXPECT_EQ(CatchError([&] { MemoryStream bad(bytes, 3, 2); }).Kind(), ErrorKind::Argument);
    EXPECT_EQ(CatchError([&] { MemoryStream bad(bytes, -1, 2); }).ParamName(), "index");
}

TEST(MemoryStream, GivesItsStorageBackToThePool) {
    BytePool::Shared().Clear();
    {
        MemoryStream stream;
        stream.Write(Hex("01 02"));
        EXPECT_GE(stream.Capacity(), 256);
    }
    EXPECT_EQ(BytePool::Shared().RetainedCount(), 1);
    BytePool::Shared().Clear();
}

} // namespace
} // namespace FastIO
