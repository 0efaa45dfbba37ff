/*
 * Scores brawl fights and turns a beaten hero's score into pickups on the ground. Knock-out and
 * kill events from the match hub reach the two rule methods through handlers that OnStartServer
 * adds. Each rule drops the victim's points first and then pays the aggressor. Pickups are shared
 * through BrawlPointObject's static lists: SpawnPoints reuses an idle one before it makes another,
 * OnActive retires the old ones, and OnDestroy destroys them on the authority. Two flags pair the
 * subscriptions with their removal.
 */
#include "match/modes/brawl/BrawlModeManager.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/StatusHandler.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlPointEffects.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Seconds of damage immunity for the aggressor, counted from the moment of the reward; bots get
// none.
constexpr float KnockOutImmunity = 0.5f;
constexpr float KillImmunity = 1.0f;
constexpr float MinDropRadius = 1.5f;
constexpr float MaxDropRadius = 3.0f;
/// A chest farther than this from the nearest walkable box drops nothing.
constexpr float MaxClampDistanceSqr = 64.0f;
// The ray starts 2.5 above a drop target and runs 10 down, so it finds ground from 2.5 above the
// target to 7.5 below it.
constexpr float GroundRayHeight = 2.5f;
constexpr float GroundRayLength = 10.0f;

using KnockOutHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;

/// The record's cached hero flag, refreshed by looking the hero up first.
bool InPlay(PlayerData& player) {
    player.Character();
    return player.HasCharacter();
}

// Null when there is no character, or when its hero is missing or of another type.
Character::Hero* HeroOf(PlayerData& player) {
    Networking::NetworkCharacter* character = player.Character();
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

/// The physics chest where the ragdoll is built, else the render skeleton's, else the hero's origin.
std::optional<Engine::Vector3> ChestOf(PlayerData& player) {
    Character::Hero* hero = HeroOf(player);
    if (hero == nullptr) {
        // With no usable hero the character's own position serves; the result is empty only when
        // there is no character either.
        Networking::NetworkCharacter* character = player.Character();
        return character != nullptr ? std::optional(character->transform()->position()) : std::nullopt;
    }
    if (const Engine::Transform* breast = hero->Body.Breast.trans.Get()) {
        return breast->position();
    }
    if (std::optional<Engine::Vector3> breast = hero->BreastPosition()) {
        return breast;
    }
    return hero->transform()->position();
}

// Nearest point of the box, axis by axis; a point already inside comes back unchanged. With x from
// -10 to 10, an x of 12 becomes 10.
Engine::Vector3 ClampInto(const Engine::Bounds& box, const Engine::Vector3& point) {
    const Engine::Vector3 lo = box.min();
    const Engine::Vector3 hi = box.max();
    return {std::clamp(point.x, lo.x, hi.x), std::clamp(point.y, lo.y, hi.y),
            std::clamp(point.z, lo.z, hi.z)};
}

bool InAnyBox(const std::vector<Engine::Bounds>& boxes, const Engine::Vector3& point) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&point](const Engine::Bounds& box) { return box.Contains(point); });
}

} // namespace

// Carries over the designer values but neither subscription flag: the handlers are bound to one
// instance, so a copy makes its own subscriptions in OnStartServer and Start.
BrawlModeManager& BrawlModeManager::operator=(const BrawlModeManager& other) {
    ModeManagerBase::operator=(other);
    pointTemplate = other.pointTemplate;
    knockOutScorePoints = other.knockOutScorePoints;
    killScorePoints = other.killScorePoints;
    maxPointSpawnCountPerPlayer = other.maxPointSpawnCountPerPlayer;
    maxPointLifetime = other.maxPointLifetime;
    return *this;
}

const Engine::FieldTable& BrawlModeManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("pointTemplate", &BrawlModeManager::pointTemplate)
            .Field("knockOutScorePoints", &BrawlModeManager::knockOutScorePoints)
            .Field("killScorePoints", &BrawlModeManager::killScorePoints)
            .Field("maxPointSpawnCountPerPlayer", &BrawlModeManager::maxPointSpawnCountPerPlayer)
            .Field("maxPointLifetime", &BrawlModeManager::maxPointLifetime);
    return table;
}

