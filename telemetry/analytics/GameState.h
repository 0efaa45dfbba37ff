#pragma once
// Where the player was when the app last went to the background or quit, kept as JSON under
// "last_game_state" so that the next run can report how the last one ended. The rejoin after a quick
// restart reads the same record's utc, teamId and roomId (online's LastGameState).

#include "foundation/core/GameEventTypes.h"
#include "models/EnumNames.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Vorn::Analytics {

/// The mode's member name as the dashboards know it ("Brawl"), not the lower-case mode id.
std::string ModeName(Gameplay::GameplayMode mode);

enum class GameplayState : std::int32_t {
    Idle = 0,
    Starting = 2,
    InProgress = 4,
    Finished = 5,
};

struct GameState {
    static constexpr const char* Key = "last_game_state";

    GameplayState gameplayState = GameplayState::Idle;
    std::string scene;
    /// The running mode's member name; none without a mode manager.
    std::optional<std::string> modeId;
    float timeSinceLevelLoad = 0.0f;
    float realtimeSinceStartup = 0.0f;
    /// The current team's group id when the team has at least two members.
    std::optional<std::string> teamId;
    /// The current custom room's group id under the same rule.
    std::optional<std::string> roomId;
    /// The phone's own clock, Unix milliseconds.
    std::int64_t utc = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("gameplayState", self.gameplayState);
        visit("scene", self.scene);
        visit("modeId", self.modeId);
        visit("timeSinceLevelLoad", self.timeSinceLevelLoad);
        visit("realtimeSinceStartup", self.realtimeSinceStartup);
        visit("teamId", self.teamId);
        visit("roomId", self.roomId);
        visit("utc", self.utc);
    }
    LUMIO_VISIT_FIELDS

    /// A snapshot of the present moment (the name is spelled as the callers know it).
    static GameState Cretae();
    /// What the player is doing in this scene: menus are Idle whatever else exists.
    static GameplayState StateOf(const std::string& sceneName);
};

} // namespace Vorn::Analytics

template <>
struct Lumio::Utility::EnumNames<Vorn::Analytics::GameplayState> {
    using E = Vorn::Analytics::GameplayState;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {
            {E::Idle, "Idle"},
            {E::Starting, "Starting"},
            {E::InProgress, "InProgress"},
            {E::Finished, "Finished"},
        };
        return entries;
    }
};
