/*
 * Keeps the member widgets and team bands in step with the current room. Room, membership and
 * status events lead to Refresh, which matches widgets to spots in EnsureSpawned, sorts them in
 * EnsureOrder and then sets status, leader and voice state. Spawned and SpawnedTeams hold the live
 * objects, while reusableList is scratch space for the matching. Without a room, the grid falls
 * back to the empty teams. Chat and typing events bypass the refresh and go to the sender's own
 * widget.
 */
#include "social/rooms/RoomGroupsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/core/TaskMaster.h"
#include "lumio/schema/RoomExtensions.h"
#include "online/LumioManager.h"
#include "social/rooms/RoomUI.h"
#include "ui/UISceneLoader.h"

#include <algorithm>

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Networking::LumioManager;
using Networking::LumioRooms;

namespace {

bool SceneGone() {
    return Components::SceneCallbacks::IsSceneBeingDestroyed();
}

// The stricter test, used before widgets are rebuilt or leader marks change. Chat and typing
// handlers use SceneGone alone, so they still work during a scene load.
bool SceneBusy() {
    return SceneGone() || UI::UISceneLoader::IsLoading() || UI::UISceneLoader::IsQuitting();
}

// The panels are stored as plain modules, so the slot interface is reached by a cast. The result
// is null for an unset reference or a module without that interface, and callers test for it.
IRoomSlotPanel* Panel(const Engine::Ref<SharedUtility::MonoModuleBase<RoomGroupsUI>>& ref) {
    return dynamic_cast<IRoomSlotPanel*>(ref.Get());
}

} // namespace

// The layout shown without a room: two teams of three spots, so six blank widgets in three
// columns.
RoomGroupsUI::RoomGroupsUI()
    : emptyTeams(
          std::vector<Models::RoomMemberGroup>{Models::RoomMemberGroup(3), Models::RoomMemberGroup(3)}) {}

// Just the designer references are copied. Spawned widgets, event handlers and the watched group
// belong to the instance that made them.
RoomGroupsUI& RoomGroupsUI::operator=(const RoomGroupsUI& other) {
    MonoModuleBase::operator=(other);
    addMemberUI = other.addMemberUI;
    memberOptionsUI = other.memberOptionsUI;
    selectHeroUI = other.selectHeroUI;
    gridLayout = other.gridLayout;
    memberTemplate = other.memberTemplate;
    teamTemplate = other.teamTemplate;
    return *this;
}

const Engine::FieldTable& RoomGroupsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("addMemberUI", &RoomGroupsUI::addMemberUI)
                                  .Field("memberOptionsUI", &RoomGroupsUI::memberOptionsUI)
                                  .Field("selectHeroUI", &RoomGroupsUI::selectHeroUI)
                                  .Field("gridLayout", &RoomGroupsUI::gridLayout)
                                  .Field("memberTemplate", &RoomGroupsUI::memberTemplate)
                                  .Field("teamTemplate", &RoomGroupsUI::teamTemplate);
    return table;
}

