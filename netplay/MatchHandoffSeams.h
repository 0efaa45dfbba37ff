#pragma once
// What the game-server connector reads of the layers above the match networking, one interface per layer
// that answers: the menu and lobby (IMatchMenu), the bots' match history (IMatchHistory) and the match's
// arenas (ILocalMatchArenas). Each is installed at start-up by its layer; until then its No... stand-in
// answers "nothing": no menu (go on at once), no selected modes, no finished matches, no arenas. All run
// on the phone that looks for a match, on the main thread.

#include <string>
#include <vector>

namespace Vorn::Networking {

/// One arena as the local match picks it.
struct LocalSceneChoice {
    std::string id;
    std::vector<std::string> supportedModes;
    bool disabledOffline = false;
};

/// The menu and the lobby as the match hand-off sees them.
class IMatchMenu {
public:
    virtual ~IMatchMenu() = default;

    /// The menu has finished loading, so a reconnect may begin. Each frame while a reconnect waits.
    virtual bool MenuReady() = 0;
    /// The modes the player selected in the lobby. When a local match starts.
    virtual std::vector<std::string> SelectedModes() = 0;
    /// The mode is not offered as a local match. When a local match starts, per selected mode.
    virtual bool ModeDisablesLocalGame(const std::string& modeId) = 0;

    /// The installed menu, or NoMatchMenu.
    static IMatchMenu& Get();
    /// Not owned; null restores NoMatchMenu.
    static void Install(IMatchMenu* menu) { installed_ = menu; }
    static bool IsInstalled() { return installed_ != nullptr; }
    static void Reset() { installed_ = nullptr; }

private:
    static inline IMatchMenu* installed_ = nullptr;
};

/// No menu (a dedicated server, the programs until the menu exists, tests): ready, nothing selected.
class NoMatchMenu : public IMatchMenu {
public:
    bool MenuReady() override { return true; }
    std::vector<std::string> SelectedModes() override { return {}; }
    bool ModeDisablesLocalGame(const std::string&) override { return false; }
};

/// The phone's history of finished matches, as the bots' difficulty keeps it.
class IMatchHistory {
public:
    virtual ~IMatchHistory() = default;

    /// Matches this phone has finished. When a ticket is assigned without a match (the wait before a
    /// local match grows with it), and when an arena that eases new players starts.
    virtual int FinishedMatches() = 0;
    /// Scene ids of finished team matches, newest first. When a local match picks its arena.
    virtual std::vector<std::string> TeamMatchSceneHistory() = 0;

    /// The installed history, or NoMatchHistory.
    static IMatchHistory& Get();
    /// Not owned; null restores NoMatchHistory.
    static void Install(IMatchHistory* history) { installed_ = history; }
    static bool IsInstalled() { return installed_ != nullptr; }
    static void Reset() { installed_ = nullptr; }

private:
    static inline IMatchHistory* installed_ = nullptr;
};

/// No history: no match finished yet.
class NoMatchHistory : public IMatchHistory {
public:
    int FinishedMatches() override { return 0; }
    std::vector<std::string> TeamMatchSceneHistory() override { return {}; }
};

/// The match's arenas as a local match picks and starts one.
class ILocalMatchArenas {
public:
    virtual ~ILocalMatchArenas() = default;

    /// Every arena of the gameplay settings. When a local match picks its arena.
    virtual std::vector<LocalSceneChoice> Scenes() = 0;
    /// Stores the mode as the loaded scene's selected game mode. Once the local match's arena has loaded,
    /// before hosting.
    virtual void StoreSelectedMode(const std::string& modeId) = 0;
    /// The loaded arena's match host, created if need be; false when the arena cannot host a match. Once
    /// hosting has started (the phone is the host).
    virtual bool StartMatchHost() = 0;

    /// The installed arenas, or NoLocalMatchArenas.
    static ILocalMatchArenas& Get();
    /// Not owned; null restores NoLocalMatchArenas.
    static void Install(ILocalMatchArenas* arenas) { installed_ = arenas; }
    static bool IsInstalled() { return installed_ != nullptr; }
    static void Reset() { installed_ = nullptr; }

private:
    static inline ILocalMatchArenas* installed_ = nullptr;
};

/// No arenas: nothing to pick, nothing to store, a host with nothing to check.
class NoLocalMatchArenas : public ILocalMatchArenas {
public:
    std::vector<LocalSceneChoice> Scenes() override { return {}; }
    void StoreSelectedMode(const std::string&) override {}
    bool StartMatchHost() override { return true; }
};

/// Every hand-off seam back to its stand-in (tests).
inline void ResetMatchHandoffSeams() {
    IMatchMenu::Reset();
    IMatchHistory::Reset();
    ILocalMatchArenas::Reset();
}

} // namespace Vorn::Networking
