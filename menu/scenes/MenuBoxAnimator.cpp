/*
 * Plays a box from its drop to its opening: it falls, waits for a tap, squashes, stretches, then
 * hides and tells its scene to finish. Animate starts DropSequence, which ends by awaiting
 * ReleaseSequence, while Update runs the wobble spring beside them. Routine and spring share
 * squashStretch and speed, and delayJellinessUntil holds the spring's forces back while the
 * routine shapes the box.
 */
#include "menu/scenes/MenuBoxAnimator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "foundation/storage/Haptics.h"
#include "foundation/tools/Easing.h"
#include "match/RangeFields.h"
#include "menu/scenes/BoxSceneMotion.h"
#include "menu/scenes/MenuBoxScene.h"
#include "menu/scenes/MenuSceneCover.h"
#include "menu/scenes/PresentBoxLight.h"
#include "ui/UIVibration.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {
constexpr float kBoxSquashDuration = 0.18f;
constexpr float kBoxStretchDuration = 0.25f;
constexpr float kBoxFrozenAfterBurst = 5.0f;
} // namespace

const Engine::FieldTable& MenuBoxAnimator::DesignerFields() {
    using C = MenuBoxAnimator;
    static const auto table = Engine::FieldTable()
                                  .Field("renderers", &C::renderers)
                                  .Field("doorAnimation", &C::doorAnimation)
                                  .Field("tension", &C::tension)
                                  .Field("dampening", &C::dampening)
                                  .Field("movementInertiaEffect", &C::movementInertiaEffect)
                                  .Field("dropDuration", &C::dropDuration)
                                  .Field("dropSwishSFX", &C::dropSwishSFX)
                                  .Field("dropBounceSFX", &C::dropBounceSFX)
                                  .Field("unlockSfx", &C::unlockSfx)
                                  .Field("backgroundColor", &C::backgroundColor)
                                  .Field("dropHeight", &C::dropHeight);
    return table;
}

void MenuBoxAnimator::Init(MenuBoxScene* scene) {
    Scene = scene;
}

void MenuBoxAnimator::Animate() {
    gameObject()->SetActive(true);
    Begin(DropSequence());
}

// Stops the routine in progress first, so two sequences do not move the box at once. An empty
// routine only stops the current one.
void MenuBoxAnimator::Begin(Engine::Routine routine) {
    if (running) {
        StopCoroutine(running);
        running = {};
    }
    if (routine) {
        running = StartCoroutine(std::move(routine));
    }
}

void MenuBoxAnimator::SetSquashStretch(float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    // The stored value changes only together with the renderers. At 0.5, a request for 0.5005 is
    // dropped and 0.5 stays, so tiny wobble steps do not add up and the box comes to rest.
    if (!BoxSceneMotion::ChangesDeformation(squashStretch, v)) {
        return;
    }
    squashStretch = v;
    for (const auto& renderer : renderers) {
        BoxSceneMotion::ApplyDeformation(renderer.Get(), v);
    }
}

void MenuBoxAnimator::Update() {
    const Engine::Vector3 p = transform()->position();
    // The delay keeps speed from changing but does not clear it: the speed left over is still
    // added below.
    if (Engine::Time::time() > delayJellinessUntil) {
        speed = BoxSceneMotion::WobbleSpeed(speed, targetHeight, squashStretch, tension, dampening,
                                            movementInertiaEffect, p.y - prevPosition.y,
                                            Engine::Time::deltaTime());
    }
    if (MenuBoxScene* scene = Scene.Get(); scene != nullptr) {
        BoxSceneMotion::SetShadowAlpha(scene->shadow.Get(), dropHeight, transform()->localPosition().y);
    }
    SetSquashStretch(squashStretch + speed);
    // Recorded during the delay too, so the first spring step afterwards sees one frame of
    // movement and not the whole distance covered meanwhile.
    prevPosition = p;
}

