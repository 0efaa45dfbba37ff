/*
 * Counts progress on a mission from game events and tells the mission manager when it changes.
 * Init stores the mission and lets the derived tracker subscribe; Destroy undoes the subscriptions
 * and drops the mission pointer, which the counting methods test before use. Match-based trackers
 * gather a count in `current` while a match runs and settle it when the result arrives, after
 * checking mode and hero. The stopwatch variant feeds its seconds into that same count.
 */
#include "missions/TrackMission.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchResultMessage.h"
#include "match/PlayerData.h"
#include "missions/MatchView.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionManager.h"
#include "models/utility/RandomGenerator.h"
#include "online/LumioManager.h"
#include "social/matchmaking/EventsUI.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Missions {

bool TrackMission::MayProgress() {
    return m_mission != nullptr && !MissionExtensions::IsFinished(*m_mission);
}

void TrackMission::Init(const std::string& type, Lumio::Custom::Mission* mission) {
    if (inited_) {
        Engine::Debug::LogError("Mission is already inited");
        return;
    }
    // The fields are filled before OnInit because handlers subscribed there read m_mission as soon
    // as an event fires. A null mission is accepted: the id becomes 0 and MayProgress stays false
    // until UpdateMission supplies one.
    inited_ = true;
    m_type = type;
    m_mission = mission;
    m_missionId = mission != nullptr ? mission->id : 0;
    OnInit();
}

void TrackMission::OnGoClicked() {
    if (m_mission == nullptr) {
        return;
    }
    if (m_mission->modes && !m_mission->modes->empty()) {
        SelectModes(*m_mission->modes);
    }
    if (!m_mission->heroes || m_mission->heroes->empty()) {
        return;
    }
    // The pick is made among the unlocked heroes only; with none unlocked, the stored hero stays
    // as it is.
    std::vector<std::string> unlocked;
    for (const auto& hero : *m_mission->heroes) {
        if (MissionGenerator::IsHeroUnlocked(hero)) {
            unlocked.push_back(hero);
        }
    }
    if (!unlocked.empty()) {
        const auto index =
            Lumio::Utility::RandomGenerator::Local().Next(static_cast<std::int32_t>(unlocked.size()));
        auto* lumio = Networking::LumioManager::Inst();
        if (const auto hero = lumio != nullptr
                                  ? lumio->Inventory.Heroes.Find(unlocked[static_cast<std::size_t>(index)])
                                  : nullptr) {
            Game::LocalData::SetHero(*hero);
        }
    }
}

void TrackMission::SelectModes(const std::vector<std::string>& modes) {
    auto* screen = Engine::FindObjectOfType<Game::Social::EventsUI>(true);
    if (screen == nullptr) {
        return;
    }
    const auto named = [&modes](const Game::Social::SelectGameModeVisualizer& mode) {
        return std::find(modes.begin(), modes.end(), mode.gameModeId) != modes.end();
    };
    // Exactly the playable modes of the mission end up selected for matchmaking.
    for (const auto& mode : screen->visualizers) {
        if (mode && !mode->IsDisabled() && named(*mode)) {
            mode->SetSelected(true);
        }
    }
    // Runs after the selecting pass, so a playable mode of the mission is switched on before the
    // others go off. If the mission names two modes and the second is disabled, the first is
    // selected, then the second and all unnamed ones are deselected.
    for (const auto& mode : screen->visualizers) {
        if (mode && (mode->IsDisabled() || !named(*mode))) {
            mode->SetSelected(false);
        }
    }
}

void TrackMission::Destroy() {
    for (auto& unsubscribe : unsubscribe_) {
        unsubscribe();
    }
    unsubscribe_.clear();
    // A raise already under way may still call in: it finds nothing to count.
    m_mission = nullptr;
}

void TrackMission::Report() {
    if (m_mission == nullptr) {
        return;
    }
    if (MissionManager* manager = MissionManager::Inst()) {
        manager->OnMissionProgressChanged(*m_mission);
    }
}

void TrackMission::AddOne() {
    if (!MayProgress()) {
        return;
    }
    ++m_mission->progress;
    Report();
}

bool TrackMission::PlaysNamedHero() const {
    if (m_mission == nullptr || !m_mission->heroes || m_mission->heroes->empty()) {
        return true;
    }
    PlayerData* local = MatchView::LocalPlayer();
    return local != nullptr && std::find(m_mission->heroes->begin(), m_mission->heroes->end(),
                                         local->HeroId()) != m_mission->heroes->end();
}

bool TrackPlayMatches::MayProgress() {
    if (!TrackMission::MayProgress()) {
        return false;
    }
    if (m_mission->modes && !m_mission->modes->empty()) {
        const std::string mode = MatchView::RunningModeId();
        if (std::find(m_mission->modes->begin(), m_mission->modes->end(), mode) == m_mission->modes->end()) {
            return false;
        }
    }
    return PlaysNamedHero();
}

void TrackPlayMatches::OnInit() {
    Listen(Game::GameEvents::OnMatchResultReceived,
           [this](const MatchResultMessage& result) { OnMatchResultReceived(result); });
}

void TrackMatchProgress::OnMatchResultReceived(const MatchResultMessage&) {
    // A match that does not qualify still clears the count, or it would carry over into the next
    // match.
    if (!MayProgress()) {
        current = 0;
        return;
    }
    if (Algorithm() == SumAlgorithm::InTotal) {
        // Summed in 64 bits so the addition cannot overflow, then capped at the target: progress 7
        // plus 5 with a target of 10 gives 10, not 12.
        const std::int64_t sum = static_cast<std::int64_t>(m_mission->progress) + current;
        m_mission->progress = static_cast<std::int32_t>(std::min<std::int64_t>(sum, m_mission->target));
    } else {
        // Here a match counts once or not at all. With a required number of 3, a count of 2 is
        // dropped and a count of 4 adds a single point; without a readable parameter nothing is
        // added.
        std::int32_t number = 0;
        if (!MissionExtensions::TryGetNumberParameter(*m_mission, number, ParameterKey(), true) ||
            current < number) {
            current = 0;
            return;
        }
        ++m_mission->progress;
    }
    // Cleared before the report: the manager may retire this tracker when the mission finishes.
    current = 0;
    Report();
}

void TrackMatchProgressXSeconds::StartStopwatch() {
    // A second start during a running interval keeps the earlier start time, so no seconds are
    // lost.
    if (startTimestamp > 0) {
        return;
    }
    startTimestamp = MatchView::RealTime();
}

std::int32_t TrackMatchProgressXSeconds::StopStopwatch(bool addValue) {
    if (startTimestamp < 0) {
        return 0;
    }
    const float elapsed = MatchView::RealTime() - startTimestamp;
    startTimestamp = -1;
    // Fractions are dropped per interval, not per match: intervals of 3.9 s and 2.8 s add 3 and 2,
    // so 5 rather than 6.
    const auto whole = static_cast<std::int32_t>(std::trunc(elapsed));
    if (addValue) {
        current += whole;
    }
    return whole;
}

void TrackMatchProgressXSeconds::OnMatchResultReceived(const MatchResultMessage& result) {
    // Closes an interval still open at the end of the match, so its seconds are in `current`
    // before the base settles and clears it.
    StopStopwatch(true);
    TrackMatchProgress::OnMatchResultReceived(result);
}

} // namespace Vorn::Gameplay::Missions
