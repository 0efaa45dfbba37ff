/*
 * Connects the room service's events to the room screen's action bar and passes the player's
 * start, leave and copy actions back to the service or the clipboard. The shared Rooms.Room value
 * drives the status label: OnStartMatchClicked changes its state in place and calls OnRoomUpdated
 * directly, while other changes arrive through the listener. Rooms.Current supplies the leader and
 * the room code. Joining and leaving switch the same set of buttons and code labels on and off,
 * and a player missing from an assigned match is taken out of the room one frame later.
 */
#include "social/rooms/RoomActionsUI.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/RoomExtensions.h"
#include "menu/MenuReferences.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "social/friends/SocialText.h"
#include "social/rooms/RoomListUI.h"
#include "social/rooms/RoomUI.h"
#include "ui/UIPopup.h"
#include "ui/UISceneLoader.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Networking::LumioManager;
using Networking::LumioRooms;

namespace {

std::string Tr(std::string_view key) {
    return UI::Localization::Translate(key);
}

void Toast(const std::string& title) {
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(title).Open();
    }
}

void Notify(const std::string& title) {
    if (UI::UIPopup* notice = UI::UIPopup::Notification()) {
        notice->Clear().SetTitleValue(title).Open();
    }
}

// Strips the prefix where there is one: "R:AB12" gives "AB12", and "AB12" comes back unchanged.
std::string RoomCode(const std::string& groupId) {
    return groupId.starts_with("R:") ? groupId.substr(2) : groupId;
}

Menu::MenuReferences* References() {
    return Menu::MenuReferences::Inst();
}

// Switches the bar's copy buttons and the menu's leave buttons together, since both make sense
// only inside a room. Empty refs are skipped, so a designer slot may stay unassigned.
void ShowLeaveButtons(const std::vector<Engine::Ref<UI::UIButton>>& copyButtons, bool shown) {
    for (const auto& button : copyButtons) {
        if (button) {
            button->gameObject()->SetActive(shown);
        }
    }
    if (Menu::MenuReferences* references = References()) {
        for (const auto& button : references->roomLeaveButtons) {
            if (button) {
                button->gameObject()->SetActive(shown);
            }
        }
    }
}

} // namespace

// Copies the designer fields only. bound_ and the tween belong to one instance: a copied bound_
// would make Destroy remove listeners that the copy never added.
RoomActionsUI& RoomActionsUI::operator=(const RoomActionsUI& other) {
    MonoModuleBase::operator=(other);
    copyIdButtons = other.copyIdButtons;
    startMatchButton = other.startMatchButton;
    startMatchButtonSprite = other.startMatchButtonSprite;
    matchStatusText = other.matchStatusText;
    return *this;
}

const Engine::FieldTable& RoomActionsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("copyIdButtons", &RoomActionsUI::copyIdButtons)
                                  .Field("startMatchButton", &RoomActionsUI::startMatchButton)
                                  .Field("startMatchButtonSprite", &RoomActionsUI::startMatchButtonSprite)
                                  .Field("matchStatusText", &RoomActionsUI::matchStatusText);
    return table;
}

// Both directions build their handlers from the same list, so Remove finds what Add hooked; a new
// event needs a line in each branch. The manager isn't tested here, so callers must make sure that
// it exists, as OnInitialize and Destroy do.
template <bool Add>
void RoomActionsUI::Subscribe() {
    LumioManager* manager = LumioManager::Inst();
    auto& rooms = manager->Rooms;
    const auto swap =
        decltype(rooms.OnSwapSpotsRequest)::Handler::template Bind<&RoomActionsUI::OnSwapSpotsRequest>(this);
    const auto joined = decltype(rooms.OnJoined)::Handler::template Bind<&RoomActionsUI::OnRoomJoined>(this);
    const auto left = decltype(rooms.OnLeft)::Handler::template Bind<&RoomActionsUI::OnRoomLeft>(this);
    const auto leader = decltype(rooms.OnCurrentLeaderChanged)::Handler::template Bind<
        &RoomActionsUI::OnCurrentLeaderChanged>(this);
    const auto room = Engine::Action<const RoomPtr&>::Bind<&RoomActionsUI::OnRoomUpdated>(this);
    if constexpr (Add) {
        rooms.OnSwapSpotsRequest.Add(swap);
        rooms.OnJoined.Add(joined);
        rooms.OnLeft.Add(left);
        rooms.OnCurrentLeaderChanged.Add(leader);
        rooms.Room.AddListener(room, Networking::ShouldRaise::IfNonDefaultValue);
    } else {
        rooms.OnSwapSpotsRequest.Remove(swap);
        rooms.OnJoined.Remove(joined);
        rooms.OnLeft.Remove(left);
        rooms.OnCurrentLeaderChanged.Remove(leader);
        rooms.Room.RemoveListener(room);
    }
}

