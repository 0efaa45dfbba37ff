/*
 * Drives a present box through its life: it falls, takes taps that build pressure, stretches,
 * throws off its lid and bursts into debris. DropSequence runs these stages in order and awaits
 * BuildUpSequence and ReleaseSequence. Two writers share squashStretch: Update moves it each frame
 * like a spring toward targetHeight, and the release stage sets it directly while
 * delayJellinessUntil holds the spring's speed unchanged. SetSquashStretch turns the value into
 * blend shapes and the lid's place. Init has to run before the sequence, since it finds the scene
 * and prepares the debris tweens.
 */
#include "menu/scenes/PresentBoxAnimator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "foundation/storage/Haptics.h"
#include "foundation/tools/Easing.h"
#include "match/RangeFields.h"
#include "menu/scenes/BoxSceneMotion.h"
#include "menu/scenes/MenuSceneCover.h"
#include "menu/scenes/PresentBoxCamera.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxLight.h"
#include "menu/scenes/PresentBoxScene.h"
#include "ui/UIVibration.h"
#include "ui/sound/SoundTypes.h"

#include <algorithm>
#include <cstddef>

namespace Vorn::Game::Menu {

namespace {

constexpr int kBowDownShape = 2;
constexpr int kBowUpShape = 3;
constexpr float kPresentStretchDuration = 0.25f;
constexpr float kLidOffDuration = 0.25f;
constexpr float kLidRise = 15.0f;
constexpr float kPresentFrozenAfterBurst = 5.0f;
constexpr float kDebrisSpread = 8.0f;
constexpr float kDebrisHeight = 4.0f;
constexpr float kDebrisSpin = 2160.0f;
constexpr float kCoverVelocitySmoothing = 0.5f;
constexpr float kClickPitchGain = 0.4f;

Engine::Vector3 Lerp(const Engine::Vector3& from, const Engine::Vector3& to, float t) {
    return from + (to - from) * t;
}

} // namespace

const Engine::FieldTable& PresentBoxAnimator::DesignerFields() {
    using C = PresentBoxAnimator;
    static const auto table = Engine::FieldTable()
                                  .Field("shadow", &C::shadow)
                                  .Field("box", &C::box)
                                  .Field("boxCover", &C::boxCover)
                                  .Field("boxDebris", &C::boxDebris)
                                  .Field("squashSfx", &C::squashSfx)
                                  .Field("coverSquashPos", &C::coverSquashPos)
                                  .Field("coverNormalPos", &C::coverNormalPos)
                                  .Field("coverStretchPos", &C::coverStretchPos)
                                  .Field("tension", &C::tension)
                                  .Field("dampening", &C::dampening)
                                  .Field("movementInertiaEffect", &C::movementInertiaEffect)
                                  .Field("bowVelocityMultiplier", &C::bowVelocityMultiplier)
                                  .Field("dropDuration", &C::dropDuration)
                                  .Field("addTraumaPerTap", &C::addTraumaPerTap)
                                  .Field("traumaMultiplierOverTesnion", &C::traumaMultiplierOverTesnion)
                                  .Field("presentDropSwish", &C::presentDropSwish)
                                  .Field("presentDropBounce", &C::presentDropBounce)
                                  .Field("presentClick", &C::presentClick)
                                  .Field("presentCoverFlyOff", &C::presentCoverFlyOff)
                                  .Field("presentExplosion", &C::presentExplosion)
                                  .Field("dropHeight", &C::dropHeight);
    return table;
}

void PresentBoxAnimator::Init() {
    scene = gameObject()->GetComponentInParent<PresentBoxScene>(true);
    // Tweens from an earlier Init are killed before the lists are emptied; once the handles are
    // gone, nothing here could stop them.
    for (auto& tween : debrisMove) {
        tween.Kill();
    }
    for (auto& tween : debrisRotate) {
        tween.Kill();
    }
    debrisMove.clear();
    debrisRotate.clear();
    for (const auto& piece : boxDebris) {
        if (piece == nullptr) {
            continue;
        }
        Engine::Transform* t = piece->transform();
        const Engine::Vector3 p = t->localPosition();
        const Engine::Vector2 r = Engine::Random::InsideUnitCircle();
        // A piece flies outward in proportion to its resting place: one at x 0.5, z -0.25 heads
        // for (4, 4, -2), while one at the centre just moves to the common height.
        Engine::Tween move = Engine::Tweens::LocalMove(
            t, Engine::Vector3(kDebrisSpread * p.x, kDebrisHeight, kDebrisSpread * p.z), debriBreakDuration);
        Engine::Tween rotate =
            Engine::Tweens::LocalRotate(t, Engine::Vector3(kDebrisSpin * r.x, kDebrisSpin * r.y, 0.0f),
                                        debriBreakDuration, Engine::RotateMode::Fast);
        // Kept after they complete so that every burst replays them; idle until the first one.
        move.SetAutoKill(false);
        rotate.SetAutoKill(false);
        move.Pause();
        rotate.Pause();
        debrisMove.push_back(move);
        debrisRotate.push_back(rotate);
    }
}

// The tweens outlive a burst because auto-kill is off, so they have to be ended by hand with the
// component.
void PresentBoxAnimator::OnDestroy() {
    for (auto& tween : debrisMove) {
        tween.Kill();
    }
    for (auto& tween : debrisRotate) {
        tween.Kill();
    }
}

// The old sequence is stopped before a new one starts, since two would both write the position and
// the squash. The handle is cleared so that an empty routine leaves no stale one behind.
void PresentBoxAnimator::Begin(Engine::Routine routine) {
    if (running) {
        StopCoroutine(running);
        running = {};
    }
    if (routine) {
        running = StartCoroutine(std::move(routine));
    }
}

// Values outside -1 to 1 are clipped, and a change too small for ChangesDeformation returns before
// anything is written, the lid's offset included. Negative moves the lid toward coverSquashPos,
// positive toward coverStretchPos: -0.5 puts it halfway between normal and squashed.
void PresentBoxAnimator::SetSquashStretch(float value) {
    const float v = std::clamp(value, -1.0f, 1.0f);
    if (!BoxSceneMotion::ChangesDeformation(squashStretch, v)) {
        return;
    }
    squashStretch = v;
    BoxSceneMotion::ApplyDeformation(box.Get(), v);
    BoxSceneMotion::ApplyDeformation(boxCover.Get(), v);
    if (boxCover != nullptr) {
        const Engine::Vector3 place = v < 0.0f
                                          ? Lerp(coverNormalPos, coverSquashPos, std::min(-v, 1.0f))
                                          : Lerp(coverNormalPos, coverStretchPos, std::clamp(v, 0.0f, 1.0f));
        boxCover->transform()->SetLocalPosition(coverPosOffset + place);
    }
}

// Bends the bow through two opposing shapes, at least one of which is held at 0: a scaled value of
// -0.4 gives the down shape 40 and the up shape 0.
void PresentBoxAnimator::SetBoxCoverVelocity(float value) {
    if (!BoxSceneMotion::ChangesDeformation(boxCoverVelocity, value)) {
        return;
    }
    boxCoverVelocity = value;
    const float x = std::clamp(value * bowVelocityMultiplier, -1.0f, 1.0f);
    if (Engine::SkinnedMeshRenderer* cover = boxCover.Get(); cover != nullptr) {
        cover->SetBlendShapeWeight(kBowUpShape, x > 0.0f ? 100.0f * x : 0.0f);
        cover->SetBlendShapeWeight(kBowDownShape, x > 0.0f ? 0.0f : -100.0f * x);
    }
}

void PresentBoxAnimator::Update() {
    const Engine::Vector3 p = transform()->position();
    if (Engine::Time::time() > delayJellinessUntil) {
        // The box's own vertical movement since the last frame feeds the wobble, so prevPosition
        // is replaced after this call.
        speed = BoxSceneMotion::WobbleSpeed(speed, targetHeight, squashStretch, tension, dampening,
                                            movementInertiaEffect, p.y - prevPosition.y,
                                            Engine::Time::deltaTime());
    }
    BoxSceneMotion::SetShadowAlpha(shadow.Get(), dropHeight, transform()->localPosition().y);
    // While the wobble is frozen, speed keeps its last value and is still added here.
    SetSquashStretch(squashStretch + speed);
    prevPosition = p;
    if (boxCover != nullptr) {
        const Engine::Vector3 c = boxCover->transform()->position();
        const float v = boxCoverVelocity;
        // Half of the gap to the lid's newest per-frame movement is closed each time: from 0 with
        // a steady 0.2 it goes 0.1, 0.15, 0.175.
        SetBoxCoverVelocity(v + ((c.y - prevCoverPosition.y) - v) * kCoverVelocitySmoothing);
        prevCoverPosition = c;
    }
}

void PresentBoxAnimator::Reset() {
    transform()->SetLocalPosition(Engine::Vector3(0.0f, dropHeight.max, 0.0f));
    // Taken after the jump to the top, so that the jump doesn't count as movement and kick the
    // wobble.
    prevPosition = transform()->position();
    speed = 0.0f;
    SetSquashStretch(0.0f);
    delayJellinessUntil = 0.0f;
    coverPosOffset = Engine::Vector3();
    if (shadow != nullptr) {
        shadow->SetEnabled(true);
    }
    for (const auto& piece : boxDebris) {
        if (piece != nullptr) {
            piece->gameObject()->SetActive(false);
        }
    }
    if (box != nullptr) {
        box->SetEnabled(true);
    }
    if (boxCover != nullptr) {
        boxCover->SetEnabled(true);
    }
}

Engine::Routine PresentBoxAnimator::DropSequence() {
    Reset();
    co_await Engine::WaitForFrames{5};
    const Engine::Vector3 start(0.0f, dropHeight.max, 0.0f);
    const Engine::Vector3 end(0.0f, dropHeight.min, 0.0f);
    const BoxSceneMotion::Timeline drop = BoxSceneMotion::Timeline::From(Engine::Time::time(), dropDuration);
    presentDropSwish.Play();
    while (Engine::Time::time() < drop.end) {
        transform()->SetLocalPosition(Lerp(start, end, drop.Fraction(Engine::Time::time())));
        co_await Engine::NextFrame{};
    }
    presentDropBounce.Play();
    speed = 0.0f;
    // The loop's last step can fall short of the end, so the box is set on it exactly.
    transform()->SetLocalPosition(end);
    co_await BuildUpSequence();
    co_await ReleaseSequence();
}

// Makes one pass per frame until pressure exceeds 1. With a curve that returns 1 and
// addTraumaPerTap at 0.25, four quick taps reach exactly 1 and the loop keeps waiting; the fifth
// ends the stage.
Engine::Routine PresentBoxAnimator::BuildUpSequence() {
    float lastTapTime = 0.0f;
    const float startTime = Engine::Time::time();
    pressure = 0.0f;
    if (squashSfx != nullptr) {
        squashSfx->Play();
    }
    while (true) {
        const float now = Engine::Time::time();
        if (now - startTime > TAP_HINT_DELAY) {
            SetTapHint(true);
        }
        if (IsSceneTap()) {
            // The time is noted before the expiry test below, so a tap isn't wiped in its own
            // frame.
            lastTapTime = now;
            // The curve is read at the current pressure, which targetHeight holds negated.
            pressure += traumaMultiplierOverTesnion.Evaluate(-targetHeight) * addTraumaPerTap;
            if (PresentBoxScene* owner = scene.Get(); owner != nullptr && owner->Camera() != nullptr) {
                if (Engine::TweenAnimation* shake = owner->Camera()->CameraShake.Get(); shake != nullptr) {
                    shake->DORestart();
                }
            }
            UI::UIVibration::Vibrate(Game::HapticPattern::LightImpact);
            // The click rises with pressure: 0.5 plays at pitch 1.2, and from 1 upward it stays at
            // 1.4.
            presentClick.Play(UI::kOwnVolume,
                              pressure < 0.0f ? 1.0f : 1.0f + kClickPitchGain * std::min(pressure, 1.0f),
                              std::nullopt, std::nullopt);
        }
        if (now - lastTapTime > TAP_INTERVAL) {
            pressure = 0.0f;
        }
        UpdateSquashSound();
        if (pressure > 1.0f) {
            SetTapHint(false);
            // The target returns to rest so that the box isn't left pulled toward a squash after
            // the taps.
            targetHeight = 0.0f;
            co_return;
        }
        // Negative because a pressed box squashes: pressure 0.6 pulls squashStretch toward -0.6.
        targetHeight = -pressure;
        co_await Engine::NextFrame{};
    }
}

// The two timed moves mirror each other: the box goes from fully squashed to fully stretched, then
// back to fully squashed as the lid leaves.
Engine::Routine PresentBoxAnimator::ReleaseSequence() {
    presentCoverFlyOff.Play();
    const BoxSceneMotion::Timeline stretch =
        BoxSceneMotion::Timeline::From(Engine::Time::time(), kPresentStretchDuration);
    // The wobble's speed is held for the length of this move, so that the spring doesn't pull
    // against the values set below.
    delayJellinessUntil = stretch.end;
    while (Engine::Time::time() < stretch.end) {
        const float a = SharedUtility::EasingFunctions::Circular::In(stretch.Fraction(Engine::Time::time()));
        // Maps the eased 0 to 1 onto -1 to 1: 0.25 gives -0.5 and 0.5 gives 0.
        SetSquashStretch(a < 0.0f ? -1.0f : 2.0f * std::min(a, 1.0f) - 1.0f);
        UpdateSquashSound();
        co_await Engine::NextFrame{};
    }
    // The loop can end before the eased value reaches 1, so the full stretch is set by hand and
    // held for a frame.
    SetSquashStretch(1.0f);
    co_await Engine::NextFrame{};

    UI::UIVibration::Vibrate(Game::HapticPattern::Success);
    if (PresentBoxScene* owner = scene.Get(); owner != nullptr) {
        owner->OnBoxCoverOpened();
    }
    const BoxSceneMotion::Timeline lidOff =
        BoxSceneMotion::Timeline::From(Engine::Time::time(), kLidOffDuration);
    delayJellinessUntil = lidOff.end;
    while (Engine::Time::time() < lidOff.end) {
        const float t = lidOff.Fraction(Engine::Time::time());
        const float b = SharedUtility::EasingFunctions::Circular::In(t);
        // The offset is set before SetSquashStretch, which is where it reaches the lid. It grows
        // linearly, 7.5 at half time, while squash and light follow the eased b.
        coverPosOffset = Engine::Vector3(0.0f, kLidRise * t, 0.0f);
        SetSquashStretch(b < 0.0f ? 1.0f : 1.0f - 2.0f * std::min(b, 1.0f));
        if (PresentBoxScene* owner = scene.Get(); owner != nullptr && owner->Light() != nullptr) {
            owner->Light()->SetLightValue(b);
        }
        UpdateSquashSound();
        co_await Engine::NextFrame{};
    }
    SetSquashStretch(-1.0f);
    if (squashSfx != nullptr) {
        squashSfx->SetVolume(0.0f);
        squashSfx->Stop();
    }
    presentExplosion.Play();
    co_await Engine::NextFrame{};

    // With speed at 0, the freeze leaves the hidden box in its last shape instead of letting it
    // drift.
    speed = 0.0f;
    delayJellinessUntil = Engine::Time::time() + kPresentFrozenAfterBurst;
    if (shadow != nullptr) {
        shadow->SetEnabled(false);
    }
    if (box != nullptr) {
        box->SetEnabled(false);
    }
    if (boxCover != nullptr) {
        boxCover->SetEnabled(false);
    }
    for (std::size_t i = 0; i < boxDebris.size(); ++i) {
        if (boxDebris[i] == nullptr) {
            continue;
        }
        boxDebris[i]->gameObject()->SetActive(true);
        if (i < debrisMove.size()) {
            debrisMove[i].Restart(true);
            debrisRotate[i].Restart(true);
        }
    }
    // The pieces stay visible for as long as their tweens run, since both use debriBreakDuration.
    co_await Engine::WaitForSeconds{debriBreakDuration};
    for (const auto& piece : boxDebris) {
        if (piece != nullptr) {
            piece->gameObject()->SetActive(false);
        }
    }
}

void PresentBoxAnimator::UpdateSquashSound() {
    BoxSceneMotion::UpdateSquashSound(squashSfx.Get(), squashStretch);
}

void PresentBoxAnimator::SetTapHint(bool shown) {
    if (PresentBoxScene* owner = scene.Get(); owner != nullptr && owner->Canvas() != nullptr) {
        owner->Canvas()->SetTapHint(shown);
    }
}

} // namespace Vorn::Game::Menu
