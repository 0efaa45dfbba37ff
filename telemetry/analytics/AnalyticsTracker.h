#pragma once
// What the analytics events report about a match and a run of the app: the scene's frame rate, how long
// matchmaking took, the local player's knock-outs and kills in the current match and the human players
// it started with. It turns match status changes into the match started/finished and practice started
// application events, and writes where the player was whenever the app goes to the background or quits.
// It sends nothing itself. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Scene.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentObject.h"
#include "lumio/schema/TicketMessages.h"
#include "match/MatchTypes.h"
#include "telemetry/analytics/GameState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Analytics {

class AnalyticsTracker final : public SharedUtility::MonoSingleton<AnalyticsTracker> {
    ENGINE_TYPE("Vorn.Analytics.AnalyticsTracker")
public:
    using Ticket = Lumio::Shared::Queries::Ticket;
    using PlayerData = Gameplay::PlayerData;
    using MatchStatus = Gameplay::MatchStatus;

    /// About five minutes at one sample a second.
    static constexpr std::size_t MaxFpsSamples = 300;
    static constexpr float MaxMatchmakingSeconds = 999.0f;

    bool trackFPS = true;
    float frameCount = 0.0f;
    float fpsDeltaTime = 0.0f;
    float FPS = 0.0f;
    /// The current scene's samples, oldest first.
    std::vector<float> FpsHistory;

    static inline const SharedUtility::PersistentObject<std::shared_ptr<GameState>> LastGameState{
        GameState::Key};
    static inline float MatchmakingDuration = 0.0f;
    static inline std::int32_t MatchKOCount = 0;
    static inline std::int32_t MatchKillCount = 0;
    static inline std::int32_t MatchGotKOCount = 0;
    static inline std::int32_t MatchGotKilledCount = 0;
    static inline std::vector<std::string> LastMatchUserIds;

    AnalyticsTracker() = default;
    AnalyticsTracker& operator=(const AnalyticsTracker& other);

    /// The mean of the scene's samples, rounded; 0 without samples.
    std::int32_t GetAvgFPS() const;
    /// The mean of the lowest 2 % of the samples (at least one), rounded; 0 without samples.
    std::int32_t GetMinFPS() const;

    /// One frame of the given length into the sampling window.
    void Sample(float frameSeconds);
    /// Stores a snapshot of the present moment and writes the store's file at once.
    static void StoreGameState();
    /// The match figures back to their start values (tests and a new run).
    static void ResetMatchFigures();

    void OnActiveSceneChanged(Engine::Scene previous, Engine::Scene next);
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnTicketUnassigned(const Ticket& ticket);
    void OnMatchCreated(const Ticket& ticket);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add);
    void SetMatchmakingDuration(const Ticket& ticket);
    bool subscribed_ = false;
    bool matchmakerSubscribed_ = false;
};

} // namespace Vorn::Analytics