void RoomActionsUI::OnInitialize() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr) {
        Subscribe<true>();
        // Records that the listeners were really added, so Destroy has nothing to unhook after a
        // start without a manager.
        bound_ = true;
    }
    if (Menu::MenuReferences* references = References()) {
        for (const auto& button : references->roomLeaveButtons) {
            if (button) {
                button->onClickEvent.Add(Engine::Action<>::Bind<&RoomActionsUI::OnLeaveRoomClicked>(this));
            }
        }
    }
    for (const auto& button : copyIdButtons) {
        if (button) {
            button->onClickEvent.Add(Engine::Action<>::Bind<&RoomActionsUI::OnCopyRoomIdClicked>(this));
        }
    }
    if (startMatchButton) {
        startMatchButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomActionsUI::OnStartMatchClicked>(this));
    }
    // A room still marked InMatch at this point is put back to Idle, because OnStartMatchClicked
    // acts on an Idle room only and the leader could not start again. Only the leader sends the
    // update, so the other members don't repeat it.
    if (manager != nullptr && manager->Rooms.Current && manager->Rooms.Room.Value &&
        manager->Rooms.Current->Leader() == LocalData::PlayerID() &&
        manager->Rooms.Room.Value->state == Models::RoomState::InMatch) {
        Engine::Debug::Log("Room state was not reset for some reason, setting to idle manually");
        Lumio::Shared::Queries::UpdateRoomSettings settings;
        settings.state = Models::RoomState::Idle;
        manager->Rooms.Update(settings);
    }
    if (startMatchButton) {
        // The scale change is relative: a button at 1.0 swings between 1.0 and 0.7, half a second
        // each way, without end. OnCurrentLeaderChanged restarts or rewinds it, and Destroy has to
        // kill it because it never finishes by itself.
        startMatchButtonYoyoAnimation_ =
            Engine::Tweens::Scale(startMatchButton->transform(), Engine::Vector3(-0.3f, -0.3f, -0.3f), 0.5f)
                .SetRelative()
                .SetEase(Engine::Ease::InCubic)
                .SetLoops(-1, Engine::LoopType::Yoyo);
    }
}

void RoomActionsUI::Destroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        Subscribe<false>();
    }
    bound_ = false;
    startMatchButtonYoyoAnimation_.Kill();
}

void RoomActionsUI::OnStartMatchClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Rooms.Current) {
        return;
    }
    if (manager->Rooms.Current->Leader() != LocalData::PlayerID()) {
        Notify(Tr("#only_the_room_leader_can_do_this_action"));
        return;
    }
    const RoomPtr room = manager->Rooms.Room.Value;
    // Unlike the leader rule, this ends without a notice. The start below sets Allocating at once,
    // so a second tap stops here and doesn't ask for another match.
    if (!room || room->state != Models::RoomState::Idle) {
        return;
    }
    const auto& rules = Networking::Title::Settings::Room().Value;
    int total = 0;
    if (room->groups) {
        for (const auto& team : *room->groups) {
            // A team without a member list counts as zero spots and zero users, so it skips the
            // per-team rule and adds nothing to the total.
            const int spots = team.members ? static_cast<int>(team.members->size()) : 0;
            const int users =
                team.members ? static_cast<int>(std::count_if(team.members->begin(), team.members->end(),
                                                              [](const Models::RoomMember& m) {
                                                                  return Models::RoomExtensions::IsUser(m);
                                                              }))
                             : 0;
            // Teams with a single spot are exempt from the per-team minimum. With
            // minPlayersPerTeam at 2, a team of three spots holding one user blocks the start,
            // while a one-spot team with one user passes and still counts towards the total.
            if (spots > 1 && users < rules.minPlayersPerTeam) {
                Notify(Menu::SocialText::Format(Tr("#teams_should_have_X_players"),
                                                {std::to_string(rules.minPlayersPerTeam)}));
                return;
            }
            total += users;
        }
    }
    // Counts users across the teams, so spots for which IsUser is false don't help. With
    // minPlayers at 2, teams with 1 and 0 users stop here even when each passed the rule above.
    if (total < rules.minPlayers) {
        Notify(
            Menu::SocialText::Format(Tr("#there_should_be_X_players"), {std::to_string(rules.minPlayers)}));
        return;
    }
    // Set before the request goes out, so the label changes at once and further taps are ignored
    // while the answer is pending.
    room->state = Models::RoomState::Allocating;
    OnRoomUpdated(room);
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Rooms.AssignMatch([managerRef, room](const LumioRooms::ErrorResponse&) {
        // A refused start would otherwise leave the button on "Connecting..." until some other change.
        if (managerRef && managerRef->Rooms.Room.Value == room &&
            room->state == Models::RoomState::Allocating) {
            room->state = Models::RoomState::Idle;
            managerRef->Rooms.Room.UpdateValue(room);
        }
    });
}

