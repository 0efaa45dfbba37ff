/*
 * Shows the weapon's ink as the scale of a tank and draws attention to it with two replayable
 * tweens. OnReady records the full scale and starts BuildPulses, which waits for the weapon,
 * builds the colour and scale sequences and sets isReady. From then on OnUpdate rescales the
 * content each frame and restarts the sequences when ink is low or jumps. OnDestroy kills both
 * sequences, as their callbacks and targets refer to this component and its transforms.
 */
#include "paint/weapons/WeaponInkTankIndicator.h"

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "hero/Hero.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/PaintWeapon.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay::Weapons {

using Engine::Vector3;

const Engine::FieldTable& WeaponInkTankIndicator::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("inkTankContent", &WeaponInkTankIndicator::inkTankContent)
            .Field("tweenOnlyForLocalPlayer", &WeaponInkTankIndicator::tweenOnlyForLocalPlayer)
            .Field("lowOnInkValue", &WeaponInkTankIndicator::lowOnInkValue)
            .Field("tweenDuration", &WeaponInkTankIndicator::tweenDuration)
            .Field("scaleTweenTrans", &WeaponInkTankIndicator::scaleTweenTrans)
            .Field("scaleTweenSizeFrom", &WeaponInkTankIndicator::scaleTweenSizeFrom)
            .Field("scaleTweenSizeTo", &WeaponInkTankIndicator::scaleTweenSizeTo)
            .Field("flashColor", &WeaponInkTankIndicator::flashColor)
            .Field("flashColorReference", &WeaponInkTankIndicator::flashColorReference)
            .Field("paintWeapon", &WeaponInkTankIndicator::paintWeapon);
    return table;
}

// Copies the designer fields only; the sequences, the recorded scales and the ready flag belong to
// each instance's own OnReady and BuildPulses.
WeaponInkTankIndicator& WeaponInkTankIndicator::operator=(const WeaponInkTankIndicator& other) {
    WeaponController::operator=(other);
    inkTankContent = other.inkTankContent;
    tweenOnlyForLocalPlayer = other.tweenOnlyForLocalPlayer;
    lowOnInkValue = other.lowOnInkValue;
    tweenDuration = other.tweenDuration;
    scaleTweenTrans = other.scaleTweenTrans;
    scaleTweenSizeFrom = other.scaleTweenSizeFrom;
    scaleTweenSizeTo = other.scaleTweenSizeTo;
    flashColor = other.flashColor;
    flashColorReference = other.flashColorReference;
    paintWeapon = other.paintWeapon;
    return *this;
}

Vector3 WeaponInkTankIndicator::TankScale(const Vector3& empty, const Vector3& full, float ink) {
    // With the default empty scale (1, 0, 1) and a full scale of (1, 1, 1), ink 25 gives f = 0.25
    // and a scale of (1, 0.25, 1). The clamp keeps the content from growing past full or turning
    // inside out.
    const float f = std::clamp(ink / PaintWeapon::MaxInk, 0.0f, 1.0f);
    return empty + (full - empty) * f;
}

void WeaponInkTankIndicator::OnReady() {
    if (paintWeapon == nullptr) {
        paintWeapon = dynamic_cast<PaintWeapon*>(weapon.Get());
    }
    if (Engine::Transform* content = inkTankContent.Get()) {
        // The model's own scale is taken as full. It must be read before OnUpdate first shrinks
        // the content, which the isReady check there ensures.
        fullTankScale = content->localScale();
    }
    StartCoroutine(BuildPulses());
    WeaponController::OnReady();
}

