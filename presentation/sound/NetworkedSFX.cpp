/*
 * Carries a sound from the authority to the clients and plays it through their own sound manager.
 * Play checks its input, writes the arguments to a pooled writer and sends a call by name; Awake
 * registers the receiving methods under the same names, and these end in PlayHere. While served,
 * the component also stands behind the play hook of Character::NetworkedSFX, which is cleared on
 * stop or destruction.
 */
#include "presentation/sound/NetworkedSFX.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "hero/NetworkedSFX.h"
#include "match/AuthorityGuard.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "ui/sound/SoundManager.h"

#include <cmath>
#include <optional>

namespace Vorn::Gameplay::Sound {
namespace {

bool IsFinite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Without a sound manager the call is dropped silently.
void PlayHere(std::int32_t identityId, std::optional<Engine::Vector3> position) {
    if (UI::SoundManager* manager = UI::SoundManager::Inst()) {
        manager->Play(identityId, position);
    }
}

} // namespace

// installed_ keeps the target's own value, so assignment never hands over ownership of the hook.
NetworkedSFX& NetworkedSFX::operator=(const NetworkedSFX& other) {
    NetworkBehaviour::operator=(other);
    worldBoundsMin = other.worldBoundsMin;
    worldBoundsMax = other.worldBoundsMax;
    return *this;
}

NetworkedSFX* NetworkedSFX::Inst() {
    if (!m_Instance) {
        m_Instance = Engine::FindObjectOfType<NetworkedSFX>();
    }
    return m_Instance.Get();
}

void NetworkedSFX::Play(std::int32_t identityId) {
    if (!AuthorityOnly(*this, "Vorn.Gameplay.Sound.NetworkedSFX::Play(System.Int32)")) {
        return;
    }
    if (identityId == 0) {
        Engine::Debug::LogError("Sound identityId is null");
        return;
    }
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, identityId);
    SendRpc("RpcPlay", *writer, Channel);
}

void NetworkedSFX::Play(std::int32_t identityId, const Engine::Vector3& position) {
    if (!AuthorityOnly(*this, "Vorn.Gameplay.Sound.NetworkedSFX::Play(System.Int32,UnityEngine.Vector3)")) {
        return;
    }
    if (identityId == 0) {
        Engine::Debug::LogError("Sound identityId is null");
        return;
    }
    // A position past what a float can hold has no byte; sending one would play at a made-up place.
    if (!IsFinite(position)) {
        Engine::Debug::LogError("Sound position is not finite");
        return;
    }
    // With the default bounds x = 0 gives 350 / 700 * 255 = 127.5, rounded to 128, which unpacks
    // to about 1.37. One step is about 2.75 on x and z.
    const std::array<std::uint8_t, 3> packed = Pack(position);
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, identityId, packed[0], packed[1], packed[2]);
    SendRpc("RpcPlayAtPosition", *writer, Channel);
}

std::uint8_t NetworkedSFX::PackAxis(float value, float lo, float hi) {
    const float t = (value - lo) / (hi - lo) * 255.0f;
    // Reduced as a float: casting a far-off value to an integer first is undefined.
    float wrapped = std::fmod(std::nearbyint(t), 256.0f);
    // fmod keeps the sign of its input, so negatives are lifted into 0..255. With bounds -350 to
    // 350, x = -353 gives -1 after rounding, then 255, and is heard at 350, the opposite edge.
    if (wrapped < 0.0f) {
        wrapped += 256.0f;
    }
    return static_cast<std::uint8_t>(wrapped);
}

float NetworkedSFX::UnpackAxis(std::uint8_t packed, float lo, float hi) {
    return static_cast<float>(packed) / 255.0f * (hi - lo) + lo;
}

std::array<std::uint8_t, 3> NetworkedSFX::Pack(const Engine::Vector3& position) const {
    return {PackAxis(position.x, worldBoundsMin.x, worldBoundsMax.x),
            PackAxis(position.y, worldBoundsMin.y, worldBoundsMax.y),
            PackAxis(position.z, worldBoundsMin.z, worldBoundsMax.z)};
}

Engine::Vector3 NetworkedSFX::Unpack(std::uint8_t x, std::uint8_t y, std::uint8_t z) const {
    return {UnpackAxis(x, worldBoundsMin.x, worldBoundsMax.x),
            UnpackAxis(y, worldBoundsMin.y, worldBoundsMax.y),
            UnpackAxis(z, worldBoundsMin.z, worldBoundsMax.z)};
}

void NetworkedSFX::RpcPlay(std::int32_t identityId) {
    PlayHere(identityId, std::nullopt);
}

// The bytes are scaled with the receiver's own bounds, so both sides must hold equal bounds for
// the place to match.
void NetworkedSFX::RpcPlayAtPosition(std::int32_t identityId, std::uint8_t posX, std::uint8_t posY,
                                     std::uint8_t posZ) {
    PlayHere(identityId, Unpack(posX, posY, posZ));
}

void NetworkedSFX::Awake() {
    // The names must equal the strings the Play overloads give to SendRpc.
    Netcode::RemoteCalls::RegisterRpc<NetworkedSFX>("RpcPlay", &NetworkedSFX::RpcPlay);
    Netcode::RemoteCalls::RegisterRpc<NetworkedSFX>("RpcPlayAtPosition", &NetworkedSFX::RpcPlayAtPosition);
    NetworkBehaviour::Awake();
}

void NetworkedSFX::OnStartServer() {
    // The hero code's hazards sound through the serving copy only; a test process also holds clients'.
    Engine::Ref<NetworkedSFX> self(this);
    // The hook holds a Ref, not a raw this, so a call after the component is gone does nothing.
    Character::NetworkedSFX::Inst().play = [self](std::int32_t identityId, const Engine::Vector3& position) {
        if (NetworkedSFX* live = self.Get()) {
            live->Play(identityId, position);
        }
    };
    installed_ = true;
}

void NetworkedSFX::OnStopServer() {
    Uninstall();
}

void NetworkedSFX::OnDestroy() {
    Uninstall();
    // Another copy may be the cached one, so the cache is cleared only by its own object.
    if (m_Instance.Get() == this) {
        m_Instance = {};
    }
    NetworkBehaviour::OnDestroy();
}

void NetworkedSFX::Uninstall() {
    // Only the copy that set the hook clears it, so destroying a client's copy leaves the server's
    // in place. The flag also makes a second call, from OnDestroy after OnStopServer, do nothing.
    if (installed_) {
        installed_ = false;
        Character::NetworkedSFX::Inst().play = nullptr;
    }
}

const Engine::FieldTable& NetworkedSFX::DesignerFields() {
    static const auto fields = Engine::FieldTable()
                                   .Field("worldBoundsMin", &NetworkedSFX::worldBoundsMin)
                                   .Field("worldBoundsMax", &NetworkedSFX::worldBoundsMax);
    return fields;
}

} // namespace Vorn::Gameplay::Sound
