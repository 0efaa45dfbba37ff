#pragma once
// A swimming hero as clients see it: while its weapon is in the state Swim the normal body, its shadow,
// footstep particles, status canvas, sounds and direction marker go and an animated creature in the team's
// paint colour follows the render pelvis, playing idle, swim, jump or fall by its speed and height; when the
// swim ends the body flashes in the paint colour and fades back. Lives on the hero's object and joins its
// weapon when created; a machine without a client removes it. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/ExponentialMovingVelocity.h"
#include "foundation/gameplay/RendererPropertyReferences.h"
#include "models/MinMaxFloat.h"
#include "paint/weapons/WeaponController.h"

#include <cstdint>

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

class DynamicSpriteShadowProjector;

namespace Vorn::Components {
class LookAtTarget;
}

namespace Vorn::Character {
class Hero;
class HeroSkinTarget;
class HeroSnapshotPlayer;
class LocalPlayerDirectionIndicator;
class PlayerSFX;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Painting {
class PaintGrid;
}

namespace Vorn::Gameplay::Weapons {

class PaintSwimSettingsProvider;

class PaintSwimFX : public WeaponController {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintSwimFX")
public:
    static constexpr std::int32_t StateIdle = 0;
    static constexpr std::int32_t StateSwim = 1;
    static constexpr std::int32_t StateJumpUp = 2;
    static constexpr std::int32_t StateFallDown = 3;
    /// The skin target's hide reason while swimming.
    static constexpr int SwimHideReason = 2;
    /// The end flash: held, then faded back over the timeline.
    static constexpr float FlashHold = 0.25f;
    static constexpr float FlashFade = 0.2f;
    /// Swimming, not idling, above this share of the unpainted speed.
    static constexpr float SwimSpeedShare = 1.15f;

    static std::int32_t IdleHashId();
    static std::int32_t StateHashId();
    static std::int32_t SpeedHashId();

    PaintSwimFX();
    PaintSwimFX& operator=(const PaintSwimFX& other);
    static const Engine::FieldTable& DesignerFields();

    void OnReady() override;
    void OnUpdate() override;
    void OnWeaponStateChange(std::uint16_t newState) override;

    /// No grid point at all, or the nearest of every grid is farther than the collision radius from `p`.
    bool IsAirborne(const Engine::Vector3& p) const;
    /// As IsAirborne, giving the nearest point found (grid null when none).
    bool IsAirborne(const Engine::Vector3& p, Painting::PaintGrid*& grid, std::int32_t& index) const;
    /// The swimming creature copies the hero's mesh and takes the team's paint colour (once per mesh).
    void UpdateMeshSetUp();
    /// The hero's render pelvis; null without render bones.
    virtual Engine::Transform* RenderPelvis() const;
    bool IsFlashing() const { return flash_.IsRunning(); }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Components::LookAtTarget> inkTankParent;
    Engine::Ref<Engine::SkinnedMeshRenderer> meshRenderer;
    RendererPropertyColorReference teamColorReference;
    Lumio::Shared::Models::MinMaxFloat animatorSpeedMultiplier{0.5f, 1.5f};
    Engine::Ref<PaintSwimSettingsProvider> settings;
    Engine::Ref<Character::HeroSnapshotPlayer> snapshotPlayer;
    Engine::Ref<::DynamicSpriteShadowProjector> shadowProjector;
    Engine::Ref<Character::LocalPlayerDirectionIndicator> localPlayerIndicator;
    Engine::Ref<Character::PlayerSFX> playerSfx;
    Engine::Ref<Character::HeroSkinTarget> skinTarget;
    Engine::Color teamColor{1.0f, 1.0f, 1.0f, 1.0f};
    PhysicsUtility::ExponentialMovingVelocity VelocityAverage10{10};
    Engine::Vector3 prevPosition;
    float collisionRadiusSqr = 0.18000002f;

protected:
    void Awake() override;

private:
    Character::Hero* SwimmingHero() const;
    void OnSwimmingChanged(bool swimming);
    Engine::Routine EndOfSwim();

    Engine::Coroutine flash_;
};

} // namespace Vorn::Gameplay::Weapons
