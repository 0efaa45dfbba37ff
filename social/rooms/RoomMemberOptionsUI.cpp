/*
 * Drives the action panel of a room slot: Open remembers the clicked widget and shows the panel,
 * then Refresh decides which buttons fit that member and the local player. The member itself is
 * not stored but looked up in the current room, through the widget's indexes, whenever it is
 * needed. Each click handler acts first and hides last, because the panel's hide event clears the
 * widget the handlers read.
 */
#include "social/rooms/RoomMemberOptionsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/RoomExtensions.h"
#include "online/LumioManager.h"
#include "social/friends/AddFriendsUI.h"
#include "social/rooms/RoomSelectHeroUI.h"
#include "social/rooms/RoomUI.h"
#include "social/voice/IRoomMemberVoice.h"

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Networking::LumioManager;

namespace {

void SetShown(const Engine::Ref<UI::UIButton>& button, bool shown) {
    if (button) {
        button->gameObject()->SetActive(shown);
    }
}

// Builds an error callback typed for the request the caller names. The manager is looked up when
// the error arrives, not captured, so an error that comes after the manager is gone is dropped.
template <class TRequest>
Lumio::Client::RequestErrorCallback<TRequest> ToErrorPopup() {
    return [](const TRequest&, const Networking::LumioRooms::ErrorResponse& error) {
        if (LumioManager* manager = LumioManager::Inst()) {
            manager->Error.OnError(error);
        }
    };
}

} // namespace

// Copies the references listed in DesignerFields and leaves memberUI alone, so the copy does not
// take over the slot the other panel was opened for. A new designer field belongs in both places.
RoomMemberOptionsUI& RoomMemberOptionsUI::operator=(const RoomMemberOptionsUI& other) {
    MonoModuleBase::operator=(other);
    uiElement = other.uiElement;
    headerText = other.headerText;
    muteButton = other.muteButton;
    changeHero = other.changeHero;
    swapPlaces = other.swapPlaces;
    addFriendButton = other.addFriendButton;
    setLeaderButton = other.setLeaderButton;
    kickButton = other.kickButton;
    voiceIco = other.voiceIco;
    return *this;
}

const Engine::FieldTable& RoomMemberOptionsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RoomMemberOptionsUI::uiElement)
                                  .Field("headerText", &RoomMemberOptionsUI::headerText)
                                  .Field("muteButton", &RoomMemberOptionsUI::muteButton)
                                  .Field("changeHero", &RoomMemberOptionsUI::changeHero)
                                  .Field("swapPlaces", &RoomMemberOptionsUI::swapPlaces)
                                  .Field("addFriendButton", &RoomMemberOptionsUI::addFriendButton)
                                  .Field("setLeaderButton", &RoomMemberOptionsUI::setLeaderButton)
                                  .Field("kickButton", &RoomMemberOptionsUI::kickButton)
                                  .Field("voiceIco", &RoomMemberOptionsUI::voiceIco);
    return table;
}

void RoomMemberOptionsUI::OnInitialize() {
    if (uiElement) {
        uiElement->onHideEvents.Add(Engine::Action<>::Bind<&RoomMemberOptionsUI::OnHide>(this));
    }
    const std::pair<UI::UIButton*, Engine::Action<>> buttons[] = {
        {muteButton.Get(), Engine::Action<>::Bind<&RoomMemberOptionsUI::OnMuteClicked>(this)},
        {changeHero.Get(), Engine::Action<>::Bind<&RoomMemberOptionsUI::OnChangeHeroClicked>(this)},
        {swapPlaces.Get(), Engine::Action<>::Bind<&RoomMemberOptionsUI::OnSwapPlacesClicked>(this)},
        {addFriendButton.Get(), Engine::Action<>::Bind<&RoomMemberOptionsUI::OnAddFriendClicked>(this)},
        {setLeaderButton.Get(), Engine::Action<>::Bind<&RoomMemberOptionsUI::OnSetLeaderClicked>(this)},
        {kickButton.Get(), Engine::Action<>::Bind<&RoomMemberOptionsUI::OnKickClicked>(this)},
    };
    // A button left unset in the designer is skipped, and the others still get their handlers.
    for (const auto& [button, action] : buttons) {
        if (button != nullptr) {
            button->onClickEvent.Add(action);
        }
    }
}

// Bound to the element's hide event, so the slot is forgotten even when something other than
// Hide() closes the element. GetMember then returns null until the next Open.
void RoomMemberOptionsUI::OnHide() {
    memberUI = nullptr;
}

void RoomMemberOptionsUI::Open(RoomMemberUI* widget) {
    memberUI = widget;
    if (uiElement) {
        uiElement->Show();
    }
    // Comes after Show because Refresh hides the panel again when the spot has no member; in the
    // reverse order Show would bring back a panel with nobody to act on.
    Refresh();
}

bool RoomMemberOptionsUI::IsPanelVisible() const {
    return uiElement && uiElement->IsVisible();
}

void RoomMemberOptionsUI::Hide() {
    if (uiElement) {
        uiElement->Hide();
    }
}

