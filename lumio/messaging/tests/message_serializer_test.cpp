/*
 * Pins the byte layout of messages on the wire and the behaviour of the pools, batches and frame
 * checks around it. A body is a little-endian int32 length followed by MessagePack data, a record
 * puts a two-byte little-endian type id in front of that, and a frame puts a four-byte big-endian
 * length in front of its payload. Bad input shows in two ways: decoding from a byte array hands
 * back a result that tests false, while decoding from a reader throws.
 */
#include "lumio/messaging/Frame.h"
#include "lumio/messaging/MessageBatch.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/messaging/tests/test_messages.h"
#include "lumio/schema/InternalMessages.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Lumio::Messaging {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using InternalMessages::PingMessage;
using Testing::CountTestMessage;
using Testing::EmptyTestMessage;

class Serializer : public ::testing::Test {
protected:
    std::shared_ptr<const MessageSerializer> serializer = MessageSerializer::CreateDefault();
};

// Layer by layer: 00 00 00 10 is the frame length 16, B5 E1 the type id, 0A 00 00 00 the body
// length 10, then 91 opens a one-element array, CB marks a float64 and eight big-endian bytes hold
// 1.5. The 16 counts 2 + 4 + 10 and leaves out the header itself.
TEST_F(Serializer, PingFrameIsTheWorkedExample) {
    PooledWriter writer = MessageSerializer::RentWriter();
    serializer->WriteMessage(*writer, PingMessage(1.5));
    ByteVector frame;
    ASSERT_TRUE(Frame::AppendFrame(frame, writer->ToArraySegment(), Frame::kClientToBackendLimit));
    const ByteVector expected = {0x00, 0x00, 0x00, 0x10, 0xB5, 0xE1, 0x0A, 0x00, 0x00, 0x00,
                                 0x91, 0xCB, 0x3F, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(frame, expected);
}

TEST_F(Serializer, EmptyMessageHasAOneByteBody) {
    const ByteVector record = serializer->SerializeWithIdPrefix(EmptyTestMessage{});
    ASSERT_EQ(record.size(), 7u);
    EXPECT_EQ(record[0] | (record[1] << 8), EmptyTestMessage::kTypeId);
    EXPECT_EQ(ByteVector(record.begin() + 2, record.end()), (ByteVector{0x01, 0x00, 0x00, 0x00, 0x90}));
    EXPECT_EQ(serializer->Serialize(EmptyTestMessage{}), (ByteVector{0x01, 0x00, 0x00, 0x00, 0x90}));
}

// The length slot sits behind eight bytes already written, so the serializer has to measure from
// its own start: the length is 2, whatever came before. The cursor must also finish at the end of
// the data, or the next write would land on top of the body.
TEST_F(Serializer, BodyAtAnOffsetGetsItsOwnLength) {
    FastWriter writer;
    writer.WriteInt64(7);
    serializer->Serialize(writer, CountTestMessage(5));
    EXPECT_EQ(writer.ToArray(), (ByteVector{7, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0x00, 0x00, 0x91, 0x05}));
    EXPECT_EQ(writer.Position(), writer.Length());
}

// A short input is used up rather than left half read: the lone 0xB5 is consumed too, and the
// caller sees id 0. With both bytes present the id is 0xB5 + 0xE1 * 256 = 57781.
TEST_F(Serializer, ReadIdPrefixGivesZeroWhenShort) {
    for (const ByteVector& bytes : {ByteVector{}, ByteVector{0xB5}}) {
        PooledReader reader = MessageSerializer::RentReader(bytes);
        EXPECT_EQ(MessageSerializer::ReadIdPrefix(*reader), 0);
        EXPECT_TRUE(reader->EndOfStream());
    }
    const ByteVector id = {0xB5, 0xE1};
    PooledReader reader = MessageSerializer::RentReader(id);
    EXPECT_EQ(MessageSerializer::ReadIdPrefix(*reader), 57781);
}

TEST_F(Serializer, AllFormsGiveOneArrayPerValue) {
    const std::vector<CountTestMessage> values = {CountTestMessage(1), CountTestMessage(2),
                                                  CountTestMessage(300)};
    const auto bodies = serializer->SerializeAll(values);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0], (ByteVector{0x02, 0x00, 0x00, 0x00, 0x91, 0x01}));
    // 300 is 0x012C, too big for a one-byte integer, so it takes CD and two big-endian bytes; with
    // the 91 that makes a body of 4.
    EXPECT_EQ(bodies[2], (ByteVector{0x04, 0x00, 0x00, 0x00, 0x91, 0xCD, 0x01, 0x2C}));
    const auto records = serializer->SerializeAllWithIdPrefix(values);
    ASSERT_EQ(records.size(), 3u);
    // 2 bytes of id, 4 of length and 2 of body.
    EXPECT_EQ(records[1].size(), 8u);

    const auto decoded = serializer->DeserializeAll<CountTestMessage>(bodies);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded.Value().size(), 3u);
    EXPECT_EQ(decoded.Value()[2].count, 300);
    // No input is a success with no values, not an error.
    const auto none = serializer->DeserializeAll<CountTestMessage>({});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none.Value().empty());
}

