/*
 * Start sets the dust system playing with its emission off, and from then on Update just switches
 * the emission and moves the system to where the ray hits. The setUp_ flag links the two: it stays
 * false on a headless server, which keeps Update idle there.
 */
#include "presentation/effects/RooftopHelicopterFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Constants.h"
#include "match/RangeFields.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& RooftopHelicopterFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("helicopter", &RooftopHelicopterFX::helicopter)
                                  .Field("groundDustFX", &RooftopHelicopterFX::groundDustFX)
                                  .Field("sfxPitch", &RooftopHelicopterFX::sfxPitch);
    return table;
}

void RooftopHelicopterFX::Start() {
    // A headless server shows nothing, so it casts no ray either.
    if (Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    // The dust waits for this: a headless server never plays it.
    if (Engine::ParticleSystem* dust = groundDustFX.Get()) {
        // Switched off before Play, so that no dust appears at the system's initial place before a
        // ray has found ground.
        dust->emission().enabled = false;
        if (!dust->isPlaying()) {
            dust->Play();
        }
    }
    setUp_ = true;
}

void RooftopHelicopterFX::Update() {
    // On the frames between checks the dust keeps its last place and emission state.
    if (!setUp_ || Engine::Time::frameCount() % CheckEveryFrames != 0) {
        return;
    }
    const Netcode::NetworkIdentity* source = helicopter.Get();
    Engine::ParticleSystem* dust = groundDustFX.Get();
    if (source == nullptr || dust == nullptr) {
        return;
    }
    Engine::RaycastHit hit;
    const bool grounded = Engine::Physics::Raycast(
        source->transform()->position(), Engine::Vector3::down, hit, GroundReach,
        Character::Constants::Layers::WalkableShifted(), Engine::QueryTriggerInteraction::Ignore);
    // Without a hit the emission stops but the system is neither moved nor cleared.
    dust->emission().enabled = grounded;
    if (grounded) {
        // The lift is along world up, not along the normal: a hit at height 12 puts the dust at
        // 12.3 on a slope too.
        dust->transform()->SetPositionAndRotation(hit.point + Engine::Vector3(0.0f, DustLift, 0.0f),
                                                  Engine::Quaternion::LookRotation(hit.normal));
    }
}

} // namespace Vorn::Gameplay
