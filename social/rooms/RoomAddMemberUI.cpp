/*
 * Runs the panel for one spot of the room, where a player can take or swap the spot, put a bot in
 * or out, or invite a teammate. Open stores the chosen widget in memberUI, and GetMember turns its
 * team and member indices into the spot's current entry, so the actions work on the latest room
 * and not on a saved copy. Refresh runs on opening and on room updates and closes the panel when
 * the spot can't be found. The actions only send requests; the resulting room comes back through
 * the listener.
 */
#include "social/rooms/RoomAddMemberUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/storage/LocalData.h"
#include "lumio/schema/RoomExtensions.h"
#include "models/utility/RandomGenerator.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "social/rooms/RoomUI.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Lumio::Custom::GameState;
using Lumio::Custom::GroupState;
using Networking::LumioManager;
using Networking::LumioRooms;

namespace {

// Shows or hides a button's container apart from the button itself; the null test covers a button
// without a parent.
void SetParentShown(Engine::Transform* transform, bool shown) {
    if (transform != nullptr) {
        transform->gameObject()->SetActive(shown);
    }
}

// A true result also proves that Rooms.Current is set, which SetBot relies on when it reads
// GroupId.
bool IsLeader(const LumioManager& manager) {
    return manager.Rooms.Current && manager.Rooms.Current->Leader() == LocalData::PlayerID();
}

} // namespace

// memberUI and bound_ are state of one running instance and stay out of the copy.
RoomAddMemberUI& RoomAddMemberUI::operator=(const RoomAddMemberUI& other) {
    MonoModuleBase::operator=(other);
    uiElement = other.uiElement;
    headerText = other.headerText;
    teammateList = other.teammateList;
    takeSpotButton = other.takeSpotButton;
    addBotButton = other.addBotButton;
    removeBotButton = other.removeBotButton;
    botButtonMaterials = other.botButtonMaterials;
    return *this;
}

const Engine::FieldTable& RoomAddMemberUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RoomAddMemberUI::uiElement)
                                  .Field("headerText", &RoomAddMemberUI::headerText)
                                  .Field("teammateList", &RoomAddMemberUI::teammateList)
                                  .Field("takeSpotButton", &RoomAddMemberUI::takeSpotButton)
                                  .Field("addBotButton", &RoomAddMemberUI::addBotButton)
                                  .Field("removeBotButton", &RoomAddMemberUI::removeBotButton)
                                  .Field("botButtonMaterials", &RoomAddMemberUI::botButtonMaterials);
    return table;
}

void RoomAddMemberUI::OnInitialize() {
    if (uiElement) {
        uiElement->onHideEvents.Add(Engine::Action<>::Bind<&RoomAddMemberUI::OnHide>(this));
    }
    if (takeSpotButton) {
        takeSpotButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomAddMemberUI::OnTakeSpot>(this));
    }
    if (addBotButton) {
        addBotButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomAddMemberUI::OnAddBot>(this));
    }
    if (removeBotButton) {
        removeBotButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomAddMemberUI::OnRemoveBot>(this));
    }
    if (teammateList) {
        teammateList->OnUpdated.Add(
            Engine::Action<const Rows&>::Bind<&RoomAddMemberUI::OnTeammateListUpdated>(this));
        teammateList->OnVisualizerSpawned.Add(Engine::Action<Menu::PotentialTeammateVisualizer*>::Bind<
                                              &RoomAddMemberUI::OnTeammateVisualizerSpawned>(this));
    }
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Rooms.Room.AddListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomAddMemberUI::OnRoom>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
        // Destroy removes the room listener only if this line was reached.
        bound_ = true;
    }
}

void RoomAddMemberUI::Destroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Rooms.Room.RemoveListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomAddMemberUI::OnRoom>(this));
    }
    bound_ = false;
    if (uiElement) {
        uiElement->onHideEvents.Remove(Engine::Action<>::Bind<&RoomAddMemberUI::OnHide>(this));
    }
    if (teammateList) {
        teammateList->OnUpdated.Remove(
            Engine::Action<const Rows&>::Bind<&RoomAddMemberUI::OnTeammateListUpdated>(this));
        teammateList->OnVisualizerSpawned.Remove(Engine::Action<Menu::PotentialTeammateVisualizer*>::Bind<
                                                 &RoomAddMemberUI::OnTeammateVisualizerSpawned>(this));
    }
}