void RoomGroupsUI::OnInitialize() {
    // The templates serve as sources for copies and stay hidden; EnsureSpawned activates each copy
    // itself.
    if (memberTemplate) {
        memberTemplate->gameObject()->SetActive(false);
    }
    if (teamTemplate) {
        teamTemplate->gameObject()->SetActive(false);
    }
    // Each team fills one row: the column count follows the largest team.
    if (gridLayout) {
        gridLayout->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
    }
    // Both handlers are kept as fields because the same binding is needed again for removal. They
    // must be bound before the show event and OnJoined below use them.
    onMembers_ = decltype(onMembers_)::Bind<&RoomGroupsUI::RefreshObj>(this);
    onShow_ = Engine::Action<>::Bind<&RoomGroupsUI::Refresh>(this);
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr) {
        auto& rooms = manager->Rooms;
        rooms.OnJoined.Add(decltype(rooms.OnJoined)::Handler::Bind<&RoomGroupsUI::OnJoined>(this));
        rooms.OnLeft.Add(decltype(rooms.OnLeft)::Handler::Bind<&RoomGroupsUI::OnLeft>(this));
        rooms.OnMemberStatusChanged.Add(
            decltype(rooms.OnMemberStatusChanged)::Handler::Bind<&RoomGroupsUI::OnMemberStatusChanged>(this));
        rooms.OnChatMessage.Add(
            decltype(rooms.OnChatMessage)::Handler::Bind<&RoomGroupsUI::OnChatMessage>(this));
        rooms.OnTypingEvent.Add(
            decltype(rooms.OnTypingEvent)::Handler::Bind<&RoomGroupsUI::OnTypingEvent>(this));
        rooms.OnCurrentLeaderChanged.Add(
            decltype(rooms.OnCurrentLeaderChanged)::Handler::Bind<&RoomGroupsUI::OnLeaderChanged>(this));
        rooms.Room.AddListener(Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomGroupsUI::OnRoom>(this),
                               Networking::ShouldRaise::IfNonDefaultValue);
        bound_ = true;
    }
    if (RoomUI* screen = Manager(); screen != nullptr && screen->uiElement) {
        screen->uiElement->onShowEvents.Add(onShow_);
    }
    // The panels get their owner before the closing Refresh, which asks the two slot panels
    // whether they are visible.
    for (const auto* panel : {&addMemberUI, &memberOptionsUI, &selectHeroUI}) {
        if (*panel) {
            (*panel)->SetUp(this);
        }
    }
    if (manager != nullptr) {
        // A room joined before this module existed raised its event unheard, so it is picked up
        // here. OnJoined ignores a null group.
        OnJoined(manager->Rooms.Current);
    }
    Refresh();
}

void RoomGroupsUI::Destroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        auto& rooms = LumioManager::Inst()->Rooms;
        rooms.OnJoined.Remove(decltype(rooms.OnJoined)::Handler::Bind<&RoomGroupsUI::OnJoined>(this));
        rooms.OnLeft.Remove(decltype(rooms.OnLeft)::Handler::Bind<&RoomGroupsUI::OnLeft>(this));
        rooms.OnMemberStatusChanged.Remove(
            decltype(rooms.OnMemberStatusChanged)::Handler::Bind<&RoomGroupsUI::OnMemberStatusChanged>(this));
        rooms.OnChatMessage.Remove(
            decltype(rooms.OnChatMessage)::Handler::Bind<&RoomGroupsUI::OnChatMessage>(this));
        rooms.OnTypingEvent.Remove(
            decltype(rooms.OnTypingEvent)::Handler::Bind<&RoomGroupsUI::OnTypingEvent>(this));
        rooms.OnCurrentLeaderChanged.Remove(
            decltype(rooms.OnCurrentLeaderChanged)::Handler::Bind<&RoomGroupsUI::OnLeaderChanged>(this));
        rooms.Room.RemoveListener(
            Engine::Action<const LumioRooms::RoomPtr&>::Bind<&RoomGroupsUI::OnRoom>(this));
        // The group can outlive this object, so its member handler is removed here through the
        // same path as a normal leave.
        OnLeft(rooms.Current);
    }
    bound_ = false;
    if (RoomUI* screen = Manager(); screen != nullptr && screen->uiElement) {
        screen->uiElement->onShowEvents.Remove(onShow_);
    }
    for (const auto* panel : {&selectHeroUI, &memberOptionsUI, &addMemberUI}) {
        if (*panel) {
            (*panel)->Destroy();
        }
    }
}

void RoomGroupsUI::OnRoom(const LumioRooms::RoomPtr& /*room*/) {
    Refresh();
}

void RoomGroupsUI::RefreshObj(const std::vector<std::string>& /*members*/) {
    Refresh();
}

