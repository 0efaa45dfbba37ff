#pragma once
// The gift box of the present box scene: it drops, wobbles like the menu box, builds up pressure from
// quick taps, throws its lid off (starting the hero reveal) and bursts into debris.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundGroupReference.h"

#include <vector>

namespace Engine {
class AudioSource;
class MeshRenderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Vorn::Game::Menu {

class PresentBoxScene;

class PresentBoxAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.PresentBoxAnimator")
public:
    /// How long the debris flies and stays visible.
    static constexpr float debriBreakDuration = 0.25f;
    /// Taps further apart than this let the pressure fall back to 0.
    static constexpr float TAP_INTERVAL = 0.35f;
    /// Build-up time without opening after which the tap hint shows.
    static constexpr float TAP_HINT_DELAY = 6.0f;

    Engine::Ref<Engine::SpriteRenderer> shadow;
    /// Blend shapes 0 stretch, 1 squash.
    Engine::Ref<Engine::SkinnedMeshRenderer> box;
    /// As the box, plus 2 and 3 for the bow swinging down and up.
    Engine::Ref<Engine::SkinnedMeshRenderer> boxCover;
    std::vector<Engine::Ref<Engine::MeshRenderer>> boxDebris;
    Engine::Ref<Engine::AudioSource> squashSfx;
    Engine::Vector3 coverSquashPos;
    Engine::Vector3 coverNormalPos;
    Engine::Vector3 coverStretchPos;
    float tension = 0.1f;
    float dampening = 0.15f;
    float movementInertiaEffect = 30.0f;
    float bowVelocityMultiplier = 0.2f;
    float dropDuration = 0.3f;
    float addTraumaPerTap = 0.2f;
    /// Multiplier of a tap's pressure, at the current pressure.
    Engine::AnimationCurve traumaMultiplierOverTesnion =
        Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    UI::SoundIdentityReference presentDropSwish;
    UI::SoundIdentityReference presentDropBounce;
    UI::SoundIdentityReference presentClick;
    UI::SoundIdentityReference presentCoverFlyOff;
    UI::SoundIdentityReference presentExplosion;
    Lumio::Shared::Models::MinMaxFloat dropHeight{0.0f, 6.0f};
    float delayJellinessUntil = 0.0f;
    /// Minus the pressure during the build-up: the wobble pulls the box down toward it.
    float targetHeight = 0.0f;
    float speed = 0.0f;

    /// Finds the scene among the parents and makes the debris tweens.
    void Init();
    /// Stops the running sequence and starts `routine` (an empty routine only stops).
    void Begin(Engine::Routine routine);
    void Animate() { Begin(DropSequence()); }
    Engine::Routine DropSequence();

    float SquashStretch() const { return squashStretch; }
    /// As the menu box, and the lid follows between its squashed, rest and stretched places.
    void SetSquashStretch(float value);
    float BoxCoverVelocity() const { return boxCoverVelocity; }
    /// Swings the bow: shape 3 for upward lid movement, 2 for downward.
    void SetBoxCoverVelocity(float value);
    /// The build-up's pressure (0 outside it).
    float Pressure() const { return pressure; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();
    Engine::Routine BuildUpSequence();
    Engine::Routine ReleaseSequence();
    void UpdateSquashSound();
    void SetTapHint(bool shown);

    float squashStretch = 0.0f;
    float boxCoverVelocity = 0.0f;
    float pressure = 0.0f;
    Engine::Vector3 prevPosition;
    Engine::Vector3 prevCoverPosition;
    Engine::Vector3 coverPosOffset;
    std::vector<Engine::Tween> debrisMove;
    std::vector<Engine::Tween> debrisRotate;
    Engine::Ref<PresentBoxScene> scene;
    Engine::Coroutine running;
};

} // namespace Vorn::Game::Menu