void BrawlModeManager::OnStartServer() {
    ModeManagerBase::OnStartServer();
    // Keeps a repeated start from adding the handlers twice, which would pay the aggressor twice
    // for one event.
    if (!listening_) {
        listening_ = true;
        ModeEventsBase::OnPlayerKnockedOut.Add(
            KnockOutHandler::Bind<&BrawlModeManager::HandleKnockOut>(this));
        ModeEventsBase::OnPlayerKilled.Add(KnockOutHandler::Bind<&BrawlModeManager::HandleKilled>(this));
    }
}

void BrawlModeManager::Start() {
    ModeManagerBase::Start();
    if (!Netcode::NetworkServer::IsHeadless() && !followingHighlight_) {
        followingHighlight_ = true;
        Character::SuperCoolEffect::OnStop.Add(
            Engine::Action<>::Bind<&BrawlModeManager::OnSuperCoolCompeted>(this));
    }
}

// The events are static and outlive this manager, so a handler left behind would be called on a
// destroyed object. Removal binds the same method and instance as the addition did.
void BrawlModeManager::OnDestroy() {
    ModeManagerBase::OnDestroy();
    if (followingHighlight_) {
        followingHighlight_ = false;
        Character::SuperCoolEffect::OnStop.Remove(
            Engine::Action<>::Bind<&BrawlModeManager::OnSuperCoolCompeted>(this));
    }
    if (listening_) {
        listening_ = false;
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            KnockOutHandler::Bind<&BrawlModeManager::HandleKnockOut>(this));
        ModeEventsBase::OnPlayerKilled.Remove(KnockOutHandler::Bind<&BrawlModeManager::HandleKilled>(this));
    }
    if (!isServer()) {
        return;
    }
    // Walks a copy, so the loop stays valid if destroying a pickup alters the registry.
    const std::vector<BrawlPointObject*> points = BrawlPointObject::Spawned;
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        (*point)->NetworkDestroy();
    }
}

std::shared_ptr<AI_BehaviourBase> BrawlModeManager::CreateAIBehaviour() {
    return BotBehaviourFactory ? BotBehaviourFactory() : nullptr;
}

void BrawlModeManager::OnActive() {
    ModeManagerBase::OnActive();
    // A copy is needed here: Deactivate erases the pickup from ActivePoints, which would
    // invalidate a loop over the list itself.
    const std::vector<BrawlPointObject*> active = BrawlPointObject::ActivePoints;
    for (BrawlPointObject* point : active) {
        // With the default of 25, a pickup activated at 100 s is still there at 125 s and goes on
        // the first pass after that.
        if (point->TimeElapsedSinceActiveChanged() > maxPointLifetime) {
            point->Deactivate();
        }
    }
}

void BrawlModeManager::OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t,
                                        std::uint8_t) {
    if (victim != nullptr && TargetScoreCountdown() != NoCountdown) {
        SpawnPoints(*victim);
    }
    // Paid after the drop, so if aggressor and victim are the same record, the reward is kept and
    // not dropped with the old score.
    Reward(aggressor, knockOutScorePoints, KnockOutImmunity);
}

void BrawlModeManager::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t, std::uint8_t) {
    if (victim != nullptr) {
        SpawnPoints(*victim);
    }
    Reward(aggressor, killScorePoints, KillImmunity);
}

void BrawlModeManager::Reward(PlayerData* aggressor, float points, float immunity) {
    if (aggressor == nullptr) {
        return;
    }
    // The score comes before the bot check, so bots earn points too; only the immunity is withheld
    // from them and from players without a hero in play.
    aggressor->SetScore(aggressor->Score() + points);
    if (aggressor->IsBot() || !InPlay(*aggressor)) {
        return;
    }
    if (Character::Hero* hero = HeroOf(*aggressor); hero != nullptr && hero->Status() != nullptr) {
        hero->Status()->ignoreDamageUntil = Engine::Time::time() + immunity;
    }
}

