/*
 * Ranks the players of a race by how far each has come along the course. Records enter the shared
 * PlayerProgress::List in Start, for players who already exist, and through the spawn event for
 * later ones; the destroy event takes them out. Update limits the rate and checks the match
 * status, then UpdateProgress rewrites each record's fraction, sorts the list and tells the
 * listeners. Since the list is class-wide, Start empties it first and OnDestroy empties it again.
 */
#include "match/modes/race/PathProgressTracker.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/arena/HeroProbe.h"
#include "match/arena/PathBase.h"
#include "match/arena/PlayerProgress.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay {

namespace {

using Registry = Networking::NetworkObject<PlayerData>;

} // namespace

// Copies the designer's values only. The cached path, the timer and subscribed_ stay the target's
// own: a copied subscribed_ would claim event handlers this object never added.
PathProgressTracker& PathProgressTracker::operator=(const PathProgressTracker& other) {
    Engine::Behaviour::operator=(other);
    clientUpdateInterval = other.clientUpdateInterval;
    serverUpdateInterval = other.serverUpdateInterval;
    return *this;
}

const Engine::FieldTable& PathProgressTracker::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("clientUpdateInterval", &PathProgressTracker::clientUpdateInterval)
                                  .Field("serverUpdateInterval", &PathProgressTracker::serverUpdateInterval);
    return table;
}

PathBase* PathProgressTracker::Path() {
    // The Ref also turns empty when the path is destroyed, so the next call searches again;
    // without a path on the object the search is repeated on every call.
    if (!m_path) {
        m_path = gameObject()->GetComponent<PathBase>();
    }
    return m_path.Get();
}

float PathProgressTracker::CalculateProgress(const Engine::Vector3& position) {
    PathBase* path = Path();
    if (path == nullptr) {
        return 0.0f;
    }
    const float length = path->Length();
    // Written as a negated comparison so that a NaN length is turned away too, along with zero and
    // negative ones, before the division.
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float fraction = path->GetClosestDistance(position) / length;
    // A distance of 1 on a path of length 3 gives 0.333333, scaled to 33333.3, rounded to 33333
    // and returned as 0.33333.
    return static_cast<float>(Engine::Mathf::RoundHalfEven(static_cast<double>(fraction) * 100000.0) /
                              100000.0);
}

void PathProgressTracker::Start() {
    // The list is class-wide and may still hold the records of an earlier race.
    PlayerProgress::List.clear();
    for (PlayerData* player : PlayerData::Created) {
        PlayerProgress::List.push_back({player, 0.0f});
    }
    // Keeps a repeated Start from adding the handlers twice, which would give each new player two
    // records.
    if (!subscribed_) {
        subscribed_ = true;
        Registry::OnSpawned.Add(
            Engine::Action<PlayerData*>::Bind<&PathProgressTracker::OnPlayerSpawned>(this));
        Registry::OnDestroyed.Add(
            Engine::Action<PlayerData*>::Bind<&PathProgressTracker::OnPlayerDestroyed>(this));
    }
}

void PathProgressTracker::OnDestroy() {
    MonoSingleton::OnDestroy();
    // An instance that never reached Start has no handlers to remove, and it leaves the shared
    // list to whoever filled it.
    if (subscribed_) {
        subscribed_ = false;
        Registry::OnSpawned.Remove(
            Engine::Action<PlayerData*>::Bind<&PathProgressTracker::OnPlayerSpawned>(this));
        Registry::OnDestroyed.Remove(
            Engine::Action<PlayerData*>::Bind<&PathProgressTracker::OnPlayerDestroyed>(this));
        PlayerProgress::List.clear();
    }
}

void PathProgressTracker::OnPlayerSpawned(PlayerData* player) {
    if (player == nullptr || (IsShadowClone && IsShadowClone(*player))) {
        return;
    }
    PlayerProgress::List.push_back({player, 0.0f});
}

void PathProgressTracker::OnPlayerDestroyed(PlayerData* player) {
    PlayerProgress::Remove(player);
}

void PathProgressTracker::Update() {
    const float now = Engine::Time::time();
    if (now < nextUpdate) {
        return;
    }
    // The next time is set before the status check, so waiting for the match also uses up
    // intervals: with 3.5 seconds, the first measurement can come that long after the match turns
    // Active.
    nextUpdate = now + (Netcode::NetworkClient::active() ? clientUpdateInterval : serverUpdateInterval);
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || manager->GetMatchStatus() != MatchStatus::Active) {
        return;
    }
    UpdateProgress();
}

void PathProgressTracker::UpdateProgress() {
    for (PlayerData* player : PlayerData::Created) {
        Networking::NetworkCharacter* character = player->Character();
        // A player without a character, for instance between two spawns, keeps the last progress
        // and so still takes part in the ranking.
        if (character == nullptr) {
            continue;
        }
        PlayerProgress* record = PlayerProgress::Get(player);
        if (record == nullptr) {
            Engine::Debug::LogError("Player Progress entry is not found");
            continue;
        }
        // The cast gives null for a missing hero or another type; the character's own position is
        // used then.
        const auto* hero = dynamic_cast<const Character::Hero*>(character->Hero());
        record->progress = CalculateProgress(hero != nullptr ? HeroProbePosition(*hero)
                                                             : character->transform()->position());
    }
    // Sorted only after all records are updated, so listeners never see a ranking that mixes old
    // and new distances.
    PlayerProgress::SortList();
    SharedUtility::Tools::SafeInvoke(PlayerProgress::OnListUpdated);
}

} // namespace Vorn::Gameplay
