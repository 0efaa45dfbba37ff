/*
 * Runs a network pickup from creation to claim. Awake finds the volume, then Start either listens
 * to it on the authority or destroys it on a client. On the authority an entry goes through
 * OnEnter to SetIsActive, which stores the synchronised value; on a client the sync hooks call the
 * same setters, so both sides share one set of change steps. The volume is touched only where a
 * server is active, and the tweens and sound only where the process isn't headless.
 */
#include "match/arena/PowerUpObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/RangeFields.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "netcode/NetworkServer.h"
#include "ui/TweenPlayer.h"

namespace Vorn::Gameplay {

// Built once, on the first call. The bits here must be the ones the setters pass to SetSyncVar for
// the same fields.
const Netcode::SyncClass& PowerUpObject::Fields() {
    static const auto table =
        Netcode::SyncClass()
            .Field(&PowerUpObject::m_isActive, IsActiveBit, &PowerUpObject::HookOnActiveChanged)
            .Field(&PowerUpObject::m_position, PositionBit, &PowerUpObject::HookOnPositionChanged);
    return table;
}

const Engine::FieldTable& PowerUpObject::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("energyReward", &PowerUpObject::energyReward)
                                  .Field("onClaimedSfx", &PowerUpObject::onClaimedSfx)
                                  .Field("startTween", &PowerUpObject::startTween)
                                  .Field("endTween", &PowerUpObject::endTween);
    return table;
}

// Copies the same four fields that DesignerFields lists; a new designer field has to be added in
// both places, or copies lose it.
PowerUpObject& PowerUpObject::operator=(const PowerUpObject& other) {
    NetworkObject::operator=(other);
    energyReward = other.energyReward;
    onClaimedSfx = other.onClaimedSfx;
    startTween = other.startTween;
    endTween = other.endTween;
    return *this;
}

void PowerUpObject::Awake() {
    NetworkObject::Awake();
    volumeTrigger = GetComponent<Hero_VolumeTrigger>();
}

void PowerUpObject::Start() {
    // A headless server shows nothing, so the object carrying the appearing tween goes; clearing
    // the reference keeps later code off it.
    if (Netcode::NetworkServer::IsHeadless() && startTween) {
        Engine::Object::Destroy(startTween->gameObject());
        startTween = nullptr;
    }
    if (Netcode::NetworkServer::Active() == nullptr) {
        // Claims are the authority's: a client's copy never polls.
        if (Hero_VolumeTrigger* volume = volumeTrigger.Get()) {
            Engine::Object::Destroy(volume);
        }
        volumeTrigger = nullptr;
        return;
    }
    if (Hero_VolumeTrigger* volume = volumeTrigger.Get()) {
        // The volume takes the current state because SetIsActive may have run before Start.
        volume->SetEnabled(m_isActive);
        volume->OnEnter.Add(Engine::Action<Character::Hero*>::Bind<&PowerUpObject::OnEnter>(this));
        listening_ = true;
    }
}

void PowerUpObject::OnDestroy() {
    NetworkObject::OnDestroy();
    // Only a Start that reached the subscription set listening_, so a client, or an object
    // destroyed before Start, has nothing to remove.
    if (Hero_VolumeTrigger* volume = volumeTrigger.Get(); volume != nullptr && listening_) {
        volume->OnEnter.Remove(Engine::Action<Character::Hero*>::Bind<&PowerUpObject::OnEnter>(this));
    }
    listening_ = false;
}

// An unchanged value returns at once, so when several heroes enter in one poll the tweens, the
// sound and the event run for the first alone. The event comes last, so its handlers see the new
// state, timestamp and volume.
void PowerUpObject::SetIsActive(bool value) {
    if (value == m_isActive) {
        return;
    }
    SetSyncVar(m_isActive, value, IsActiveBit, &PowerUpObject::HookOnActiveChanged);
    LastActiveChangeTimestamp = Engine::Time::time();
    if (Netcode::NetworkServer::Active() != nullptr) {
        SetVolumeEnabled(value);
    }
    if (!Netcode::NetworkServer::IsHeadless()) {
        UI::TweenPlayer* appear = startTween.Get();
        UI::TweenPlayer* disappear = endTween.Get();
        if (value) {
            // Each tween is paused as the other restarts, so the two never play against each
            // other.
            if (appear != nullptr) {
                appear->Restart();
            }
            if (disappear != nullptr) {
                disappear->Pause();
            }
        } else {
            if (appear != nullptr) {
                appear->Pause();
            }
            if (disappear != nullptr) {
                disappear->Restart();
            }
            onClaimedSfx.Play(m_position);
        }
    }
    SharedUtility::Tools::SafeInvoke(OnActiveStateChanged, this);
}

void PowerUpObject::SetPosition(const Engine::Vector3& value) {
    if ((value - m_position).SqrMagnitude() < SamePositionSqr) {
        return;
    }
    SetSyncVar(m_position, value, PositionBit, &PowerUpObject::HookOnPositionChanged);
    transform()->SetPosition(value);
}

// Acts on clients only: on the authority the setter that changed the value runs the steps itself.
void PowerUpObject::HookOnActiveChanged(bool value) {
    if (Netcode::NetworkServer::Active() == nullptr) {
        SetIsActive(value);
    }
}

void PowerUpObject::HookOnPositionChanged(Engine::Vector3 value) {
    if (Netcode::NetworkServer::Active() == nullptr) {
        SetPosition(value);
    }
}

void PowerUpObject::SetVolumeEnabled(bool enabled) {
    if (Hero_VolumeTrigger* volume = volumeTrigger.Get()) {
        volume->SetEnabled(enabled);
    }
}

void PowerUpObject::OnEnter(Character::Hero* hero) {
    // Switching off comes before the hero is checked, so an entry with no hero or no status
    // handler also uses up the pickup.
    SetIsActive(false);
    if (hero == nullptr || hero->Status() == nullptr) {
        return;
    }
    hero->Status()->ModifyEnergy(energyReward.Random());
}

} // namespace Vorn::Gameplay
