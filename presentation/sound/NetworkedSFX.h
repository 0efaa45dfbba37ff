#pragma once
// The match scene's one networked sound player: the authority makes every client play a sound identity,
// without position or at a world position packed into one byte per axis within the scene's bounds. Both
// calls go on the unreliable channel: a lost call is a lost sound. The authority's copy installs the hero
// code's player while it serves. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "netcode/NetworkBehaviour.h"

#include <array>
#include <cstdint>

namespace Vorn::Gameplay::Sound {

class NetworkedSFX : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Vorn.Gameplay.Sound.NetworkedSFX")
public:
    static constexpr int Channel = 1;

    Engine::Vector3 worldBoundsMin{-350.0f, -50.0f, -350.0f};
    Engine::Vector3 worldBoundsMax{350.0f, 50.0f, 350.0f};

    NetworkedSFX() = default;
    NetworkedSFX& operator=(const NetworkedSFX& other);

    /// The cached scene instance; when unset (or gone) the first one of the scene; null without one.
    static NetworkedSFX* Inst();

    /// Authority only: every client plays the identity at its listener. Identity 0 is refused.
    void Play(std::int32_t identityId);
    /// Authority only: every client plays the identity at the packed position. Identity 0 and a position
    /// that is not finite are refused.
    void Play(std::int32_t identityId, const Engine::Vector3& position);

    /// One axis to its byte: the rounded (half to even) share of 255 within [lo, hi], modulo 256, so a
    /// value just past the bounds wraps. Finite values only.
    static std::uint8_t PackAxis(float value, float lo, float hi);
    static float UnpackAxis(std::uint8_t packed, float lo, float hi);
    std::array<std::uint8_t, 3> Pack(const Engine::Vector3& position) const;
    Engine::Vector3 Unpack(std::uint8_t x, std::uint8_t y, std::uint8_t z) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void OnDestroy() override;

private:
    void RpcPlay(std::int32_t identityId);
    void RpcPlayAtPosition(std::int32_t identityId, std::uint8_t posX, std::uint8_t posY, std::uint8_t posZ);
    void Uninstall();

    bool installed_ = false;
    static inline Engine::Ref<NetworkedSFX> m_Instance;
};

} // namespace Vorn::Gameplay::Sound
