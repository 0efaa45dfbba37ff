#pragma once
// The tracker bases: TrackMission (any event), TrackPlayMatches (counted at each match result),
// TrackMatchProgress (a per-match count settled at the result, in total or as matches reaching a number)
// and TrackMatchProgressXSeconds (the count is whole seconds of stopwatch intervals).

#include "engine/core/Event.h"
#include "missions/ITrackMission.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {
class MatchResultMessage;
}

namespace Vorn::Gameplay::Missions {

enum class SumAlgorithm { InTotal = 0, InOneMatch = 1 };

class TrackMission : public ITrackMission {
public:
    const std::string& Type() const override { return m_type; }
    Lumio::Custom::Mission* Mission() const override { return m_mission; }
    std::int32_t MissionId() const override { return m_missionId; }
    void UpdateMission(Lumio::Custom::Mission* mission) override { m_mission = mission; }

    /// Unfinished (and not destroyed).
    virtual bool MayProgress();
    /// Stores both and runs OnInit, once; a second call is logged and ignored.
    void Init(const std::string& type, Lumio::Custom::Mission* mission) override;
    /// Selects the mission's modes for matchmaking and one of its unlocked heroes.
    void OnGoClicked() override;
    /// Removes what OnInit subscribed.
    void Destroy() override;

protected:
    virtual void OnInit() {}
    /// Adds 1 to the progress and reports it, when MayProgress.
    void AddOne();
    /// Tells the manager the mission's progress changed.
    void Report();
    /// Subscribes the handler until Destroy.
    template <class... A, class F>
    void Listen(Engine::Event<A...>& event, F&& handler) {
        Engine::Action<A...> action(std::forward<F>(handler));
        event.Add(action);
        unsubscribe_.push_back([&event, action] { event.Remove(action); });
    }
    /// In the mode-selection screen, selects the enabled toggles of these modes and deselects the rest.
    static void SelectModes(const std::vector<std::string>& modes);
    /// Whether the local player plays one of the mission's heroes (true when it names none).
    bool PlaysNamedHero() const;

    std::string m_type;
    Lumio::Custom::Mission* m_mission = nullptr;
    std::int32_t m_missionId = 0;

private:
    bool inited_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};

class TrackPlayMatches : public TrackMission {
public:
    /// Unfinished, in a mode the mission names (or it names none), with a hero it names (or none).
    bool MayProgress() override;

protected:
    void OnInit() override;
    virtual void OnMatchResultReceived(const MatchResultMessage& result) = 0;
};

class TrackMatchProgress : public TrackPlayMatches {
public:
    /// The count of the running match.
    std::int32_t current = 0;
    virtual std::string ParameterKey() const { return "number"; }
    virtual SumAlgorithm Algorithm() const { return SumAlgorithm::InTotal; }

protected:
    void OnMatchResultReceived(const MatchResultMessage& result) override;
};

class TrackMatchProgressXSeconds : public TrackMatchProgress {
public:
    /// Real time of the running interval's start; -1 when stopped.
    float startTimestamp = -1;
    void StartStopwatch();
    /// Ends the running interval; its whole seconds, added to `current` when asked.
    std::int32_t StopStopwatch(bool addValue);

protected:
    void OnMatchResultReceived(const MatchResultMessage& result) override;
};

} // namespace Vorn::Gameplay::Missions