Engine::Routine MenuBoxAnimator::DropSequence() {
    const Engine::Vector3 start(0.0f, dropHeight.max, 0.0f);
    const Engine::Vector3 end(0.0f, dropHeight.min, 0.0f);
    transform()->SetLocalPosition(start);
    // Taken after the move to the top, otherwise the spring would read that jump as movement and
    // deform the box.
    prevPosition = transform()->position();
    speed = 0.0f;
    SetSquashStretch(0.0f);
    // Lifts the freeze that an earlier opening may have left, so the box wobbles during this drop.
    delayJellinessUntil = 0.0f;
    SetShadowEnabled(true);
    if (doorAnimation != nullptr) {
        doorAnimation->DORewind();
    }
    SetRenderersEnabled(true);
    if (MenuBoxScene* scene = Scene.Get(); scene != nullptr && scene->Light() != nullptr) {
        scene->Light()->SetStudioColor(backgroundColor);
    }
    co_await Engine::WaitForFrames{5};

    // The timeline begins after the five frames of waiting, so they do not use up part of the
    // fall.
    const BoxSceneMotion::Timeline drop = BoxSceneMotion::Timeline::From(Engine::Time::time(), dropDuration);
    dropSwishSFX.Play();
    while (Engine::Time::time() < drop.end) {
        transform()->SetLocalPosition(start + (end - start) * drop.Fraction(Engine::Time::time()));
        co_await Engine::NextFrame{};
    }
    dropBounceSFX.Play();
    speed = 0.0f;
    // The loop ends once the time is up, usually without a frame at fraction 1, so the landing
    // position is set exactly here.
    transform()->SetLocalPosition(end);
    co_await ReleaseSequence();
}

Engine::Routine MenuBoxAnimator::ReleaseSequence() {
    // A press before this point is not remembered: the test looks at this frame only.
    while (!IsSceneTap()) {
        co_await Engine::NextFrame{};
    }
    const BoxSceneMotion::Timeline squash =
        BoxSceneMotion::Timeline::From(Engine::Time::time(), kBoxSquashDuration);
    delayJellinessUntil = squash.end;
    while (Engine::Time::time() < squash.end) {
        // The ease starts slowly and ends fast: halfway through the 0.18 s it gives about 0.13, so
        // the box is only slightly squashed until near the end.
        const float a = SharedUtility::EasingFunctions::Circular::In(squash.Fraction(Engine::Time::time()));
        SetSquashStretch(a < 0.0f ? 0.0f : -std::min(a, 1.0f));
        UpdateSquashSound();
        co_await Engine::NextFrame{};
    }
    co_await Engine::NextFrame{};
    UI::UIVibration::Vibrate(Game::HapticPattern::Success);
    const BoxSceneMotion::Timeline stretch =
        BoxSceneMotion::Timeline::From(Engine::Time::time(), kBoxStretchDuration);
    delayJellinessUntil = stretch.end;
    if (doorAnimation != nullptr) {
        doorAnimation->DORestart();
    }
    while (Engine::Time::time() < stretch.end) {
        const float a = SharedUtility::EasingFunctions::Circular::In(stretch.Fraction(Engine::Time::time()));
        // Maps 0..1 onto -1..1, so the stretch starts from the full squash. The eased value
        // reaches 0.5, an undeformed box, only at about 87% of the time.
        SetSquashStretch(a < 0.0f ? -1.0f : 2.0f * std::min(a, 1.0f) - 1.0f);
        if (MenuBoxScene* scene = Scene.Get(); scene != nullptr && scene->Light() != nullptr) {
            scene->Light()->SetLightValue(a);
        }
        UpdateSquashSound();
        co_await Engine::NextFrame{};
    }
    if (MenuBoxScene* scene = Scene.Get(); scene != nullptr && scene->squashSfx != nullptr) {
        // UpdateSquashSound is not called after the loop, so without this the sound would keep its
        // last volume.
        scene->squashSfx->SetVolume(0.0f);
        scene->squashSfx->Stop();
    }
    unlockSfx.Play();
    co_await Engine::NextFrame{};

    // Update adds speed even during the delay, so the freeze below holds the shape only because
    // speed is zero.
    speed = 0.0f;
    delayJellinessUntil = Engine::Time::time() + kBoxFrozenAfterBurst;
    SetShadowEnabled(false);
    SetRenderersEnabled(false);
    if (MenuBoxScene* scene = Scene.Get(); scene != nullptr) {
        // Called last, when box and shadow are already hidden. DropSequence shows both again for
        // the next box.
        scene->Finish();
    }
}

void MenuBoxAnimator::UpdateSquashSound() {
    if (MenuBoxScene* scene = Scene.Get(); scene != nullptr) {
        BoxSceneMotion::UpdateSquashSound(scene->squashSfx.Get(), squashStretch);
    }
}

void MenuBoxAnimator::SetRenderersEnabled(bool enabled) {
    for (const auto& renderer : renderers) {
        if (renderer != nullptr) {
            renderer->SetEnabled(enabled);
        }
    }
}

void MenuBoxAnimator::SetShadowEnabled(bool enabled) {
    if (MenuBoxScene* scene = Scene.Get(); scene != nullptr && scene->shadow != nullptr) {
        scene->shadow->SetEnabled(enabled);
    }
}

} // namespace Vorn::Game::Menu