void RoomActionsUI::OnRoomUpdated(const RoomPtr& room) {
    // While the scene is torn down or the game quits, nothing may be shown or scheduled any more.
    if (Components::SceneCallbacks::IsSceneBeingDestroyed() || UI::UISceneLoader::IsQuitting()) {
        return;
    }
    if (room && room->state != Models::RoomState::Idle && room->assignedMatch) {
        const auto& users = room->assignedMatch->userIds;
        const std::string own = LocalData::PlayerID();
        // A missing user list is treated like a list without the player, so both lead to leaving.
        // With users "a" and "b" assigned, player "c" gets the toast and leaves.
        if (!users || std::find(users->begin(), users->end(), own) == users->end()) {
            Toast(Tr("#cant_join_match_started"));
            // Leaving waits a frame instead of happening inside the room's own update callback.
            // The lambda captures nothing and looks up the manager and the menu when it runs,
            // since either may be gone by then.
            SharedUtility::TaskMaster::AddFrameDelayed(
                Engine::Action<>([] {
                    if (LumioManager* manager = LumioManager::Inst()) {
                        manager->Rooms.Leave();
                    }
                    Menu::MenuManager* menu = Menu::MenuManager::Inst();
                    if (auto* list =
                            menu != nullptr ? dynamic_cast<RoomListUI*>(menu->roomListUI.Get()) : nullptr) {
                        list->CleanCache();
                    }
                }),
                1);
            return;
        }
    }
    // Tested only after the match check, so a bar without a label still makes a left-out player
    // leave.
    if (!matchStatusText) {
        return;
    }
    if (room && room->state == Models::RoomState::InMatch) {
        matchStatusText->SetKey(std::string("brawling"));
    } else if (room && room->state == Models::RoomState::Allocating) {
        matchStatusText->SetKey(std::string("Connecting..."));
    } else {
        matchStatusText->SetKey(std::string("Start"));
    }
}

// Looks up the asking member's status for the name, their spot in the room and their spawned
// widget before showing anything; if one is missing, the request is logged and dropped. An
// accepted swap goes through that widget's SwapSpots, so the request can't be answered without the
// widget.
void RoomActionsUI::OnSwapSpotsRequest(const LumioRooms::Info& info,
                                       const Lumio::Custom::RoomAskSwapSpotsMessage& /*msg*/) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    const LumioRooms::Status* status = manager->Rooms.GetMemberStatus(info.userId);
    if (status == nullptr) {
        Engine::Debug::LogError("Unable to find the member status");
        return;
    }
    Models::RoomExtensions::SpotIndex spot;
    const RoomPtr& room = manager->Rooms.Room.Value;
    if (!room || !Models::RoomExtensions::TryGetSpot(room->groups, info.userId, spot)) {
        Engine::Debug::LogError("Unable to find the member spot");
        return;
    }
    RoomUI* screen = Manager();
    RoomGroupsUI* grid = screen != nullptr ? screen->groupsUI.Get() : nullptr;
    int index = -1;
    if (grid == nullptr || !RoomGroupsUI::TryFindSpawned(grid->Spawned, info.userId, index)) {
        Engine::Debug::LogError("Unable to find the member UI");
        return;
    }
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    // A Ref of its own, not a reference into Spawned, because the grid may change while the popup
    // waits for an answer. The lambda tests it, and Swap does nothing if the widget is gone.
    Engine::Ref<RoomMemberUI> widget = grid->Spawned[static_cast<std::size_t>(index)];
    popup->Clear()
        .AddText(
            Menu::SocialText::Format(Tr("#room_X_wants_to_swap"),
                                     {Menu::SocialText::NameTag(status->playerName.value_or(std::string()))}))
        .AddButton(UI::LoKeys::Reject, {}, UI::ButtonStyle::Default, true)
        .AddButtonWithText(Tr("Swap"), Engine::Action<>([widget] {
                               if (widget) {
                                   widget->SwapSpots();
                               }
                           }),
                           UI::ButtonStyle::Green, true)
        .AddCloseButtons({})
        .Open();
}

