#pragma once
// What the game-server connector reads of the layers above the match networking: the menu, the lobby,
// the bots' match history and the match's scene and mode settings. Installed at start; an unset hook
// reads as "nothing": no menu (go on at once), no selected modes, no finished matches, no scenes.

#include <functional>
#include <string>
#include <vector>

namespace Vorn::Networking {

/// One arena as the local match picks it.
struct LocalSceneChoice {
    std::string id;
    std::vector<std::string> supportedModes;
    bool disabledOffline = false;
};

struct MatchHandoffHooks {
    /// Unset: no menu manager, so nothing to wait for.
    std::function<bool()> menuReady;
    std::function<std::vector<std::string>()> selectedModes;
    std::function<bool(const std::string& modeId)> modeDisablesLocalGame;
    std::function<int()> finishedMatches;
    /// Scene ids of finished team matches, newest first.
    std::function<std::vector<std::string>()> teamMatchSceneHistory;
    std::function<std::vector<LocalSceneChoice>()> scenes;
    /// Stores the mode as the loaded scene's selected game mode.
    std::function<void(const std::string& modeId)> storeSelectedMode;
    /// Once hosting: the loaded arena's match host, created if need be; false when the arena cannot
    /// host a match. Unset: nothing to check.
    std::function<bool()> startMatchHost;

    static MatchHandoffHooks& Get() {
        static MatchHandoffHooks hooks;
        return hooks;
    }
    static void Reset() { Get() = MatchHandoffHooks{}; }
};

} // namespace Vorn::Networking