void RoomAddMemberUI::OnRoom(const LumioRooms::RoomPtr& /*room*/) {
    Refresh();
}

// From here on GetMember returns null and room updates no longer concern a spot. Code that needs
// memberUI has to use it before calling Hide, as OnTakeSpot and SetBot do.
void RoomAddMemberUI::OnHide() {
    memberUI = nullptr;
}

void RoomAddMemberUI::Open(RoomMemberUI* widget) {
    // The widget is set and the panel shown before Refresh, because Refresh hides the panel if
    // either is missing.
    memberUI = widget;
    if (uiElement) {
        uiElement->Show();
    }
    Refresh();
}

bool RoomAddMemberUI::IsPanelVisible() const {
    return uiElement && uiElement->IsVisible();
}

void RoomAddMemberUI::Hide() {
    if (uiElement) {
        uiElement->Hide();
    }
}

// A non-null result proves that memberUI, the manager and the room value exist, and the callers
// dereference them on that ground. The pointer leads into the current room's groups, so fetch it
// again after a room update instead of keeping it.
const Models::RoomMember* RoomAddMemberUI::GetMember() const {
    LumioManager* manager = LumioManager::Inst();
    if (!memberUI || manager == nullptr || !manager->Rooms.Room.Value) {
        return nullptr;
    }
    return Models::RoomExtensions::GetMember(manager->Rooms.Room.Value->groups, memberUI->GroupIdx(),
                                             memberUI->MemberIdx());
}

void RoomAddMemberUI::Refresh() {
    if (IsPanelVisible() && memberUI) {
        if (headerText) {
            // Group indices start at 0 and are shown one higher, so group 0 appears as team 1.
            headerText->SetTextValue(Menu::SocialText::Format(UI::Localization::Translate("Team {0}"),
                                                              {std::to_string(memberUI->GroupIdx() + 1)}));
        }
        LumioManager* manager = LumioManager::Inst();
        if (const Models::RoomMember* spot = GetMember()) {
            Models::RoomExtensions::SpotIndex own;
            // own is read only after TryGetSpot succeeds; a player without a spot therefore counts
            // as being on another team and is offered this one.
            const bool ownTeam = Models::RoomExtensions::TryGetSpot(manager->Rooms.Room.Value->groups,
                                                                    LocalData::PlayerID(), own) &&
                                 own.groupIdx == memberUI->GroupIdx();
            const bool mutableSpot = Models::RoomExtensions::IsMutable(*spot);
            const bool free = Models::RoomExtensions::IsEmpty(*spot);
            if (takeSpotButton) {
                SetParentShown(takeSpotButton->transform()->parent(), !ownTeam);
                takeSpotButton->gameObject()->SetActive(true);
            }
            if (addBotButton) {
                // The container depends on whether the spot is mutable, the buttons on whether it
                // is empty: an empty mutable spot offers the add button, an occupied one the
                // remove button.
                SetParentShown(addBotButton->transform()->parent(), mutableSpot);
                addBotButton->gameObject()->SetActive(free);
            }
            if (removeBotButton) {
                removeBotButton->gameObject()->SetActive(!free);
            }
            // Only the look changes here. The buttons stay clickable, and a click from someone who
            // isn't the leader is answered by the toast in SetBot.
            const bool usable = IsLeader(*manager) && mutableSpot;
            for (const auto& swapper : botButtonMaterials) {
                if (swapper) {
                    swapper->SwapMaterial(usable ? -1 : 0);
                }
            }
            return;
        }
    }
    // Reached when the panel is hidden, no widget is set or the spot no longer resolves, for
    // instance after the room value was cleared.
    Hide();
}

