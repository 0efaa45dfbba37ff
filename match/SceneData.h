#pragma once
// The arena's scene singleton: its settings, looked up by the scene's name in the gameplay settings, the
// modes it allows and the one it starts with, and the mode the running mode manager plays. When the
// authority starts in an arena it creates the match host (unless one exists), sets the arena's gravity
// and spawns the host; when the authority stops it tears the match down and destroys the host. Main
// thread.

#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/GameplaySettings.h"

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
    /// The arena's settings, or null when the gameplay settings do not list this scene.
    const SceneSettings* Settings() const;
    /// The mode whose settings' mode is the running manager's; null without a manager.
    const GameMode* Mode() const;
    /// The selected mode when one is selected and allowed, else the arena's pick; null for none.
    const GameMode* GetStartMode() const;
    /// The modes the arena supports, in the order it lists them; built once.
    const std::vector<const GameMode*>& AllAllowedModes() const;

    /// Authority: the host, created from the gameplay settings' template and spawned when none exists.
    GameplayManager* EnsureHost();
    /// The authority stopped: the match is torn down and the host destroyed.
    void OnServerStopped();

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnServerStarted();
    void ListenToManager(bool add);

    mutable std::vector<const GameMode*> allowed_;
    mutable bool allowedBuilt_ = false;
    bool authority_ = false;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
