#pragma once
// Dust kicked up under the rooftop helicopter: every 4th frame a ray finds the walkable ground within
// 10 m below it, and the dust plays there, facing along the ground's normal. Nothing on a headless server.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/MinMaxFloat.h"

namespace Engine {
class ParticleSystem;
}

namespace Netcode {
class NetworkIdentity;
}

namespace Vorn::Gameplay {

class RooftopHelicopterFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.RooftopHelicopterFX")
public:
    static constexpr int CheckEveryFrames = 4;
    static constexpr float GroundReach = 10.0f;
    static constexpr float DustLift = 0.3f;

    Engine::Ref<Netcode::NetworkIdentity> helicopter;
    Engine::Ref<Engine::ParticleSystem> groundDustFX;
    Lumio::Shared::Models::MinMaxFloat sfxPitch{0.9f, 1.1f};

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;

private:
    bool setUp_ = false;
};

} // namespace Vorn::Gameplay
