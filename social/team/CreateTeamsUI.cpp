/*
 * Keeps the team panel in step with the player's current team and turns its buttons into team
 * requests. Start binds the handlers, shows the solo layout, then calls OnJoined itself if a team
 * already exists. CreateTeam and LeaveTeam only ask the manager's Teams object to act; the layout
 * changes when its events reach OnJoined and OnLeft. Both of those recheck Teams.Current instead
 * of relying on the event alone.
 */
#include "social/team/CreateTeamsUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsText.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuReferences.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "services/ShareSheet.h"
#include "social/friends/SocialText.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

namespace {

void TeamToast(const std::string& title) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(title).Open();
    }
}

// The leave buttons are listed in MenuReferences, not in this panel. Empty slots are skipped, and
// without a MenuReferences instance visit is not called, so callers need no checks of their own.
template <class F>
void ForLeaveButtons(F&& visit) {
    if (MenuReferences* references = MenuReferences::Inst()) {
        for (const auto& button : references->teamLeaveButtons) {
            if (button) {
                visit(*button);
            }
        }
    }
}

} // namespace

// Leaves out bound_ and the actions: those are bound to the other object's this, and the copy
// makes its own in Start.
CreateTeamsUI& CreateTeamsUI::operator=(const CreateTeamsUI& other) {
    Engine::Behaviour::operator=(other);
    parentElement = other.parentElement;
    teamCodeLabel = other.teamCodeLabel;
    doNotDisturbToggle = other.doNotDisturbToggle;
    createButton = other.createButton;
    shareButton = other.shareButton;
    copyIdButton = other.copyIdButton;
    joinWithCodeButton = other.joinWithCodeButton;
    return *this;
}

const Engine::FieldTable& CreateTeamsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("parentElement", &CreateTeamsUI::parentElement)
                                  .Field("teamCodeLabel", &CreateTeamsUI::teamCodeLabel)
                                  .Field("doNotDisturbToggle", &CreateTeamsUI::doNotDisturbToggle)
                                  .Field("createButton", &CreateTeamsUI::createButton)
                                  .Field("shareButton", &CreateTeamsUI::shareButton)
                                  .Field("copyIdButton", &CreateTeamsUI::copyIdButton);
    return table;
}

// For example, group id "T:AB12" gives "AB12". Without a manager or a current team the result is
// empty, which OnCopyId takes as its signal to stop.
std::string CreateTeamsUI::TeamCode() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.Current) {
        return {};
    }
    return SharedUtility::Tools::RemovePrefix(manager->Teams.Current->GroupId,
                                              Networking::LumioTeams::TEAM_PREFIX);
}

// The actions live in members because OnDestroy must pass Remove the same ones that were added
// here. Each is bound before it is added.
void CreateTeamsUI::Start() {
    onCreate_ = Engine::Action<>::Bind<&CreateTeamsUI::CreateTeam>(this);
    onShare_ = Engine::Action<>::Bind<&CreateTeamsUI::ShareTeamCode>(this);
    onCopy_ = Engine::Action<>::Bind<&CreateTeamsUI::OnCopyId>(this);
    onLeave_ = Engine::Action<>::Bind<&CreateTeamsUI::LeaveTeam>(this);
    onToggle_ = Engine::Action<UI::ToggleState>::Bind<&CreateTeamsUI::SetDoNotDisturb>(this);
    onJoined_ = Engine::Action<const GroupPtr&>::Bind<&CreateTeamsUI::OnJoined>(this);
    onLeft_ = Engine::Action<const GroupPtr&>::Bind<&CreateTeamsUI::OnLeft>(this);
    if (createButton) {
        createButton->onClickEvent.Add(onCreate_);
        createButton->gameObject()->SetActive(true);
    }
    if (shareButton) {
        shareButton->onClickEvent.Add(onShare_);
        shareButton->gameObject()->SetActive(false);
    }
    if (copyIdButton) {
        copyIdButton->onClickEvent.Add(onCopy_);
        copyIdButton->gameObject()->SetActive(false);
    }
    ForLeaveButtons([&](UI::UIButton& button) { button.onClickEvent.Add(onLeave_); });
    if (doNotDisturbToggle) {
        doNotDisturbToggle->onStateChanged.Add(onToggle_);
    }
    // Without a manager the solo layout stays and bound_ remains false, so OnDestroy will not
    // detach from events that were never attached.
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    manager->Teams.OnJoined.Add(onJoined_);
    manager->Teams.OnLeft.Add(onLeft_);
    bound_ = true;
    // The event for an existing team may have fired before the handler was added, so it is called
    // by hand. This must follow the solo layout above, which would otherwise overwrite the team
    // layout.
    if (manager->Teams.Current) {
        OnJoined(manager->Teams.Current);
    }
}

void CreateTeamsUI::OnDestroy() {
    // HasInstanceCheck comes before Inst so that a manager that is already gone is not asked for.
    // A manager that outlives the panel must not keep actions bound to it.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Teams.OnJoined.Remove(onJoined_);
        LumioManager::Inst()->Teams.OnLeft.Remove(onLeft_);
    }
    bound_ = false;
    if (doNotDisturbToggle) {
        doNotDisturbToggle->onStateChanged.Remove(onToggle_);
    }
}

