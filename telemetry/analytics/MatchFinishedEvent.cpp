/*
 * Assembles one flat list of alternating keys and values. Build first rules out matches that have
 * no event, then finds the local player's side and entry in the result, and last reads the figures
 * from the live records, the tracker and the signed-in user. Missing optional sources do not stop
 * the event: a player absent from the result gets empty values, a missing tracker or user gives 0.
 * The match counters are static in AnalyticsTracker, so they are read as they stand at the call
 * and Build must run before they are reset.
 */
#include "telemetry/analytics/MatchFinishedEvent.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/tools/ToolsNumbers.h"
#include "match/MatchResultMessage.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "missions/tutorial/TutorialManager.h"
#include "models/MatchStatus.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkObject.h"
#include "online/LumioManager.h"
#include "telemetry/analytics/AnalyticsTracker.h"
#include "telemetry/analytics/GameState.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Vorn::Analytics {
namespace {

using Gameplay::PlayerData;
using Result = Lumio::Shared::Queries::MatchResult;

// Rounds before the cast, which alone would cut 2.7 down to 2.
std::int32_t RoundToInt(float value) {
    return static_cast<std::int32_t>(SharedUtility::Tools::Round(value));
}

// The first spawned record under local control, or null when there is none, in which case Build
// produces no event.
PlayerData* LocalPlayerRecord() {
    for (PlayerData* record : Networking::NetworkObject<PlayerData>::Spawned) {
        if (record->IsControlledLocally()) {
            return record;
        }
    }
    return nullptr;
}

// Counts the ids of the last match that are also on the user's friend list: ids a, b, c against
// friends b, c, d give 2. Without a manager or loaded user data the answer is 0.
std::int32_t FriendPlayers() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (lumio == nullptr || !lumio->User.Data.Value) {
        return 0;
    }
    const std::vector<std::string>& friends = lumio->User.Data.Value->friends;
    return static_cast<std::int32_t>(
        std::count_if(AnalyticsTracker::LastMatchUserIds.begin(), AnalyticsTracker::LastMatchUserIds.end(),
                      [&](const std::string& id) {
                          return std::find(friends.begin(), friends.end(), id) != friends.end();
                      }));
}

std::int32_t TotalTrophies() {
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    return lumio != nullptr ? lumio->User.TotalTrophies() : 0;
}

} // namespace

std::optional<BodyKeyValues> MatchFinishedEvent::Build(const Gameplay::MatchResultMessage& message) {
    Gameplay::ModeManagerBase* manager = Gameplay::ModeManagerBase::Inst();
    // The null test has to stand before the mode test, which dereferences the manager.
    if (Gameplay::Tutorial::TutorialManager::Inst() != nullptr || manager == nullptr ||
        manager->GetGameplayMode() == Gameplay::GameplayMode::Practice) {
        return std::nullopt;
    }
    PlayerData* local = LocalPlayerRecord();
    if (local == nullptr) {
        return std::nullopt;
    }
    // Team 1 faces team 2. Any id other than 1 is taken as team 2, so own and other are two
    // different teams in each case.
    const bool blue = local->TeamID() == 1;
    const Gameplay::Team* own = Gameplay::Teams::GetTeam(blue ? 1 : 2);
    const Gameplay::Team* other = Gameplay::Teams::GetTeam(blue ? 2 : 1);
    if (own == nullptr || other == nullptr) {
        return std::nullopt;
    }
    const Result::Team* resultTeam = nullptr;
    const Result::Player* resultPlayer = nullptr;
    // Both pointers start as null and the return value is not used: a player who is not found
    // shows as null below.
    message.result.TryFindPlayer(local->PlayerID(), resultTeam, resultPlayer);
    // An empty value keeps the key in the list without claiming an outcome.
    const BodyValue result = resultTeam != nullptr ? BodyValue(resultTeam->status) : BodyValue();
    // Masks the Mvp flag, so other flags set on the same player do not change the answer.
    const BodyValue best = resultPlayer != nullptr
                               ? BodyValue((static_cast<std::uint8_t>(resultPlayer->flags) &
                                            static_cast<std::uint8_t>(Result::Player::Flags::Mvp)) != 0)
                               : BodyValue();

    // The frame rates need a tracker instance; the static counters further down are read without
    // one.
    AnalyticsTracker* tracker = AnalyticsTracker::Inst();
    const std::int32_t avgFps = tracker != nullptr ? tracker->GetAvgFPS() : 0;
    const std::int32_t minFps = tracker != nullptr ? tracker->GetMinFPS() : 0;
    // Seconds to whole milliseconds: a round trip of 0.0482 gives 48.2 and is sent as 48.
    const auto pingMs = static_cast<std::int32_t>(
        SharedUtility::Tools::Round(static_cast<float>(Netcode::NetworkTime::rtt() * 1000.0)));

    // The knock-out keys are Cyrillic (К U+041A, О U+041E), as the dashboards query them.
    return BodyKeyValues{
        "Type",
        Netcode::NetworkServer::active() ? "Offline" : "Online",
        "Result",
        result,
        "Mode",
        ModeName(manager->GetGameplayMode()),
        "Scene",
        Engine::SceneManager::GetActiveScene().name(),
        "Score",
        RoundToInt(local->Score()),
        "Best Player",
        best,
        "\u041a\u041e",
        AnalyticsTracker::MatchKOCount,
        "Got \u041a\u041e",
        AnalyticsTracker::MatchGotKOCount,
        "Kills",
        AnalyticsTracker::MatchKillCount,
        "Got Killed",
        AnalyticsTracker::MatchGotKilledCount,
        "Hero Id",
        local->HeroId(),
        "Hero Trophies",
        local->GetDataOrDefault<int>("hero_trophy", 0),
        "Hero Level",
        local->GetDataOrDefault<int>("hero_lvl", 0),
        "Total Trophies",
        TotalTrophies(),
        "Avg ping",
        pingMs,
        "Avg FPS",
        avgFps,
        "Min FPS",
        minFps,
        "Matchmaking duration",
        AnalyticsTracker::MatchmakingDuration,
        "Match duration",
        SharedUtility::Tools::Round(Engine::Time::timeSinceLevelLoad()),
        "Real Players",
        static_cast<std::int32_t>(AnalyticsTracker::LastMatchUserIds.size()),
        "Friend Players",
        FriendPlayers(),
        "Team Score",
        RoundToInt(own->GetTotalScore()),
        "Opposite Team Score",
        RoundToInt(other->GetTotalScore()),
    };
}

} // namespace Vorn::Analytics
