#pragma once
// The match HUD's root, one per arena, tutorial and practice scene, on clients only: it sets up its seven
// modules at creation, turns the match's status changes into the order in which they appear (at Active the
// mode intro, the team intro, then the in-match HUD; without intros when the previous status was None),
// and sends the player to the menu when the connection goes before an end screen is up. On a headless
// server it destroys itself before any module is set up. Main thread.
//
// The hook below is what the root and the in-match HUD need of the end screens built beside them: they
// derive from MatchEndScreen.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/MatchTypes.h"
#include "presentation/hud/UIModule.h"

namespace Netcode {
class NetworkManager;
}

namespace Vorn::UI {
class UIElementBase;
}

namespace Vorn::Gameplay::Hud {

class GameUI;
class GameplayUI;
class ModeIntroUI;
class TeamIntroUI;

/// An end-of-match screen (the final result and the reward screens).
class MatchEndScreen : public UIModule<GameUI> {
public:
    /// The screen's element; null when unset. The root reads its visibility when the connection goes.
    virtual UI::UIElementBase* ScreenElement() const = 0;
    /// The final result screen shows itself (called by the in-match HUD as the match ends); other screens
    /// do nothing.
    virtual void ShowFinalResult() {}
};

class GameUI : public SharedUtility::MonoSingleton<GameUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameUI")
public:
    Engine::Ref<ModeIntroUI> modeIntroUI;
    Engine::Ref<TeamIntroUI> teamIntroUI;
    Engine::Ref<GameplayUI> gameplayUI;
    Engine::Ref<MatchEndScreen> finalResultUI;
    Engine::Ref<MatchEndScreen> rewardResultUI;
    Engine::Ref<UIModule<GameUI>> playerProgressUI;
    Engine::Ref<UIModule<GameUI>> inputController;

    /// Leaves the match for the menu through the match connector; logged and nothing else without one.
    void ExitRoom();

    /// Handlers, public for the events and for tests.
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    void OnClientDisconnected();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Follows the live network manager's disconnect event: the arena may load before the manager that
    /// runs the match has started.
    void BindManager();
    /// The seven modules in set-up order (empty references left out).
    template <class F>
    void ForEachModule(F&& each);

    bool bound_ = false;
    // The manager whose disconnect event holds our handler.
    Engine::Ref<Netcode::NetworkManager> manager_;
};

/// Installs the networked player's reset of the client's input (through the live GameUI's in-match HUD).
void InstallHudHooks();
/// The live GameUI's object, or null (the practice room destroys it as the player leaves).
Engine::GameObject* MatchHudObject();

} // namespace Vorn::Gameplay::Hud
