#pragma once
// The arena's scene singleton: its settings, looked up by the scene's name in the gameplay settings, the
// modes it allows and the one it starts with, and the mode the running mode manager plays. When the
// authority starts in an arena it creates the match host (unless one exists), sets the arena's gravity
// and spawns the host; an arena the settings do not list, or one that allows no mode, gets no host. When
// the authority stops it tears the match down and destroys the host. Main thread.

#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/GameplaySettings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay {

class GameplayManager;

class SceneData : public SharedUtility::MonoSingleton<SceneData> {
    ENGINE_TYPE("Vorn.Gameplay.SceneData")
public:
    Engine::Ref<GameplaySettings> gameplaySettings;
    /// The mode id the arena's authority runs; the match hand-off sets it for a local match.
    std::string SelectedGameMode;

    /// The scene's name.
    std::string Id() const;
    /// The arena's settings, or null when the gameplay settings do not list this scene. A found record is
    /// kept; a failed lookup is tried again at the next read.
    const SceneSettings* Settings() const;
    /// The first mode whose settings' mode is the running manager's; null (and forgotten) without a
    /// manager.
    const GameMode* Mode() const;
    /// The selected mode when one is selected and allowed, else the arena's pick; null for none.
    const GameMode* GetStartMode() const;
    /// For each supported id in order, every mode with that id; built at the first read that finds it
    /// empty.
    const std::vector<const GameMode*>& AllAllowedModes() const;

    /// Authority: the host, created from the gameplay settings' template and spawned when none exists;
    /// null off the authority or when this arena cannot host a match (said once, as an error).
    GameplayManager* EnsureHost();
    /// The authority stopped: the match is torn down and the host destroyed.
    void OnServerStopped();
    /// Whether this arena can host a match: listed and allowing a mode. The first failed check logs the
    /// error naming the arena; the answer then stays no (as it does after a missing host template).
    bool CanHostMatch();

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnServerStarted();
    void ListenToManager(bool add);

    mutable std::optional<std::size_t> cachedSettings_;
    mutable std::optional<std::size_t> cachedMode_;
    mutable std::vector<const GameMode*> allowed_;
    bool serverSeen_ = false;
    bool refused_ = false;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