void RoomAddMemberUI::OnTakeSpot() {
    LumioManager* manager = LumioManager::Inst();
    if (const Models::RoomMember* spot = GetMember(); spot != nullptr && manager != nullptr) {
        // A mutable spot is taken directly: swap is false for an empty one and true for an
        // occupied one. For any other spot the widget asks for a swap, so the move isn't made from
        // here.
        if (Models::RoomExtensions::IsMutable(*spot)) {
            Lumio::Shared::Queries::TakeRoomSpotRequest request;
            request.id = manager->Rooms.Current->GroupId;
            request.groupIdx = static_cast<std::uint8_t>(memberUI->GroupIdx());
            request.swap = !Models::RoomExtensions::IsEmpty(*spot);
            manager->Client.Rooms.TakeSpot.Execute(std::move(request), {});
        } else {
            memberUI->AskToSwapSpots();
        }
    }
    Hide();
}

// Serves both bot buttons: an id puts that bot in the spot, and nullopt is what the remove button
// sends. The leader test comes first, and a refused player keeps the panel open, whereas a sent
// request or a spot that can't be found closes it.
void RoomAddMemberUI::SetBot(std::optional<std::string> id) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    if (!IsLeader(*manager)) {
        if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
            toast->Clear()
                .SetTitleValue(UI::Localization::Translate("#only_the_room_leader_can_do_this_action"))
                .Open();
        }
        return;
    }
    if (GetMember() != nullptr) {
        Lumio::Shared::Queries::ModifyRoomMemberRequest request;
        request.id = manager->Rooms.Current->GroupId;
        // The indices are narrowed to one byte each, so they must lie between 0 and 255.
        request.groupIdx = static_cast<std::uint8_t>(memberUI->GroupIdx());
        request.memberIdx = static_cast<std::uint8_t>(memberUI->MemberIdx());
        request.setMemberId = std::move(id);
        manager->Client.Rooms.ModifyMember.Execute(std::move(request), {});
        Hide();
        // Two steps lead to the room screen: this module belongs to the grid, and the grid to the
        // screen. Autobalance goes off only after a bot change has been requested, so a refused
        // click leaves it as it was.
        RoomGroupsUI* grid = Manager();
        RoomUI* screen = grid != nullptr ? grid->Manager() : nullptr;
        if (screen != nullptr && screen->autobalance) {
            screen->autobalance->IsAutobalanceEnabled = false;
        }
        return;
    }
    Hide();
}

void RoomAddMemberUI::OnAddBot() {
    // Builds a new id for each click, "m." followed by a random string, so adding a bot never
    // reuses a fixed id.
    auto suffix = Lumio::Utility::RandomGenerator::RandomString(16);
    SetBot("m." + suffix.ValueOr(std::string()));
}

void RoomAddMemberUI::OnRemoveBot() {
    SetBot(std::nullopt);
}

// The handler is added when the row is spawned. Adding it in OnTeammateListUpdated would stack
// another copy on the same button with each update.
void RoomAddMemberUI::OnTeammateVisualizerSpawned(Menu::PotentialTeammateVisualizer* entry) {
    if (entry != nullptr && entry->inviteActionButton) {
        entry->inviteActionButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomAddMemberUI::Hide>(this));
    }
}

void RoomAddMemberUI::OnTeammateListUpdated(const Rows& entries) {
    for (const auto& entry : entries) {
        if (!entry) {
            continue;
        }
        // Moving the rows to the end one after another leaves them in the order of entries: A, B,
        // C end up as A, B, C whatever their order was before. It comes before the status test, so
        // rows without a status keep their place too.
        entry->transform()->SetAsLastSibling();
        const auto& status = entry->Status();
        if (!status || !entry->inviteActionButton) {
            continue;
        }
        // A maximum of 0 means that none was given, so a default applies. An idle teammate with
        // maximum 0 and 2 members stays under the default of 3 and can be invited, but not with 3
        // members; a given maximum of 4 is used as it is.
        const int limit = status->maxGroupMemberCount != 0           ? status->maxGroupMemberCount
                          : status->groupState == GroupState::InRoom ? 6
                                                                     : 3;
        // One failed condition disables the button: the teammate has to be in the menu, open to
        // invitations, below the limit and in an idle group.
        entry->inviteActionButton->SetInteractable(
            status->gameState == GameState::InMenu && !status->doNotDisturb &&
            status->groupMemberCount < limit && status->groupState == GroupState::Idle);
    }
}

} // namespace Vorn::Game::Social
