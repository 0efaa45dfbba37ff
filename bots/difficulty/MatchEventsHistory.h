#pragma once
// The phone's record of its player's finished team matches (result, mode, arena) in an enciphered file,
// with four match counters in the key-value store that the first-time steps, the rating prompt and the
// local match's scene choice read. A scene singleton of the arena that runs wherever a player plays; a
// headless server removes it. The list is loaded once per run and stays in memory across scenes; each
// arena's history object saves it when it goes. Main thread; the file is read and written on a worker.

#include "bots/difficulty/HistoryStore.h"
#include "engine/core/ClassEvent.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentInt.h"
#include "match/MatchTypes.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {

class MatchResultMessage;

class MatchEventsHistory : public SharedUtility::MonoSingleton<MatchEventsHistory> {
    ENGINE_TYPE("Vorn.Gameplay.MatchEventsHistory")
public:
    enum class MatchResult : std::uint8_t { Won = 0, Draw = 1, Lost = 2 };

    struct FinishedTeamMatchEvent {
        MatchResult result = MatchResult::Won;
        GameplayMode mode = GameplayMode::Brawl;
        std::string sceneId;

        bool operator==(const FinishedTeamMatchEvent&) const = default;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("result", self.result);
            visit("mode", self.mode);
            visit("sceneId", self.sceneId);
        }
        LUMIO_VISIT_FIELDS
    };
    using Matches = std::vector<FinishedTeamMatchEvent>;

    static constexpr std::int32_t MAX_TEAM_EVENTS_HISTORY = 150;
    static constexpr const char* FileName = "t_mtch_evnts.ejs";

    /// Set once the list has been loaded; stays set for the rest of the run.
    static inline bool IsReady = false;
    static inline HistoryStore<Matches> FinishedTeamMatches;
    static inline Engine::ClassEvent<> OnReady;
    static inline const SharedUtility::PersistentInt MatchesStarted{"matches_started_count", 0};
    static inline const SharedUtility::PersistentInt MatchesFinished{"matches_finished_count", 0};
    static inline const SharedUtility::PersistentInt MatchesWon{"matches_won_count", 0};
    static inline const SharedUtility::PersistentInt MatchesLost{"matches_lost_count", 0};

    /// The player's won against lost matches over the newest `eventCount` of `mode` (every mode when
    /// none); a draw counts on both sides. 1 for an empty or still loading list.
    static float GetWinRate(std::int32_t eventCount, std::optional<GameplayMode> mode = std::nullopt);
    /// Arena names of the finished team matches, newest first.
    static std::vector<std::string> SceneHistory();

    void OnMatchResultReceived(const MatchResultMessage& result);

    /// A new run: the list and its flag are forgotten (tests), after its file operations have ended.
    static void Reset();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static void OnFileLoaded();
    static void OnLoaded();

    bool started_ = false;
};

} // namespace Vorn::Gameplay
