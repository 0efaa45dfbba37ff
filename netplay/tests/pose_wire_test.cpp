// Pose synchronisation without a network: the tick timeline, buffer sizes, the per-node wire format and
// the message ids.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "netcode/NetworkMessages.h"
#include "netcode/StringHash.h"
#include "netplay/DeveloperMessage.h"
#include "netplay/InputMessage.h"
#include "netplay/LogMessage.h"
#include "netplay/NetworkTransform.h"
#include "netplay/TelemtryMessage.h"
#include "netplay/TickTimeline.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace Vorn::Networking {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each step runs on the state the earlier ones left, so their order matters. The wire carries only
// the low 16 bits of a millisecond tick, and Accept returns the full tick, or nothing when the
// message is to be dropped.
TEST(TickTimelineTest, WrapAwareOrderOfTicks) {
    TickTimeline timeline;
    struct Step {
        std::uint16_t tick;
        std::int64_t localMs;
        bool force;
        std::optional<std::int64_t> expected;
    };
    const std::vector<Step> steps = {
        {65535, 1000, false, 65535},        // the first fixes the timeline
        {3, 1004, false, 65536 + 3},        // wrapped: newer, the version rises
        {3, 1005, false, std::nullopt},     // a repeat
        {65339, 1010, false, std::nullopt}, // 200 ms old, across the wrap: stale, not a new wrap
        {65339, 1011, true, 65339},         // a full state is taken at its place whatever its age
        {40, 1012, false, 65536 + 40},      // and did not move the last tick back
        // After 70 s of silence the sender's clock went round once more.
        {static_cast<std::uint16_t>((65536 + 40 + 70000) & 0xFFFF), 71012, false, 65536 + 40 + 70000},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tick);
        EXPECT_EQ(timeline.Accept(s.tick, s.localMs, s.force), s.expected);
    }
    // 135576 >> 16 is 2: one wrap at the second step and one during the silence.
    EXPECT_EQ(timeline.tickVersion(), (65536 + 40 + 70000) >> 16);
}

// Very short back times must still leave room for 5 states, and a back time of 10 s ends at 100.
// Most cases pass an interval of 0, which must give a usable capacity as well.
TEST(ProcessorBuffer, CapacityFromBackTimeAndInterval) {
    struct Case {
        float back, interval;
        int capacity;
    };
    for (const Case c : {Case{0.02f, 0.0f, 5}, Case{0.002f, 0.0f, 5}, Case{0.1f, 0.0f, 14},
                         Case{1.0f, 0.05f, 42}, Case{10.0f, 0.0f, 100}}) {
        SCOPED_TRACE(c.back);
        EXPECT_EQ(TransformSyncProcessor::BufferCapacity(c.back, c.interval), c.capacity);
    }
}

class NodeWire : public ::testing::Test {
protected:
    /// Serializes the node once; the bytes written.
    Bytes Write(TransformSyncSettings& settings, bool initial, bool* result = nullptr) {
        // The array is larger than any node state written here. Only the bytes up to the final
        // position are returned, so the zeros behind them can't pass for payload.
        std::array<std::uint8_t, 64> buffer{};
        std::int32_t position = 0;
        // The return value and the bytes are separate answers: a node with nothing to send still
        // writes its two-byte header but returns false. The settings remember what they wrote
        // last, so repeated calls on one object form a sequence.
        const bool wrote = settings.Serialize(buffer, position, initial);
        if (result != nullptr) {
            *result = wrote;
        }
        return {buffer.begin(), buffer.begin() + position};
    }

    // Members are built in the order they are declared, so the engine scope has to stand before
    // the node that is created inside it.
    Engine::Testing::EngineScope engine;
    Engine::Transform* node = Engine::GameObject::Create("Node")->transform();
};