void RoomActionsUI::OnRoomJoined(const GroupPtr& group) {
    if (!group) {
        return;
    }
    // Whoever leads the group on joining is taken to be its creator; the others get the joined
    // message.
    Toast(group->Leader() == LocalData::PlayerID() ? Tr("Room Created") : Tr("You joined the room"));
    if (RoomUI* screen = Manager(); screen != nullptr && screen->uiElement) {
        screen->uiElement->Show();
    }
    const std::string code = RoomCode(group->GroupId);
    ShowLeaveButtons(copyIdButtons, true);
    if (Menu::MenuReferences* references = References()) {
        for (const auto& label : references->roomCodeText) {
            if (label) {
                label->gameObject()->SetActive(true);
                label->SetTextValue(UI::LocalizationOrder::FixOrder(code));
            }
        }
    }
}

void RoomActionsUI::OnRoomLeft(const GroupPtr& /*group*/) {
    if (Components::SceneCallbacks::IsSceneBeingDestroyed() || !LumioManager::HasInstanceCheck()) {
        return;
    }
    RoomUI* screen = Manager();
    if (screen != nullptr && screen->groupsUI) {
        screen->groupsUI->HidePanels();
    }
    // The room list opens only in place of a visible room screen, so a player who leaves from
    // elsewhere in the menu isn't moved to it. The buttons and labels below are hidden in both
    // cases.
    if (screen != nullptr && screen->uiElement && screen->uiElement->IsVisible()) {
        Menu::MenuManager* menu = Menu::MenuManager::Inst();
        if (auto* list = menu != nullptr ? dynamic_cast<RoomListUI*>(menu->roomListUI.Get()) : nullptr;
            list != nullptr && list->uiElement) {
            list->uiElement->Show();
        }
    }
    ShowLeaveButtons(copyIdButtons, false);
    if (Menu::MenuReferences* references = References()) {
        for (const auto& label : references->roomCodeText) {
            if (label) {
                label->gameObject()->SetActive(false);
            }
        }
    }
}

void RoomActionsUI::OnCurrentLeaderChanged(const std::string& leader, const std::string& /*oldLeader*/) {
    // An empty leader id never counts as leading, even if the local id were empty too.
    const bool leads = !leader.empty() && leader == LocalData::PlayerID();
    if (startMatchButtonSprite) {
        startMatchButtonSprite->SwapSprite(leads ? 0 : 1);
    }
    if (leads) {
        startMatchButtonYoyoAnimation_.Restart();
    } else {
        // Returns the button to its starting scale, so a player who stops leading isn't left with
        // a half-shrunken one.
        startMatchButtonYoyoAnimation_.Rewind();
    }
    LumioManager* manager = LumioManager::Inst();
    // A player alone in the room, such as one who has just created it, gets no toast; with two or
    // more members the change of leader is worth telling.
    if (leads && manager != nullptr && manager->Rooms.Current &&
        manager->Rooms.Current->Members.Count() > 1) {
        Toast(Tr("You became the leader"));
    }
}

void RoomActionsUI::OnLeaveRoomClicked() {
    UI::UIPopup* popup = UI::UIPopup::Main();
    if (popup == nullptr) {
        return;
    }
    // Nothing is left until Yes is pressed. That action looks up the manager at that moment and
    // doesn't depend on this module still existing.
    popup->Clear()
        .AddText(std::string("#leaveConfirm"))
        .AddButton(UI::LoKeys::Cancel, {}, UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Yes, Engine::Action<>([] {
                       if (LumioManager* manager = LumioManager::Inst()) {
                           manager->Rooms.Leave();
                       }
                   }),
                   UI::ButtonStyle::Default, true)
        .AddCloseButtons({})
        .Open();
}

void RoomActionsUI::OnCopyRoomIdClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Rooms.Current) {
        return;
    }
    // "R:AB12" reaches the clipboard as "ab12". The lower case doesn't matter when the code is
    // typed back, as JoinRoomWithCodeButton::JoinWithCode converts it to upper case before
    // joining.
    Engine::Application::SetClipboard(
        Menu::SocialText::ToLowerAscii(RoomCode(manager->Rooms.Current->GroupId)));
    Toast(Tr("ID code copied to the clipboard"));
}

} // namespace Vorn::Game::Social
