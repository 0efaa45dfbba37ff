/*
 * Flies a visual from a given world position to the coin on its parent object, spins it, and
 * scales it up on Show and down on Claim. Awake prepares both scale tweens once, and Show and
 * Claim pause one before restarting the other. Visibility also switches this component itself, so
 * Update does its work while the object is shown and rests after the shrink has ended.
 */
#include "presentation/effects/BrawlPointObjectFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "match/RangeFields.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {
namespace {
// Past the flight's end the position is written a little longer, so the last frame lands exactly.
constexpr float FlightTail = 0.05f;
} // namespace

// The tweens, renderers and coin are left out: they are set up in Awake, and the tween callbacks
// are tied to their own object.
BrawlPointObjectFX& BrawlPointObjectFX::operator=(const BrawlPointObjectFX& other) {
    BrawlPointEffects::operator=(other);
    tweenDuration = other.tweenDuration;
    rotationSpeed = other.rotationSpeed;
    heightCurvePower = other.heightCurvePower;
    heightCurve = other.heightCurve;
    speedCurve = other.speedCurve;
    scaleUpCurve = other.scaleUpCurve;
    scaleDownCurve = other.scaleDownCurve;
    return *this;
}

const Engine::FieldTable& BrawlPointObjectFX::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("tweenDuration", &BrawlPointObjectFX::tweenDuration)
                                  .Field("rotationSpeed", &BrawlPointObjectFX::rotationSpeed)
                                  .Field("heightCurvePower", &BrawlPointObjectFX::heightCurvePower)
                                  .Field("heightCurve", &BrawlPointObjectFX::heightCurve)
                                  .Field("speedCurve", &BrawlPointObjectFX::speedCurve)
                                  .Field("scaleUpCurve", &BrawlPointObjectFX::scaleUpCurve)
                                  .Field("scaleDownCurve", &BrawlPointObjectFX::scaleDownCurve);
    return table;
}

void BrawlPointObjectFX::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    Engine::Transform* parent = transform()->parent();
    // Without a parent or a coin on it, coin stays null and Update just spins the object.
    coin = parent != nullptr ? parent->gameObject()->GetComponent<BrawlPointObject>() : nullptr;
    for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderers.emplace_back(renderer);
    }
    // The random start angle keeps several coins from turning in step.
    localEulerAngles =
        transform()->localEulerAngles() + Engine::Vector3(0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f);
    transform()->SetLocalEulerAngles(localEulerAngles);
    // Without auto kill the finished tween stays available for the next Restart, and without auto
    // play it waits for Show. The ease reads scaleUpCurve through this object at run time, so
    // later edits of the curve count.
    showScale = Engine::Tweens::Vector(
                    Engine::Vector3::zero, Engine::Vector3::one, ShowScaleDuration,
                    Engine::Action<Engine::Vector3>::Bind<&BrawlPointObjectFX::SetUniformScale>(this))
                    .SetEase(Engine::EaseCurve([this](float t) { return scaleUpCurve.Evaluate(t); }))
                    .SetLoops(1)
                    .SetAutoKill(false)
                    .SetAutoPlay(false)
                    .SetTarget(this);
    hideScale = Engine::Tweens::Vector(
                    Engine::Vector3::one, Engine::Vector3::zero, HideScaleDuration,
                    Engine::Action<Engine::Vector3>::Bind<&BrawlPointObjectFX::SetUniformScale>(this))
                    .SetEase(Engine::EaseCurve([this](float t) { return scaleDownCurve.Evaluate(t); }))
                    .SetLoops(1)
                    .SetAutoKill(false)
                    .SetAutoPlay(false)
                    .SetTarget(this)
                    .OnComplete(Engine::Action<>([this] { SetVisibility(false); }));
    // Must be read before Show moves the transform, as it is the placed offset from the coin that
    // Update adds back.
    localPositionOffset = transform()->localPosition();
}

void BrawlPointObjectFX::SetUniformScale(Engine::Vector3 scale) {
    transform()->SetLocalScale(scale);
}

void BrawlPointObjectFX::Show(const Engine::Vector3& fromWorldPos) {
    tweenFromPos = fromWorldPos;
    transform()->SetPosition(fromWorldPos);
    const float now = Engine::Time::time();
    // The length is drawn anew for each flight: shown at 10.0 with 0.6 drawn, it runs from 10.0 to
    // 10.6.
    tweenTimeline = {now, now + tweenDuration.Random()};
    SetVisibility(true);
    // A shrink still running would fight over the scale, and its completion would hide the object
    // that was just shown.
    hideScale.Pause();
    showScale.Restart();
}

void BrawlPointObjectFX::Claim(PlayerData*) {
    showScale.Pause();
    hideScale.Restart();
}

void BrawlPointObjectFX::SetVisibility(bool visible) {
    IsVisible = visible;
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
    // Show has to switch the component on again through this call, or Update would not move the
    // object.
    SetEnabled(visible);
}

void BrawlPointObjectFX::Update() {
    const float now = Engine::Time::time();
    // In a flight from 10.0 to 10.6 the position is written until 10.65. After that the object
    // simply moves with its parent.
    if (coin && now < tweenTimeline.max + FlightTail) {
        const float t = Engine::Mathf::InverseLerp(tweenTimeline.min, tweenTimeline.max, now);
        const float s = Engine::Mathf::Clamp01(speedCurve.Evaluate(t));
        const float h = heightCurve.Evaluate(t) * heightCurvePower;
        // The coin's position is read each frame, so the flight follows a moving coin. Halfway,
        // with s at 0.5, a path from x = 0 to x = 4 is at x = 2, plus height and offset.
        transform()->SetPosition(tweenFromPos + (coin->WorldPosition() - tweenFromPos) * s +
                                 Engine::Vector3(0.0f, h, 0.0f) + localPositionOffset);
    }
    // The angle is summed in a field, since Euler angles read back from a rotation may come in
    // another equivalent form.
    localEulerAngles.y += rotationSpeed * Engine::Time::deltaTime();
    transform()->SetLocalEulerAngles(localEulerAngles);
}

void BrawlPointObjectFX::OnDestroy() {
    // Both tweens call back into this object and do not end themselves, so they must go with it.
    showScale.Kill();
    hideScale.Kill();
}

} // namespace Vorn::Gameplay
