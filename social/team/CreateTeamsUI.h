#pragma once
// The team panel: create a team, see, share and copy its code, switch do-not-disturb, leave; the layout
// follows LumioTeams.Current (solo or in a team). A team's code is its group id without "T:". Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "online/LumioTeams.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedText.h"

#include <string>

namespace Vorn::Game::Menu {

class JoinTeamWithCodeButton;

class CreateTeamsUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.CreateTeamsUI")
public:
    using GroupPtr = Networking::LumioTeams::GroupPtr;

    Engine::Ref<UI::UIElement> parentElement;
    Engine::Ref<UI::LocalizedText> teamCodeLabel;
    Engine::Ref<UI::UIToggle> doNotDisturbToggle;
    Engine::Ref<UI::UIButton> createButton;
    Engine::Ref<UI::UIButton> shareButton;
    Engine::Ref<UI::UIButton> copyIdButton;
    Engine::Ref<JoinTeamWithCodeButton> joinWithCodeButton;

    CreateTeamsUI() = default;
    CreateTeamsUI& operator=(const CreateTeamsUI& other);

    /// The current team's code, or empty outside a team.
    static std::string TeamCode();

    void CreateTeam();
    void ShareTeamCode();
    void OnCopyId();
    void LeaveTeam();
    void SetDoNotDisturb(UI::ToggleState state);
    void OnJoined(const GroupPtr& group);
    void OnLeft(const GroupPtr& group);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool bound_ = false;
    Engine::Action<const GroupPtr&> onJoined_, onLeft_;
    Engine::Action<> onCreate_, onShare_, onCopy_, onLeave_;
    Engine::Action<UI::ToggleState> onToggle_;
};

} // namespace Vorn::Game::Menu