void RoomGroupsUI::Refresh() {
    if (SceneBusy()) {
        return;
    }
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Rooms.Current || !manager->Rooms.Room.Value) {
        Clear();
        return;
    }
    // The local pointer keeps one room in use for the whole pass, even if Room.Value changes
    // meanwhile.
    const LumioRooms::RoomPtr room = manager->Rooms.Room.Value;
    // Spawning comes first because it gives the widgets their member ids, and the ordering looks
    // widgets up by those ids.
    EnsureSpawned(room->groups);
    EnsureOrder(room->groups);
    const std::string& leader = manager->Rooms.Current->Leader();
    for (const auto& widget : Spawned) {
        if (!widget) {
            continue;
        }
        const auto* status = manager->Rooms.GetMemberStatus(widget->MemberId().value_or(std::string()));
        if (widget->MemberId()) {
            widget->SetRoom(room);
            widget->Visualize(status);
        }
        // This runs for empty widgets as well, so one that showed the leader and was then cleared
        // loses the mark.
        widget->SetIsLeader(widget->MemberId() && leader == *widget->MemberId());
        widget->SetVoiceChatIsEnabled(room->voiceChat == Models::VoiceChatOption::On);
    }
    // The panels come last so that they read widgets that are already up to date. The hero panel
    // is not part of this pass.
    for (const auto* ref : {&addMemberUI, &memberOptionsUI}) {
        if (IRoomSlotPanel* panel = Panel(*ref); panel != nullptr && panel->IsPanelVisible()) {
            panel->Refresh();
        }
    }
}

// Clearing comes before resizing so that surplus widgets count as empty: eight widgets shrink to
// six without touching the bot or error fallback.
void RoomGroupsUI::Clear() {
    for (const auto& widget : Spawned) {
        if (widget) {
            widget->Clear();
        }
    }
    EnsureSpawned(emptyTeams);
}

// Works in stages: drop dead references, count spots, adjust the number of widgets, assign
// members, then adjust the bands. Teams of 3 and 2 spots give 3 columns and 5 widgets. Missing
// groups or member lists count as zero.
void RoomGroupsUI::EnsureSpawned(const Groups& groups) {
    // Later steps dereference these references without a check, so dead ones have to go first.
    std::erase_if(Spawned, [](const Engine::Ref<RoomMemberUI>& widget) { return !widget; });
    std::erase_if(SpawnedTeams, [](const Engine::Ref<RoomTeamUI>& band) { return !band; });
    int columns = 1;
    int total = 0;
    if (groups) {
        for (const auto& team : *groups) {
            const int spots = team.members ? static_cast<int>(team.members->size()) : 0;
            columns = std::max(columns, spots);
            total += spots;
        }
    }
    if (gridLayout) {
        gridLayout->SetConstraintCount(columns);
    }
    // Without a template the count could not grow, so the loop also tests for it.
    while (static_cast<int>(Spawned.size()) < total && memberTemplate) {
        Engine::GameObject* copy =
            Engine::Instantiate(memberTemplate->gameObject(), memberTemplate->transform()->parent(), false);
        copy->SetActive(true);
        auto* widget = copy->GetComponent<RoomMemberUI>();
        widget->Init();
        widget->Clear();
        Spawned.emplace_back(widget);
    }
    // Widgets are given up in order of least loss: one without a member, then a bot, and the last
    // widget if neither exists. Going from 6 widgets to 4 with one empty and one bot removes
    // exactly those two.
    while (static_cast<int>(Spawned.size()) > total) {
        auto pick = std::find_if(Spawned.begin(), Spawned.end(),
                                 [](const Engine::Ref<RoomMemberUI>& w) { return !w->MemberId(); });
        if (pick == Spawned.end()) {
            pick = std::find_if(Spawned.begin(), Spawned.end(),
                                [](const Engine::Ref<RoomMemberUI>& w) { return w->IsBot(); });
        }
        if (pick == Spawned.end()) {
            Engine::Debug::LogError("Unable to find an empty member visualizer to destroy");
            pick = std::prev(Spawned.end());
        }
        // The object is fetched before the erase, which invalidates pick.
        Engine::GameObject* doomed = (*pick)->gameObject();
        Spawned.erase(pick);
        Engine::Object::Destroy(doomed);
    }
    // A widget whose member is no longer in the groups is freed here. Otherwise it would keep the
    // old id, and a newcomer to that spot could find no empty widget.
    for (const auto& widget : Spawned) {
        if (widget->MemberId() &&
            Models::RoomExtensions::GetMember(groups, std::string_view(*widget->MemberId())) == nullptr) {
            widget->Clear();
        }
    }
    // Taking widgets out of a copy prevents one from serving two spots. Widgets A, B, empty
    // against spots B, empty, A are matched at index 1, then 1, then 0 of the shrinking list, so A
    // and B keep their widgets.
    reusableList = Spawned;
    if (groups) {
        for (const auto& team : *groups) {
            if (!team.members) {
                continue;
            }
            for (const auto& spot : *team.members) {
                // A missing id and an empty one both become nullopt, the value by which empty
                // widgets are found.
                const std::optional<std::string> id = spot.id && !spot.id->empty() ? spot.id : std::nullopt;
                int index = -1;
                if (!TryFindSpawned(reusableList, id, index)) {
                    TryFindSpawned(reusableList, std::nullopt, index);
                }
                if (index < 0) {
                    Engine::Debug::LogError("Unable to find an empty member visualizer to set");
                    continue;
                }
                reusableList[static_cast<std::size_t>(index)]->SetMember(&groups, &spot);
                reusableList.erase(reusableList.begin() + index);
            }
        }
    }
    reusableList.clear();
    const int teams = groups ? static_cast<int>(groups->size()) : 0;
    // Bands are removed from the back, so the remaining ones keep their places.
    while (static_cast<int>(SpawnedTeams.size()) > teams) {
        Engine::Object::Destroy(SpawnedTeams.back()->gameObject());
        SpawnedTeams.pop_back();
    }
    while (static_cast<int>(SpawnedTeams.size()) < teams && teamTemplate) {
        Engine::GameObject* copy =
            Engine::Instantiate(teamTemplate->gameObject(), teamTemplate->transform()->parent(), false);
        copy->SetName("team_" + std::to_string(SpawnedTeams.size()));
        copy->SetActive(true);
        SpawnedTeams.emplace_back(copy->GetComponent<RoomTeamUI>());
    }
    // Dropping dead bands above can shift the others, so the indexes are written anew.
    // EnsureTeamsOrder pairs bands with widgets by them.
    for (std::size_t i = 0; i < SpawnedTeams.size(); ++i) {
        SpawnedTeams[i]->SetTeamIndex(static_cast<int>(i));
    }
}

