#pragma once
// The developer's changes to the running mode's settings asset for a match hosted here, and their undo.
// The asset is shared: what Apply changes stays changed for every later match until Restore runs.

#include <optional>

namespace Vorn::Gameplay {
struct GameModeSettings;
}

namespace Vorn::Testing {

struct ModeOverrides {
    /// Divide the waiting and preparation limits by 1000.
    bool accelerateModeStart = false;
    /// Divide the mode and team intro durations by 100.
    bool skipTeamIntro = false;
    /// Above 0: the mode's maximum players per team.
    int maxPossiblePlayersPerTeam = 0;

    /// Changes `settings` and remembers what Restore needs.
    void Apply(Gameplay::GameModeSettings& settings);
    /// Multiplies the limits and durations back and puts back the maximum players per team that Apply
    /// found; nothing when Apply has not run.
    void Restore(Gameplay::GameModeSettings& settings);

private:
    std::optional<int> rememberedPlayersPerTeam_;
    bool applied_ = false;
};

} // namespace Vorn::Testing