// Leaving at these first checks, or for want of a chest position, keeps the score. Once it is
// zeroed further down, it stays lost even if no pickup can be placed.
void BrawlModeManager::SpawnPoints(PlayerData& player) {
    if (player.Score() < 0.5f || player.IsIgnored() || !InPlay(player)) {
        return;
    }
    const std::optional<Engine::Vector3> chest = ChestOf(player);
    if (!chest) {
        return;
    }
    // Must be read before the score is zeroed. A score of 3.7 gives 3 pickups, and 11 gives 8
    // under the default cap, which limits one drop and not the number of pickups in the arena.
    const int count = std::min(static_cast<int>(std::floor(player.Score())), maxPointSpawnCountPerPlayer);
    player.SetScore(0.0f);

    const std::vector<Engine::Bounds>& walkable = GetSceneSettings().walkable;
    if (walkable.empty()) {
        Engine::Debug::LogWarning("BrawlModeManager: the arena has no walkable box, no points are dropped");
        return;
    }
    Engine::Vector3 center = *chest;
    const Engine::Bounds* box = nullptr;
    // The first box holding the chest wins, so the order of the boxes matters where they overlap.
    for (const Engine::Bounds& candidate : walkable) {
        if (candidate.Contains(center)) {
            box = &candidate;
            break;
        }
    }
    if (box == nullptr) {
        // Nearness is measured to the centres of the boxes, not to their faces, so a large box can
        // lose to a small one whose edge is farther away.
        float nearest = std::numeric_limits<float>::max();
        for (const Engine::Bounds& candidate : walkable) {
            const float distance = (candidate.center - center).SqrMagnitude();
            if (distance < nearest) {
                nearest = distance;
                box = &candidate;
            }
        }
        center = ClampInto(*box, center);
        // Compares squared lengths: 64 means the chest may lie up to 8 units from the point it was
        // clamped to.
        if ((center - *chest).SqrMagnitude() > MaxClampDistanceSqr) {
            return;
        }
    }
    if (count < 1) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Spreads the pickups evenly around the circle: a count of 4 gives 0, 90, 180 and 270
        // degrees, each with its own random radius.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        const float radius = Engine::Random::Range(MinDropRadius, MaxDropRadius);
        Engine::Vector3 target =
            center + Engine::Vector3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        // A target may lie in a neighbouring box; one outside them all is pulled back into the
        // chosen box. If that box ends at x 10, a centre at x 9 with radius 2 and angle 0 gives
        // 11, which becomes 10.
        if (!InAnyBox(walkable, target)) {
            target = ClampInto(*box, target);
        }
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(target + Engine::Vector3(0.0f, GroundRayHeight, 0.0f),
                                      Engine::Vector3::down, hit, GroundRayLength,
                                      Character::Constants::Layers::WalkableShifted())) {
            // No walkable ground under this target: only this pickup is skipped, so fewer than
            // count may appear.
            continue;
        }
        BrawlPointObject* point = nullptr;
        // Activate, at the end of each pass, makes the pickup active, so the next search does not
        // return it again. A new one is made only when none is idle.
        if (!BrawlPointObject::TryFindIdle(point)) {
            if (!pointTemplate) {
                Engine::Debug::LogError("BrawlModeManager: pointTemplate is not set");
                return;
            }
            Engine::GameObject* object =
                Engine::Instantiate(pointTemplate->gameObject(), hit.point, Engine::Quaternion::identity);
            point = object->GetComponent<BrawlPointObject>();
            if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
                server->Spawn(object);
            }
        }
        // Takes the unclamped chest as the start of the flight, so it begins at the body even when
        // the ring was moved into a box.
        point->Activate(*chest, hit.point);
    }
}

void BrawlModeManager::OnSuperCoolCompeted() {
    // Covers idle pickups as well as active ones, so those taken or expired by now are hidden.
    for (BrawlPointObject* point : BrawlPointObject::Spawned) {
        if (point->effects) {
            point->effects->SetVisibility(point->IsActive());
        }
    }
}

} // namespace Vorn::Gameplay
