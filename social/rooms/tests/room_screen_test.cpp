/*
 * Tests the room screen and the panels around it: the grid of slots, the actions bar, autobalance,
 * invitations, the room chat, the add-member and options panels, the hero picker and the lock on
 * the rooms button. Player A owns the screen under test, and peers stand in for other players on
 * the same test backend. Most tests either replace the room in A's container or let a peer act,
 * step time until the change arrives, and then read widgets, popups and the requests recorded on
 * the backend. The later fixtures load the prefab instead of building the screen in code.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/ProfanityFilter.h"
#include "lumio/schema/RoomExtensions.h"
#include "lumio/schema/RoomMessages.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "menu/MenuManager.h"
#include "menu/MenuReferences.h"
#include "menu/collection/CollectionRegistration.h"
#include "models/utility/RandomGenerator.h"
#include "netplay/GameServerConnector.h"
#include "online/containers/Title.h"
#include "social/friends/SocialText.h"
#include "social/friends/tests/SocialScreenFixture.h"
#include "social/matchmaking/EventsUI.h"
#include "social/rooms/JoinRoomWithCodeButton.h"
#include "social/rooms/LockRoomUIButton.h"
#include "social/rooms/RoomActionsUI.h"
#include "social/rooms/RoomAddMemberUI.h"
#include "social/rooms/RoomAutobalance.h"
#include "social/rooms/RoomChatUI.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/rooms/RoomInvitesUI.h"
#include "social/rooms/RoomListUI.h"
#include "social/rooms/RoomMemberOptionsUI.h"
#include "social/rooms/RoomSelectHeroUI.h"
#include "social/rooms/RoomUI.h"
#include "social/rooms/RoomsRegistration.h"
#include "social/team/GroupChatEmojiUI.h"
#include "social/team/PotentialTeammateList.h"
#include "social/team/TeamRegistration.h"
#include "social/voice/IRoomMemberVoice.h"
#include "social/voice/VoiceMuteUserPanel.h"
#include "social/voice/VoiceRoomMemberUI.h"
#include "social/voice/tests/VoiceFixture.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

namespace Models = Lumio::Shared::Models;
namespace Queries = Lumio::Shared::Queries;
using Networking::LumioRooms;

/// The voice folder's view of a slot, as far as the slot uses it: one icon.
class FakeVoice : public Engine::Behaviour, public IRoomMemberVoice {
    ENGINE_TYPE("Tests.Rooms.FakeVoice")
public:
    Engine::Ref<Engine::UI::Image> icon;
    int updates = 0;
    int mutes = 0;

    // The counters are left out, so assigning one voice view to another carries the icon over but
    // not the calls it has seen.
    FakeVoice& operator=(const FakeVoice& other) {
        Engine::Behaviour::operator=(other);
        icon = other.icon;
        return *this;
    }
    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("icon", &FakeVoice::icon);
        return table;
    }
    void UpdateUI() override { ++updates; }
    void OnMuteClick() override { ++mutes; }
    std::vector<Engine::Ref<Engine::UI::Image>> VoiceIcons() const override { return {icon}; }
};

Engine::UI::Image* MakeImage(const std::string& name, Engine::GameObject* parent) {
    auto* rect = Engine::UI::RectTransform::Create(name, Engine::UI::RectTransform::Ensure(*parent));
    return rect->gameObject()->AddComponent<Engine::UI::Image>();
}

/// Groups of these spot ids; "" is a free spot.
std::vector<Models::RoomMemberGroup> GroupsOf(const std::vector<std::vector<std::string>>& teams) {
    // Each group is as large as its inner list, so the lists decide the team sizes as well as who
    // sits where. Free spots keep an unset id, which is how the schema's free spot differs from
    // one held by somebody.
    std::vector<Models::RoomMemberGroup> groups;
    for (const auto& team : teams) {
        Models::RoomMemberGroup group(team.size());
        for (std::size_t i = 0; i < team.size(); ++i) {
            if (!team[i].empty()) {
                (*group.members)[i].id = team[i];
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

/// Player A signed in, with the room screen built in code: grid (slot and band templates under a grid
/// layout), header, actions bar and autobalance, set up by the menu shell.
class RoomScreenTest : public Menu::Testing::SocialScreenFixture {
protected:
    // The parts must be wired before they wake: the screen object and the menu object stay
    // inactive while their references are filled, and the menu is switched on last because its
    // waking sets the screen up. The request listeners are added after that, so a request sent
    // during set-up would not be counted.
    RoomScreenTest() {
        RegisterRoomsTypes();
        // The slot template holds this fake, so its type is registered like those of the real
        // components.
        Engine::ComponentType::Of<FakeVoice>();
        auto& offers = Networking::Title::Settings::Room().Value;
        offers.modes = {"brawl"};
        offers.scenes = {"Rooftop"};

        auto* referencesObject = Engine::GameObject::Create("References");
        auto* references = referencesObject->AddComponent<Menu::MenuReferences>();
        references->roomLeaveButtons = {MakeButton("Leave")};
        references->roomCodeText = {MakeText("RoomCode", referencesObject)};

        auto* screenObject = Engine::GameObject::Create("RoomScreen");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<RoomUI>();
        screen->uiElement = MakeElement("RoomElement");
        grid = screenObject->AddComponent<RoomGroupsUI>();
        screen->groupsUI = grid;
        screen->visualizer = screenObject->AddComponent<RoomVisualizerUI>();
        actions = screenObject->AddComponent<RoomActionsUI>();
        screen->actionsUI = actions;
        actions->startMatchButton = MakeButton("Start", screenObject);
        actions->matchStatusText = MakeText("Status", actions->startMatchButton->gameObject());
        actions->copyIdButtons = {MakeButton("Copy", screenObject)};
        autobalance = screenObject->AddComponent<RoomAutobalance>();
        screen->autobalance = autobalance;

        auto* canvas = Engine::UI::RectTransform::Create("GridCanvas");
        canvas->gameObject()->AddComponent<Engine::UI::Canvas>();
        auto* content = Engine::UI::RectTransform::Create("Content", canvas);
        grid->gridLayout = content->gameObject()->AddComponent<Engine::UI::GridLayoutGroup>();
        // Only the kind of constraint is set here. The number of columns is left to the grid
        // module, and the first test expects it to become the team size, 3.
        grid->gridLayout->SetConstraint(Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->gridLayout->SetCellSize(Engine::Vector2(100.0f, 100.0f));

        auto* member = Engine::UI::RectTransform::Create("Member", content);
        auto* slot = member->gameObject()->AddComponent<RoomMemberUI>();
        slot->rectTrans = member;
        slot->onEmptyButton = MakeButton("OnEmpty", member->gameObject());
        slot->onJoinedButton = MakeButton("OnJoined", member->gameObject());
        slot->emptyIco = MakeImage("Empty", member->gameObject());
        slot->botIco = MakeImage("Bot", member->gameObject());
        slot->heroImage = MakeImage("Hero", member->gameObject());
        slot->leaderIco = MakeImage("Leader", member->gameObject());
        slot->lvlText = MakeText("Level", member->gameObject());
        slot->trophyText = MakeText("Trophies", member->gameObject());
        slot->nameText = MakeText("Name", member->gameObject());
        // The voice test relies on these numbers: x goes from 40 to 0 when the icons are hidden
        // and must come back to 40, while y stays at -12 throughout.
        Engine::UI::RectTransform::Ensure(*slot->nameText->gameObject())
            ->SetAnchoredPosition(Engine::Vector2(40.0f, -12.0f));
        slot->lvlLimitColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        auto* voice = member->gameObject()->AddComponent<FakeVoice>();
        voice->icon = MakeImage("Voice", member->gameObject());
        slot->voiceUI = voice;
        grid->memberTemplate = slot;

        auto* team = Engine::UI::RectTransform::Create("Team", content);
        // Bands are placed by the grid's module, not by the layout.
        team->gameObject()->AddComponent<Engine::UI::LayoutElement>()->SetIgnoreLayout(true);
        auto* band = team->gameObject()->AddComponent<RoomTeamUI>();
        band->rectTrans = team;
        band->teamText = MakeText("TeamText", team->gameObject());
        band->teamBg = MakeImage("TeamBg", team->gameObject());
        // Blue for team index 0 and red for index 1. The two differ so that a band which took the
        // wrong index is noticed.
        band->teamColors = {Engine::Color(0.0f, 0.0f, 1.0f, 1.0f), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)};
        grid->teamTemplate = band;

        addMember = screenObject->AddComponent<RoomAddMemberUI>();
        addMember->uiElement = MakeElement("AddMemberElement");
        addMember->headerText = MakeText("AddHeader", screenObject);
        // Each button gets a parent row of its own because the panel hides the rows, not the
        // buttons in them. The bot row holds both bot buttons, and the panel chooses between those
        // by their own flags.
        auto* takeRow = Engine::GameObject::Create("TakeRow");
        addMember->takeSpotButton = MakeButton("TakeSpot", takeRow);
        auto* botRow = Engine::GameObject::Create("BotRow");
        addMember->addBotButton = MakeButton("AddBot", botRow);
        addMember->removeBotButton = MakeButton("RemoveBot", botRow);
        grid->addMemberUI = addMember;
        options = screenObject->AddComponent<RoomMemberOptionsUI>();
        options->uiElement = MakeElement("OptionsElement");
        options->headerText = MakeText("OptionsHeader", screenObject);
        for (auto* field : {&options->muteButton, &options->changeHero, &options->swapPlaces,
                            &options->addFriendButton, &options->setLeaderButton, &options->kickButton}) {
            *field = MakeButton("Option", screenObject);
        }
        grid->memberOptionsUI = options;
        invites = screenObject->AddComponent<RoomInvitesUI>();
        screen->invitesUI = invites;

        auto* menuObject = Engine::GameObject::Create("Menu");
        menuObject->SetActive(false);
        auto* listObject = Engine::GameObject::Create("RoomList");
        // The browser belongs to the fixture because the two screens hand over to each other:
        // leaving a room shows it, and showing it inside a room brings the room screen back.
        browser = listObject->AddComponent<RoomListUI>();
        browser->uiElement = MakeElement("RoomListElement");
        auto* menu = menuObject->AddComponent<Menu::MenuManager>();
        menu->roomUI = screen;
        menu->roomListUI = browser;
        menuObject->SetActive(true);
        Frame(0.02f);

        // These listeners sit on the backend, so they count requests that really arrived, from any
        // connected client. A test that expects none still has to step time first, or the request
        // might only be on its way.
        backend->Host().Server().Messages().AddListener<Queries::ModifyRoomMemberRequest>(
            [this](const std::int32_t&, const Queries::ModifyRoomMemberRequest& r) {
                modifies.push_back(r);
            });
        backend->Host().Server().Messages().AddListener<Queries::TakeRoomSpotRequest>(
            [this](const std::int32_t&, const Queries::TakeRoomSpotRequest& r) { takes.push_back(r); });
        backend->Host().Server().Messages().AddListener<Queries::AssignRoomMatchRequest>(
            [this](const std::int32_t&, const Queries::AssignRoomMatchRequest&) { ++assigns; });
    }

    // The locked modes that some tests set are static, so they are cleared here and do not leak
    // into the next test.
    ~RoomScreenTest() override { EventsUI::ResetStatics(); }

    /// A room of two teams of three that `leader` creates.
    static void CreateRoom(Networking::LumioManager& leader) {
        Queries::UpdateRoomSettings settings;
        settings.mode = "brawl";
        settings.scene = "Rooftop";
        leader.Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(leader)));
    }

    void CreateRoomAsA() {
        CreateRoom(*a);
        // An ASSERT in a helper leaves only the helper. If the room never arrives, the failure is
        // recorded but the calling test goes on, so look at the first failure reported.
        ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
        // The room fetched after joining arrives too, before a test replaces what is shown.
        StepFor(0.2f, 0.02f);
    }

    /// The container's room replaced by a copy with these spots (and state), as the backend would send.
    void ShowRoom(const std::vector<std::vector<std::string>>& teams,
                  Models::RoomState state = Models::RoomState::Idle) {
        // Works on a copy and hands over a new pointer, so listeners get a replaced room as they
        // would from the backend. The assigned match is dropped, or an InMatch room from an
        // earlier step could make the screen treat A as a late joiner. The backend's own room is
        // not changed by this.
        auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
        room->groups = GroupsOf(teams);
        room->state = state;
        room->assignedMatch.reset();
        a->Rooms.Room.UpdateValue(room);
    }

    /// The slot at (team, spot).
    RoomMemberUI* Slot(int groupIdx, int memberIdx) const {
        // Searches by the indices each widget holds, because a widget keeps its member when that
        // member moves and its place in Spawned need not tell its slot.
        for (const auto& widget : grid->Spawned) {
            if (widget->GroupIdx() == groupIdx && widget->MemberIdx() == memberIdx) {
                return widget.Get();
            }
        }
        return nullptr;
    }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& widget : grid->Spawned) {
            ids.push_back(widget->MemberId().value_or(""));
        }
        return ids;
    }

    static bool Shown(const Engine::Component* component) {
        return component != nullptr && component->gameObject()->activeSelf();
    }

    RoomUI* screen = nullptr;
    RoomGroupsUI* grid = nullptr;
    RoomActionsUI* actions = nullptr;
    RoomAutobalance* autobalance = nullptr;
    RoomInvitesUI* invites = nullptr;
    RoomListUI* browser = nullptr;
    RoomAddMemberUI* addMember = nullptr;
    RoomMemberOptionsUI* options = nullptr;
    std::vector<Queries::ModifyRoomMemberRequest> modifies;
    std::vector<Queries::TakeRoomSpotRequest> takes;
    int assigns = 0;
};

// With no room joined the grid still shows an empty layout of 2 bands and 2 * 3 = 6 free slots.
// Band numbers are the index plus one. The hidden templates at the end matter because they sit
// under the same layout as the slots made from them.
TEST_F(RoomScreenTest, OutsideARoomTwoBandsOfThreeFreeSlots) {
    ASSERT_TRUE(screen->IsInitialized());
    ASSERT_EQ(grid->Spawned.size(), 6u);
    ASSERT_EQ(grid->SpawnedTeams.size(), 2u);
    EXPECT_EQ(grid->SpawnedTeams[0]->teamText->GetTextValue(),
              Menu::SocialText::Format(UI::Localization::Translate("Team {0}"), {"1"}));
    EXPECT_EQ(grid->SpawnedTeams[1]->teamText->GetTextValue(),
              Menu::SocialText::Format(UI::Localization::Translate("Team {0}"), {"2"}));
    EXPECT_EQ(grid->SpawnedTeams[1]->teamBg->color(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(grid->gridLayout->constraintCount(), 3);
    for (const auto& widget : grid->Spawned) {
        EXPECT_TRUE(widget->IsEmpty());
        EXPECT_TRUE(Shown(widget->emptyIco.Get()));
        EXPECT_FALSE(Shown(widget->botIco.Get()));
        EXPECT_TRUE(Shown(widget->onEmptyButton.Get()));
        EXPECT_FALSE(Shown(widget->onJoinedButton.Get()));
    }
    EXPECT_FALSE(Shown(grid->memberTemplate.Get()));
    EXPECT_FALSE(Shown(grid->teamTemplate.Get()));
}

// Each case goes from 10 widgets to 6, so four must go, in a fixed order of preference. In the
// first case seven are free and even the bot survives. In the second the four placeholders are
// exactly enough. In the third only players are left, so the last four, p7 to p10, go and an error
// is logged.
TEST_F(RoomScreenTest, AShrinkingRoomDestroysFreeWidgetsThenPlaceholdersThenTheLast) {
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> before;
        std::vector<std::vector<std::string>> after;
        std::vector<std::string> kept; // widgets that must survive, by the id they held before
        bool logged;
    } cases[] = {
        {"free ones first",
         {{"p1", "", "", "", ""}, {"p2", "m.bot", "", "", ""}},
         {{"p1", "", ""}, {"p2", "m.bot", ""}},
         {"p1", "p2", "m.bot"},
         false},
        {"then placeholders",
         {{"p1", "p2", "p3", "m.a", "i.b"}, {"p4", "p5", "p6", "m.c", "m.d"}},
         {{"p1", "p2", "p3"}, {"p4", "p5", "p6"}},
         {"p1", "p2", "p3", "p4", "p5", "p6"},
         false},
        {"then the last ones, logged",
         {{"p1", "p2", "p3", "p4", "p5"}, {"p6", "p7", "p8", "p9", "p10"}},
         {{"p1", "p2", "p3"}, {"p4", "p5", "p6"}},
         {"p1", "p2", "p3", "p4", "p5", "p6"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the check further down asks whether this case logged the
        // error and an older line would answer for it.
        log.Clear();
        const RoomGroupsUI::Groups before = GroupsOf(c.before);
        grid->EnsureSpawned(before);
        ASSERT_EQ(grid->Spawned.size(), 10u);
        // Holds the widgets themselves and not just their ids. Finding the id again is not enough,
        // because a widget destroyed and made anew for the same player would pass that check.
        std::vector<Engine::Ref<RoomMemberUI>> keptWidgets;
        for (const auto& id : c.kept) {
            int index = -1;
            ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, id, index)) << id;
            keptWidgets.push_back(grid->Spawned[static_cast<std::size_t>(index)]);
        }
        grid->EnsureSpawned(GroupsOf(c.after));
        EXPECT_EQ(grid->Spawned.size(), 6u);
        for (std::size_t i = 0; i < c.kept.size(); ++i) {
            int index = -1;
            EXPECT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, c.kept[i], index)) << c.kept[i];
            EXPECT_TRUE(index >= 0 && grid->Spawned[static_cast<std::size_t>(index)] == keptWidgets[i])
                << c.kept[i];
        }
        EXPECT_EQ(Logged(Engine::LogType::Error, "Unable to find an empty member visualizer to destroy"),
                  c.logged);
        // Empties the grid and gives the engine a frame to finish the destruction, so the next
        // case starts from no widgets.
        grid->Clear();
        Frame(0.02f);
    }
}

// A widget belongs to a member, not to a spot. When p1 moves from (0, 0) to (1, 1), its widget
// follows, takes the new indices and name, and plays no punch. p2 is new in the room, so it gets
// another widget, and that one does punch.
TEST_F(RoomScreenTest, AMemberChangingTeamKeepsTheWidgetUnpunchedANewcomerPunches) {
    grid->EnsureSpawned(GroupsOf({{"p1", "", ""}, {"", "", ""}}));
    // p1 was itself a newcomer a moment ago. Its own punch has to end first, or the later check
    // could not tell an old animation from a new one.
    StepFor(0.5f, 0.05f);
    int index = -1;
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, std::string("p1"), index));
    Engine::Ref<RoomMemberUI> p1 = grid->Spawned[static_cast<std::size_t>(index)];
    ASSERT_FALSE(p1->Punch().IsPlaying());

    grid->EnsureSpawned(GroupsOf({{"p2", "", ""}, {"", "p1", ""}}));
    EXPECT_EQ(p1->GroupIdx(), 1);
    EXPECT_EQ(p1->MemberIdx(), 1);
    EXPECT_EQ(p1->gameObject()->name(), "member_1_1");
    EXPECT_FALSE(p1->Punch().IsPlaying());
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, std::string("p2"), index));
    EXPECT_NE(grid->Spawned[static_cast<std::size_t>(index)], p1);
    EXPECT_TRUE(grid->Spawned[static_cast<std::size_t>(index)]->Punch().IsPlaying());
}

// Levels count from 0 and are shown plus one. Under the rule -1 everybody plays at the lowest
// level present: with 2, 4 and 7 that is 2, shown as 3, and the two higher players are marked. A
// cap of 5 shows level 6 as 5 and marks it, while level 4 shows 5 unmarked because it only reaches
// the cap. The rules 0 and -2 leave level 9 shown as 10.
TEST_F(RoomScreenTest, LevelsFollowTheRoomsLevelRule) {
    const Engine::Color limit(1.0f, 0.0f, 0.0f, 1.0f);
    const struct {
        const char* name;
        std::int8_t heroMaxLvl;
        std::vector<int> others; // levels of the other statuses present, counted from 0
        int level;
        std::string text;
        bool limited;
    } cases[] = {
        {"balanced, lowest of 2, 4, 7, at 2", -1, {4, 7}, 2, "3", false},
        {"balanced, at 4", -1, {2, 7}, 4, "3", true},
        {"balanced, at 7", -1, {2, 4}, 7, "3", true},
        {"cap 5, at 6", 5, {}, 6, "5", true},
        {"cap 5, at 3", 5, {}, 3, "4", false},
        {"cap 5, at 4 shows exactly the cap", 5, {}, 4, "5", false},
        {"no cap", 0, {}, 9, "10", false},
        {"an unknown negative rule", -2, {}, 9, "10", false},
    };
    RoomMemberUI* widget = grid->Spawned.front().Get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a->Rooms.Statuses.clear();
        for (std::size_t i = 0; i < c.others.size(); ++i) {
            LumioRooms::Status other;
            other.heroLevel = c.others[i];
            a->Rooms.Statuses["other" + std::to_string(i)] = other;
        }
        LumioRooms::Status status;
        status.heroLevel = c.level;
        status.heroTrophies = 1250;
        status.playerName = "Alice";
        // The member's own status goes into the map too, because the balanced rule takes the
        // lowest level over the statuses stored there, including the one being drawn.
        a->Rooms.Statuses["me"] = status;
        auto room = std::make_shared<Models::RoomModel>();
        room->heroMaxLvl = c.heroMaxLvl;
        // The room goes in first, since Visualize reads the level rule from it.
        widget->SetRoom(room);
        widget->Visualize(&status);
        EXPECT_EQ(widget->lvlText->GetTextValue(), c.text);
        // Colour is not part of the text interface, so the test needs the concrete label and its
        // mesh to see whether the limit colour was applied.
        auto* label = dynamic_cast<UI::LocalizedTextMesh*>(widget->lvlText.Get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textMesh->color(), c.limited ? limit : Engine::Color::white);
        EXPECT_EQ(widget->nameText->GetTextValue(), "Alice");
        EXPECT_EQ(widget->trophyText->GetTextValue(),
                  "<sprite name=trophy>" + UI::LocalizationOrder::FixOrder(1250));
    }
    a->Rooms.Statuses.clear();
}

// The voice folder's icon on a slot reads whose slot it is from the slot itself, and hears each change.
TEST_F(RoomScreenTest, TheVoiceIconOnASlotFollowsTheSlotsMember) {
    // Uses the real voice component, not the fake, on a bare slot. The icon keeps no id that a
    // test would have to set: changing the slot's member must be enough for the icon to report the
    // new one.
    auto* object = Engine::GameObject::Create("Slot");
    auto* slot = object->AddComponent<RoomMemberUI>();
    auto* icon = object->AddComponent<VoiceRoomMemberUI>();
    slot->voiceUI = icon;
    // The field holds a component and Voice() gives its interface. The two can have different
    // addresses in one object, so the expected pointer is converted to the interface before they
    // are compared.
    ASSERT_EQ(slot->Voice(), static_cast<IRoomMemberVoice*>(icon));
    for (const char* member : {"user-1", "user-2", ""}) {
        SCOPED_TRACE(member);
        slot->SetMemberId(std::string(member));
        EXPECT_EQ(icon->MemberId(), member);
    }
}

TEST_F(RoomScreenTest, VoiceOffHidesTheIconsAndMovesNamesToTheEdge) {
    CreateRoomAsA();
    // Off comes twice on purpose. The step back to on proves that the name's original x of 40 was
    // kept, and the second off proves that the change can be repeated.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
        room->voiceChat = on ? Models::VoiceChatOption::On : Models::VoiceChatOption::Off;
        a->Rooms.Room.UpdateValue(room);
        for (const auto& widget : grid->Spawned) {
            auto* voice = dynamic_cast<FakeVoice*>(widget->voiceUI.Get());
            ASSERT_NE(voice, nullptr);
            EXPECT_EQ(Shown(voice->icon.Get()), on);
            const Engine::Vector2 at = widget->nameText->RectTransform()->anchoredPosition();
            EXPECT_FLOAT_EQ(at.x, on ? 40.0f : 0.0f);
            EXPECT_FLOAT_EQ(at.y, -12.0f);
        }
    }
}

// Follows one room through its life: the creator alone, a peer joining, that peer's name arriving,
// the bands lining up and the peer leaving. Each step waits for the backend, so it covers the
// listeners as well as the drawing.
TEST_F(RoomScreenTest, TheGridFollowsTheRoomItsLeaderAndMembers) {
    CreateRoomAsA();
    ASSERT_EQ(grid->Spawned.size(), 6u);
    EXPECT_EQ(Ids(), (std::vector<std::string>{Id(*a), "", "", "", "", ""}));
    RoomMemberUI* own = grid->Spawned.front().Get();
    EXPECT_TRUE(Shown(own->leaderIco.Get()));
    EXPECT_TRUE(Shown(own->onJoinedButton.Get()));
    EXPECT_FALSE(Shown(own->onEmptyButton.Get()));
    EXPECT_GT(dynamic_cast<FakeVoice*>(own->voiceUI.Get())->updates, 0);

    auto& b = AddPeer("room-b");
    b.Rooms.Join(a->Rooms.Current->GroupId);
    // Waits for the widget and not for the peer's own join, since A's grid learns of the newcomer
    // from a later message.
    ASSERT_TRUE(StepUntil([&] {
        const auto ids = Ids();
        return std::find(ids.begin(), ids.end(), Id(b)) != ids.end();
    }));
    int index = -1;
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(b), index));
    RoomMemberUI* other = grid->Spawned[static_cast<std::size_t>(index)].Get();
    EXPECT_FALSE(Shown(other->leaderIco.Get()));
    // The name travels in B's member status, apart from the room itself, so the slot exists before
    // its text does.
    b.Rooms.MyStatus.SetPlayerName(std::string("Bob"));
    b.Rooms.PublishMyStatus(true);
    EXPECT_TRUE(StepUntil([&] { return other->nameText->GetTextValue() == "Bob"; }));

    // Bands lie behind their team's row once the layout has placed the slots.
    StepFor(0.1f, 0.02f);
    for (const auto& band : grid->SpawnedTeams) {
        // Any slot of the team would do for the height, because the layout gives a team's slots
        // one row. The first one found is taken.
        const auto first = std::find_if(grid->Spawned.begin(), grid->Spawned.end(),
                                        [&](const auto& w) { return w->GroupIdx() == band->TeamIndex(); });
        ASSERT_NE(first, grid->Spawned.end());
        EXPECT_FLOAT_EQ(band->rectTrans->anchoredPosition().y, (*first)->rectTrans->anchoredPosition().y);
        // The bands take sibling indices 1 and 0, ahead of the slots, so the slots come after them
        // and are drawn on top.
        EXPECT_EQ(band->transform()->GetSiblingIndex(), band->TeamIndex() == 0 ? 1 : 0);
    }
    EXPECT_NE(grid->SpawnedTeams[0]->rectTrans->anchoredPosition().y,
              grid->SpawnedTeams[1]->rectTrans->anchoredPosition().y);

    b.Rooms.Leave();
    EXPECT_TRUE(StepUntil([&] { return !RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(b), index); }));
}

TEST_F(RoomScreenTest, ATypingEventForAMemberWithoutAWidgetIsLogged) {
    grid->OnTypingEvent("nobody", Lumio::Custom::TypingEvent::Started);
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Unable to find spawned member ui nobody"));
}

// Two rules are told apart by team size. Teams with several spots need a player each, so two
// players in one team are refused. Single-spot teams need two players in the whole room. Ids with
// \"m.\" or \"i.\" count for neither rule. The accepted case must stay last, because it moves the
// room into a match.
TEST_F(RoomScreenTest, StartFollowsTheLeaderAndPlayerRules) {
    CreateRoomAsA();
    const std::string own = Id(*a);
    const std::string teams =
        Menu::SocialText::Format(UI::Localization::Translate("#teams_should_have_X_players"), {"1"});
    const std::string players =
        Menu::SocialText::Format(UI::Localization::Translate("#there_should_be_X_players"), {"2"});
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> spots;
        std::string notice; // empty: the start is sent
    } cases[] = {
        {"alone in two teams of three", {{own, "", ""}, {"", "", ""}}, teams},
        {"two in team 1, none in team 2", {{own, "u.b", ""}, {"", "", ""}}, teams},
        {"bots do not count", {{own, "m.x", "i.y"}, {"m.z", "", ""}}, teams},
        {"single spots, one player and three bots", {{own}, {"m.a"}, {"m.b"}, {"i.c"}}, players},
        {"one player in each team", {{own, "", ""}, {"u.b", "", ""}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UI::UIPopup::Notification()->Clear();
        // The counter runs over all cases, so each case looks at the difference, which is 1 when
        // no notice is expected and 0 otherwise.
        const int before = assigns;
        ShowRoom(c.spots);
        actions->OnStartMatchClicked();
        StepFor(0.1f, 0.02f);
        EXPECT_EQ(Title(UI::UIPopup::Notification()), c.notice);
        EXPECT_EQ(assigns - before, c.notice.empty() ? 1 : 0);
    }
    // The backend took the start: the room is in its match, and Start does nothing more.
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Room.Value->state == Models::RoomState::InMatch; }));
    EXPECT_EQ(actions->matchStatusText->GetTextValue(), UI::Localization::Translate("brawling"));
    actions->OnStartMatchClicked();
    StepFor(0.1f, 0.02f);
    // Still 1 after another press: once the room is in its match, Start sends nothing for the
    // leader either.
    EXPECT_EQ(assigns, 1);
}

// The press marks the room Allocating at once, before the backend has answered. When the start is
// refused, that early mark has to be taken back, or the bar would stay on its connecting text.
TEST_F(RoomScreenTest, ARefusedStartPutsTheRoomBackToIdle) {
    CreateRoomAsA();
    ShowRoom({{Id(*a), "", ""}, {"u.b", "", ""}});
    // More regions than the backend takes: it refuses the start.
    Queries::PingMap pings;
    for (int i = 0; i < 40; ++i) {
        pings["r" + std::to_string(i) + "-ping"] = 50;
    }
    a->Rooms.MyStatus.pingValues = pings;
    UI::UIPopup::Toast()->Clear();
    actions->OnStartMatchClicked();
    // Keeps the very room object on screen. Comparing the pointer afterwards shows that the state
    // went back to Idle on this object, and not because the backend sent another room.
    const auto shown = a->Rooms.Room.Value;
    EXPECT_EQ(shown->state, Models::RoomState::Allocating);
    EXPECT_EQ(actions->matchStatusText->GetTextValue(), UI::Localization::Translate("Connecting..."));
    // The refusal is shown as the backend client's error, and the room shown goes back to Idle.
    ASSERT_TRUE(StepUntil([&] { return assigns == 1 && UI::UIPopup::Toast()->IsOpen(); }));
    EXPECT_EQ(a->Rooms.Room.Value, shown) << "no other room arrived meanwhile";
    EXPECT_EQ(shown->state, Models::RoomState::Idle);
    EXPECT_EQ(actions->matchStatusText->GetTextValue(), UI::Localization::Translate("Start"));
}

// A is a plain member here. The leader rule must answer before the state is looked at, so both an
// idle room and one in a match give the same notice, and no start reaches the backend.
TEST_F(RoomScreenTest, AMemberWhoDoesNotLeadIsToldOnlyTheLeaderStarts) {
    auto& leader = AddPeer("room-leader");
    CreateRoom(leader);
    ASSERT_TRUE(StepUntil([&] { return leader.Rooms.Current != nullptr; }));
    a->Rooms.Join(leader.Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("You joined the room"));
    EXPECT_TRUE(screen->uiElement->IsVisible());
    for (const auto state : {Models::RoomState::Idle, Models::RoomState::InMatch}) {
        UI::UIPopup::Notification()->Clear();
        // Only A's view is changed, through a copy; the leader's room on the backend stays idle.
        auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
        room->state = state;
        a->Rooms.Room.UpdateValue(room);
        actions->OnStartMatchClicked();
        EXPECT_EQ(Title(UI::UIPopup::Notification()),
                  UI::Localization::Translate("#only_the_room_leader_can_do_this_action"));
    }
    StepFor(0.1f, 0.02f);
    EXPECT_EQ(assigns, 0);
}

// Covers what joining switches on outside the screen itself: the shared code label and the leave
// button kept in MenuReferences. The code is the group id without its first two characters, shown
// as it is but copied in lower case.
TEST_F(RoomScreenTest, JoiningShowsTheScreenAndTheCodeAndCopyingGivesItInLowerCase) {
    CreateRoomAsA();
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("Room Created"));
    EXPECT_TRUE(screen->uiElement->IsVisible());
    const std::string code = a->Rooms.Current->GroupId.substr(2);
    auto* references = Menu::MenuReferences::Inst();
    EXPECT_TRUE(references->roomCodeText.front()->gameObject()->activeSelf());
    EXPECT_EQ(references->roomCodeText.front()->GetTextValue(), code);
    EXPECT_TRUE(references->roomLeaveButtons.front()->gameObject()->activeSelf());
    actions->OnCopyRoomIdClicked();
    EXPECT_EQ(Engine::Application::clipboard(), Menu::SocialText::ToLowerAscii(code));
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("ID code copied to the clipboard"));

    // Leaving through the confirmation hides the room's buttons and labels again.
    references->roomLeaveButtons.front()->onClickEvent.Invoke();
    ASSERT_TRUE(Click(UI::UIPopup::Main(), UI::Localization::Translate("Yes")));
    ASSERT_TRUE(StepUntil([&] { return !a->Rooms.Current; }));
    StepFor(0.1f, 0.02f);
    EXPECT_FALSE(references->roomCodeText.front()->gameObject()->activeSelf());
    EXPECT_FALSE(references->roomLeaveButtons.front()->gameObject()->activeSelf());
    EXPECT_FALSE(actions->copyIdButtons.front()->gameObject()->activeSelf());
}

// A room that is in a match whose user list does not name A means that A came too late.
TEST_F(RoomScreenTest, ALateJoinerIsToldAndLeavesAFrameLater) {
    CreateRoomAsA();
    auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
    room->state = Models::RoomState::InMatch;
    room->assignedMatch = Models::RoomAssignedMatch{};
    room->assignedMatch->userIds = std::vector<std::string>{"someone-else"};
    a->Rooms.Room.UpdateValue(room);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("#cant_join_match_started"));
    // Still in the room right after the update. The leave is put off and does not run inside the
    // container's own notification, so the wait on the next line is needed.
    EXPECT_TRUE(a->Rooms.Current);
    EXPECT_TRUE(StepUntil([&] { return !a->Rooms.Current; }));

    // A member the match expects stays.
    CreateRoomAsA();
    room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
    room->state = Models::RoomState::InMatch;
    room->assignedMatch = Models::RoomAssignedMatch{};
    room->assignedMatch->userIds = std::vector<std::string>{Id(*a)};
    a->Rooms.Room.UpdateValue(room);
    EXPECT_EQ(actions->matchStatusText->GetTextValue(), UI::Localization::Translate("brawling"));
    StepFor(0.3f, 0.02f);
    EXPECT_TRUE(a->Rooms.Current);
}

// B asks A to swap, A agrees in the popup, and A's client then asks the backend for B's exact spot
// with the swap flag set.
TEST_F(RoomScreenTest, ASwapRequestAsksAndSwappingTakesTheSendersSpot) {
    CreateRoomAsA();
    auto& b = AddPeer("room-b");
    b.Rooms.Join(a->Rooms.Current->GroupId);
    b.Rooms.MyStatus.SetPlayerName(std::string("Bob"));
    ASSERT_TRUE(StepUntil(
        [&] { return b.Rooms.Current && b.Rooms.Room.Value && a->Rooms.Current->Members.Count() == 2; }));
    b.Rooms.PublishMyStatus(true);
    // The request is shown with its sender's status, so B's has to reach A first. Without it the
    // handler drops the request, as the end of this test shows.
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.GetMemberStatus(Id(b)) != nullptr; }));
    // Back in the menu, the room is announced again: a leader of two is told so.
    screen->OnMenuReady(true);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("You became the leader"));
    Models::RoomExtensions::SpotIndex spot;
    // B's spot is read before the swap is asked for, as the value that the request sent later must
    // match.
    ASSERT_TRUE(Models::RoomExtensions::TryGetSpot(a->Rooms.Room.Value->groups, Id(b), spot));

    b.Rooms.AskToSwapSpots(Id(*a));
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Main()->IsOpen(); }));
    ASSERT_TRUE(Click(UI::UIPopup::Main(), UI::Localization::Translate("Swap")));
    ASSERT_TRUE(StepUntil([&] { return !takes.empty(); }));
    EXPECT_EQ(takes.back().groupIdx, spot.groupIdx);
    EXPECT_EQ(takes.back().memberIdx, std::optional<std::uint8_t>(static_cast<std::uint8_t>(spot.memberIdx)));
    EXPECT_TRUE(takes.back().swap);

    // A sender without a status is dropped with a log line.
    a->Rooms.Statuses.erase(Id(b));
    // Calls the handler directly, because the status was erased only on A's side and the log line
    // is all that can be seen of a dropped request.
    actions->OnSwapSpotsRequest(Lumio::Client::DirectMessageInfo{Id(b), {}}, {});
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Unable to find the member status"));
}

// Each call may send at most one request, and the next room update drives the next step. With 3
// against 1, the first call fills spot 1 of the smaller team and the second call fills spot 2. A
// bot in the biggest team is removed before anything is added. One player against an empty team is
// left alone. 4 against a full team of 3 can only be logged.
TEST_F(RoomScreenTest, AutobalanceStepsOneRequestAtATime) {
    CreateRoomAsA();
    const std::string own = Id(*a);
    struct Expected {
        int groupIdx;
        int memberIdx;
        bool adds; // a new "m.AUTO_" placeholder, else the spot freed
    };
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> spots;
        std::optional<Expected> request;
        bool logged;
    } cases[] = {
        {"a bot of the biggest team goes first",
         {{own, "u.b", "m.bot"}, {"u.c", "u.d", ""}},
         Expected{0, 2, false},
         false},
        {"three against one adds to the smaller team",
         {{own, "u.b", "u.c"}, {"u.d", "", ""}},
         Expected{1, 1, true},
         false},
        {"the next step adds the second",
         {{own, "u.b", "u.c"}, {"u.d", "m.AUTO_abcdefghijk", ""}},
         Expected{1, 2, true},
         false},
        {"even teams get nothing",
         {{own, "u.b", "u.c"}, {"u.d", "m.AUTO_abcdefghijk", "m.AUTO_bcdefghijkl"}},
         std::nullopt,
         false},
        {"a team of one against none", {{own, "", ""}, {"", "", ""}}, std::nullopt, false},
        {"three teams of 2, 2 and 1",
         {{own, "u.b"}, {"u.c", "u.d"}, {"u.e", ""}},
         Expected{2, 1, true},
         false},
        {"no free spot in the smaller team",
         {{own, "u.b", "u.c", "u.d"}, {"u.e", "u.f", "u.g"}},
         std::nullopt,
         true},
    };
    // The screen's own module would answer the backend's rooms; this one is driven by hand.
    autobalance->IsAutobalanceEnabled = false;
    // This module is never set up, so it follows no room by itself and acts only when the test
    // hands it one. The fixture's module is switched off above, so the recorded requests come from
    // this one.
    auto* step = Engine::GameObject::Create("Balance")->AddComponent<RoomAutobalance>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        modifies.clear();
        // The room is passed straight to the module and not put in A's container, so the case does
        // not depend on what the backend makes of the earlier requests.
        auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
        room->groups = GroupsOf(c.spots);
        step->TryAutobalance(room);
        StepFor(0.1f, 0.02f);
        if (c.request) {
            ASSERT_EQ(modifies.size(), 1u);
            EXPECT_EQ(modifies[0].groupIdx, c.request->groupIdx);
            EXPECT_EQ(modifies[0].memberIdx, c.request->memberIdx);
            if (c.request->adds) {
                ASSERT_TRUE(modifies[0].setMemberId);
                EXPECT_TRUE(modifies[0].setMemberId->starts_with("m.AUTO_"));
                // \"m.AUTO_\" has 7 characters and 11 more follow, 18 in all. The prefix is what
                // separates these placeholders from bots added by hand.
                EXPECT_EQ(modifies[0].setMemberId->size(), 18u);
            } else {
                EXPECT_FALSE(modifies[0].setMemberId);
            }
        } else {
            EXPECT_TRUE(modifies.empty());
        }
        EXPECT_EQ(Logged(Engine::LogType::Error, "Unable to autobalance, empty slots are not available"),
                  c.logged);
    }
    // The room used at the end is the 3 against 1 case that sent a request above, so silence here
    // can only come from the switch.
    step->IsAutobalanceEnabled = false;
    step->TryAutobalance(std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value));
    auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
    room->groups = GroupsOf({{own, "u.b", "u.c"}, {"u.d", "", ""}});
    step->TryAutobalance(room);
    StepFor(0.1f, 0.02f);
    EXPECT_TRUE(modifies.empty());
}

// Runs the fixture's own module against the backend. A and B make it 2 against 0, so two
// placeholders are due. Each one comes back as a room update, and that update triggers the next
// step.
TEST_F(RoomScreenTest, TheLeadersAutobalanceFillsTheOtherTeamAndAMemberNeverSends) {
    CreateRoomAsA();
    auto& b = AddPeer("room-b");
    b.Rooms.Join(a->Rooms.Current->GroupId);
    // A and B in team 1: the leader's client adds two placeholders to team 2, one per room update.
    ASSERT_TRUE(StepUntil([&] {
        const auto& groups = a->Rooms.Room.Value->groups;
        const auto& team2 = *(*groups)[1].members;
        return std::count_if(team2.begin(), team2.end(), [](const Models::RoomMember& m) {
                   return m.id && m.id->starts_with("m.AUTO_");
               }) == 2;
    }));
    // Leaves time for one request too many. At 2 against 2 the steps must stop, so exactly two
    // requests are expected, both for team index 1.
    StepFor(0.3f, 0.05f);
    EXPECT_EQ(modifies.size(), 2u);
    for (const auto& request : modifies) {
        EXPECT_EQ(request.groupIdx, 1);
        EXPECT_EQ(request.setMemberId.value_or("").size(), 18u);
    }
    EXPECT_TRUE(autobalance->IsAutobalanceEnabled);
}

// The lock names the trophies needed for modes that are still locked. Only paint is, so the text
// says 450: football at 200 is open already, and the chest at 600 is no game mode.
TEST_F(RoomScreenTest, TheRoomsButtonStaysLockedUntilEveryModeIsUnlocked) {
    auto& road = Networking::Title::TrophyRoad().Value;
    road.items.clear();
    for (const auto& [id, trophies] : std::vector<std::pair<std::string, int>>{
             {"game_event_football", 200}, {"game_event_paint", 450}, {"chest_1", 600}}) {
        Models::TrophyRoadRewardItem item;
        item.id = id;
        item.requiredTrophies = trophies;
        road.items.push_back(item);
    }
    auto* events = Engine::GameObject::Create("Events")->AddComponent<EventsUI>();
    Frame(0.02f);
    // The mode screen's lock evaluation has run; one mode is still locked.
    EventsUI::LockedGameEvents = {"paint"};
    auto* object = Engine::GameObject::Create("RoomsButton");
    object->SetActive(false);
    auto* lock = object->AddComponent<LockRoomUIButton>();
    lock->button = object->AddComponent<UI::UIButton>();
    // The button starts with a navigation of its own and the lock holds another. While locked the
    // button must lead nowhere, so its list is emptied. After unlocking it gets the lock's entry,
    // recognised by the 8.
    lock->button->onClickNavigation = {UI::NavigatioEvent(1, 2, UI::ElementAction::Show)};
    lock->lockedLayer = Engine::GameObject::Create("Locked");
    lock->unlockAtText = MakeText("UnlockAt", lock->lockedLayer.Get());
    lock->onClickNavigation = {UI::NavigatioEvent(7, 8, UI::ElementAction::Show)};
    object->SetActive(true);
    Frame(0.02f);
    // Unlocking destroys the lock component, and the raw pointer would then dangle. The Ref turns
    // false instead, which is what the test checks.
    Engine::Ref<LockRoomUIButton> lockRef(lock);
    EXPECT_TRUE(lock->button->onClickNavigation.empty());
    EXPECT_EQ(lock->unlockAtText->GetTextValue(),
              UI::Localization::Translate("Unlock at") + " <sprite name=trophy>450");
    // With its navigation gone, a press only explains what is needed. The notice then closes by
    // itself within the 3.2 s stepped below.
    lock->button->onClickEvent.Invoke();
    EXPECT_EQ(
        Title(UI::UIPopup::Notification()),
        Menu::SocialText::Format(UI::Localization::Translate("#rooms_locked_reach_x_trophies"), {"450"}));
    StepFor(3.2f, 0.1f);
    EXPECT_FALSE(UI::UIPopup::Notification()->IsOpen());

    EventsUI::LockedGameEvents.clear();
    // Emptying the static set tells nobody. The event is what makes the lock look again, and the
    // frame after it lets the destruction take effect.
    events->OnUpdated.Invoke();
    Frame(0.02f);
    EXPECT_FALSE(lockRef);
    EXPECT_EQ(Engine::GameObject::Find("Locked"), nullptr);
    auto* button = object->GetComponent<UI::UIButton>();
    ASSERT_EQ(button->onClickNavigation.size(), 1u);
    EXPECT_EQ(button->onClickNavigation[0].uiElement, 8);
}

// The rows depend on the spot. Taking it is offered only outside the own team. The bot row shows
// for a free spot or an \"m.\" bot and is hidden for an \"i.\" placeholder. The header counts
// teams from 1.
TEST_F(RoomScreenTest, TheAddMemberPanelOffersWhatTheSpotAllows) {
    CreateRoomAsA();
    const std::string own = Id(*a);
    const struct {
        const char* name;
        int groupIdx;
        int memberIdx;
        bool takeRow;
        bool botRow;
        bool addBot;
    } cases[] = {
        {"a free spot of the own team", 0, 1, false, true, true},
        {"a free spot of the other team", 1, 0, true, true, true},
        {"a bot of the other team", 1, 1, true, true, false},
        {"an immutable placeholder", 1, 2, true, false, false},
    };
    ShowRoom({{own, "", ""}, {"", "m.bot", "i.fixed"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomMemberUI* widget = Slot(c.groupIdx, c.memberIdx);
        ASSERT_NE(widget, nullptr);
        addMember->Open(widget);
        ASSERT_TRUE(addMember->IsPanelVisible());
        EXPECT_EQ(addMember->headerText->GetTextValue(),
                  Menu::SocialText::Format(UI::Localization::Translate("Team {0}"),
                                           {std::to_string(c.groupIdx + 1)}));
        EXPECT_EQ(addMember->takeSpotButton->transform()->parent()->gameObject()->activeSelf(), c.takeRow);
        EXPECT_EQ(addMember->addBotButton->transform()->parent()->gameObject()->activeSelf(), c.botRow);
        EXPECT_EQ(addMember->addBotButton->gameObject()->activeSelf(), c.addBot);
        // In the placeholder case the remove button's own flag is on although its row is hidden,
        // so both flags are needed to tell what the player sees.
        EXPECT_EQ(addMember->removeBotButton->gameObject()->activeSelf(), !c.addBot);
        addMember->Hide();
        // Hiding lets go of the slot, so the panel cannot act later on a widget that the grid has
        // reused or destroyed.
        EXPECT_FALSE(addMember->memberUI);
    }
}

// A free spot is asked for plainly, a bot's spot with the swap flag, and an immutable
// placeholder's spot leads to no request at all. In each case the panel closes.
TEST_F(RoomScreenTest, TakingASpotSendsSwapOnlyForABotAndAsksAPlaceholdersHolder) {
    CreateRoomAsA();
    ShowRoom({{Id(*a), "", ""}, {"", "m.bot", "i.fixed"}});
    const struct {
        const char* name;
        int memberIdx;
        bool sends;
        bool swap;
    } cases[] = {
        {"free", 0, true, false},
        {"bot", 1, true, true},
        {"immutable placeholder", 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        takes.clear();
        addMember->Open(Slot(1, c.memberIdx));
        addMember->OnTakeSpot();
        EXPECT_FALSE(addMember->IsPanelVisible());
        StepFor(0.1f, 0.02f);
        ASSERT_EQ(takes.size(), c.sends ? 1u : 0u);
        if (c.sends) {
            EXPECT_EQ(takes[0].groupIdx, 1);
            // The request names the team and leaves the spot open, unlike a swap between two
            // players, which names the spot too.
            EXPECT_FALSE(takes[0].memberIdx);
            EXPECT_EQ(takes[0].swap, c.swap);
        }
        // The backend may have answered with its own version of the room, so the layout is put
        // back before the next case looks up its slot.
        ShowRoom({{Id(*a), "", ""}, {"", "m.bot", "i.fixed"}});
    }
}

// Adding a bot by hand switches autobalance off, or it could undo the leader's choice on the next
// update. Its id has the same 18 characters as an automatic one but lacks the AUTO_ part. Removing
// a bot is the same request without an id.
TEST_F(RoomScreenTest, AManualBotStopsAutobalanceUntilTheNextJoin) {
    CreateRoomAsA();
    // One player against one bot is even, so autobalance has nothing to do and the single request
    // counted below must be the manual one.
    ShowRoom({{Id(*a), "", ""}, {"", "m.bot", ""}});
    addMember->Open(Slot(1, 0));
    addMember->OnAddBot();
    StepFor(0.1f, 0.02f);
    ASSERT_EQ(modifies.size(), 1u);
    EXPECT_EQ(modifies[0].groupIdx, 1);
    EXPECT_EQ(modifies[0].memberIdx, 0);
    ASSERT_TRUE(modifies[0].setMemberId);
    EXPECT_TRUE(modifies[0].setMemberId->starts_with("m."));
    EXPECT_FALSE(modifies[0].setMemberId->starts_with("m.AUTO_"));
    EXPECT_EQ(modifies[0].setMemberId->size(), 18u);
    EXPECT_FALSE(autobalance->IsAutobalanceEnabled);
    EXPECT_FALSE(addMember->IsPanelVisible());

    modifies.clear();
    // Shows the layout again because the backend has answered the first request in the meantime,
    // and the slot at (1, 1) must hold the bot.
    ShowRoom({{Id(*a), "", ""}, {"", "m.bot", ""}});
    addMember->Open(Slot(1, 1));
    addMember->OnRemoveBot();
    StepFor(0.1f, 0.02f);
    ASSERT_EQ(modifies.size(), 1u);
    EXPECT_EQ(modifies[0].memberIdx, 1);
    EXPECT_FALSE(modifies[0].setMemberId);

    // Joining a room again switches it back on.
    a->Rooms.Leave();
    ASSERT_TRUE(StepUntil([&] { return !a->Rooms.Current; }));
    CreateRoomAsA();
    EXPECT_TRUE(autobalance->IsAutobalanceEnabled);
}

// The refusal has to come before autobalance is switched off as well as before the request, so
// both are checked at the end.
TEST_F(RoomScreenTest, AMemberWhoDoesNotLeadCannotChangeBots) {
    auto& leader = AddPeer("room-leader");
    CreateRoom(leader);
    ASSERT_TRUE(StepUntil([&] { return leader.Rooms.Current != nullptr; }));
    a->Rooms.Join(leader.Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    Frame(0.02f);
    RoomMemberUI* free = Slot(1, 0);
    ASSERT_NE(free, nullptr);
    addMember->Open(free);
    addMember->OnAddBot();
    EXPECT_EQ(Title(UI::UIPopup::Toast()),
              UI::Localization::Translate("#only_the_room_leader_can_do_this_action"));
    StepFor(0.1f, 0.02f);
    EXPECT_TRUE(modifies.empty());
    EXPECT_TRUE(autobalance->IsAutobalanceEnabled);
}

// A friend can be invited when in the menu, not set to do not disturb and not in a full group. A
// maximum of 0 means that none was stated, yet a team of three still counts as full. In the last
// case the counts, 3 of 3, decide although the state says idle.
TEST_F(RoomScreenTest, FriendsInTheInviteListAreInvitableOnlyWhenFree) {
    using Lumio::Custom::GameState;
    using Lumio::Custom::GroupState;
    const struct {
        const char* name;
        GameState game;
        GroupState group;
        int count;
        int max;
        bool doNotDisturb;
        bool invitable;
    } cases[] = {
        {"alone in the menu", GameState::InMenu, GroupState::Idle, 0, 0, false, true},
        {"in a team of three, no stated maximum", GameState::InMenu, GroupState::InTeam, 3, 0, false, false},
        {"do not disturb", GameState::InMenu, GroupState::Idle, 0, 0, true, false},
        {"in a match", GameState::Brawling, GroupState::Idle, 0, 0, false, false},
        {"idle but counted full", GameState::InMenu, GroupState::Idle, 3, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = Engine::GameObject::Create("Friend")->AddComponent<Menu::PotentialTeammateVisualizer>();
        row->inviteActionButton = MakeButton("Invite", row->gameObject());
        Lumio::Custom::PlayerStatusMessage status;
        status.gameState = c.game;
        status.groupState = c.group;
        status.groupMemberCount = static_cast<std::uint8_t>(c.count);
        status.maxGroupMemberCount = static_cast<std::uint8_t>(c.max);
        status.doNotDisturb = c.doNotDisturb;
        row->SetStatus(status);
        // Feeds the list handler directly with a single row. It sets the row's button from the
        // status given just before, so the status must come first.
        addMember->OnTeammateListUpdated({Engine::Ref<Menu::PotentialTeammateVisualizer>(row)});
        EXPECT_EQ(row->inviteActionButton->Interactable(), c.invitable);
    }
}

// Swapping is offered only for the other team, and changing hero only on the own slot. Kick, hand
// over and add friend are for anyone but oneself, with A leading the room. Muting stays visible
// but works only while the room has voice chat.
TEST_F(RoomScreenTest, TheOptionsPanelOffersWhatTheMemberAllows) {
    CreateRoomAsA();
    const std::string own = Id(*a);
    ShowRoom({{own, "u.mate", ""}, {"u.rival", "", ""}});
    // The panel takes its header from the member's status. These ids belong to no connected
    // player, so nobody would publish one and the test has to store it.
    for (const auto& id : {own, std::string("u.mate"), std::string("u.rival")}) {
        LumioRooms::Status status;
        status.playerName = id;
        a->Rooms.Statuses[id] = status;
    }
    const struct {
        const char* name;
        int groupIdx;
        int memberIdx;
        bool swap;
        bool changeHero;
        bool leaderButtons;
        bool addFriend;
    } cases[] = {
        {"own slot", 0, 0, false, true, false, false},
        {"a member of the own team", 0, 1, false, false, true, true},
        {"a member of the other team", 1, 0, true, false, true, true},
    };
    for (const bool voice : {false, true}) {
        auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
        room->voiceChat = voice ? Models::VoiceChatOption::On : Models::VoiceChatOption::Off;
        a->Rooms.Room.UpdateValue(room);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (voice ? ", voice on" : ", voice off"));
            options->Open(Slot(c.groupIdx, c.memberIdx));
            ASSERT_TRUE(options->IsPanelVisible());
            EXPECT_EQ(options->headerText->GetTextValue(),
                      a->Rooms.GetMemberStatus(*Slot(c.groupIdx, c.memberIdx)->MemberId())
                          ->playerName.value_or(""));
            EXPECT_EQ(options->muteButton->Interactable(), voice);
            EXPECT_EQ(options->swapPlaces->gameObject()->activeSelf(), c.swap);
            EXPECT_EQ(options->changeHero->gameObject()->activeSelf(), c.changeHero);
            EXPECT_EQ(options->setLeaderButton->gameObject()->activeSelf(), c.leaderButtons);
            EXPECT_EQ(options->kickButton->gameObject()->activeSelf(), c.leaderButtons);
            EXPECT_EQ(options->addFriendButton->gameObject()->activeSelf(), c.addFriend);
            options->Hide();
        }
    }
    // A member whose status has not arrived leaves the panel as it was.
    a->Rooms.Statuses.erase("u.rival");
    options->Open(Slot(1, 0));
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Room status is not found for player: u.rival"));
    a->Rooms.Statuses.clear();
}

// Hands the lead to B and gets it back, then removes B. Both clients must agree on the new leader,
// so the test waits on A's view and on B's.
TEST_F(RoomScreenTest, TheLeaderKicksAndHandsOverFromTheOptions) {
    CreateRoomAsA();
    auto& b = AddPeer("room-b");
    b.Rooms.Join(a->Rooms.Current->GroupId);
    b.Rooms.MyStatus.SetPlayerName(std::string("Bob"));
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.Current && b.Rooms.Room.Value; }));
    b.Rooms.PublishMyStatus(true);
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.GetMemberStatus(Id(b)) != nullptr; }));
    int index = -1;
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(b), index));
    options->Open(grid->Spawned[static_cast<std::size_t>(index)].Get());
    options->OnSetLeaderClicked();
    EXPECT_FALSE(options->IsPanelVisible());
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current->Leader() == Id(b); }));
    EXPECT_TRUE(StepUntil([&] { return b.Rooms.Current && b.Rooms.Current->Leader() == Id(b); }));

    // Back to A, who then kicks B.
    b.Client.Groups.ChangeLeader(b.Rooms.Current->GroupId, Id(*a));
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current->Leader() == Id(*a); }));
    // Looks the slot up again, because room updates since the first search may have changed the
    // order of the widgets.
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(b), index));
    options->Open(grid->Spawned[static_cast<std::size_t>(index)].Get());
    options->OnKickClicked();
    EXPECT_TRUE(StepUntil([&] { return !b.Rooms.Current; }));
}

// A level of 0 or more means unlocked and -1 means locked, so both hero lists give two cards. The
// second list locks h_one and unlocks h_three.
TEST_F(RoomScreenTest, TheHeroPickerFollowsTheUnlockedHeroesAndSelectsOne) {
    auto* object = Engine::GameObject::Create("Picker");
    auto* picker = object->AddComponent<RoomSelectHeroUI>();
    picker->uiElement = MakeElement("PickerElement");
    auto* cards = Engine::GameObject::Create("Cards");
    auto* card = Engine::GameObject::Create("Card");
    card->transform()->SetParent(cards->transform(), false);
    card->AddComponent<Menu::HeroVisualizer>();
    card->AddComponent<UI::UIButton>();
    picker->template_ = card->GetComponent<Menu::HeroVisualizer>();
    picker->SetUp(grid);
    EXPECT_FALSE(card->activeSelf());

    const auto hero = [](const std::string& id, int lvl) {
        auto entry = std::make_shared<Models::InventoryHero>(id);
        entry->lvl = lvl;
        return entry;
    };
    a->Inventory.Heroes.Value = {hero("h_one", 0), hero("h_two", 3), hero("h_three", -1)};
    picker->uiElement->Show();
    ASSERT_EQ(picker->Spawned.size(), 2u);
    a->Inventory.Heroes.Value = {hero("h_one", -1), hero("h_two", 3), hero("h_three", 1)};
    // The panel is open already, and the cards are refreshed when it is shown, so it has to be
    // hidden first.
    picker->uiElement->Hide();
    picker->uiElement->Show();
    std::vector<std::string> shown;
    for (const auto& spawned : picker->Spawned) {
        shown.push_back(spawned->Item()->id);
    }
    // Sorted because the test is about which heroes are offered, not about the order of the cards.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"h_three", "h_two"}));

    picker->Spawned.back()->GetComponent<UI::UIButton>()->onClickEvent.Invoke();
    EXPECT_FALSE(picker->uiElement->IsVisible());
    // A tap on a card closes the picker and stores that card's hero as the player's choice in the
    // local data.
    EXPECT_EQ(LocalData::HeroId(), picker->Spawned.back()->Item()->id);
}

// Checks both directions. Inside a room the browser gives way to the room screen, so a player
// cannot look for another room while sitting in one. After leaving, the browser comes back.
TEST_F(RoomScreenTest, TheBrowserAndTheRoomScreenGiveWayToEachOther) {
    CreateRoomAsA();
    ASSERT_TRUE(screen->uiElement->IsVisible());
    // The browser shown while in a room shows the room screen instead.
    screen->uiElement->Hide();
    browser->uiElement->Show();
    EXPECT_TRUE(screen->uiElement->IsVisible());
    browser->uiElement->Hide();

    // Leaving from the room screen goes back to the browser.
    a->Rooms.Leave();
    ASSERT_TRUE(StepUntil([&] { return !a->Rooms.Current; }));
    EXPECT_TRUE(browser->uiElement->IsVisible());
}

// The code is entered in lower case and without the \"R:\", so the button must restore both before
// the backend can find the room. Its input is emptied, ready for the next code.
TEST_F(RoomScreenTest, JoiningByCodeShowsTheRoomScreen) {
    auto& b = AddPeer("room-b");
    CreateRoom(b);
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.Current != nullptr; }));
    auto* object = Engine::GameObject::Create("JoinCode");
    object->AddComponent<UI::UIButton>();
    auto* button = object->AddComponent<JoinRoomWithCodeButton>();
    button->JoinWithCode(Menu::SocialText::ToLowerAscii(b.Rooms.Current->GroupId.substr(2)));
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current != nullptr; }));
    EXPECT_TRUE(screen->uiElement->IsVisible());
    EXPECT_TRUE(button->inputText.empty());
}

// Runs a whole evening for two players: create, join by bare code, balance, take a placeholder's
// spot, start, and come back to the menu. It uses the real connector beside the screen, so it
// shows that both can follow the same room without disturbing each other.
TEST_F(RoomScreenTest, EndToEndARoomFillsStartsAndTurnsALateJoinerAway) {
    // The menu's connector, which follows the room into its match.
    auto* connector =
        Engine::GameObject::Create("Connector")->AddComponent<Networking::GameServerConnector>();
    CreateRoomAsA();
    const std::string roomId = a->Rooms.Current->GroupId;
    EXPECT_EQ(LocalData::TicketID, roomId + ":0") << "the connector reads A's spot";
    auto& b = AddPeer("room-b");
    b.Rooms.Join(a->Rooms.Current->GroupId.substr(2));
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.Current && b.Rooms.Room.Value; }));
    // A and B share team 1: A's autobalance gives team 2 two placeholders.
    const auto placeholders = [&](int team) {
        const auto& members = *(*a->Rooms.Room.Value->groups)[static_cast<std::size_t>(team)].members;
        return std::count_if(members.begin(), members.end(),
                             [](const Models::RoomMember& m) { return m.id && m.id->starts_with("m."); });
    };
    ASSERT_TRUE(StepUntil([&] { return placeholders(1) == 2; }));
    // B takes a placeholder's spot in team 2; the teams are even again.
    Queries::TakeRoomSpotRequest take;
    take.id = b.Rooms.Current->GroupId;
    take.groupIdx = 1;
    // The spots of team 2 are partly held by placeholders, and the swap flag lets B replace one of
    // them.
    take.swap = true;
    b.Client.Rooms.TakeSpot.Execute(take, {});
    ASSERT_TRUE(StepUntil([&] {
        Models::RoomExtensions::SpotIndex spot;
        return Models::RoomExtensions::TryGetSpot(a->Rooms.Room.Value->groups, Id(b), spot) &&
               spot.groupIdx == 1;
    }));
    // B's move makes autobalance look at the room again. This gives its requests time to settle,
    // so the start meets a stable room.
    StepFor(0.3f, 0.05f);

    actions->OnStartMatchClicked();
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Room.Value->state == Models::RoomState::InMatch; }));
    EXPECT_EQ(assigns, 1);
    // This refers into the room now held by the container. That is sound here only because no time
    // is stepped before its last use; a newly arrived room could replace the object.
    const auto& users = a->Rooms.Room.Value->assignedMatch->userIds.value();
    EXPECT_NE(std::find(users.begin(), users.end(), Id(*a)), users.end());
    EXPECT_NE(std::find(users.begin(), users.end(), Id(b)), users.end());
    EXPECT_EQ(actions->matchStatusText->GetTextValue(), UI::Localization::Translate("brawling"));
    EXPECT_TRUE(a->Rooms.Current);
    // The connector takes the match over; this backend runs no game servers, so the match it hands out has
    // no endpoint and the connector stops there.
    EXPECT_TRUE(Logged(Engine::LogType::Error, "Endpoint is null"));
    EXPECT_FALSE(connector->Endpoint.has_value());

    // Back in the menu after the match: the screen opens on the room again, the leader is greeted as such
    // and puts the room back to Idle, and both are still in it.
    UI::UIPopup::Toast()->Clear();
    screen->uiElement->Hide();
    screen->Destroy();
    // Destroying the screen and setting it up again stands for loading the menu scene anew. The
    // menu is ready already, so the room is announced during this call and the screen is visible
    // on the next line without another frame.
    screen->SetUp(Menu::MenuManager::Inst());
    EXPECT_TRUE(screen->uiElement->IsVisible());
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("You became the leader"));
    ASSERT_TRUE(StepUntil([&] {
        return a->Rooms.Room.Value->state == Models::RoomState::Idle && b.Rooms.Room.Value &&
               b.Rooms.Room.Value->state == Models::RoomState::Idle;
    }));
    EXPECT_EQ(actions->matchStatusText->GetTextValue(), UI::Localization::Translate("Start"));
    EXPECT_TRUE(a->Rooms.Current && a->Rooms.Current->GroupId == roomId);
    EXPECT_TRUE(b.Rooms.Current && b.Rooms.Current->GroupId == roomId);
    int index = -1;
    EXPECT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(b), index)) << "B's slot is shown";
    // The ticket and the match are static local data that the connector wrote, so they are cleared
    // for the tests that follow.
    LocalData::TicketID.reset();
    LocalData::MatchID.reset();
}

// The same outcome as the earlier late-joiner test, but with a real match between two peers. Here
// the user list comes from the backend and not from the test.
TEST_F(RoomScreenTest, EndToEndALateJoinerIsTurnedAway) {
    auto& b = AddPeer("room-b");
    CreateRoom(b);
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.Current != nullptr; }));
    auto& c = AddPeer("room-c");
    c.Rooms.Join(b.Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return c.Rooms.Current && b.Rooms.Current->Members.Count() == 2; }));
    // Called on the manager and not through an actions bar, so the bar's rule about players in
    // each team plays no part.
    b.Rooms.AssignMatch();
    ASSERT_TRUE(StepUntil(
        [&] { return b.Rooms.Room.Value && b.Rooms.Room.Value->state == Models::RoomState::InMatch; }));

    a->Rooms.Join(b.Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] {
        return Title(UI::UIPopup::Toast()) == UI::Localization::Translate("#cant_join_match_started");
    }));
    EXPECT_TRUE(StepUntil([&] { return !a->Rooms.Current; }));
}

// The room stays InMatch while its leader returns to the menu. Setting up an actions bar must
// notice this and ask for Idle, because otherwise Start would do nothing from then on.
TEST_F(RoomScreenTest, BackInTheMenuTheLeaderResetsARoomLeftInItsMatch) {
    CreateRoomAsA();
    a->Rooms.AssignMatch();
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Room.Value->state == Models::RoomState::InMatch; }));
    // The menu scene comes back after the match: a new actions bar is set up.
    auto* bar = Engine::GameObject::Create("Actions")->AddComponent<RoomActionsUI>();
    bar->SetUp(screen);
    EXPECT_TRUE(
        Logged(Engine::LogType::Log, "Room state was not reset for some reason, setting to idle manually"));
    EXPECT_TRUE(StepUntil([&] { return a->Rooms.Room.Value->state == Models::RoomState::Idle; }));
    // The bar listens for as long as it is set up, so it is taken down by hand; no screen owns
    // this one.
    bar->Destroy();
}

/// B invites A into B's room, forced or not.
class RoomInvitationTest : public RoomScreenTest {
protected:
    Networking::LumioManager& RoomOfPeer(const std::string& device) {
        auto& peer = AddPeer(device);
        CreateRoom(peer);
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. If the room never comes, the failure is recorded and the peer is still returned.
        EXPECT_TRUE(StepUntil([&] { return peer.Rooms.Current && peer.Rooms.Room.Value; }));
        return peer;
    }
};

// Even a forced invitation may not lead into rooms while a mode is locked. A sees a notice with
// the 450 trophies of the locked mode, which closes by itself, and is neither moved into the room
// nor asked.
TEST_F(RoomInvitationTest, UnderLockedModesAForcedInvitationShowsTheTrophiesNeeded) {
    auto& road = Networking::Title::TrophyRoad().Value;
    road.items.clear();
    Models::TrophyRoadRewardItem item;
    item.id = "game_event_paint";
    item.requiredTrophies = 450;
    road.items.push_back(item);
    EventsUI::LockedGameEvents = {"paint"};
    auto& b = RoomOfPeer("room-b");
    b.Rooms.SendInvite(Id(*a), true);
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Notification()->IsOpen(); }));
    EXPECT_EQ(Title(UI::UIPopup::Notification()),
              Menu::SocialText::Format(UI::Localization::Translate("#room_invite_declined_reach_x_trophies"),
                                       {"450"}));
    StepFor(3.2f, 0.1f);
    EXPECT_FALSE(UI::UIPopup::Notification()->IsOpen());
    EXPECT_FALSE(a->Rooms.Current);
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
}

// Uses a forced invitation, the strongest kind, so a weaker one would not get through either. The
// wait gives it time to arrive, since the test can only show that nothing happened.
TEST_F(RoomInvitationTest, DoNotDisturbDropsInvitationsAndJoinRequests) {
    a->Friends.MyStatus.SetDoNotDisturb(true);
    auto& b = RoomOfPeer("room-b");
    b.Rooms.SendInvite(Id(*a), true);
    StepFor(0.5f, 0.05f);
    EXPECT_FALSE(a->Rooms.Current);
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
    invites->OnJoinRequest(Lumio::Client::DirectMessageInfo{Id(b), 1}, {});
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
}

// The force flag is a wish of the sender. B is neither A's team leader nor a recent one, so A is
// asked as with a plain invitation. Closing the popup without a choice counts as a refusal, and B
// is told.
TEST_F(RoomInvitationTest, AStrangersForcedInvitationAsksAndClosingRefuses) {
    auto& b = RoomOfPeer("room-b");
    int refusals = 0;
    b.Rooms.OnInviteResponse.Add(
        Engine::Action<const LumioRooms::Info&, const Lumio::Custom::RoomInviteResponse&>(
            [&](const LumioRooms::Info&, const Lumio::Custom::RoomInviteResponse& r) {
                refusals += r.accepted ? 0 : 1;
            }));
    b.Rooms.SendInvite(Id(*a), true);
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Main()->IsOpen(); }));
    // Gives a forced join the time it would need, so the check below means that A is really
    // waiting for an answer.
    StepFor(0.3f, 0.05f);
    EXPECT_FALSE(a->Rooms.Current);
    UI::UIPopup::Main()->OnCloseClicked();
    EXPECT_TRUE(StepUntil([&] { return refusals == 1; }));
    EXPECT_FALSE(a->Rooms.Current);

    // The inviter's side: a refusal shows the refusing player's name.
    invites->OnInviteResponse(Lumio::Client::DirectMessageInfo{Id(b), 2}, {});
    EXPECT_EQ(
        Title(UI::UIPopup::Toast()),
        Menu::SocialText::Format(UI::Localization::Translate("{0} rejected your invite"),
                                 {Menu::SocialText::NameTag(a->Friends.GetDisplayName(Id(b)).value_or(""))}));
}

// The plain case beside the forced ones: B invites without force, A accepts in the popup, and A's
// current room must then be B's.
TEST_F(RoomInvitationTest, AnInvitationAcceptedJoinsTheRoom) {
    auto& b = RoomOfPeer("room-b");
    b.Rooms.SendInvite(Id(*a), false);
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Main()->IsOpen(); }));
    ASSERT_TRUE(Click(UI::UIPopup::Main(), UI::Localization::Translate("Accept")));
    EXPECT_TRUE(
        StepUntil([&] { return a->Rooms.Current && a->Rooms.Current->GroupId == b.Rooms.Current->GroupId; }));
}

// Nobody sends an invitation by hand here. The team leader's new room is enough to bring A along,
// and no question is asked on the way because A's team leader may force.
TEST_F(RoomInvitationTest, TheTeamFollowsItsLeaderIntoARoom) {
    auto& b = AddPeer("team-leader");
    b.Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return b.Teams.Current != nullptr; }));
    a->Teams.Join(b.Teams.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current && b.Teams.Current->Members.Count() == 2; }));
    CreateRoom(b);
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.Current != nullptr; }));
    EXPECT_TRUE(
        StepUntil([&] { return a->Rooms.Current && a->Rooms.Current->GroupId == b.Rooms.Current->GroupId; }));
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
}

// Forcing is allowed to the current team leader and, for a short time, to one who has just left.
// Without that grace, an invitation sent while the leader moves on to a room would be refused. A
// team mate or a stranger never qualifies in this test.
TEST_F(RoomInvitationTest, OnlyTheTeamLeaderOrOneWhoJustLeftMayForce) {
    auto& b = AddPeer("team-leader");
    b.Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return b.Teams.Current != nullptr; }));
    a->Teams.Join(b.Teams.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current && a->Teams.Current->Members.Count() == 2; }));
    auto& c = AddPeer("team-mate");
    c.Teams.Join(b.Teams.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current->Members.Count() == 3; }));
    EXPECT_TRUE(invites->MayForce(Id(b)));
    EXPECT_FALSE(invites->MayForce(Id(c)));
    EXPECT_FALSE(invites->MayForce("someone"));
    b.Teams.Leave();
    // Waits until A sees another leader, because before that B would still pass as the leader and
    // the grace period would not be tested.
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current->Leader() != Id(b); }));
    EXPECT_TRUE(invites->MayForce(Id(b)));
    // 31 s is past the grace period. B no longer qualifies, while whoever leads the team now does.
    StepFor(31.0f, 0.25f);
    EXPECT_FALSE(invites->MayForce(Id(b)));
    EXPECT_TRUE(invites->MayForce(a->Teams.Current->Leader()));
}

// B asks to join A's room and A rejects in the popup. The answer reaches B without a room code,
// which is how a refusal differs from an invitation to come in.
TEST_F(RoomInvitationTest, AJoinRequestAsksTheLeaderAndARefusalIsTold) {
    CreateRoomAsA();
    auto& b = AddPeer("asker");
    std::optional<std::string> answer;
    b.Rooms.OnJoinResponse.Add(
        Engine::Action<const LumioRooms::Info&, const Lumio::Custom::RoomJoinResponse&>(
            [&](const LumioRooms::Info&, const Lumio::Custom::RoomJoinResponse& r) {
                // An unset code becomes an empty string, so the optional tells whether an answer
                // came and its content tells what it was.
                answer = r.roomCode.value_or("");
            }));
    b.Rooms.SendJoinRequest(Id(*a));
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Main()->IsOpen(); }));
    ASSERT_TRUE(Click(UI::UIPopup::Main(), UI::Localization::Translate("Reject")));
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, "");
    invites->OnJoinResponse(Lumio::Client::DirectMessageInfo{Id(b), 3}, {});
    EXPECT_EQ(
        Title(UI::UIPopup::Toast()),
        Menu::SocialText::Format(UI::Localization::Translate("{0} rejected your invite"),
                                 {Menu::SocialText::NameTag(a->Friends.GetDisplayName(Id(b)).value_or(""))}));
}

/// The room chat with a censoring filter; its log lines are built in code.
class RoomChatTest : public RoomScreenTest {
protected:
    // The word filter is shared by the whole program, so the one in use is kept here and put back
    // by the destructor. The list holds a single harmless word, which makes the censored result
    // easy to predict.
    RoomChatTest() {
        previousFilter = GameSettings::BadWordFilter();
        auto filter = std::make_shared<WordListProfanityFilter>();
        filter->Words().SetWords({"darn"});
        GameSettings::BadWordFilter() = filter;
        auto* object = Engine::GameObject::Create("RoomChat");
        auto* content = Engine::GameObject::Create("Content");
        content->transform()->SetParent(object->transform(), false);
        chat = object->AddComponent<RoomChatUI>();
        auto* line = MakeText("Line", content);
        line->gameObject()->SetActive(false);
        chat->templateMessageText = line;
        // The screen is set up already at this point. That is fine for the chat, which looks after
        // its own life cycle and is not one of the screen's sub-modules.
        screen->chatUI = chat;
        Frame(0.02f);
    }
    ~RoomChatTest() override { GameSettings::BadWordFilter() = previousFilter; }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& text : chat->spawnedTexts) {
            // A spawned line may have been destroyed since, which leaves an empty reference in the
            // list.
            if (text) {
                lines.push_back(text->GetTextValue());
            }
        }
        return lines;
    }

    RoomChatUI* chat = nullptr;
    std::shared_ptr<IProfanityFilter> previousFilter;
};

// Follows a text from the sender to the peer and back to the own window. Texts written outside a
// room go nowhere, and a listed word is replaced by one star per letter, so \"darn\" arrives as
// four stars.
TEST_F(RoomChatTest, TextsGoToTheRoomCensoredAndComeBackShownAsWritten) {
    chat->SendText("outside any room");
    StepFor(0.2f, 0.05f);
    EXPECT_TRUE(Lines().empty());

    CreateRoomAsA();
    auto& b = AddPeer("room-b");
    b.Rooms.Join(a->Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.Current && chat->groupId.has_value(); }));
    chat->SendText("");
    chat->SendText("hello darn world");
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.ChatMessages.size() == 1; }));
    EXPECT_EQ(b.Rooms.ChatMessages[0].textMessage, std::optional<std::string>("hello **** world"));
    // Waits for a second message that must not come. The empty text sent before the real one has
    // to be dropped, so the count stays at 1.
    StepFor(0.2f, 0.05f);
    EXPECT_EQ(b.Rooms.ChatMessages.size(), 1u);

    // A modified client's uncensored text with tags: censored again and shown literally.
    Lumio::Custom::RoomChatTextMessage raw;
    raw.text = "<color=red>darn";
    // Pushes to the group directly, past the chat window and its filter. The receiving side
    // therefore has to censor again, and it has to turn the tag into literal text so that a
    // message cannot style the chat.
    b.Client.Groups.PushToGroup(a->Rooms.Current->GroupId, raw,
                                Lumio::Shared::Queries::GroupMessageOptions::None);
    ASSERT_TRUE(StepUntil([&] {
        const auto lines = Lines();
        return !lines.empty() && lines.back().find("color=red") != std::string::npos;
    }));
    EXPECT_EQ(Lines().back(), "<align=left>" + Engine::UI::RichText::Literal("<color=red>****") + "</align>");

    // Typing reaches the others' grids and is not kept.
    int typing = 0;
    b.Rooms.OnTypingEvent.Add(Engine::Action<const std::string&, Lumio::Custom::TypingEvent>(
        [&](const std::string&, Lumio::Custom::TypingEvent) { ++typing; }));
    chat->SendTypingStarted();
    EXPECT_TRUE(StepUntil([&] { return typing == 1; }));
    // The two messages are the censored text and the raw one. The typing event reached B as well
    // but is not stored among them.
    EXPECT_EQ(b.Rooms.ChatMessages.size(), 2u);
    EXPECT_EQ(chat->XJoinedGroupKey(), "{0} joined the room");
}

// A line sent at the moment of joining can reach B twice, once live and once in the stored chat. B
// must end up with two messages, each of them once, whichever way the line came first.
TEST_F(RoomChatTest, ALineSentAsAMemberJoinsReachesItOnceAfterTheEarlierChat) {
    CreateRoomAsA();
    chat->SendText("before the join");
    auto& b = AddPeer("room-b");
    // Sent as the joining member takes the room, before it asks for the stored chat: the backend may store
    // the line before it answers that fetch, and then the line comes live and again in the stored chat.
    b.Rooms.OnJoined.Add(Engine::Action<const Networking::LumioRooms::GroupPtr&>(
        [&](const Networking::LumioRooms::GroupPtr&) { chat->SendText("as you join"); }));
    b.Rooms.Join(a->Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return b.Rooms.ChatMessages.size() >= 2; }));
    // The second copy may arrive after the first two messages, so the count is taken only once
    // things have had time to settle.
    StepFor(0.3f, 0.05f);
    std::vector<std::string> texts;
    for (const auto& message : b.Rooms.ChatMessages) {
        texts.push_back(message.textMessage.value_or(""));
    }
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "before the join"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "as you join"), 1);
}

/// The authored screen as the menu places it: every element of it on the canvas, set up by the shell.
RoomUI* PlaceAuthoredScreen() {
    // The order matters: types are registered before the prefab that names them is loaded, the
    // elements go on the canvas, and the menu wakes last with the screen in place. If the prefab
    // cannot be loaded, the failure is recorded and null is returned, so callers have to check the
    // result.
    RegisterRoomsTypes();
    Menu::RegisterCollectionTypes();
    Gameplay::Testing::RegisterModeTestTypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Rooms/RoomScreen");
    if (prefab == nullptr) {
        ADD_FAILURE() << "no room screen template";
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    // The flag asks for inactive children too, because most of the panels start hidden and would
    // otherwise not be placed.
    for (UI::UIElement* element : copy->GetComponentsInChildren<UI::UIElement>(true)) {
        UI::UICanvas::AddUIElement(element);
    }
    auto* menuObject = Engine::GameObject::Create("Menu");
    menuObject->SetActive(false);
    auto* screen = copy->GetComponent<RoomUI>();
    menuObject->AddComponent<Menu::MenuManager>()->roomUI = screen;
    menuObject->SetActive(true);
    return screen;
}

RoomMemberUI* SlotOf(const RoomGroupsUI& grid, const std::string& id) {
    // Gives null for a member without a widget, so a test can assert on the result before it uses
    // the slot.
    int index = -1;
    return RoomGroupsUI::TryFindSpawned(grid.Spawned, id, index)
               ? grid.Spawned[static_cast<std::size_t>(index)].Get()
               : nullptr;
}

Queries::CreateRoomRequest AuthoredRoom(const std::string& creator,
                                        Models::VoiceChatOption voice = Models::VoiceChatOption::Off) {
    // Mode and arena are fixed because the prefab's catalogue knows them. Voice is off unless a
    // test asks for it.
    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    settings.scene = "Rooftop";
    settings.voiceChat = voice;
    return RoomCreateUI::BuildRequest(settings, creator);
}

class AuthoredRoomScreenTest : public Menu::Testing::SocialScreenFixture {
protected:
    void CreateRoomAsA() {
        a->Rooms.Create(AuthoredRoom(Id(*a)));
        ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
        Frame(0.02f);
    }
};

// The way a player changes hero in a room: the screen opens with its slot panels closed, a tap on the own
// slot opens the options, and "change hero" opens the picker with a card per unlocked hero.
TEST_F(AuthoredRoomScreenTest, TheOwnSlotsOptionsOpenTheHeroPickerWithItsCards) {
    // Goes through the buttons a player would press, so it also covers the links between slot,
    // options panel and picker that the prefab provides. The three panels are checked first,
    // because one left open would cover the room.
    RoomUI* screen = PlaceAuthoredScreen();
    ASSERT_TRUE(screen && screen->groupsUI);
    RoomGroupsUI* grid = screen->groupsUI.Get();
    auto* addMember = dynamic_cast<RoomAddMemberUI*>(grid->addMemberUI.Get());
    auto* options = dynamic_cast<RoomMemberOptionsUI*>(grid->memberOptionsUI.Get());
    auto* picker = dynamic_cast<RoomSelectHeroUI*>(grid->selectHeroUI.Get());
    ASSERT_TRUE(addMember && options && picker && options->changeHero);
    CreateRoomAsA();
    ASSERT_TRUE(screen->uiElement->IsVisible());
    for (const auto* panel :
         {addMember->uiElement.Get(), options->uiElement.Get(), picker->uiElement.Get()}) {
        EXPECT_FALSE(panel->IsVisible()) << panel->elementName << " covers the room as it opens";
    }

    RoomMemberUI* own = SlotOf(*grid, Id(*a));
    ASSERT_TRUE(own && own->onJoinedButton);
    own->onJoinedButton->Press();
    Frame(0.02f);
    ASSERT_TRUE(options->uiElement->IsVisible());
    ASSERT_TRUE(options->changeHero->gameObject()->activeSelf());
    options->changeHero->Press();
    Frame(0.02f);
    EXPECT_FALSE(options->uiElement->IsVisible());
    ASSERT_TRUE(picker->uiElement->IsVisible());
    const auto& owned = a->Inventory.Heroes.Value;
    // Counts the unlocked heroes from the inventory itself, as level 0 or above, and so does not
    // depend on which heroes the backend gives a new player.
    const auto unlocked =
        std::count_if(owned.begin(), owned.end(), [](const auto& h) { return h && h->lvl >= 0; });
    ASSERT_GT(unlocked, 0);
    EXPECT_EQ(static_cast<std::ptrdiff_t>(picker->Spawned.size()), unlocked);
}

// Checks that the prefab's references lead to working parts: the grid, the header's mode name, the
// status text, the settings panel and the chat window with its bubbles. Only the main element and
// the settings element go on the canvas, since these are the ones the test looks at.
TEST_F(AuthoredRoomScreenTest, TheAuthoredScreenShowsTheRoomAndItsSettings) {
    RegisterRoomsTypes();
    // The slots' bubbles and the hero picker's card come from the team lobby and the collection.
    Menu::RegisterTeamTypes();
    Menu::RegisterCollectionTypes();
    // The header and the settings panel name the authored mode and arena catalogue.
    Gameplay::Testing::RegisterModeTestTypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Rooms/RoomScreen");
    ASSERT_NE(prefab, nullptr);
    auto* screen = Engine::Instantiate(prefab)->GetComponent<RoomUI>();
    ASSERT_TRUE(screen && screen->groupsUI && screen->actionsUI && screen->settingsUI && screen->visualizer &&
                screen->chatUI && screen->groupsUI->selectHeroUI);
    EXPECT_EQ(screen->chatUI->incrementNotifications, UI::NotificationTag::RoomChatMessage);
    UI::UICanvas::AddUIElement(screen->uiElement.Get());
    UI::UICanvas::AddUIElement(screen->settingsUI->uiElement.Get());
    auto* menuObject = Engine::GameObject::Create("Menu");
    menuObject->SetActive(false);
    menuObject->AddComponent<Menu::MenuManager>()->roomUI = screen;
    menuObject->SetActive(true);
    Frame(0.02f);
    RoomGroupsUI* grid = screen->groupsUI.Get();
    ASSERT_EQ(grid->Spawned.size(), 6u);
    ASSERT_EQ(grid->SpawnedTeams.size(), 2u);
    EXPECT_FALSE(grid->memberTemplate->gameObject()->activeSelf());

    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    settings.scene = "Rooftop";
    a->Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(*a)));
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    Frame(0.02f);
    EXPECT_TRUE(screen->uiElement->IsVisible());
    EXPECT_EQ(grid->Spawned.size(), 6u);
    int index = -1;
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(*a), index));
    EXPECT_EQ(grid->Spawned[static_cast<std::size_t>(index)]->GroupIdx(), 0);
    EXPECT_TRUE(grid->Spawned[static_cast<std::size_t>(index)]->leaderIco->gameObject()->activeSelf());
    EXPECT_FALSE(screen->visualizer->modeText->GetTextValue().empty());
    EXPECT_EQ(screen->actionsUI->matchStatusText->GetTextValue(), UI::Localization::Translate("Start"));

    // The in-room settings show the room's own choices, and the leader's save reaches the room.
    screen->settingsUI->uiElement->Show();
    Frame(0.02f);
    EXPECT_EQ(screen->settingsUI->eventDropdown->Selected(), "brawl");
    // Entry 1 of the voice dropdown stands for On. The room itself must change, so the test waits
    // for the backend's update and does not trust the panel's own state.
    screen->settingsUI->voiceChatDropdown->Select(1);
    screen->settingsUI->OnSaveClicked();
    EXPECT_TRUE(StepUntil([&] { return a->Rooms.Room.Value->voiceChat == Models::VoiceChatOption::On; }));

    // The chat window writes the room's lines; the sender's slot shows the bubble.
    screen->chatUI->SendText("hi all");
    // The line is shown when it comes back from the backend. The slot is then looked up again,
    // because the room has been updated since the first search.
    ASSERT_TRUE(StepUntil([&] { return !screen->chatUI->spawnedTexts.empty(); }));
    ASSERT_TRUE(RoomGroupsUI::TryFindSpawned(grid->Spawned, Id(*a), index));
    auto* bubble = grid->Spawned[static_cast<std::size_t>(index)]->chatMessageUI.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->speechText->GetTextValue(), "hi all");
}

// The authored panels carry their content: the add-member panel lists the player's friends with their
// invite buttons, the hero picker's cards show each unlocked hero, the chat's emote picker sends through the
// room chat and the mute panel's button stays hidden while nobody talks.
TEST_F(AuthoredRoomScreenTest, TheAuthoredPanelsListFriendsHeroesAndEmotes) {
    RegisterRoomsTypes();
    Menu::RegisterCollectionTypes();
    Gameplay::Testing::RegisterModeTestTypes();
    Networking::LumioManager& b = AddPeer("authored-panels-b");
    MakeFriends(*a, b);
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Rooms/RoomScreen");
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* copy = Engine::Instantiate(prefab);
    auto* screen = copy->GetComponent<RoomUI>();
    ASSERT_TRUE(screen && screen->groupsUI && screen->groupsUI->addMemberUI &&
                screen->groupsUI->selectHeroUI);
    auto* addMember = dynamic_cast<RoomAddMemberUI*>(screen->groupsUI->addMemberUI.Get());
    auto* heroes = dynamic_cast<RoomSelectHeroUI*>(screen->groupsUI->selectHeroUI.Get());
    ASSERT_TRUE(addMember && heroes);
    Menu::PotentialTeammateList* friends = addMember->teammateList.Get();
    ASSERT_NE(friends, nullptr);
    const auto pickers = copy->GetComponentsInChildren<Menu::GroupChatEmojiUI>(true);
    // Exactly one emote picker is expected below the screen, and it has to point at this screen's
    // chat, or its emotes would go elsewhere.
    ASSERT_EQ(pickers.size(), 1u);
    EXPECT_EQ(pickers[0]->chatUI.Get(), screen->chatUI.Get());
    EXPECT_TRUE(pickers[0]->uiElement && pickers[0]->templateEmoji && pickers[0]->scrollRect);
    const auto mutePanels = copy->GetComponentsInChildren<VoiceMuteUserPanel>(true);
    ASSERT_EQ(mutePanels.size(), 1u);
    ASSERT_TRUE(mutePanels[0]->uiElement && mutePanels[0]->muteButton && mutePanels[0]->template_);
    auto* options = dynamic_cast<RoomMemberOptionsUI*>(screen->groupsUI->memberOptionsUI.Get());
    ASSERT_NE(options, nullptr);
    for (UI::UIElement* element :
         {screen->uiElement.Get(), addMember->uiElement.Get(), heroes->uiElement.Get(),
          options->uiElement.Get(), pickers[0]->uiElement.Get(), mutePanels[0]->uiElement.Get()}) {
        UI::UICanvas::AddUIElement(element);
    }
    auto* menuObject = Engine::GameObject::Create("Menu");
    menuObject->SetActive(false);
    menuObject->AddComponent<Menu::MenuManager>()->roomUI = screen;
    menuObject->SetActive(true);
    Queries::UpdateRoomSettings settings;
    settings.mode = "brawl";
    settings.scene = "Rooftop";
    a->Rooms.Create(RoomCreateUI::BuildRequest(settings, Id(*a)));
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    Frame(0.02f);

    RoomGroupsUI* grid = screen->groupsUI.Get();
    RoomMemberUI* free = nullptr;
    // Keeps the last slot of team index 1. A is alone in team 1, so any slot over there is free
    // and which one is taken makes no difference.
    for (const auto& slot : grid->Spawned) {
        if (slot && slot->GroupIdx() == 1) {
            free = slot.Get();
        }
    }
    ASSERT_NE(free, nullptr);
    addMember->Open(free);
    // The friends arrive from the backend after the panel has opened. One row is right because B
    // is A's only friend here.
    ASSERT_TRUE(StepUntil([&] { return friends->Spawned.size() == 1; }));
    Menu::PotentialTeammateVisualizer* row = friends->Spawned[0].Get();
    EXPECT_NE(row, friends->templateRow.Get());
    EXPECT_EQ(row->gameObject()->name(), Id(b));
    ASSERT_TRUE(row->displayName && row->inviteActionButton);
    EXPECT_FALSE(row->displayName->GetTextValue().empty());
    EXPECT_TRUE(row->inviteActionButton->Interactable()) << "b waits in the menus, alone";
    EXPECT_FALSE(friends->templateRow->gameObject()->activeSelf());

    // The picker opens hidden in the game (from the options panel); here it is shown afresh.
    addMember->uiElement->Hide();
    heroes->uiElement->Hide();
    heroes->uiElement->Show();
    StepUntil([&] { return !heroes->Spawned.empty(); });
    const auto& owned = a->Inventory.Heroes.Value;
    const auto unlocked =
        std::count_if(owned.begin(), owned.end(), [](const auto& h) { return h && h->lvl >= 0; });
    ASSERT_GT(unlocked, 0);
    EXPECT_EQ(static_cast<std::ptrdiff_t>(heroes->Spawned.size()), unlocked);
    for (const auto& card : heroes->Spawned) {
        ASSERT_TRUE(card && card->displayName && card->levelText && card->picture);
        EXPECT_FALSE(card->displayName->GetTextValue().empty());
        EXPECT_FALSE(card->levelText->GetTextValue().empty());
    }

    EXPECT_FALSE(mutePanels[0]->muteButton->gameObject()->activeSelf());
    EXPECT_FALSE(mutePanels[0]->template_->gameObject()->activeSelf());
    // Any error logged on the way fails the test, so references that the prefab leaves unset are
    // noticed even when no check above touches them.
    for (const auto& message : log.Messages(Engine::LogType::Error)) {
        ADD_FAILURE() << message;
    }
}

// Builds on the voice fixture, so the pictures follow a simulated voice service. The helpers
// compare pictures by sprite name, and they pass a null slot, voice or image on as null or
// \"none\", which makes a failed check readable instead of ending in a crash.
class AuthoredRoomVoiceTest : public Testing::VoiceFixture {
protected:
    static std::string SpriteOn(const Engine::UI::Image* image) {
        return image != nullptr && image->sprite() ? image->sprite()->name() : std::string("none");
    }
    static const Engine::UI::Image* IconOf(const RoomMemberUI* slot) {
        const IRoomMemberVoice* voice = slot != nullptr ? slot->Voice() : nullptr;
        const auto icons =
            voice != nullptr ? voice->VoiceIcons() : std::vector<Engine::Ref<Engine::UI::Image>>{};
        return icons.empty() ? nullptr : icons.front().Get();
    }
};

// The authored slots and the mute panel's rows show the microphone pictures: the player's own (muted on a
// first run) on the own slot and row, the others' open or muted as the player chose.
TEST_F(AuthoredRoomVoiceTest, SlotsAndMuteRowsShowTheAuthoredMicrophones) {
    // Covers both places that show a microphone, the slot and the mute panel's row, for the own
    // player and for another. The two must agree, and a mute chosen in the panel has to reach the
    // slot.
    RoomUI* screen = PlaceAuthoredScreen();
    ASSERT_TRUE(screen && screen->groupsUI);
    const auto panels = screen->gameObject()->GetComponentsInChildren<VoiceMuteUserPanel>(true);
    ASSERT_EQ(panels.size(), 1u);
    VoiceMuteUserPanel* panel = panels[0];
    StartVoice();
    a->Rooms.Create(AuthoredRoom(Id(*a), Models::VoiceChatOption::On));
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.Current && a->Rooms.Room.Value; }));
    auto& b = AddPeer("room-voice-b");
    b.Rooms.Join(a->Rooms.Current->GroupId);
    ASSERT_TRUE(StepUntil([&] { return a->Rooms.GetMemberStatus(Id(b)) != nullptr; }));
    std::string channel = a->Rooms.Current->GroupId;
    // A voice channel is named after the room with the colon replaced, so \"R:ABC\" becomes
    // \"R_ABC\". The test has to build the same name to put B in A's channel.
    std::replace(channel.begin(), channel.end(), ':', '_');
    AddChannel(channel);
    ASSERT_TRUE(StepUntil([&] { return InChannel(channel, Id(*a)); }));
    auto& bVoice = AddVoicePeer(Id(b));
    JoinChannel(bVoice, channel);
    Frame(0.02f);

    RoomGroupsUI* grid = screen->groupsUI.Get();
    const auto rowOf = [&](const std::string& id) -> const Engine::UI::Image* {
        for (const auto& row : panel->Spawned) {
            if (row && row->UserId() == id) {
                return row->voiceIco.Get();
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(panel->muteButton && panel->muteButton->gameObject()->activeSelf()) << "someone is listed";
    // The rows wait under the hidden panel; opening it refreshes them.
    panel->muteButton->Press();
    Frame(0.02f);
    ASSERT_TRUE(panel->uiElement->IsVisible());
    // The icons are given as functions, so slots and rows are looked up at the moment of the check
    // and not when this table is built.
    const struct {
        const char* what;
        std::function<const Engine::UI::Image*()> icon;
        const char* sprite;
    } shown[] = {
        {"own slot", [&] { return IconOf(SlotOf(*grid, Id(*a))); }, "MicOffOwn"},
        {"own row", [&] { return rowOf(Id(*a)); }, "MicOffOwn"},
        {"other's slot", [&] { return IconOf(SlotOf(*grid, Id(b))); }, "MicOn"},
        {"other's row", [&] { return rowOf(Id(b)); }, "MicOn"},
    };
    for (const auto& c : shown) {
        EXPECT_EQ(SpriteOn(c.icon()), c.sprite) << c.what;
    }

    // Muting B from the panel: B's row and slot show B muted.
    for (const auto& row : panel->Spawned) {
        if (row && row->UserId() == Id(b)) {
            row->OnClick();
            // Stops at once, because the click closes the panel and may change the list being
            // walked.
            break;
        }
    }
    EXPECT_EQ(SpriteOn(rowOf(Id(b))), "MicOff");
    EXPECT_FALSE(panel->uiElement->IsVisible()) << "a choice closes the panel";
    EXPECT_EQ(SpriteOn(IconOf(SlotOf(*grid, Id(b)))), "MicOff");

    // The icons stand beside the name while the room talks, and go with it.
    RoomMemberUI* own = SlotOf(*grid, Id(*a));
    ASSERT_TRUE(own && own->nameText);
    // The name moves to x = 0 when voice is off and returns to the prefab's 28 when it is on, so
    // hidden icons leave no gap.
    for (const auto voice : {Models::VoiceChatOption::Off, Models::VoiceChatOption::On}) {
        auto room = std::make_shared<Models::RoomModel>(*a->Rooms.Room.Value);
        room->voiceChat = voice;
        a->Rooms.Room.UpdateValue(room);
        const bool on = voice == Models::VoiceChatOption::On;
        EXPECT_EQ(IconOf(own)->gameObject()->activeSelf(), on);
        const auto* name = Engine::UI::RectTransform::Ensure(*own->nameText->gameObject());
        EXPECT_EQ(name->anchoredPosition().x, on ? 28.0f : 0.0f);
    }
}

} // namespace
} // namespace Vorn::Game::Social
