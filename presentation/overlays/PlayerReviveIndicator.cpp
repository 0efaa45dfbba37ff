/*
 * Runs the ring from a per-frame Update that works only while there is something to do.
 * OnHeroReady starts a frame countdown that ends in DecideIfWanted, and OnHealthStateChanged turns
 * the ring on when the hero falls unconscious. Update serves both: it counts down, then moves the
 * group's alpha and scale toward their targets, fills the ring and plays the revive pop. Once
 * neither the countdown nor the ring is active, IdleIfDone disables the component until one of the
 * two calls enables it again. Destroy sets removed_, which ends the work for good.
 */
#include "presentation/overlays/PlayerReviveIndicator.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Gives null when the hero, its character or the data is missing, and also when the data is of
// another type, so callers need a single null check.
PlayerData* RecordOf(const Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
}

// A record without the "ragdoll_actions" entry counts as unable to revive.
bool CanRevive(const PlayerData& record) {
    const auto actions =
        record.GetDataOrDefault<std::optional<std::vector<std::string>>>("ragdoll_actions", std::nullopt);
    return actions.has_value() &&
           std::find(actions->begin(), actions->end(), "revive_teammates") != actions->end();
}

} // namespace

// Copies the same four members that DesignerFields lists. The hero, the timers, the countdown and
// the flags belong to the running instance and stay as they are.
PlayerReviveIndicator& PlayerReviveIndicator::operator=(const PlayerReviveIndicator& other) {
    Behaviour::operator=(other);
    unhealthyCanvasGroup = other.unhealthyCanvasGroup;
    reviveSlider = other.reviveSlider;
    revivePopSfx = other.revivePopSfx;
    onBeingRevivedScale = other.onBeingRevivedScale;
    return *this;
}

const Engine::FieldTable& PlayerReviveIndicator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("unhealthyCanvasGroup", &PlayerReviveIndicator::unhealthyCanvasGroup)
                                  .Field("reviveSlider", &PlayerReviveIndicator::reviveSlider)
                                  .Field("revivePopSfx", &PlayerReviveIndicator::revivePopSfx)
                                  .Field("onBeingRevivedScale", &PlayerReviveIndicator::onBeingRevivedScale);
    return table;
}

// A group set beforehand is kept. The ring image is looked up only inside a group found here, and
// Update does without it when it is empty.
void PlayerReviveIndicator::Awake() {
    if (!unhealthyCanvasGroup) {
        if (Engine::Transform* group = transform()->Find("group_unhealthy")) {
            unhealthyCanvasGroup =
                Engine::Ref<Engine::UI::CanvasGroup>(group->GetComponent<Engine::UI::CanvasGroup>());
            if (!reviveSlider) {
                if (Engine::Transform* ring = group->Find("revive_slider")) {
                    reviveSlider = Engine::Ref<Engine::UI::Image>(ring->GetComponent<Engine::UI::Image>());
                }
            }
        }
    }
    // Teams and revives need a running mode, so without a mode manager the indicator goes at once.
    if (!ModeManagerBase::HasInstance()) {
        Destroy();
    }
}

void PlayerReviveIndicator::Start() {
    hero = Engine::Ref<Character::Hero>(GetComponentInParent<Character::Hero>(true));
    // Nothing shows until the hero is knocked out.
    if (unhealthyCanvasGroup) {
        unhealthyCanvasGroup->SetAlpha(0.0f);
    }
    // Switches Update off right away, unless OnHeroReady or a knock-out has already come in before
    // Start.
    IdleIfDone();
}

// removed_ is set first because Update can be the caller, through DecideIfWanted, and carries on
// in the same frame; the flag makes it return before it touches the group.
void PlayerReviveIndicator::Destroy() {
    removed_ = true;
    if (unhealthyCanvasGroup) {
        Engine::Object::Destroy(unhealthyCanvasGroup->gameObject());
    }
    Engine::Object::Destroy(this);
}

// The countdown runs in Update, so the component has to be enabled for it. A second call starts
// the 30 frames afresh.
void PlayerReviveIndicator::OnHeroReady() {
    decisionIn_ = DecisionFrames;
    SetEnabled(true);
}