// A bare vector needs no message type around it: 92 opens an array of two, 01 is 1, and F6 is -10
// as a one-byte negative integer (256 - 10 = 246).
TEST_F(Serializer, ModelRecordsTravelAsSizedBodies) {
    const std::vector<std::int32_t> plain = {1, -10};
    const ByteVector body = serializer->Serialize(plain);
    EXPECT_EQ(body, (ByteVector{0x03, 0x00, 0x00, 0x00, 0x92, 0x01, 0xF6}));
    const auto back = serializer->Deserialize<std::vector<std::int32_t>>(body);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Value(), plain);
}

TEST_F(Serializer, DefectiveSizedBodiesComeBackAsErrors) {
    const std::vector<ByteVector> cases = {
        {},                                   // no length
        {0x05, 0x00, 0x00, 0x00, 0x91},       // longer than what is there
        {0xFF, 0xFF, 0xFF, 0xFF, 0x91},       // negative
        {0x02, 0x00, 0x00, 0x00, 0x91, 0xC0}, // nil where an int32 stands
    };
    for (const ByteVector& bytes : cases) {
        const auto value = serializer->Deserialize<CountTestMessage>(bytes);
        EXPECT_FALSE(value);
    }
}

// Position 4 shows that only the length was read: it promises 5 bytes where 2 remain, so decoding
// never starts. The second input has a correct length but holds a one-letter string where the
// count belongs, so the error comes from decoding instead.
TEST_F(Serializer, BodyLengthIsCheckedBeforeDecoding) {
    const ByteVector bytes = {0x05, 0x00, 0x00, 0x00, 0x91, 0x01};
    FastReader reader(bytes);
    EXPECT_THROW(serializer->Deserialize<CountTestMessage>(reader), BodyLengthError);
    EXPECT_EQ(reader.Position(), 4);
    const ByteVector wrongKind = {0x02, 0x00, 0x00, 0x00, 0x91, 0xA1, 0x61};
    reader.Reload(wrongKind);
    EXPECT_THROW(serializer->Deserialize<CountTestMessage>(reader), BodyDecodeError);
}

TEST(StreamPools, AReturnedWriterStartsEmptyAndKeepsItsBuffer) {
    PooledWriter writer = MessageSerializer::RentWriter();
    writer->Write(ByteVector(4096, 0xAB));
    // Kept only to compare addresses; the writer goes back to the pool on the next line.
    const FastWriter* address = writer.get();
    MessageSerializer::Return(std::move(writer));
    PooledWriter again = MessageSerializer::RentWriter();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Length(), 0);
    EXPECT_EQ(again->Position(), 0);
    // Tells clearing from reallocating: the contents are gone, but the room for 4096 bytes is
    // still there.
    EXPECT_GE(again->Storage().capacity(), 4096u);
}