// Resolves the spot anew on each call, so the result follows whoever holds it now, not who held it
// when the panel opened. Null means no widget, no manager, no room or no such spot.
const Models::RoomMember* RoomMemberOptionsUI::GetMember() const {
    LumioManager* manager = LumioManager::Inst();
    if (!memberUI || manager == nullptr || !manager->Rooms.Room.Value) {
        return nullptr;
    }
    return Models::RoomExtensions::GetMember(manager->Rooms.Room.Value->groups, memberUI->GroupIdx(),
                                             memberUI->MemberIdx());
}

// Folds a missing member and a missing id into an empty string, which the handlers take as nothing
// to do.
std::string RoomMemberOptionsUI::MemberId() const {
    const Models::RoomMember* spot = GetMember();
    return spot != nullptr ? spot->id.value_or(std::string()) : std::string();
}

void RoomMemberOptionsUI::Refresh() {
    LumioManager* manager = LumioManager::Inst();
    const Models::RoomMember* spot = GetMember();
    // Past this check the manager, the room value and memberUI are known to be set, since
    // GetMember returns null without them; the code below uses them unchecked.
    if (spot == nullptr) {
        Hide();
        return;
    }
    const std::string id = spot->id.value_or(std::string());
    const auto* status = manager->Rooms.GetMemberStatus(id);
    if (status == nullptr) {
        Engine::Debug::LogError("Room status is not found for player: " + id);
        return;
    }
    if (headerText) {
        headerText->SetTextValue(status->playerName.value_or(std::string()));
    }
    const std::string own = LocalData::PlayerID();
    const bool self = id == own;
    const bool leads = manager->Rooms.Current && manager->Rooms.Current->Leader() == own;
    Models::RoomExtensions::SpotIndex ownSpot;
    Models::RoomExtensions::TryGetSpot(manager->Rooms.Room.Value->groups, own, ownSpot);
    // Unlike the buttons below, this one stays visible and is only greyed out while the room's
    // voice chat is not on.
    if (muteButton) {
        muteButton->SetInteractable(manager->Rooms.Room.Value->voiceChat == Models::VoiceChatOption::On);
    }
    // Offered across groups only: with the player in group 0, a slot in group 1 shows the button
    // and another slot in group 0 does not.
    SetShown(swapPlaces, !self && ownSpot.groupIdx != memberUI->GroupIdx());
    SetShown(changeHero, self);
    SetShown(setLeaderButton, leads && !self);
    SetShown(kickButton, leads && !self);
    SetShown(addFriendButton, !self && !manager->Friends.Profiles.contains(id));
    if (voiceIco) {
        IRoomMemberVoice* voice = memberUI->Voice();
        const auto icons =
            voice != nullptr ? voice->VoiceIcons() : std::vector<Engine::Ref<Engine::UI::Image>>{};
        // Takes the sprite of the member's first voice icon as it is now; a later change shows at
        // the next Refresh. Without a voice component or icon the sprite is cleared.
        voiceIco->SetSprite(!icons.empty() && icons.front() ? icons.front()->sprite() : nullptr);
    }
}

void RoomMemberOptionsUI::OnSwapPlacesClicked() {
    if (memberUI) {
        memberUI->AskToSwapSpots();
    }
    Hide();
}

void RoomMemberOptionsUI::OnAddFriendClicked() {
    if (const std::string id = MemberId(); !id.empty()) {
        Menu::AddFriendsUI::AddFriend(id, nullptr);
    }
    Hide();
}

void RoomMemberOptionsUI::OnSetLeaderClicked() {
    LumioManager* manager = LumioManager::Inst();
    // The id has to be read before Hide, which leads to OnHide dropping the widget it comes from.
    if (const std::string id = MemberId(); manager != nullptr && manager->Rooms.Current && !id.empty()) {
        manager->Client.Groups.ChangeLeader(manager->Rooms.Current->GroupId, id, {},
                                            ToErrorPopup<Lumio::Shared::Queries::ChangeGroupLeaderRequest>());
    }
    Hide();
}

void RoomMemberOptionsUI::OnKickClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (const std::string id = MemberId(); manager != nullptr && manager->Rooms.Current && !id.empty()) {
        manager->Client.Groups.KickMember(manager->Rooms.Current->GroupId, id, {},
                                          ToErrorPopup<Lumio::Shared::Queries::KickGroupMemberRequest>());
    }
    Hide();
}

void RoomMemberOptionsUI::OnMuteClicked() {
    if (IRoomMemberVoice* voice = memberUI ? memberUI->Voice() : nullptr) {
        voice->OnMuteClick();
    }
    Hide();
}

// Does not use memberUI: the hero picker belongs to the grid, and the button is shown on the
// player's own slot only.
void RoomMemberOptionsUI::OnChangeHeroClicked() {
    RoomGroupsUI* grid = Manager();
    auto* picker = grid != nullptr ? dynamic_cast<RoomSelectHeroUI*>(grid->selectHeroUI.Get()) : nullptr;
    if (picker != nullptr && picker->uiElement) {
        picker->uiElement->Show();
    }
    Hide();
}

} // namespace Vorn::Game::Social
