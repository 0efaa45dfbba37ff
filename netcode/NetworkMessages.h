#pragma once
// The library's own messages. Ids follow the rule of every message (low 16 bits of the stable hash of
// the full type name); a test checks that they do not collide.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "netcode/NetworkMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Netcode {

/// Server to client: load this scene, then report ready. `sceneChange` counts the server's scene changes;
/// the ready that answers this message carries it back.
struct SceneMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.SceneMessage")
public:
    std::string sceneName;
    std::uint32_t sceneChange = 0;
    void Serialize(NetworkWriter& w) const override {
        w.WriteString(sceneName);
        w.WritePackedUInt32(sceneChange);
    }
    void Deserialize(NetworkReader& r) override {
        sceneName = r.ReadStringOrEmpty();
        sceneChange = r.ReadPackedUInt32();
    }
    void Reset() override {
        sceneName.clear();
        sceneChange = 0;
    }
};

/// Client to server: the scene of scene change `sceneChange` is loaded, send me the objects. A ready for
/// an earlier change (still on its way when the server moved on) is ignored.
struct ReadyMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.ReadyMessage")
public:
    std::uint32_t sceneChange = 0;
    void Serialize(NetworkWriter& w) const override { w.WritePackedUInt32(sceneChange); }
    void Deserialize(NetworkReader& r) override { sceneChange = r.ReadPackedUInt32(); }
    void Reset() override { sceneChange = 0; }
};

/// Client to server: create my player object.
struct AddPlayerMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.AddPlayerMessage")
};

/// Server to client: an object enters the client's view. `payload` is the full state of its behaviours.
struct SpawnMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.SpawnMessage")
public:
    std::uint32_t netId = 0;
    bool isOwner = false;
    bool isLocalPlayer = false;
    std::uint64_t sceneId = 0;
    std::string assetId;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    std::vector<std::uint8_t> payload;

    void Serialize(NetworkWriter& w) const override {
        w.WritePackedUInt32(netId);
        w.WriteByte(static_cast<std::uint8_t>((isOwner ? 1 : 0) | (isLocalPlayer ? 2 : 0)));
        w.WritePackedUInt64(sceneId);
        w.WriteString(assetId);
        w.WriteVector3(position);
        w.WriteQuaternion(rotation);
        w.WriteVector3(scale);
        w.WriteBytesAndSize(payload);
    }
    void Deserialize(NetworkReader& r) override {
        netId = r.ReadPackedUInt32();
        const std::uint8_t flags = r.ReadByte();
        isOwner = (flags & 1) != 0;
        isLocalPlayer = (flags & 2) != 0;
        sceneId = r.ReadPackedUInt64();
        assetId = r.ReadStringOrEmpty();
        position = r.ReadVector3();
        rotation = r.ReadQuaternion();
        scale = r.ReadVector3();
        r.ReadBytesAndSize(payload);
    }
    void Reset() override { *this = SpawnMessage{}; }
};

/// Server to client: the object is gone.
struct ObjectDestroyMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.ObjectDestroyMessage")
public:
    std::uint32_t netId = 0;
    void Serialize(NetworkWriter& w) const override { w.WritePackedUInt32(netId); }
    void Deserialize(NetworkReader& r) override { netId = r.ReadPackedUInt32(); }
    void Reset() override { netId = 0; }
};

/// Server to client: changed state of an object's behaviours.
struct EntityStateMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.EntityStateMessage")
public:
    std::uint32_t netId = 0;
    std::vector<std::uint8_t> payload;
    void Serialize(NetworkWriter& w) const override {
        w.WritePackedUInt32(netId);
        w.WriteBytesAndSize(payload);
    }
    void Deserialize(NetworkReader& r) override {
        netId = r.ReadPackedUInt32();
        r.ReadBytesAndSize(payload);
    }
    void Reset() override {
        netId = 0;
        payload.clear();
    }
};

/// A remote call: commands (client to server), client calls and target calls (server to client).
struct RemoteCallMessage : NetworkMessage {
    std::uint32_t netId = 0;
    std::uint8_t componentIndex = 0;
    std::int32_t functionHash = 0;
    std::vector<std::uint8_t> payload;
    void Serialize(NetworkWriter& w) const override {
        w.WritePackedUInt32(netId);
        w.WriteByte(componentIndex);
        w.WriteInt32(functionHash);
        w.WriteBytesAndSize(payload);
    }
    void Deserialize(NetworkReader& r) override {
        netId = r.ReadPackedUInt32();
        componentIndex = r.ReadByte();
        functionHash = r.ReadInt32();
        r.ReadBytesAndSize(payload);
    }
    void Reset() override {
        netId = 0;
        componentIndex = 0;
        functionHash = 0;
        payload.clear();
    }
};

struct CommandMessage final : RemoteCallMessage {
    ENGINE_TYPE("Netcode.CommandMessage")
};

struct RpcMessage final : RemoteCallMessage {
    ENGINE_TYPE("Netcode.RpcMessage")
};

/// Client to server: a time probe.
struct NetworkPingMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.NetworkPingMessage")
public:
    double clientTime = 0.0;
    void Serialize(NetworkWriter& w) const override { w.WriteDouble(clientTime); }
    void Deserialize(NetworkReader& r) override { clientTime = r.ReadDouble(); }
    void Reset() override { clientTime = 0.0; }
};

/// Server to client: the probe's answer with the server's time.
struct NetworkPongMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.NetworkPongMessage")
public:
    double clientTime = 0.0;
    double serverTime = 0.0;
    void Serialize(NetworkWriter& w) const override {
        w.WriteDouble(clientTime);
        w.WriteDouble(serverTime);
    }
    void Deserialize(NetworkReader& r) override {
        clientTime = r.ReadDouble();
        serverTime = r.ReadDouble();
    }
    void Reset() override { clientTime = serverTime = 0.0; }
};

/// Server to client, before it closes the link: why.
struct DisconnectMessage final : NetworkMessage {
    ENGINE_TYPE("Netcode.DisconnectMessage")
public:
    std::string reason;
    void Serialize(NetworkWriter& w) const override { w.WriteString(reason); }
    void Deserialize(NetworkReader& r) override { reason = r.ReadStringOrEmpty(); }
    void Reset() override { reason.clear(); }
};

} // namespace Netcode
