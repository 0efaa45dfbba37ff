#pragma once
// The ball's client effects: collision sounds spaced in time, the crossbar's shake, the kick trail and
// its ground shadow. On clients of a football match only the effect's own trigger stays on, as the ball
// follows its synchronised pose there. A headless server has no use for it and removes it.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "match/modes/football/FootballEventType.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>

namespace Engine {
class Collider;
class TrailRenderer;
class Transform;
} // namespace Engine

class DynamicSpriteShadowProjector;

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class DribblingBall;
class PlayerData;

class BallFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.BallFX")
public:
    /// Below this squared displacement per frame a contact makes no sound.
    static constexpr float MinSoundMotionSqr = 0.0025f;
    /// Above this squared displacement per frame a crossbar hit shakes it.
    static constexpr float CrossbarShakeMotionSqr = 0.04f;
    static constexpr float SoundSpacing = 0.05f;

    BallFX() = default;
    BallFX& operator=(const BallFX& other);

    virtual std::uint8_t BallOwnerControllerId() const;
    virtual bool ShouldDestroy() const;
    virtual bool ShouldDisableColliders() const;

    Engine::Ref<::DynamicSpriteShadowProjector> projector;
    Engine::LayerMask collisionSFXMask;
    UI::SoundIdentityReferenceArray dynamicCollisionSFX;
    UI::SoundIdentityReferenceArray envirCollisionSFX;
    UI::SoundIdentityReferenceArray crossbarCollisionSFX;
    Engine::Vector3 prevPosition;
    Engine::Vector3 velocity;
    Engine::Transform* trans = nullptr;
    float nextCollisionPlayTime = 0.0f;
    Engine::Ref<Engine::TrailRenderer> trail;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    virtual void OnCreated();
    virtual void OnDestroyed();

private:
    void HandleFootballEvent(FootballEventType type, PlayerData* player);
    void ShowTrail(bool shown);

    bool listening_ = false;
};

/// The practice room's ball: no football match runs there, so it keeps its own owner and every collider.
class BallFXPracticeMode : public BallFX {
    ENGINE_TYPE("Vorn.Gameplay.BallFXPracticeMode")
public:
    std::uint8_t BallOwnerControllerId() const override { return m_ballOwnerControllerId; }
    bool ShouldDestroy() const override { return false; }
    bool ShouldDisableColliders() const override { return false; }

    std::uint8_t m_ballOwnerControllerId = 0;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void HandleDribblerChanged(DribblingBall* state, Character::Hero* hero);

    bool dribblerListening_ = false;
};

} // namespace Vorn::Gameplay