// Runs from the manager's event and from Start. If Teams.Current is empty by now, the in-team
// layout would be wrong, so nothing changes.
void CreateTeamsUI::OnJoined(const GroupPtr& group) {
    LumioManager* manager = LumioManager::Inst();
    if (Components::SceneCallbacks::IsSceneBeingDestroyed() || manager == nullptr ||
        !manager->Teams.Current) {
        return;
    }
    if (teamCodeLabel) {
        teamCodeLabel->gameObject()->SetActive(true);
    }
    if (createButton) {
        createButton->gameObject()->SetActive(false);
    }
    for (const auto& button : {copyIdButton, shareButton}) {
        if (button) {
            button->gameObject()->SetActive(true);
        }
    }
    ForLeaveButtons([](UI::UIButton& button) { button.gameObject()->SetActive(true); });
    // A null group gives an empty code. FixOrder applies to the displayed text alone; TeamCode
    // still returns the plain code for sharing and copying.
    const std::string code = SharedUtility::Tools::RemovePrefix(group ? group->GroupId : std::string(),
                                                                Networking::LumioTeams::TEAM_PREFIX);
    if (MenuReferences* references = MenuReferences::Inst()) {
        for (const auto& text : references->teamCodeText) {
            if (text) {
                text->gameObject()->SetActive(true);
                text->SetTextValue(UI::LocalizationOrder::FixOrder(code));
            }
        }
    }
    // The leader is treated as the one who created the team. Any other member, or a null group,
    // gets the "Joined the team" text.
    const bool leader = group && group->Leader() == LocalData::PlayerID();
    TeamToast(UI::Localization::Translate(leader ? "Team code created" : "Joined the team"));
    // A player who joined someone else's team goes on to the arena screen, but only from a visible
    // panel; the leader stays here with the code to share.
    if (!leader && parentElement && parentElement->IsVisible()) {
        if (MenuNavigation* navigation = MenuNavigation::Inst(); navigation && navigation->arenaUI) {
            navigation->arenaUI->Show();
        }
    }
}

// Reverses the layout made by OnJoined. A Teams.Current that is still set means the player is in a
// team despite this event, so the in-team layout stays.
void CreateTeamsUI::OnLeft(const GroupPtr&) {
    if (Components::SceneCallbacks::IsSceneBeingDestroyed() || !LumioManager::HasInstanceCheck() ||
        LumioManager::Inst()->Teams.Current) {
        return;
    }
    if (teamCodeLabel) {
        teamCodeLabel->gameObject()->SetActive(false);
    }
    if (createButton) {
        createButton->gameObject()->SetActive(true);
    }
    for (const auto& button : {copyIdButton, shareButton}) {
        if (button) {
            button->gameObject()->SetActive(false);
        }
    }
    ForLeaveButtons([](UI::UIButton& button) { button.gameObject()->SetActive(false); });
    if (MenuReferences* references = MenuReferences::Inst()) {
        for (const auto& text : references->teamCodeText) {
            if (text) {
                text->gameObject()->SetActive(false);
            }
        }
    }
}

void CreateTeamsUI::CreateTeam() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    if (manager->Teams.Current) {
        Engine::Debug::LogError("Can't create a team, alreary in one");
        return;
    }
    // Two or more members in the room lead to a question first; with one member, or no room, the
    // team is created at once.
    const auto& room = manager->Rooms.Current;
    if (room && room->Members.Count() >= 2) {
        if (UI::UIPopup* popup = UI::UIPopup::Main()) {
            // The Yes action runs after this method has returned, so it holds a Ref and tests it
            // rather than keeping the raw pointer.
            Engine::Ref<LumioManager> managerRef(manager);
            popup->Clear()
                .AddText(std::string("#confirm_leave_room_join_team"))
                .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
                .AddButton(UI::LoKeys::Yes, Engine::Action<>([managerRef] {
                               if (managerRef) {
                                   managerRef->Teams.Create();
                               }
                           }),
                           UI::ButtonStyle::Default, true)
                .AddCloseButtons({})
                .Open();
        }
        return;
    }
    manager->Teams.Create();
}

void CreateTeamsUI::ShareTeamCode() {
    const std::string text =
        SocialText::Format(UI::Localization::Translate("#join_my_team_x"), {TeamCode()}) + "\n" +
        Networking::Title::Settings::Other().Value.universalDownloadUrl;
    // The callback captures nothing, so it does not depend on the panel still existing when the
    // result arrives. Results other than Shared are only logged.
    Services::ShareSheet::Open(text, [](Services::ShareResult result, const std::string& target) {
        if (result == Services::ShareResult::Shared) {
            GameEvents::OnGroupInviteShared.Invoke();
        } else {
            Engine::Debug::Log(
                SocialText::Format("Failed to share: {0}, {1}", {Services::ToString(result), target}));
        }
    });
}

// The copy is in lower case: "AB12" reaches the clipboard as "ab12". Outside a team the clipboard
// keeps its content.
void CreateTeamsUI::OnCopyId() {
    const std::string code = TeamCode();
    if (code.empty()) {
        return;
    }
    Engine::Application::SetClipboard(SocialText::ToLowerAscii(code));
    TeamToast(UI::Localization::Translate("ID code copied to the clipboard"));
}

void CreateTeamsUI::SetDoNotDisturb(UI::ToggleState state) {
    if (LumioManager* manager = LumioManager::Inst()) {
        // PublishMyStatus takes no argument, so the flag must be set before it is called. States
        // other than On count as off.
        manager->Friends.MyStatus.SetDoNotDisturb(state == UI::ToggleState::On);
        manager->Friends.PublishMyStatus();
    }
}

void CreateTeamsUI::LeaveTeam() {
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    // Nothing is left until Yes is pressed. That action looks the manager up again at that moment
    // and captures nothing, so neither the panel nor the manager has to outlive the popup.
    popup->Clear()
        .AddText(std::string("#leaveConfirm"))
        .AddButton(UI::LoKeys::No, {}, UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Yes, Engine::Action<>([] {
                       if (LumioManager* manager = LumioManager::Inst()) {
                           manager->Teams.Leave();
                       }
                   }),
                   UI::ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

} // namespace Vorn::Game::Menu