bool WeaponInkTankIndicator::HeroIsControlledHere() const {
    const PaintWeapon* owner = paintWeapon.Get();
    const Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

Engine::Routine WeaponInkTankIndicator::BuildPulses() {
    // Yields at least one frame even if the weapon is ready, then polls once a frame, since the
    // hero check below needs the weapon set up.
    do {
        co_await Engine::NextFrame{};
    } while (paintWeapon == nullptr || !paintWeapon->IsReady());
    if (!tweenOnlyForLocalPlayer || HeroIsControlledHere()) {
        // Each pulse is two equal halves, out and back: the default 0.35 s gives 0.175 s each.
        const float half = tweenDuration * 0.5f;
        // For float, min() is the smallest positive normal number, not the lowest value, so this
        // asks for a threshold above zero. With 0 no flash is built.
        if (lowOnInkValue > std::numeric_limits<float>::min() && flashColorReference.renderer != nullptr) {
            const Engine::Color start = flashColorReference.Value();
            auto get = Engine::Func<Engine::Color>([this] { return flashColorReference.Value(); });
            auto set =
                Engine::Action<Engine::Color>([this](Engine::Color c) { flashColorReference.SetValue(c); });
            Engine::Tween up =
                Engine::Tweens::To(get, set, flashColor, half).SetEase(Engine::Ease::InOutQuad);
            // Both halves get explicit start values, so the flash runs from the resting colour to
            // flashColor and back, whatever the colour is when it plays.
            up.ChangeStartValue(start);
            Engine::Tween down = Engine::Tweens::To(get, set, start, half).SetEase(Engine::Ease::InOutQuad);
            down.ChangeStartValue(flashColor);
            flashTween = Engine::Tweens::Sequence();
            // Kept after it ends and not started by itself, so that OnUpdate can replay the same
            // sequence.
            flashTween.Append(up).Append(down).SetAutoKill(false).SetAutoPlay(false).SetTarget(this);
            flashColorReference.SetValue(start);
        }
        if (Engine::Transform* pulsing = scaleTweenTrans.Get()) {
            const Vector3 s = pulsing->localScale();
            // The sizes are factors on the transform's own scale: at scale 2 the defaults 0.8 and
            // 1.3 swing it between 1.6 and 2.6.
            const Vector3 from{s.x * scaleTweenSizeFrom.x, s.y * scaleTweenSizeFrom.y,
                               s.z * scaleTweenSizeFrom.z};
            const Vector3 to{s.x * scaleTweenSizeTo.x, s.y * scaleTweenSizeTo.y, s.z * scaleTweenSizeTo.z};
            Engine::Tween grow = Engine::Tweens::Scale(pulsing, to, half).SetEase(Engine::Ease::InOutCubic);
            grow.ChangeStartValue(from);
            Engine::Tween shrink =
                Engine::Tweens::Scale(pulsing, from, half).SetEase(Engine::Ease::InOutCubic);
            shrink.ChangeStartValue(to);
            scaleTween = Engine::Tweens::Sequence();
            scaleTween.Append(grow).Append(shrink).SetAutoKill(false).SetAutoPlay(false).SetTarget(this);
            // Leaves the transform at its resting scale after building, until the first pulse
            // plays.
            pulsing->SetLocalScale(s);
        }
    }
    // Set even when no pulses were built, because the tank content still has to follow the ink.
    isReady = true;
}

bool WeaponInkTankIndicator::HasFlashTarget() const {
    Engine::Renderer* target = flashColorReference.renderer.Get();
    return target != nullptr && flashColorReference.materialIndex >= 0 &&
           static_cast<std::size_t>(flashColorReference.materialIndex) < target->materials().size() &&
           target->materials()[static_cast<std::size_t>(flashColorReference.materialIndex)] != nullptr;
}

// A running pulse is left to finish, so calling this each frame at low ink repeats it end to end
// instead of holding it at its first frame. The IsActive check skips a pulse that cannot be
// replayed.
void WeaponInkTankIndicator::RestartUnlessPlaying(const Engine::Sequence& pulse) {
    if (pulse.IsActive() && !pulse.IsPlaying()) {
        pulse.Restart();
    }
}

void WeaponInkTankIndicator::OnUpdate() {
    const PaintWeapon* owner = paintWeapon.Get();
    if (!isReady || owner == nullptr) {
        return;
    }
    const float ink = owner->Ink();
    if (Engine::Transform* content = inkTankContent.Get()) {
        content->SetLocalScale(TankScale(emptyTankContentScale, fullTankScale, ink));
    }
    // The old value is kept for the jump test before being replaced, so the rise is measured from
    // one update to the next. From 40, a rise to 46 pulses but 45 does not. As prevInkValue starts
    // at 0, a first update with plenty of ink pulses too.
    const float previous = prevInkValue;
    prevInkValue = ink;
    if (ink < lowOnInkValue) {
        RestartUnlessPlaying(flashTween);
        RestartUnlessPlaying(scaleTween);
    } else if (ink > previous + JumpToPulse) {
        RestartUnlessPlaying(scaleTween);
    }
}

void WeaponInkTankIndicator::OnDestroy() {
    flashTween.Kill();
    scaleTween.Kill();
    WeaponController::OnDestroy();
}

} // namespace Vorn::Gameplay::Weapons