void PlayerReviveIndicator::IdleIfDone() {
    if (decisionIn_ == 0 && !ringActive_) {
        SetEnabled(false);
    }
}

// Compares the hero's record with that of the local player. A hero of team 2 seen by a local
// player of team 1 loses its indicator; a teammate's stays if the local player may revive.
void PlayerReviveIndicator::DecideIfWanted() {
    PlayerData* local = nullptr;
    for (PlayerData* record : PlayerData::Created) {
        if (record != nullptr && record->IsControlledLocally()) {
            local = record;
            break;
        }
    }
    if (!hero) {
        hero = Engine::Ref<Character::Hero>(GetComponentInParent<Character::Hero>(true));
    }
    PlayerData* own = RecordOf(hero.Get());
    // With a record missing or a team id of 0 nothing can be compared, and the indicator stays.
    // The countdown is already at 0, so the question comes up again only after another
    // OnHeroReady.
    if (local == nullptr || own == nullptr || local->TeamID() == 0 || own->TeamID() == 0) {
        return;
    }
    if (own->TeamID() != local->TeamID()) {
        Destroy();
        return;
    }
    // Players cannot revive themselves, so over the local player's own hero the ring needs at
    // least one teammate who can.
    if (own == local) {
        const bool anyReviver =
            std::any_of(PlayerData::Created.begin(), PlayerData::Created.end(), [&](PlayerData* mate) {
                return mate != nullptr && mate != local && mate->TeamID() == local->TeamID() &&
                       CanRevive(*mate);
            });
        if (!anyReviver) {
            Destroy();
            return;
        }
    }
    const auto actions =
        local->GetDataOrDefault<std::optional<std::vector<std::string>>>("ragdoll_actions", std::nullopt);
    // A missing action list keeps the indicator here; only a list that is present and lacks the
    // action removes it.
    if (actions.has_value() && !CanRevive(*local)) {
        Destroy();
    }
}

// Other states are ignored because Update reads the current state itself and fades the ring out
// once the hero is no longer unconscious.
void PlayerReviveIndicator::OnHealthStateChanged(Character::HealthState state) {
    if (state != Character::HealthState::Unconscious) {
        return;
    }
    ringActive_ = true;
    SetEnabled(true);
    // Assuming an enemy keeps the ring hidden until the first real check. For a knock-out at 10 s
    // that check comes at 12 s, and further ones follow every 0.25 s.
    isThereAnEnemyNearby = true;
    nextCheckTime = Engine::Time::time() + FirstEnemyCheck;
}

// Only healthy heroes of another team count, so a knocked-out enemy beside the hero does not hide
// the ring. Without an own record or breast position the answer is no.
bool PlayerReviveIndicator::EnemyNearby() const {
    PlayerData* own = RecordOf(hero.Get());
    const std::optional<Engine::Vector3> breast = hero ? hero->BreastPosition() : std::nullopt;
    if (own == nullptr || !breast.has_value()) {
        return false;
    }
    for (Character::Hero* other : Character::Hero::Spawned) {
        PlayerData* record = RecordOf(other);
        Networking::NetworkCharacter* character = other != nullptr ? other->Character() : nullptr;
        if (record == nullptr || record->TeamID() == own->TeamID() || character == nullptr ||
            character->GetHealthState() != Character::HealthState::Healthy) {
            continue;
        }
        const std::optional<Engine::Vector3> at = other->BreastPosition();
        // Squared lengths avoid a square root: the limit is 1.5 * 1.5 = 2.25, and an enemy at
        // exactly 1.5 m does not count.
        if (at.has_value() && (*at - *breast).SqrMagnitude() < EnemyDistance * EnemyDistance) {
            return true;
        }
    }
    return false;
}