// Puts the widgets in room order by sibling index, counted across teams: with two teams of three,
// the second team's first spot gets 3. A spot whose widget is not found does not advance k, so no
// gap appears.
void RoomGroupsUI::EnsureOrder(const Groups& groups) {
    reusableList = Spawned;
    int k = 0;
    if (groups) {
        for (const auto& team : *groups) {
            if (!team.members) {
                continue;
            }
            for (const auto& spot : *team.members) {
                const std::optional<std::string> id = spot.id && !spot.id->empty() ? spot.id : std::nullopt;
                int index = -1;
                if (!TryFindSpawned(reusableList, id, index)) {
                    Engine::Debug::LogError("Unable to find the spawned member " +
                                            id.value_or(std::string()));
                    continue;
                }
                reusableList[static_cast<std::size_t>(index)]->transform()->SetSiblingIndex(k);
                reusableList.erase(reusableList.begin() + index);
                ++k;
            }
        }
    }
    reusableList.clear();
    for (const auto& band : SpawnedTeams) {
        band->transform()->SetAsFirstSibling();
    }
    Engine::Ref<RoomGroupsUI> self(this);
    // EnsureTeamsOrder reads widget positions, and the layout may not have applied the new order
    // yet, so it waits a frame. The screen can be destroyed in that time, hence the checked
    // reference.
    SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([self] {
                                                   if (self) {
                                                       self->EnsureTeamsOrder();
                                                   }
                                               }),
                                               1);
}

// Aligns each band with the first widget found for its team, copying the height alone: a band at
// (10, 0) and a widget at (120, -80) give (10, -80). A band without a matching widget keeps its
// position.
void RoomGroupsUI::EnsureTeamsOrder() {
    for (const auto& band : SpawnedTeams) {
        // A band may have been destroyed during the frame of delay.
        if (!band) {
            continue;
        }
        auto widget = std::find_if(Spawned.begin(), Spawned.end(), [&](const Engine::Ref<RoomMemberUI>& w) {
            return w && w->GroupIdx() == band->TeamIndex();
        });
        if (widget != Spawned.end() && band->rectTrans && (*widget)->rectTrans) {
            const Engine::Vector2 at = band->rectTrans->anchoredPosition();
            band->rectTrans->SetAnchoredPosition(
                Engine::Vector2(at.x, (*widget)->rectTrans->anchoredPosition().y));
        }
        band->transform()->SetAsFirstSibling();
    }
}