// A change returns true, the first unchanged call after it returns true once more with an empty
// mask, and from then on the result is false until the node moves again.
TEST_F(NodeWire, OneIdleMessageFollowsTheLastChange) {
    TransformSyncSettings settings(node, TransformSpace::Global, TransformSpace::Global);
    settings.rotationSynchMode = RotationSyncMode::NONE;
    settings.positionSynchMode = PositionSyncMode::X;
    settings.posXCompress.emplace(CompressionMethod::ToShort, -100.0f, 100.0f);
    bool result = false;
    EXPECT_EQ(Write(settings, false, &result), (Bytes{0x00, 0x00}));
    EXPECT_FALSE(result);
    node->SetPosition({0.005f, 0.0f, 0.0f}); // under the threshold
    EXPECT_EQ(Write(settings, false, &result), (Bytes{0x00, 0x00}));
    EXPECT_FALSE(result);
    node->SetPosition({50.0f, 0.0f, 0.0f});
    // The mask 0x0002 marks the X position, low byte first. 50 lies halfway up the positive half
    // of -100 to 100, so the signed short is 16383 = 0x3FFF and goes out as FF 3F.
    EXPECT_EQ(Write(settings, false, &result), (Bytes{0x02, 0x00, 0xFF, 0x3F})); // 16383 = a quarter up
    EXPECT_TRUE(result);
    EXPECT_EQ(Write(settings, false, &result), (Bytes{0x00, 0x00}));
    EXPECT_TRUE(result);
    Write(settings, false, &result);
    EXPECT_FALSE(result);
}

TEST_F(NodeWire, AFullStateCarriesTeleportAndEverySynchronisedAxis) {
    TransformSyncSettings none(node, TransformSpace::Global, TransformSpace::Global);
    none.positionSynchMode = PositionSyncMode::NONE;
    none.rotationSynchMode = RotationSyncMode::NONE;
    bool result = false;
    // With no axis synchronised a full state is still sent: the teleport bit alone is reason
    // enough to return true.
    EXPECT_EQ(Write(none, true, &result), (Bytes{0x01, 0x00}));
    EXPECT_TRUE(result);

    node->SetLocalScale({2.0f, 2.0f, 2.0f});
    node->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    TransformSyncSettings all(node, TransformSpace::Global, TransformSpace::Global);
    all.positionSynchMode = PositionSyncMode::XZ;
    all.rotationSynchMode = RotationSyncMode::Y;
    all.scaleSynchMode = ScaleSyncMode::UNIFORM;
    all.posXCompress.emplace(CompressionMethod::ToByte, 0.0f, 1.0f);
    all.posZCompress.emplace(CompressionMethod::ToByte, 0.0f, 1.0f);
    all.rotYCompress.emplace(CompressionMethod::ToByte254, 0.0f, 360.0f);
    all.scaleXCompress.emplace(CompressionMethod::ToByte, 0.0f, 2.0f);
    // The mask is 0x042B = 0x01 + 0x02 + 0x08 + 0x20 + 0x0400, one bit for each name below in that
    // order. Both positions are 0, 90 of 360 degrees becomes 0x40, and a scale of 2 at the top of
    // 0 to 2 becomes 0xFF. One scale byte stands for all three axes.
    const Bytes bytes = Write(all, true, &result);
    // Teleport | PosX | PosZ | RotY | ScaleUnified.
    EXPECT_EQ(bytes, (Bytes{0x2B, 0x04, 0x00, 0x00, 0x40, 0xFF}));
    // Two header bytes and four values of one byte each, so here the maximum equals what was
    // really written.
    EXPECT_EQ(all.MaxSerializedSize(), 6);
}

