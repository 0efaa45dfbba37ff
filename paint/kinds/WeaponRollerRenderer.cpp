/*
 * Turns two roller visuals from positions read each frame. WeaponRollerRenderer aims its transform
 * at the point between the render hands, while RollerWheelRotateUsingVelocity compares its
 * position with the one stored a frame earlier and turns the movement into spin. The two share no
 * state.
 */
#include "paint/kinds/WeaponRollerRenderer.h"

#include "engine/math/Mathf.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "netcode/NetworkServer.h"
#include "paint/weapons/Weapon.h"

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponRollerRenderer::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("lookAtHandsEuler", &WeaponRollerRenderer::lookAtHandsEuler);
    return table;
}

void WeaponRollerRenderer::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Destroy();
        return;
    }
    trans = transform();
    // Converted once, so a later change of lookAtHandsEuler does not alter the turn.
    lookAtHandsRotation = Engine::Quaternion::Euler(lookAtHandsEuler);
}

void WeaponRollerRenderer::OnUpdate() {
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    const auto bones = hero != nullptr ? Character::HeroRenderBones::Of(*hero) : std::nullopt;
    if (!bones || trans == nullptr) {
        return;
    }
    const Engine::Transform* left = (*bones)[Character::HeroRenderBones::LeftHand];
    const Engine::Transform* right = (*bones)[Character::HeroRenderBones::RightHand];
    if (left == nullptr || right == nullptr) {
        return;
    }
    const Vector3 hands = (left->position() + right->position()) * 0.5f;
    // The fixed turn stands on the right, so it is taken about the axes of the look rotation, not
    // the world's.
    trans->SetRotation(Engine::Quaternion::LookRotation(hands - trans->position()) * lookAtHandsRotation);
}

const Engine::FieldTable& RollerWheelRotateUsingVelocity::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("wheelRadius", &RollerWheelRotateUsingVelocity::wheelRadius)
                                  .Field("rotateAxis", &RollerWheelRotateUsingVelocity::rotateAxis);
    return table;
}

void RollerWheelRotateUsingVelocity::Awake() {
    trans = transform();
    parentTrans = transform()->parent();
    prevPosition = transform()->position();
}

void RollerWheelRotateUsingVelocity::Update() {
    Engine::Transform* wheel = trans.Get();
    if (wheel == nullptr) {
        return;
    }
    const Vector3 position = wheel->position();
    const Vector3 moved = position - prevPosition;
    if (moved.SqrMagnitude() >= 1e-5f) {
        // Measured in the parent's axes, because the wheel's own axes turn as it spins.
        const Vector3 local = parentTrans != nullptr ? parentTrans->InverseTransformDirection(moved) : moved;
        // Distance over circumference gives turns: with a radius of 0.5, moving 1.57 along z is
        // half a turn, 180 degrees. Movement along x adds nothing, and a negative sum spins the
        // other way. wheelRadius must not be zero.
        const float degrees = (local.y + local.z) / (2.0f * Engine::Mathf::PI * wheelRadius) * 360.0f;
        wheel->SetLocalRotation(wheel->localRotation() * Engine::Quaternion::AngleAxis(degrees, rotateAxis));
    }
    prevPosition = position;
}

} // namespace Vorn::Gameplay::Weapons