// Compares optionals, so an id finds its holder and nullopt finds an empty widget. In the list A,
// empty, B, looking for B gives 2 and nullopt gives 1. The first match wins, dead references are
// skipped, and a failed search sets index to -1.
bool RoomGroupsUI::TryFindSpawned(const std::vector<Engine::Ref<RoomMemberUI>>& list,
                                  const std::optional<std::string>& memberId, int& index) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->MemberId() == memberId) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

void RoomGroupsUI::OnJoined(const GroupPtr& group) {
    if (!group) {
        return;
    }
    // Removing the handler from the earlier group first means that joining the same group twice
    // still leaves one handler, not two.
    if (watched_) {
        watched_->OnMembersChanged.Remove(onMembers_);
    }
    watched_ = group;
    group->OnMembersChanged.Add(onMembers_);
    OnLeaderChanged(group->Leader(), std::string());
}

void RoomGroupsUI::OnLeft(const GroupPtr& group) {
    if (!group) {
        return;
    }
    group->OnMembersChanged.Remove(onMembers_);
    // A late leave for another group must not drop the group now being watched.
    if (watched_ == group) {
        watched_.reset();
    }
    OnLeaderChanged(std::string(), std::string());
}

void RoomGroupsUI::OnLeaderChanged(const std::string& leaderId, const std::string& /*oldLeaderId*/) {
    if (SceneBusy()) {
        return;
    }
    for (const auto& widget : Spawned) {
        if (widget) {
            // An empty leader id, as OnLeft passes, takes the mark off the widgets.
            widget->SetIsLeader(!leaderId.empty() && widget->MemberId() == leaderId);
        }
    }
}

// The status argument is unused because Refresh reads statuses from the manager. A change for
// somebody without a widget is ignored.
void RoomGroupsUI::OnMemberStatusChanged(const std::string& memberId, const LumioRooms::Status* /*status*/) {
    int index = -1;
    if (TryFindSpawned(Spawned, memberId, index)) {
        Refresh();
    }
}

void RoomGroupsUI::OnChatMessage(const Networking::ChatMessage& msg) {
    if (SceneGone()) {
        return;
    }
    int index = -1;
    // A message whose sender has no widget or no bubble is dropped quietly here, whereas a typing
    // event from an unknown member is logged.
    if (TryFindSpawned(Spawned, msg.senderId, index) &&
        Spawned[static_cast<std::size_t>(index)]->chatMessageUI) {
        Spawned[static_cast<std::size_t>(index)]->chatMessageUI->OnChatMessage(msg);
    }
}

void RoomGroupsUI::OnTypingEvent(const std::string& memberId, Lumio::Custom::TypingEvent typingEvent) {
    if (SceneGone()) {
        return;
    }
    int index = -1;
    if (!TryFindSpawned(Spawned, memberId, index)) {
        Engine::Debug::LogError("Unable to find spawned member ui " + memberId);
        return;
    }
    Menu::GroupChatMessageUI* bubble = Spawned[static_cast<std::size_t>(index)]->chatMessageUI.Get();
    if (bubble == nullptr) {
        return;
    }
    if (typingEvent == Lumio::Custom::TypingEvent::Started) {
        bubble->StartTyping(20.0f);
    } else if (typingEvent == Lumio::Custom::TypingEvent::Canceled) {
        bubble->StopTyping();
    }
}

void RoomGroupsUI::OpenAddMember(RoomMemberUI* widget) {
    if (IRoomSlotPanel* panel = Panel(addMemberUI)) {
        panel->Open(widget);
    }
}

void RoomGroupsUI::OpenMemberOptions(RoomMemberUI* widget) {
    if (IRoomSlotPanel* panel = Panel(memberOptionsUI)) {
        panel->Open(widget);
    }
}

// Hide is called on both slot panels whether or not they are visible, and the hero panel stays as
// it is.
void RoomGroupsUI::HidePanels() {
    for (const auto* ref : {&addMemberUI, &memberOptionsUI}) {
        if (IRoomSlotPanel* panel = Panel(*ref)) {
            panel->Hide();
        }
    }
}

} // namespace Vorn::Game::Social
