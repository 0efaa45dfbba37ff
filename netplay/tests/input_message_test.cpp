/*
 * Checks how a player's input is packed into bytes, read back and compared. Messages go through
 * the writer and the reader from the test support, so most checks look at both the size or bytes
 * of the payload and the values that return. The flags inside a message decide which aim fields
 * follow the fixed part, and the reader depends on those same flags. Comparison uses the precision
 * lost in packing as its tolerance, so differences too small to matter on the wire do not count as
 * changes.
 */
#include "NetplayTestSupport.h"
#include "netcode/NetworkMessage.h"
#include "netplay/InputMessage.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Networking {
namespace {

using Bytes = std::vector<std::uint8_t>;

using Testing::Payload;

InputMessage ReadInput(const Bytes& payload) {
    return Testing::Read<InputMessage>(payload);
}

// The range from -1 to 1 maps onto 0 to 254, which gives zero a byte of its own at 127. Halves go
// to the even neighbour: 0.5 gives 190.5 and packs as 190, -0.5 gives 63.5 and packs as 64.
TEST(InputMessagePacking, AnalogBytes) {
    const struct {
        float value;
        std::uint8_t packed;
    } table[] = {{-1.0f, 0}, {0.0f, 127}, {1.0f, 254}, {0.5f, 190}, {-0.5f, 64}};
    for (const auto& row : table) {
        EXPECT_EQ(InputMessage::PackByteAnalog(row.value), row.packed) << row.value;
    }
    EXPECT_EQ(InputMessage::UnpackByteAnalog(127), 0.0f);
    EXPECT_EQ(InputMessage::UnpackByteAnalog(0), -1.0f);
    EXPECT_EQ(InputMessage::UnpackByteAnalog(254), 1.0f);
}

// Pins the complete framed message byte for byte. A changed flag value or field order would still
// survive a round trip, but it fails here.
TEST(InputMessageWire, GoldenFrame) {
    InputMessage message;
    message.SetFlag(PackedInput::Jump | PackedInput::Hit, true);
    message.move = {0.5f, -1.0f};
    Netcode::NetworkWriter writer;
    Netcode::PackMessage(message, writer);
    EXPECT_EQ(writer.ToArray(), (Bytes{0xFD, 0x6E, 0x09, 0x00, 0xBE, 0x00}));
}

// A released stick must read back as exactly zero, since even a tiny remainder would be a
// movement.
TEST(InputMessageWire, ZeroMoveComesBackExactly) {
    InputMessage message;
    EXPECT_EQ(Payload(message), (Bytes{0, 0, 127, 127}));
    const InputMessage back = ReadInput(Payload(message));
    EXPECT_EQ(back.move.x, 0.0f);
    EXPECT_EQ(back.move.y, 0.0f);
}

TEST(InputMessageWire, AimFormsByFlags) {
    const struct {
        PackedInput flags;
        std::size_t size;
    } table[] = {
        {PackedInput::None, 4},
        {PackedInput::AimByte, 5},
        {PackedInput::AimByteXZ, 6},
        {PackedInput::AimByte | PackedInput::AimByteXZ, 7},
        {PackedInput::AimShortXYZ, 10},
        {PackedInput::AimByteXZ | PackedInput::AimShortXYZ, 6},
        {PackedInput::AimByte | PackedInput::AimShortXYZ | PackedInput::Super, 11},
    };
    for (const auto& row : table) {
        InputMessage message;
        message.PackedDigital = row.flags;
        message.aim = {0.5f, 0.25f, -0.5f};
        message.aimByte = 9;
        const Bytes payload = Payload(message);
        EXPECT_EQ(payload.size(), row.size) << static_cast<int>(row.flags);
        const InputMessage back = ReadInput(payload);
        EXPECT_EQ(back.PackedDigital, row.flags);
        EXPECT_EQ(back.aimByte, message.HasFlag(PackedInput::AimByte) ? 9 : 0);
        if (message.HasFlag(PackedInput::AimByteXZ)) {
            // One packed step is 1/127, so rounding loses at most half of that, 1/254. The height
            // is not sent in this form and comes back as 0 although 0.25 went in.
            EXPECT_NEAR(back.aim.x, 0.5f, 1.0f / 254.0f);
            EXPECT_EQ(back.aim.y, 0.0f);
            EXPECT_NEAR(back.aim.z, -0.5f, 1.0f / 254.0f);
        } else if (!message.HasFlag(PackedInput::AimShortXYZ)) {
            EXPECT_EQ(back.aim, Engine::Vector3());
        }
    }
}

TEST(InputMessageWire, AnAimPointComesBackWithinOneStep) {
    // The position range is divided into 65534 steps, and each coordinate may be off by no more
    // than one of them.
    const float step = (InputMessage::MaxPosition - InputMessage::MinPosition) / 65534.0f;
    for (const Engine::Vector3 point : {Engine::Vector3(-500, 0, 500), Engine::Vector3(12.34f, -7.5f, 499.9f),
                                        Engine::Vector3(-0.01f, 250.0f, -333.3f)}) {
        InputMessage message;
        message.SetFlag(PackedInput::AimShortXYZ, true);
        message.aim = point;
        const InputMessage back = ReadInput(Payload(message));
        EXPECT_NEAR(back.aim.x, point.x, step);
        EXPECT_NEAR(back.aim.y, point.y, step);
        EXPECT_NEAR(back.aim.z, point.z, step);
    }
}

TEST(InputMessageWire, AShortPayloadFailsTheReader) {
    // Even the smallest message needs 4 bytes, so with 3 the read runs out. The failure is
    // reported through the reader, which the caller has to ask.
    const Bytes shortPayload{0x20, 0x00, 127}; // the reader only views its bytes
    Netcode::NetworkReader reader(shortPayload);
    InputMessage message;
    message.Deserialize(reader);
    EXPECT_TRUE(reader.Failed());
}

TEST(InputMessageCompare, ChangesUnderHalfAStepAreEqual) {
    InputMessage a;
    a.move = {0.3f, -0.2f};
    a.aim = {10.0f, 0.0f, 0.0f};
    InputMessage b;
    a.CopyTo(b);
    EXPECT_TRUE(a.IsEqualTo(b));
    // The tolerance applies to each component separately: two differences of 0.9 do not add up to
    // a change, while a single one of 1.1 is enough.
    b.move.x += InputMessage::MovePrecisionLoss * 0.9f;
    b.aim.z += InputMessage::AimPrecisionLoss * 0.9f;
    EXPECT_TRUE(a.IsEqualTo(b));
    b.move.y += InputMessage::MovePrecisionLoss * 1.1f;
    EXPECT_FALSE(a.IsEqualTo(b));

    a.CopyTo(b);
    b.aimByte = 1; // compared whatever the flags say
    EXPECT_FALSE(a.IsEqualTo(b));
    // Copying again undoes the previous difference, so the next check sees the flag alone.
    a.CopyTo(b);
    b.SetFlag(PackedInput::Dive, true);
    EXPECT_FALSE(a.IsEqualTo(b));
    b.SetFlag(PackedInput::Dive, false);
    EXPECT_TRUE(a.IsEqualTo(b));
}

TEST(InputMessageCompare, ResetZeroesEveryField) {
    InputMessage message;
    message.PackedDigital = PackedInput::Jump | PackedInput::AimByte;
    message.move = {1, 1};
    message.aim = {1, 2, 3};
    message.aimByte = 4;
    message.Reset();
    // The comparison allows small differences, so the flags and the aim are also checked exactly.
    EXPECT_TRUE(message.IsEqualTo(InputMessage::Empty));
    EXPECT_EQ(message.PackedDigital, PackedInput::None);
    EXPECT_EQ(message.aim, Engine::Vector3());
}

} // namespace
} // namespace Vorn::Networking
