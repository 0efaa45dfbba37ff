// Feeds arbitrary payloads to the pose message of a client's replicator (header, tick, every node's
// flags and values, then the playback steps) and to the log, developer and telemetry messages: none may
// read out of bounds, crash or loop without end.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "netcode/NetworkConnection.h"
#include "netplay/DeveloperMessage.h"
#include "netplay/LogMessage.h"
#include "netplay/NetworkTransform.h"
#include "netplay/SerializerMessage.h"
#include "netplay/TelemtryMessage.h"
#include "netplay/TickTimeline.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

using namespace Vorn::Networking;

// Stands in for a peer where a connection is required: sends report success and go nowhere.
class NullConnection : public Netcode::NetworkConnection {
public:
    NullConnection() : NetworkConnection(1) {}
    bool SendBytes(std::span<const std::uint8_t>, int) override { return true; }
    void Disconnect() override {}
};

// The message is written out even when the read failed, so Serialize also runs on partly filled
// fields. Reset comes last, after the writer has used them.
template <class T>
void Decode(std::span<const std::uint8_t> bytes) {
    Netcode::NetworkReader reader(bytes);
    T message;
    message.Deserialize(reader);
    Netcode::NetworkWriter writer;
    message.Serialize(writer);
    message.Reset();
}

/// A replicator with nodes of every compression and mode, made once.
NetworkTransform& Replicator() {
    // The object is built on the first call and kept for the life of the process, so state that
    // one input leaves in the replicator is still there for the next.
    static NetworkTransform* pose = [] {
        Engine::Debug::SetConsoleOutput(false);
        auto* object = Engine::GameObject::Create("Fuzz");
        auto* p = object->AddComponent<NetworkTransform>();
        const CompressionMethod methods[] = {CompressionMethod::ToShort, CompressionMethod::ToByte,
                                             CompressionMethod::ToByte254, CompressionMethod::None};
        // Each turn makes one target with its own compression method. Target 1 also has uniform
        // scale, and target 2 an extrapolation limit of zero where the others have 0.05.
        for (int i = 0; i < 4; ++i) {
            TransformSyncSettings settings(object->transform(), TransformSpace::Global,
                                           TransformSpace::Local);
            settings.scaleSynchMode = i == 1 ? ScaleSyncMode::UNIFORM : ScaleSyncMode::XYZ;
            settings.extrapolateLimitTime = i == 2 ? 0.0f : 0.05f;
            // One axis each of position, rotation and scale gets a range here; the other axes keep
            // what the settings' constructor gave them.
            settings.posXCompress.emplace(methods[i], -10.0f, 10.0f);
            settings.rotYCompress.emplace(methods[i], 0.0f, 360.0f);
            settings.scaleXCompress.emplace(methods[i], 0.0f, 2.0f);
            p->targets.push_back(settings);
        }
        // Initialize runs once, after all four targets are in the list.
        p->Initialize();
        return p;
    }();
    return *pose;
}

void Pose(std::span<const std::uint8_t> bytes) {
    // The connection and the timeline outlive the call, so ticks from successive inputs meet the
    // same timeline, in order or not.
    static NullConnection connection;
    static TickTimeline timeline;
    // The library frame's body, as the handler gets it.
    SerializerMessage<NetworkTransform> message;
    Netcode::NetworkReader frame(bytes);
    message.Deserialize(frame);
    // The second reader works on the payload unpacked by the first, so message has to stay alive
    // while it is used. Five bytes are taken before the pose: two, one, then the two of the tick.
    Netcode::NetworkReader reader(message.payload);
    reader.ReadUInt16();
    reader.ReadByte();
    const std::uint16_t tick = reader.ReadUInt16();
    // The time is derived from the tick and the flag from its lowest bit: tick 5 gives 15 and
    // true. Widening before the multiplication keeps the largest tick, 65535, at 196605.
    timeline.Accept(tick, static_cast<std::int64_t>(tick) * 3, (tick & 1) != 0);
    // A payload too short for the header stops here, so the replicator is neither built nor
    // touched for it.
    if (reader.Failed()) {
        return;
    }
    NetworkTransform& pose = Replicator();
    pose.Deserialize(reader, connection);
    // The playback steps run whatever Deserialize made of the rest, so they also meet nodes that a
    // cut-off pose updated only in part.
    for (auto& processor : pose.Processors) {
        processor.Synchronize();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    // A first byte of 6 gives 2 and picks the developer message. An input of one byte still runs
    // its choice, on an empty span.
    switch (data[0] % 4) {
    case 0:
        Pose(bytes);
        break;
    case 1:
        Decode<LogMessage>(bytes);
        break;
    case 2:
        Decode<DeveloperMessage>(bytes);
        break;
    default:
        Decode<TelemtryMessage>(bytes);
        break;
    }
    return 0;
}
