#pragma once
// The team intro: every player's card, the local team on one side and the others on the other, for the
// mode's team intro duration, then the next step. The element stays shown when it ends (the scene's
// navigation hides it); hiding it frees the cards for the next intro. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "presentation/hud/UIModule.h"

#include <vector>

namespace Vorn::UI {
class UIElementBase;
}

namespace Vorn::Gameplay {
struct GameModeSettings;
}

namespace Vorn::Gameplay::Hud {

class GameUI;
class PlayerVisualizerUI;

class TeamIntroUI : public UIModule<GameUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.TeamIntroUI")
public:
    Engine::Ref<UI::UIElementBase> uiElement;
    /// Cards are free while their object is inactive.
    std::vector<Engine::Ref<PlayerVisualizerUI>> localPlayers;
    std::vector<Engine::Ref<PlayerVisualizerUI>> opponentPlayers;

    TeamIntroUI() = default;
    TeamIntroUI& operator=(const TeamIntroUI& other);

    /// The team intro for the settings' teamIntroDuration; `onComplete` when it ends.
    void StartTeamIntro(const GameModeSettings& settings, Engine::Action<> onComplete);
    /// The first free card of the list, activated; null when none is free.
    static PlayerVisualizerUI* GetEmptyOne(const std::vector<Engine::Ref<PlayerVisualizerUI>>& list);
    /// Frees every card.
    void OnHide();

    UI::UIElementBase* Element() const { return uiElement.Get(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine IntroRoutine(float duration, Engine::Action<> onComplete);

    Engine::Coroutine routine_;
};

} // namespace Vorn::Gameplay::Hud