TEST_F(NodeWire, AnglesCompareAsPlainDifferencesInZeroTo360) {
    node->SetRotation(Engine::Quaternion::Euler(0.0f, 359.95f, 0.0f));
    TransformSyncSettings settings(node, TransformSpace::Global, TransformSpace::Global);
    settings.positionSynchMode = PositionSyncMode::NONE;
    settings.rotationSynchMode = RotationSyncMode::Y;
    // The full state records 359.95 as the angle the next call compares with. A call that finds a
    // change then writes 6 bytes, the header and one uncompressed float, while an idle one would
    // write 2.
    Write(settings, true);
    node->SetRotation(Engine::Quaternion::Euler(0.0f, 0.02f, 0.0f));
    // 0.07 degrees of turn, but 359.93 apart as read back: sent.
    EXPECT_EQ(Write(settings, false).size(), 6u);
}

TEST(NetworkTransformBody, ABodyPastTheBufferIsRefusedWithALogLine) {
    Engine::Testing::EngineScope engine;
    auto* object = Engine::GameObject::Create("Big");
    auto* pose = object->AddComponent<NetworkTransform>();
    for (int i = 0; i < 30; ++i) {
        TransformSyncSettings settings(object->transform(), TransformSpace::Global, TransformSpace::Global);
        settings.scaleSynchMode = ScaleSyncMode::XYZ; // 2 + 9 floats = 38 bytes a node
        pose->targets.push_back(settings);
    }
    Engine::Testing::LogCapture log;
    Netcode::NetworkWriter writer;
    EXPECT_FALSE(pose->Serialize(writer, true));
    // The second refusal adds no line to the log, so a pose that stays too large does not repeat
    // its error on each send.
    EXPECT_FALSE(pose->Serialize(writer, true));
    // A refused pose leaves the writer as it was; no partial body may reach the message.
    EXPECT_EQ(writer.Position(), 0u);
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Error: Network Transform Big: a pose of 1140 bytes passes "
                                       "the 1000-byte buffer; nothing is sent"});
    // 26 nodes of 38 bytes make 988; a 27th would make 1026 and pass the limit again.
    pose->targets.erase(pose->targets.begin() + 26, pose->targets.end()); // 988 bytes fit
    EXPECT_TRUE(pose->Serialize(writer, true));
    EXPECT_EQ(writer.Position(), 988u);
}

// Ids are 16-bit hashes of names, so two unrelated names can fall on the same value and a receiver
// could not tell the messages apart. A new message type belongs in this list.
TEST(MessageIds, TheGamesSixteenBitIdsAreDistinct) {
    const std::vector<std::uint16_t> ids = {
        Netcode::MessageId<InputMessage>(),
        Netcode::StringHash::MessageId("Vorn.Gameplay.MatchResultMessage"),
        Netcode::MessageId<SerializerMessage<NetworkTransform>>(),
        Netcode::MessageId<LogMessage>(),
        Netcode::MessageId<DeveloperMessage>(),
        Netcode::MessageId<TelemtryMessage>(),
        Netcode::MessageId<Netcode::SceneMessage>(),
        Netcode::MessageId<Netcode::ReadyMessage>(),
        Netcode::MessageId<Netcode::AddPlayerMessage>(),
        Netcode::MessageId<Netcode::SpawnMessage>(),
        Netcode::MessageId<Netcode::ObjectDestroyMessage>(),
        Netcode::MessageId<Netcode::EntityStateMessage>(),
        Netcode::MessageId<Netcode::CommandMessage>(),
        Netcode::MessageId<Netcode::RpcMessage>(),
        Netcode::MessageId<Netcode::NetworkPingMessage>(),
        Netcode::MessageId<Netcode::NetworkPongMessage>(),
        Netcode::MessageId<Netcode::DisconnectMessage>(),
    };
    // A set drops duplicates, so its size falls below the list's as soon as two ids are equal.
    EXPECT_EQ(std::set<std::uint16_t>(ids.begin(), ids.end()).size(), ids.size());
    // A serializer's messages carry the id of its component's full name.
    EXPECT_EQ(Netcode::MessageId<SerializerMessage<NetworkTransform>>(),
              Netcode::StringHash::MessageId("Vorn.Networking.NetworkTransform"));
}

} // namespace
} // namespace Vorn::Networking