// The reviver is taken to be the nearest teammate with a known breast position, whatever its
// distance or health state.
bool PlayerReviveIndicator::PopHeardHere() const {
    Networking::NetworkCharacter* character = hero ? hero->Character() : nullptr;
    if (character != nullptr && character->IsControlledLocally()) {
        return true;
    }
    PlayerData* own = RecordOf(hero.Get());
    const std::optional<Engine::Vector3> breast = hero ? hero->BreastPosition() : std::nullopt;
    if (own == nullptr || !breast.has_value()) {
        return false;
    }
    Character::Hero* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Character::Hero* other : Character::Hero::Spawned) {
        PlayerData* record = RecordOf(other);
        // RecordOf gives null for a null hero, so past this test other can be used without a check
        // of its own.
        if (other == hero.Get() || record == nullptr || record->TeamID() != own->TeamID()) {
            continue;
        }
        const std::optional<Engine::Vector3> at = other->BreastPosition();
        const float distance = at.has_value() ? (*at - *breast).SqrMagnitude() : 0.0f;
        // Of equal distances the first found.
        if (at.has_value() && (nearest == nullptr || distance < nearestDistance)) {
            nearest = other;
            nearestDistance = distance;
        }
    }
    Networking::NetworkCharacter* reviver = nearest != nullptr ? nearest->Character() : nullptr;
    return reviver != nullptr && reviver->IsControlledLocally();
}

void PlayerReviveIndicator::Update() {
    // Decides in the Update that brings the count from 1 to 0; at 0 the first test fails and
    // nothing is counted.
    if (decisionIn_ > 0 && --decisionIn_ == 0) {
        DecideIfWanted();
    }
    Networking::NetworkCharacter* character = hero ? hero->Character() : nullptr;
    if (removed_ || !ringActive_ || character == nullptr || !unhealthyCanvasGroup) {
        // After Destroy nothing more is touched. Otherwise the component goes idle, unless the
        // countdown is still running or an active ring is waiting for its character.
        if (!removed_) {
            IdleIfDone();
        }
        return;
    }
    if (Engine::Time::time() >= nextCheckTime) {
        nextCheckTime = Engine::Time::time() + EnemyCheckInterval;
        isThereAnEnemyNearby = EnemyNearby();
    }
    const bool unconscious = character->GetHealthState() == Character::HealthState::Unconscious;
    const float target = unconscious && !isThereAnEnemyNearby ? 1.0f : 0.0f;
    const float alpha = unhealthyCanvasGroup->alpha();
    // Covers 35% of the remaining way per frame: from 0 toward 1 the alpha goes 0.35, 0.5775,
    // about 0.725. The scale below moves the same way, from 1 to 1.21 in the first frame toward
    // 1.6.
    unhealthyCanvasGroup->SetAlpha(alpha + (target - alpha) * Approach);
    Engine::Transform* group = unhealthyCanvasGroup->transform();
    const Engine::Vector3 scaleTarget =
        character->IsBeingRevived() ? onBeingRevivedScale : Engine::Vector3::one;
    group->SetLocalScale(group->localScale() + (scaleTarget - group->localScale()) * Approach);
    if (reviveSlider) {
        const float max = static_cast<float>(character->Hitpoints());
        // With 30 health of 120 hitpoints the ring is a quarter full. The test on max avoids a
        // division by zero.
        reviveSlider->SetFillAmount(max > 0.0f ? std::clamp(character->Health() / max, 0.0f, 1.0f) : 0.0f);
    }
    if (character->IsBeingRevived() && Engine::Time::time() >= nextRevivePopSfxTime) {
        // The timer moves on even if the pop is not heard here, so the search through the heroes
        // in PopHeardHere also runs at most once per interval.
        nextRevivePopSfxTime = Engine::Time::time() + PopInterval;
        const std::optional<Engine::Vector3> breast = hero->BreastPosition();
        if (breast.has_value() && PopHeardHere()) {
            revivePopSfx.Play(*breast);
        }
    }
    // The fade only nears 0, so a small threshold ends it: from full alpha it takes 13 frames.
    // While the hero is unconscious the ring stays active even when an enemy hides it, as it may
    // have to reappear.
    if (!unconscious && unhealthyCanvasGroup->alpha() < 0.005f) {
        ringActive_ = false;
        IdleIfDone();
    }
}

} // namespace Vorn::Gameplay