TEST(StreamPools, AReturnedReaderPointsAtNothing) {
    const ByteVector bytes = {1, 2, 3};
    FastReader* address = nullptr;
    {
        PooledReader reader = MessageSerializer::RentReader(bytes);
        reader->ReadByte();
        // The handle gives the reader back when this scope ends, so from then on the address is
        // compared and not read through.
        address = reader.get();
    }
    PooledReader again = MessageSerializer::RentReader({});
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->Length(), 0);
    EXPECT_EQ(again->Position(), 0);
}

// MessageBatch joins its records into one run of bytes, 8 + 7 = 15 here, whereas ByteMessageBatch
// keeps one array per record.
TEST(MessageBatches, RecordsBackToBack) {
    const auto serializer = MessageSerializer::CreateDefault();
    MessageBatch batch(*serializer);
    batch.Write(CountTestMessage(1)).Write(EmptyTestMessage{});
    const auto bytes = batch.Bytes();
    EXPECT_EQ(bytes.size(), 8u + 7u);
    batch.Dispose();
    EXPECT_TRUE(batch.IsEmpty());

    ByteMessageBatch records(*serializer, 2);
    records.Write(CountTestMessage(1)).Write(EmptyTestMessage{});
    ASSERT_EQ(records.ToArray().size(), 2u);
    EXPECT_EQ(records.ToArray()[1], serializer->SerializeWithIdPrefix(EmptyTestMessage{}));
}

TEST(RegisterGeneratedResolvers, InitializeTwiceChangesNothing) {
    RegisterGeneratedResolvers::Initialize();
    // Made between the two Initialize calls, so that a second registration which disturbed a
    // serializer already in use would show.
    const auto serializer = MessageSerializer::CreateDefault();
    const ByteVector before = serializer->Serialize(PingMessage(1.5));
    RegisterGeneratedResolvers::Initialize();
    EXPECT_TRUE(RegisterGeneratedResolvers::IsRegistered());
    EXPECT_EQ(serializer->Serialize(PingMessage(1.5)), before);
}

TEST(Frames, HeaderIsCheckedAgainstTheLimit) {
    struct Case {
        std::array<std::uint8_t, 4> header;
        std::int32_t limit;
        std::optional<std::int32_t> length;
    };
    // Values on both sides of the client limit: 0x0003FF70 is 262000 and passes, one more is
    // refused. A length of zero is refused as well, and so is FF FF FF FF, which is -1 as an int32
    // and would pass a plain upper-limit check.
    const std::vector<Case> cases = {
        {{0x00, 0x00, 0x00, 0x10}, Frame::kClientToBackendLimit, 16},
        {{0x00, 0x03, 0xFF, 0x70}, Frame::kClientToBackendLimit, 262000},
        {{0x00, 0x03, 0xFF, 0x71}, Frame::kClientToBackendLimit, std::nullopt},
        {{0x00, 0xFF, 0xDC, 0x00}, Frame::kBackendToClientLimit, 16768000},
        {{0x01, 0x00, 0x00, 0x00}, Frame::kBackendToClientLimit, std::nullopt},
        {{0x00, 0x00, 0x00, 0x00}, Frame::kBackendToClientLimit, std::nullopt},
        {{0xFF, 0xFF, 0xFF, 0xFF}, Frame::kBackendToClientLimit, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Frame::CheckHeader(c.header, c.limit), c.length);
    }
    EXPECT_EQ(Frame::EncodeHeader(262000), (std::array<std::uint8_t, 4>{0x00, 0x03, 0xFF, 0x70}));
    // Shared by both refusals and still empty afterwards, so a refused payload leaves not even a
    // header behind.
    ByteVector out;
    EXPECT_FALSE(Frame::AppendFrame(out, {}, Frame::kClientToBackendLimit));
    EXPECT_FALSE(Frame::AppendFrame(out, ByteVector(262001), Frame::kClientToBackendLimit));
    EXPECT_TRUE(out.empty());
}

} // namespace
} // namespace Lumio::Messaging
