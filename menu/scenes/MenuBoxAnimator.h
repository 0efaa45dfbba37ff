#pragma once
// The box of the menu box scene: it drops into the studio, wobbles like jelly, waits for the player's
// tap, squashes, springs up with the studio brightening and vanishes, then finishes its scene.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"
#include "ui/sound/SoundGroupReference.h"

#include <vector>

namespace Engine {
class SkinnedMeshRenderer;
class TweenAnimation;
} // namespace Engine

namespace Vorn::Game::Menu {

class MenuBoxScene;

class MenuBoxAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.MenuBoxAnimator")
public:
    /// Blend shape 0 stretches, 1 squashes.
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> renderers;
    /// Optional lid or door: rewound at the drop, restarted when the box opens.
    Engine::Ref<Engine::TweenAnimation> doorAnimation;
    float tension = 0.1f;
    float dampening = 0.15f;
    float movementInertiaEffect = 30.0f;
    float dropDuration = 0.3f;
    UI::SoundIdentityReference dropSwishSFX;
    UI::SoundIdentityReference dropBounceSFX;
    UI::SoundIdentityReference unlockSfx;
    Engine::Color backgroundColor;
    Lumio::Shared::Models::MinMaxFloat dropHeight{0.0f, 6.0f};
    /// Game time until which the wobble integration is frozen.
    float delayJellinessUntil = 0.0f;
    float targetHeight = 0.0f;
    float speed = 0.0f;

    /// The owning scene; set by the scene when it makes the box.
    Engine::Ref<MenuBoxScene> Scene;

    void Init(MenuBoxScene* scene);
    /// Activates the box and starts the drop.
    void Animate();
    /// Stops the running sequence and starts `routine` (an empty routine only stops).
    void Begin(Engine::Routine routine);

    float SquashStretch() const { return squashStretch; }
    /// Clamped to [-1, 1]; a change of 0.001 or less touches nothing. Negative squashes (blend shape 1),
    /// positive stretches (blend shape 0).
    void SetSquashStretch(float value);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;

private:
    Engine::Routine DropSequence();
    Engine::Routine ReleaseSequence();
    void UpdateSquashSound();
    void SetRenderersEnabled(bool enabled);
    void SetShadowEnabled(bool enabled);

    float squashStretch = 0.0f;
    Engine::Vector3 prevPosition;
    Engine::Coroutine running;
};

} // namespace Vorn::Game::Menu
