/*
 * Turns fire damage into a timed tint of the body material. The damage event, heard from Start
 * until OnDestroy, is filtered down to this hero's own record and handed to StartAnimation, which
 * writes the target colour and timing fields and starts the Animate coroutine when none is
 * running. Animate rereads those fields as it goes, so a later call steers the running tint
 * instead of starting a second one that would write to the same material.
 */
#include "presentation/particles/PlayerSkinnedMeshColorAnimator.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/particles/PlayerSkinnedMesh.h"

namespace Vorn::Gameplay::Other {
namespace {

using DamageHandler = Engine::Action<PlayerData*, PlayerData*, std::uint16_t, std::uint8_t, std::uint8_t>;

// Share of the ramp from t0 to t1 done at `now`, clamped to 0..1: 0.3 s into a 0.6 s rise gives
// 0.5. An empty span gives 0, which avoids dividing by zero.
float Progress(float now, float t0, float t1) {
    return t1 > t0 ? Engine::Mathf::Clamp01((now - t0) / (t1 - t0)) : 0.0f;
}

} // namespace

// Copies the designer's values alone. The coroutine and the subscription flag stay this object's
// own; a copied subscribed_ would make Start skip the event.
PlayerSkinnedMeshColorAnimator&
PlayerSkinnedMeshColorAnimator::operator=(const PlayerSkinnedMeshColorAnimator& other) {
    Behaviour::operator=(other);
    burnedColor = other.burnedColor;
    burnedDuration = other.burnedDuration;
    return *this;
}

const Engine::FieldTable& PlayerSkinnedMeshColorAnimator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("burnedColor", &PlayerSkinnedMeshColorAnimator::burnedColor)
                                  .Field("burnedDuration", &PlayerSkinnedMeshColorAnimator::burnedDuration);
    return table;
}

void PlayerSkinnedMeshColorAnimator::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(this);
        return;
    }
    hero = GetComponentInParent<Character::Hero>(true);
    skinnedMesh = GetComponent<PlayerSkinnedMesh>();
}

void PlayerSkinnedMeshColorAnimator::Start() {
    if (!subscribed_) {
        subscribed_ = true;
        ModeEventsBase::OnPlayerTookDamage.Add(
            DamageHandler::Bind<&PlayerSkinnedMeshColorAnimator::OnPlayerTookDamage>(this));
    }
}

void PlayerSkinnedMeshColorAnimator::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        ModeEventsBase::OnPlayerTookDamage.Remove(
            DamageHandler::Bind<&PlayerSkinnedMeshColorAnimator::OnPlayerTookDamage>(this));
    }
}

void PlayerSkinnedMeshColorAnimator::OnEnable() {
    // Disabling ended the routine midway: the body takes its own colour back.
    if (started_) {
        started_ = false;
        StopCoroutine(current);
        SetBodyColor(DefaultBodyColor());
    }
}

void PlayerSkinnedMeshColorAnimator::OnPlayerTookDamage(PlayerData* /*aggressor*/, PlayerData* victim,
                                                        std::uint16_t /*damage*/, std::uint8_t type,
                                                        std::uint8_t /*flags*/) {
    Character::Hero* own = hero.Get();
    Networking::NetworkCharacter* character = own != nullptr ? own->Character() : nullptr;
    // The null test on the victim keeps a character without a record from matching a null victim.
    if (type != static_cast<std::uint8_t>(Character::DamageType::Fire) || victim == nullptr ||
        character == nullptr || character->Data() != victim) {
        return;
    }
    StartAnimation(burnedColor, BurnAttack, burnedDuration);
}

void PlayerSkinnedMeshColorAnimator::StartAnimation(const Engine::Color& colour, float attack,
                                                    float sustain) {
    targetColor = colour;
    startTime = Engine::Time::time();
    attackDuration = attack;
    sustainDuration = sustain;
    // The event is still heard while the component is disabled; the values are then stored, but no
    // routine starts.
    if (!current.IsRunning() && isActiveAndEnabled()) {
        started_ = true;
        current = StartCoroutine(Animate());
    }
}

Engine::Color PlayerSkinnedMeshColorAnimator::DefaultBodyColor() const {
    const PlayerSkinnedMesh* mesh = skinnedMesh.Get();
    return mesh != nullptr ? mesh->DefaultBodyColor() : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void PlayerSkinnedMeshColorAnimator::SetBodyColor(const Engine::Color& value) {
    PlayerSkinnedMesh* mesh = skinnedMesh.Get();
    if (auto body = mesh != nullptr ? mesh->BodyMaterial() : nullptr) {
        body->SetColor(value);
    }
}

Engine::Routine PlayerSkinnedMeshColorAnimator::Animate() {
    // The rise keeps the times it takes here, so a hit during it leaves the slope alone.
    float t0 = startTime;
    float t1 = t0 + attackDuration;
    while (Engine::Time::time() < t1) {
        const Engine::Color from = DefaultBodyColor();
        SetBodyColor(from + (targetColor - from) * Progress(Engine::Time::time(), t0, t1));
        co_await Engine::NextFrame{};
    }
    // The fields are reread every frame: a hit at 10.0 holds until 10.0 + 0.6 + 1.5 = 12.1, and
    // another at 11.0 moves that to 13.1.
    while (Engine::Time::time() < startTime + attackDuration + sustainDuration) {
        SetBodyColor(targetColor);
        co_await Engine::NextFrame{};
    }
    t0 = Engine::Time::time();
    t1 = t0 + attackDuration;
    while (Engine::Time::time() < t1) {
        const Engine::Color to = DefaultBodyColor();
        SetBodyColor(targetColor + (to - targetColor) * Progress(Engine::Time::time(), t0, t1));
        co_await Engine::NextFrame{};
    }
    // The loop ends without drawing a progress of 1, so the last step to the body's own colour is
    // made here.
    SetBodyColor(DefaultBodyColor());
}

} // namespace Vorn::Gameplay::Other
