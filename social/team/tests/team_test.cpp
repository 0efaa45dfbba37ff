/*
 * Exercises the team lobby through its real components against a test backend: invite rows, the
 * team panel, joining by code, invitations, chat, member slots and the Play button. The manager a
 * is the player whose screens are tested, and further peers from AddPeer act as friends or team
 * members through their own managers. Messages need stepped time to travel, so expected results
 * are awaited with StepUntil, while StepFor gives an unwanted result time to show before its
 * absence is checked. Popups, event statics, the word filter and the share sheet are shared state,
 * so tests clear or restore what they touch.
 */
#include "engine/ui/TouchScreenKeyboard.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/GameSettings.h"
#include "foundation/storage/ProfanityFilter.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuReferences.h"
#include "models/SharedCatalog.h"
#include "netplay/PingRegionManager.h"
#include "online/containers/Title.h"
#include "services/ShareSheet.h"
#include "social/friends/AddFriendsUI.h"
#include "social/friends/SocialText.h"
#include "social/friends/tests/SocialScreenFixture.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/team/CreateTeamsUI.h"
#include "social/team/GroupChatEmojiUI.h"
#include "social/team/GroupChatMessageUI.h"
#include "social/team/JoinTeamWithCodeButton.h"
#include "social/team/LocalTeamMemberVisualizer.h"
#include "social/team/PotentialTeammateList.h"
#include "social/team/RemoteTeamMemberVisualizer.h"
#include "social/team/TeamChatUI.h"
#include "social/team/TeamInvitesUI.h"
#include "social/team/TeammateInviteUI.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Custom::GameState;
using Lumio::Custom::GroupState;
using Lumio::Custom::PlayerStatusMessage;
using Lumio::Shared::Queries::JoinGroupRequest;

// Builds a friend's status as the list would receive it. The counts are narrowed to eight bits, so
// they must stay within 0 to 255; a max of 0 stands for a status that names no maximum.
PlayerStatusMessage Presence(GameState game, GroupState group, int count, int max, bool dnd = false) {
    PlayerStatusMessage status;
    status.gameState = game;
    status.groupState = group;
    status.groupMemberCount = static_cast<std::uint8_t>(count);
    status.maxGroupMemberCount = static_cast<std::uint8_t>(max);
    status.doNotDisturb = dnd;
    return status;
}

// Builds the smallest row the tests need, with its texts and button wired by hand. A null parent
// leaves the row at the top of the scene, which is enough when a test talks to it directly.
PotentialTeammateVisualizer* MakeInviteRow(Engine::GameObject* parent) {
    auto* object = Engine::GameObject::Create("Row");
    if (parent != nullptr) {
        object->transform()->SetParent(parent->transform(), false);
    }
    auto* row = object->AddComponent<PotentialTeammateVisualizer>();
    row->displayName = Testing::SocialScreenFixture::MakeText("Name", object);
    row->statusText = Testing::SocialScreenFixture::MakeText("Status", object);
    row->inviteActionText = Testing::SocialScreenFixture::MakeText("Action", object);
    row->inviteActionButton = Testing::SocialScreenFixture::MakeButton("Act", object);
    return row;
}

class TeamRowTest : public Networking::Testing::ManagerFixture {
protected:
    TeamRowTest() { MakePopups(); }
};

// Walks one row through statuses that differ in game state, group state and counts. The group
// state picks the label, Invite for an idle friend and Join for a team or room, even while the
// button is off. Without a maximum a team counts as 3 and a room as 6, so 3 members give "3/3" and
// a disabled button, while 5 in a room give "5/6" and an enabled one.
TEST_F(TeamRowTest, PresenceDecidesTheLabelTheStatusTextAndWhetherTheActionCanSucceed) {
    auto* row = MakeInviteRow(nullptr);
    const struct {
        const char* name;
        PlayerStatusMessage status;
        std::string text;
        std::string action;
        bool enabled;
    } cases[] = {
        {"alone in the menus", Presence(GameState::InMenu, GroupState::Idle, 0, 0), "in menus", "Invite",
         true},
        {"a full team without a maximum", Presence(GameState::InMenu, GroupState::InTeam, 3, 0),
         "in a team (3/3)", "Join", false},
        {"a team of 3 of 4", Presence(GameState::InMenu, GroupState::InTeam, 3, 4), "in a team (3/4)", "Join",
         true},
        {"a room of 5", Presence(GameState::InMenu, GroupState::InRoom, 5, 0), "in a room (5/6)", "Join",
         true},
        {"matchmaking", Presence(GameState::Matchmaking, GroupState::Idle, 0, 0), "matching", "Invite",
         false},
        {"in a match", Presence(GameState::Brawling, GroupState::InTeam, 2, 0), "brawling", "Join", false},
        {"do not disturb", Presence(GameState::InMenu, GroupState::Idle, 0, 0, true), "do not disturb",
         "Invite", false},
    };
    // The same row takes the statuses one after another, so a text or button state left over from
    // the previous case would fail the next.
    for (const auto& c : cases) {
        row->SetStatus(c.status);
        EXPECT_EQ(row->statusText->GetTextValue(), c.text) << c.name;
        EXPECT_EQ(row->inviteActionText->GetTextValue(), c.action) << c.name;
        EXPECT_EQ(row->inviteActionButton->Interactable(), c.enabled) << c.name;
    }
}

// The limit is 40 characters, and the dots come on top: 41 letters become 40 plus "...", while
// exactly 40 stay whole. Text with tags is returned uncut, since a cut could split a tag or lose
// its closing half.
TEST(SpeechBubbleTest, LongPlainTextsAreCutAndRichTextIsNot) {
    const std::string fortyOne(41, 'a');
    EXPECT_EQ(GroupChatMessageUI::Trim(fortyOne, 40), std::string(40, 'a') + "...");
    EXPECT_EQ(GroupChatMessageUI::Trim(std::string(40, 'a'), 40), std::string(40, 'a'));
    const std::string rich = "<b>" + fortyOne + "</b>";
    EXPECT_EQ(GroupChatMessageUI::Trim(rich, 40), rich);
    // Characters, not bytes.
    std::string umlauts;
    for (int i = 0; i < 41; ++i) {
        umlauts += "\xC3\xA4";
    }
    // Each umlaut takes two bytes in UTF-8, so 41 of them are 82 bytes and the 40 that are kept
    // are 80. Cutting by bytes would have kept only 20.
    EXPECT_EQ(GroupChatMessageUI::Trim(umlauts, 40), umlauts.substr(0, 80) + "...");
}

// Adds to the social fixture a record of the join requests that reach the server, and a navigation
// object with an arena screen. The navigation exists before any slot is made, because slots look
// it up once as they wake and would otherwise never follow the arena.
class TeamLobbyTest : public Testing::SocialScreenFixture {
protected:
    TeamLobbyTest() {
        backend->Host().Server().Messages().AddListener<JoinGroupRequest>(
            [this](const std::int32_t&, const JoinGroupRequest& r) {
                joins.push_back(r.groupId.value_or(""));
            });
        auto* navigationObject = Engine::GameObject::Create("Navigation");
        navigation = navigationObject->AddComponent<MenuNavigation>();
        navigation->arenaUI = MakeElement("Arena");
        Networking::Title::Settings::Other().Value.universalDownloadUrl = "https://vorn.example/download";
    }

    // The elements are assigned before the frame is stepped, so the panel finds them when it
    // starts.
    CreateTeamsUI* MakePanel() {
        auto* object = Engine::GameObject::Create("TeamPanel");
        auto* panel = object->AddComponent<CreateTeamsUI>();
        panel->parentElement = MakeElement("TeamScreen");
        panel->createButton = MakeButton("Create", object);
        panel->shareButton = MakeButton("Share", object);
        panel->copyIdButton = MakeButton("Copy", object);
        Frame(0.02f);
        return panel;
    }

    JoinTeamWithCodeButton* MakeJoinButton() {
        auto* object = Engine::GameObject::Create("JoinCode");
        object->AddComponent<UI::UIButton>();
        return object->AddComponent<JoinTeamWithCodeButton>();
    }

    // Returns the id of a new team led by the peer, or an empty string if none came about. It
    // checks with EXPECT because the fatal ASSERT macros can only be used in functions that return
    // void.
    std::string TeamOf(Networking::LumioManager& peer) {
        peer.Teams.Create();
        EXPECT_TRUE(StepUntil([&] { return peer.Teams.Current != nullptr; }));
        return peer.Teams.Current ? peer.Teams.Current->GroupId : std::string();
    }

    // Setting the state changes the peer's own copy; publishing is what lets friends see it.
    void InMenus(Networking::LumioManager& peer) {
        peer.Friends.MyStatus.SetGameState(GameState::InMenu);
        peer.Friends.PublishMyStatus();
    }

    MenuNavigation* navigation = nullptr;
    std::vector<std::string> joins;
};

TEST_F(TeamLobbyTest, CreatingShowsTheCodeWhichIsSharedAndCopied) {
    Services::StandInShareSheet sheet(Services::ShareResult::Shared);
    // The sheet is a local object installed by pointer, so it has to be uninstalled before the
    // test returns.
    Services::ShareSheet::Install(&sheet);
    int shared = 0;
    const Engine::Action<> onShared([&] { ++shared; });
    GameEvents::OnGroupInviteShared.Add(onShared);
    auto* panel = MakePanel();
    // The menu opens on the arena screen; the player is elsewhere now.
    navigation->arenaUI->Hide();
    StepFor(0.5f);
    // A precondition for the later check that creating a team does not bring the arena screen up.
    ASSERT_FALSE(navigation->arenaUI->IsVisible());
    EXPECT_TRUE(panel->createButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->shareButton->gameObject()->activeSelf());
    panel->createButton->onClickEvent.Invoke();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    const std::string id = a->Teams.Current->GroupId;
    ASSERT_TRUE(id.starts_with("T:"));
    // A group id is the prefix "T:" followed by the code players see, so dropping two characters
    // gives the code.
    const std::string code = id.substr(2);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Team code created");
    EXPECT_FALSE(panel->createButton->gameObject()->activeSelf());
    EXPECT_TRUE(panel->shareButton->gameObject()->activeSelf());
    EXPECT_FALSE(navigation->arenaUI->IsVisible());
    panel->ShareTeamCode();
    ASSERT_EQ(sheet.sharedTexts.size(), 1u);
    // The shared text is the translated line with the code filled in, a line break and the
    // download address set by the fixture. The code keeps its case here, while the clipboard below
    // gets it in lower case.
    EXPECT_EQ(sheet.sharedTexts[0],
              SocialText::Format(UI::Localization::Translate("#join_my_team_x"), {code}) +
                  "\nhttps://vorn.example/download");
    EXPECT_EQ(shared, 1);
    panel->OnCopyId();
    EXPECT_EQ(Engine::Application::clipboard(), SocialText::ToLowerAscii(code));
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "ID code copied to the clipboard");
    Services::ShareSheet::Install(nullptr);
    GameEvents::OnGroupInviteShared.Remove(onShared);
}

// Covers both ends of the length check, the correction of case and the player's own code. The
// arena is hidden first, so that its appearance after the join can be credited to the join.
TEST_F(TeamLobbyTest, TypedCodesJoinUpperCasedAndBadOnesReopenThePopup) {
    auto& b = AddPeer("team-device-b");
    const std::string team = TeamOf(b);
    auto* panel = MakePanel();
    navigation->arenaUI->Hide();
    panel->parentElement->Show();
    StepFor(0.5f);
    ASSERT_FALSE(navigation->arenaUI->IsVisible());
    auto* join = MakeJoinButton();
    // Two characters are too few and thirteen too many; both must be refused without a request to
    // the server.
    const struct { std::string typed; } refused[] = {{"ab"}, {"ABCDEFGHIJKLM"}};
    for (const auto& c : refused) {
        join->OnClick();
        Type(c.typed);
        EXPECT_EQ(Title(UI::UIPopup::Toast()), "Invalid Code") << c.typed;
        EXPECT_TRUE(UI::UIPopup::Dark()->IsOpen()) << c.typed;
        // The refused text is still in the reopened popup, so the player can correct it instead of
        // typing it again.
        EXPECT_EQ(DarkText(), c.typed);
        UI::UIPopup::Dark()->Clear();
    }
    join->OnClick();
    // Typed in lower case and without the prefix. The server must still receive the exact group
    // id, which shows that the button restores both.
    Type(SocialText::ToLowerAscii(team.substr(2)));
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    EXPECT_EQ(joins, std::vector<std::string>{team});
    EXPECT_EQ(a->Teams.Current->GroupId, team);
    ASSERT_TRUE(StepUntil([&] { return Title(UI::UIPopup::Toast()) == "Joined the team"; }));
    EXPECT_TRUE(navigation->arenaUI->IsVisible());
    EXPECT_TRUE(join->inputText.empty());
    // The own team's code, in any case, does nothing; a part of it is not the own code.
    UI::UIPopup::Toast()->Clear();
    join->JoinWithCode(SocialText::ToLowerAscii(team.substr(2)));
    // Gives a wrongly sent request time to arrive; checking the count at once would pass even if
    // one were on its way.
    StepFor(0.2f);
    EXPECT_EQ(joins.size(), 1u);
    EXPECT_FALSE(UI::UIPopup::Toast()->IsOpen());
    EXPECT_FALSE(UI::UIPopup::Dark()->IsOpen());
}

// Follows one friend from the list to the team: the row appears with its presence, the badge names
// the friend, the invite creates the missing team, and accepting removes the row and takes the
// badge out of its range.
TEST_F(TeamLobbyTest, AnOnlineFriendInTheMenusIsInvitedAndLeavesTheListOnJoining) {
    auto& b = AddPeer("team-device-b2");
    MakeFriends(*a, b);
    InMenus(b);
    std::vector<std::string> invites;
    b.Teams.OnInvite.Add(
        Engine::Action<const Lumio::Client::DirectMessageInfo&, const Lumio::Custom::TeamInviteMessage&>(
            [&](const auto&, const auto& invite) { invites.push_back(invite.teamCode.value_or("")); }));
    auto* object = Engine::GameObject::Create("Invites");
    auto* list = object->AddComponent<PotentialTeammateList>();
    list->templateRow = MakeInviteRow(object);
    Frame(0.02f);
    // The row can exist before the friend's presence arrives, so the wait is for the status text
    // and not for the row alone.
    ASSERT_TRUE(StepUntil([&] {
        auto* row = list->Get(Id(b));
        return row != nullptr && row->statusText->GetTextValue() == "in menus";
    }));
    auto* row = list->Get(Id(b));
    EXPECT_TRUE(row->inviteActionButton->Interactable());
    EXPECT_EQ(row->inviteActionText->GetTextValue(), "Invite");
    // The suggestion badge names the invitable friend while the player is alone.
    auto* badgeObject = Engine::GameObject::Create("Suggest");
    auto* badge = badgeObject->AddComponent<TeammateInviteUI>();
    // The badge is wired before the next frame, so its Start finds the list and evaluates the rows
    // already there without waiting for an update.
    badge->list = list;
    badge->suggestElement = MakeElement("SuggestBadge");
    badge->playerNameText = MakeText("SuggestName", badgeObject);
    badge->addButton = MakeButton("SuggestAdd", badgeObject);
    badge->minTeammateCount = 1;
    // Narrowed from the default of 2, so that the team of two at the end of the test falls outside
    // the range.
    badge->maxTeammateCount = 1;
    Frame(0.02f);
    EXPECT_TRUE(badge->suggestElement->IsVisible());
    EXPECT_EQ(badge->playerNameText->GetTextValue(), row->Profile()->displayName);
    EXPECT_TRUE(badge->addButton->gameObject()->activeSelf());
    row->inviteActionButton->onClickEvent.Invoke();
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Invite Sent");
    ASSERT_TRUE(StepUntil([&] { return !invites.empty(); }));
    // The player had no team when pressing Invite, so the action has to create one before the
    // invitation can carry its id.
    ASSERT_NE(a->Teams.Current, nullptr);
    EXPECT_EQ(invites, std::vector<std::string>{a->Teams.Current->GroupId});
    b.Teams.RespondToInvite(Id(*a), invites[0], true);
    // Accepting makes the friend a member of the player's own team, and members are not offered
    // for invitation, so the row goes away.
    ASSERT_TRUE(StepUntil([&] { return list->Get(Id(b)) == nullptr; }));
    EXPECT_TRUE(a->Teams.Current->Members.Contains(Id(b)));
    // A team of two is beyond this badge's range.
    StepFor(0.3f);
    EXPECT_FALSE(badge->suggestElement->IsVisible());
    EXPECT_FALSE(badge->addButton->gameObject()->activeSelf());
}

// Asks for the same room twice, first with a game mode locked and then with none. The locked
// attempt must end in a notification that names the needed trophies, and no request may reach the
// friend.
TEST_F(TeamLobbyTest, AskingToJoinAFriendsRoomNeedsEveryModeUnlocked) {
    auto& b = AddPeer("team-device-room");
    MakeFriends(*a, b);
    b.Friends.MyStatus.SetGameState(GameState::InMenu);
    b.Friends.MyStatus.SetGroupState(GroupState::InRoom);
    b.Friends.MyStatus.SetGroupMemberCount(5);
    b.Friends.PublishMyStatus();
    int roomRequests = 0;
    b.Rooms.OnJoinRequest.Add(
        Engine::Action<const Lumio::Client::DirectMessageInfo&, const Lumio::Custom::RoomJoinRequest&>(
            [&](const auto&, const auto&) { ++roomRequests; }));
    auto* object = Engine::GameObject::Create("Invites");
    auto* list = object->AddComponent<PotentialTeammateList>();
    list->templateRow = MakeInviteRow(object);
    Frame(0.02f);
    ASSERT_TRUE(StepUntil([&] {
        auto* row = list->Get(Id(b));
        return row != nullptr && row->statusText->GetTextValue() == "in a room (5/6)";
    }));
    // The expected trophy count is read from the loaded trophy road and not written down, so the
    // test follows the data. The loop keeps the last matching item; -1 would mean that none
    // matched.
    std::int32_t required = -1;
    for (const auto& item : Networking::Title::TrophyRoad().Value.items) {
        if (item.id.starts_with("game_event_")) {
            required = item.requiredTrophies;
        }
    }
    // The locked modes are static and outlive a test, so they are reset before use and again below
    // to unlock them.
    Social::EventsUI::ResetStatics();
    Social::EventsUI::LockedGameEvents = {"paint"};
    list->InviteOrJoin(Id(b));
    EXPECT_EQ(Title(UI::UIPopup::Notification()),
              SocialText::Format(UI::Localization::Translate("#rooms_locked_reach_x_trophies"),
                                 {std::to_string(required)}));
    EXPECT_FALSE(UI::UIPopup::Toast()->IsOpen());
    // Time for a request to travel, so that the zero count below means none was sent.
    StepFor(0.3f);
    EXPECT_EQ(roomRequests, 0);
    Social::EventsUI::ResetStatics();
    list->InviteOrJoin(Id(b));
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Request Sent");
    ASSERT_TRUE(StepUntil([&] { return roomRequests == 1; }));
}

// Sends the same invitation twice, with do-not-disturb on and then off. The second one proves that
// the path works, so the silence of the first is due to the setting.
TEST_F(TeamLobbyTest, UnderDoNotDisturbNothingShowsAndARejectedJoinRequestToasts) {
    auto& b = AddPeer("team-device-b3");
    MakeFriends(*a, b);
    auto* invites = Engine::GameObject::Create("TeamInvites")->AddComponent<TeamInvitesUI>();
    Frame(0.02f);
    (void)invites;
    TeamOf(b);
    a->Friends.MyStatus.SetDoNotDisturb(true);
    b.Teams.SendInvite(Id(*a));
    // Nothing is expected here, so a fixed time has to pass before the popup is checked.
    StepFor(0.3f);
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
    a->Friends.MyStatus.SetDoNotDisturb(false);
    b.Teams.SendInvite(Id(*a));
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Main()->IsOpen(); }));
    // B declines a join request of A.
    UI::UIPopup::Main()->Clear();
    a->Teams.SendJoinRequest(Id(b));
    // Lets the join request reach B before B answers it.
    StepFor(0.2f);
    b.Teams.SendJoinResponse(Id(*a), false);
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Toast()->IsOpen(); }));
    const std::string title = Title(UI::UIPopup::Toast());
    // The title also holds the sender's name, so the fixed wording and the colour tag are searched
    // for separately instead of comparing the whole text.
    EXPECT_NE(title.find("rejected your invite"), std::string::npos) << title;
    EXPECT_NE(title.find("<color=#33BBFF>"), std::string::npos) << title;
}

// Replaces the global word filter with a list of one known word, so the censored text can be
// predicted: "darn" becomes four asterisks whatever words the game itself lists.
class TeamChatTest : public TeamLobbyTest {
protected:
    TeamChatTest() {
        previousFilter = GameSettings::BadWordFilter();
        auto filter = std::make_shared<WordListProfanityFilter>();
        filter->Words().SetWords({"darn"});
        GameSettings::BadWordFilter() = filter;
    }
    // Restoring in the destructor also covers a test that a failed ASSERT ends early.
    ~TeamChatTest() override { GameSettings::BadWordFilter() = previousFilter; }

    // Builds the chat with a hidden template line under its own content object. The template is
    // inactive so that it does not show as a message itself. A local bubble is wired too, for the
    // lines the player writes.
    TeamChatUI* MakeChat() {
        auto* object = Engine::GameObject::Create("TeamChat");
        auto* content = Engine::GameObject::Create("Content");
        content->transform()->SetParent(object->transform(), false);
        auto* chat = object->AddComponent<TeamChatUI>();
        auto* line = MakeText("Line", content);
        line->gameObject()->SetActive(false);
        chat->templateMessageText = line;
        chat->incrementNotifications = UI::NotificationTag::TeamChatMessage;
        chat->localBubble = MakeBubble("LocalBubble");
        Frame(0.02f);
        return chat;
    }

    // The bubble gets a text but no speech element; a test that checks the element's visibility
    // adds its own.
    GroupChatMessageUI* MakeBubble(const std::string& name) {
        auto* object = Engine::GameObject::Create(name);
        auto* bubble = object->AddComponent<GroupChatMessageUI>();
        bubble->speechText = MakeText("Speech", object);
        return bubble;
    }

    // Returns the lines in the order they were spawned, skipping references whose text object is
    // gone.
    static std::vector<std::string> Lines(const TeamChatUI* chat) {
        std::vector<std::string> lines;
        for (const auto& text : chat->spawnedTexts) {
            if (text) {
                lines.push_back(text->GetTextValue());
            }
        }
        return lines;
    }

    std::shared_ptr<IProfanityFilter> previousFilter;
};

// Counts lines to show the grouping: the first message spawns a name line and a message line, and
// two more from the same sender add one line each, giving 4. A message from another sender then
// adds a new name line and its text, giving 6.
TEST_F(TeamChatTest, LinesComeBackFromTheGroupCensoredUnderOneNameLineAndTheLogKeepsThirty) {
    auto& b = AddPeer("chat-device-b");
    auto* chat = MakeChat();
    const std::string team = TeamOf(b);
    a->Teams.Join(team);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr && chat->groupId.has_value(); }));
    // The replay right after joining raises no badge.
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::TeamChatMessage, 0);
    chat->SendText("hello darn world");
    // Waits for both ends: B has received the message, and the sender's own line has come back
    // from the group.
    ASSERT_TRUE(
        StepUntil([&] { return b.Teams.ChatMessages.size() == 1 && chat->spawnedTexts.size() >= 2; }));
    EXPECT_EQ(b.Teams.ChatMessages[0].textMessage, std::optional<std::string>("hello **** world"));
    EXPECT_EQ(Badge(UI::NotificationTag::TeamChatMessage), 0);
    StepFor(1.1f);
    chat->SendText("two");
    chat->SendText("three");
    ASSERT_TRUE(StepUntil([&] { return chat->spawnedTexts.size() == 4; }));
    auto lines = Lines(chat);
    EXPECT_EQ(lines.size(), 4u); // one name line, three message lines
    EXPECT_NE(lines[1].find("hello **** world"), std::string::npos);
    EXPECT_EQ(lines[3], "<align=right>three</align>");
    // The two messages sent after the first each raise the badge by one; the first, so soon after
    // joining, did not.
    EXPECT_EQ(Badge(UI::NotificationTag::TeamChatMessage), 2);

    // A modified client's uncensored text with tags: censored again and shown as written.
    Lumio::Custom::TeamChatTextMessage raw;
    raw.text = "<color=red>darn";
    // Pushed through the client directly, which bypasses the filter that SendText applies on the
    // sending side. The receiver therefore has to censor the text itself.
    b.Client.Groups.PushToGroup(team, raw, Lumio::Shared::Queries::GroupMessageOptions::None);
    ASSERT_TRUE(StepUntil([&] { return chat->spawnedTexts.size() == 6; }));
    lines = Lines(chat);
    // The line belongs to somebody else, so it is aligned left where the player's own are aligned
    // right. The colour tag must come out as literal text and not colour the line.
    EXPECT_EQ(lines[5], "<align=left>" + Engine::UI::RichText::Literal("<color=red>****") + "</align>");

    for (int i = 0; i < 30; ++i) {
        chat->AddTextMessage("filler " + std::to_string(i), UI::TextAlignment::MiddleCenter);
    }
    // Six lines were there and thirty are added, so 36 shrink to 30: the six oldest are dropped
    // and the first filler becomes the front.
    EXPECT_EQ(chat->spawnedTransforms.size(), 30u);
    EXPECT_EQ(chat->spawnedTransforms.front()->GetComponent<UI::LocalizedText>()->GetTextValue(),
              "<align=center>filler 0</align>");
}

// Without a team there is no group to send to and none to echo the line back, so the chat has to
// show it by itself, in the log and in the player's bubble. The listener counts pushes at the
// server, where none may arrive.
TEST_F(TeamChatTest, OutsideATeamALineShowsLocallyAndNothingIsSent) {
    int pushes = 0;
    backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::PushToGroupRequest>(
        [&](const std::int32_t&, const auto&) { ++pushes; });
    auto* chat = MakeChat();
    chat->OpenKeyboard();
    auto keyboard = Engine::UI::TouchScreenKeyboard::current();
    ASSERT_TRUE(keyboard);
    keyboard->TypeText("solo line");
    // Finishing marks the keyboard as done; the frame after it lets the chat pick the text up.
    keyboard->Finish();
    Frame(0.02f);
    StepFor(0.2f);
    EXPECT_EQ(pushes, 0);
    const auto lines = Lines(chat);
    // The name line and the message line, the same pair that a line in a team gets.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "<align=right>solo line</align>");
    EXPECT_TRUE(chat->localBubble->speechText->gameObject()->activeSelf());
    EXPECT_EQ(chat->localBubble->speechText->GetTextValue(), "solo line");
}

// Samples the mark four times, 0.4 seconds apart, and sees one, two, three and again one dot. The
// text is read before each step, so the first sample is the state right after StartTyping.
TEST_F(TeamChatTest, TheTypingMarkCyclesItsDotsAndEndsAtItsLimit) {
    auto* bubble = MakeBubble("Bubble");
    auto* element = MakeElement("Speech");
    bubble->speechElement = element;
    Frame(0.02f);
    bubble->StartTyping(20.0f);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(bubble->speechText->GetTextValue());
        StepFor(0.4f, 0.1f);
    }
    const std::string typing = UI::Localization::Translate("Typing");
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "<size=40>" + typing + ".</size>", "<size=40>" + typing + "..</size>",
                        "<size=40>" + typing + "...</size>", "<size=40>" + typing + ".</size>"}));
    // The loop has already used 1.6 seconds, so 20 more go past the limit of 20 and the mark and
    // its element must be gone.
    StepFor(20.0f, 0.25f);
    EXPECT_FALSE(bubble->IsTyping());
    EXPECT_FALSE(element->IsVisible());
    // A message ends the mark at once and then shows for its own while.
    bubble->StartTyping(20.0f);
    EXPECT_TRUE(bubble->IsTyping());
    // 41 letters are one more than the bubble keeps, so this also shows that chat messages pass
    // through the same trimming as above.
    bubble->OnChatMessage(Networking::ChatMessage::CreateText("x", std::string(41, 'z')));
    EXPECT_FALSE(bubble->IsTyping());
    EXPECT_EQ(bubble->speechText->GetTextValue(), std::string(40, 'z') + "...");
}

// Builds remote slots with their cards, buttons and bubbles, and publishes member statuses with
// known values: level 4 and 1234 trophies.
class TeamSlotsTest : public TeamLobbyTest {
protected:
    // The index decides which of the other members a slot shows, counted from zero and without the
    // local player. Leader mark, ragdoll and ready mark stay unset, so this also runs the slot
    // with those references empty.
    RemoteTeamMemberVisualizer* MakeRemote(int index) {
        auto* object = Engine::GameObject::Create("Remote" + std::to_string(index));
        auto* slot = object->AddComponent<RemoteTeamMemberVisualizer>();
        slot->memberIndex = index;
        slot->nameText = MakeText("Name", object);
        slot->levelText = MakeText("Level", object);
        slot->trophiesText = MakeText("Trophies", object);
        slot->uiElement = MakeElement("Card" + std::to_string(index));
        slot->addFriendButton = MakeButton("AddFriend", object);
        slot->setLeaderButton = MakeButton("Leader", object);
        slot->kickButton = MakeButton("Kick", object);
        auto* bubble = Engine::GameObject::Create("Bubble")->AddComponent<GroupChatMessageUI>();
        bubble->speechText = MakeText("Speech", bubble->gameObject());
        bubble->speechElement = MakeElement("Speech" + std::to_string(index));
        slot->chatMessage = bubble;
        return slot;
    }

    void Publish(Networking::LumioManager& peer, const std::string& name, bool ready = false) {
        peer.Teams.MyStatus.SetPlayerName(name).SetHeroLevel(4).SetHeroTrophies(1234);
        peer.Teams.MyStatus.SetReady(ready);
        peer.Teams.PublishMyStatus(true);
    }

    // An empty name means that the slot has no member status to show or has been cleared, so tests
    // use it to wait for either.
    static std::string Shown(const RemoteTeamMemberVisualizer* slot) {
        return slot->nameText->GetTextValue();
    }
};

// Follows a team of three through its changes: statuses arrive, one member turns ready, one
// leaves, the lead is handed over and back, and the last other member is kicked. Each step starts
// from the state the previous one left, so their order matters.
TEST_F(TeamSlotsTest, RemoteSlotsFollowTheMembersAndOnlyTheLeaderMayKickOrHandOver) {
    auto& b = AddPeer("slot-device-b");
    auto& c = AddPeer("slot-device-c");
    MakeFriends(*a, b);
    auto* first = MakeRemote(0);
    auto* second = MakeRemote(1);
    auto* local = Engine::GameObject::Create("Local")->AddComponent<LocalTeamMemberVisualizer>();
    Frame(0.02f);
    a->Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    const std::string team = a->Teams.Current->GroupId;
    b.Teams.Join(team);
    c.Teams.Join(team);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current->Members.Count() == 3; }));
    Publish(b, "bee");
    Publish(c, "sea");
    // The slots fill when the statuses arrive, which can be later than the members' joining, so
    // the names are awaited separately.
    ASSERT_TRUE(StepUntil([&] { return !Shown(first).empty() && !Shown(second).empty(); }));
    EXPECT_NE(Shown(first), Shown(second));
    // Published as level 4: the slot adds one for display.
    EXPECT_EQ(first->levelText->GetTextValue(), "5");
    EXPECT_EQ(first->trophiesText->GetTextValue(), "<sprite name=trophy>1234");
    EXPECT_TRUE(first->kickButton->Interactable());
    EXPECT_TRUE(first->setLeaderButton->Interactable());
    // A friend cannot be added again.
    auto* beeSlot = first->MemberId() == Id(b) ? first : second;
    auto* seaSlot = beeSlot == first ? second : first;
    EXPECT_FALSE(beeSlot->addFriendButton->Interactable());
    EXPECT_TRUE(seaSlot->addFriendButton->Interactable());

    // A member turning ready says "Ready" once.
    Publish(c, "sea", true);
    ASSERT_TRUE(StepUntil([&] { return seaSlot->chatMessage->speechText->GetTextValue() == "Ready"; }));
    // The text is blanked and a second ready status is sent under a changed name. The new name
    // shows that the status has arrived, and the text still blank shows that the word was not said
    // again.
    seaSlot->chatMessage->speechText->SetTextValue("");
    Publish(c, "sea!", true);
    ASSERT_TRUE(StepUntil([&] { return Shown(seaSlot) == "sea!"; }));
    EXPECT_EQ(seaSlot->chatMessage->speechText->GetTextValue(), "");

    // One leaves: the first slot shows the other, the second clears.
    b.Teams.Leave();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current->Members.Count() == 2; }));
    ASSERT_TRUE(StepUntil([&] { return Shown(second).empty(); }));
    // The remaining member moves up to the first slot wherever it was before, so no gap is left
    // between the slots.
    EXPECT_EQ(first->MemberId(), Id(c));
    EXPECT_TRUE(second->MemberId().empty());

    // Handing over the lead: A is told nothing, C is the leader; A's buttons go off.
    first->OnSetLeaderClicked();
    // The new leader is known to the group first; the buttons follow when the slot has handled the
    // change, hence the second wait.
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current->Leader() == Id(c); }));
    ASSERT_TRUE(StepUntil([&] { return !first->kickButton->Interactable(); }));
    EXPECT_FALSE(first->setLeaderButton->Interactable());
    // C hands it back: "You became the leader" in a team of two.
    UI::UIPopup::Toast()->Clear();
    // C has no screen in this test, so it hands the lead back through its client.
    c.Client.Groups.ChangeLeader(team, Id(*a));
    ASSERT_TRUE(StepUntil([&] { return Title(UI::UIPopup::Toast()) == "You became the leader"; }));
    // A kicks C, then C kicks... A kicks C: C's own slot would say so; A's slot clears.
    first->OnKickClicked();
    // Waits first for C to lose its team and then for the slot to clear, since the two peers learn
    // of the kick separately.
    ASSERT_TRUE(StepUntil([&] { return c.Teams.Current == nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return first->MemberId().empty(); }));
    (void)local;
}

// Hides, shows and hides the arena to check that the ragdoll follows both events and not just its
// first state.
TEST_F(TeamSlotsTest, TheShowcaseHeroShowsOnlyWithTheArenaScreen) {
    auto* ragdoll = Engine::GameObject::Create("Showcase")->AddComponent<ShowcaseRagdollVisualizer>();
    auto* slotObject = Engine::GameObject::Create("Local");
    // The object is inactive while the ragdoll is assigned, so the slot already has it when it
    // becomes active.
    slotObject->SetActive(false);
    auto* slot = slotObject->AddComponent<LocalTeamMemberVisualizer>();
    slot->ragdollReference = ragdoll;
    slotObject->SetActive(true);
    Frame(0.02f);
    navigation->arenaUI->Hide();
    // Half a second lets the screen finish its change before the ragdoll is checked.
    StepFor(0.5f);
    EXPECT_FALSE(ragdoll->IsVisible.Value);
    navigation->arenaUI->Show();
    StepFor(0.5f);
    EXPECT_TRUE(ragdoll->IsVisible.Value);
    navigation->arenaUI->Hide();
    StepFor(0.5f);
    EXPECT_FALSE(ragdoll->IsVisible.Value);
}

// The local slot follows the inventory's heroes: at once when they are loaded, the first unlocked hero
// without a selection; afterwards the selected hero while it is held unlocked, else the first unlocked one
// with a log line; with none unlocked the selection stays.
TEST_F(TeamSlotsTest, TheLocalSlotShowsTheSelectedUnlockedHeroElseTheFirstUnlockedOne) {
    constexpr std::string_view selection = "hero";
    // The inventory arrives after sign-in. Waiting for an unlocked hero also guarantees that the
    // search below finds one, so its result can be dereferenced.
    ASSERT_TRUE(StepUntil([&] {
        return std::any_of(a->Inventory.Heroes.Value.begin(), a->Inventory.Heroes.Value.end(),
                           [](const auto& hero) { return hero && hero->IsUnlocked(); });
    }));
    // Removes a stored selection, so that the hero found afterwards was picked by the slot itself.
    SharedUtility::SecurePlayerPrefs::DeleteKey(selection);
    auto* slot = Engine::GameObject::Create("Local")->AddComponent<LocalTeamMemberVisualizer>();
    Frame(0.02f);
    const auto& owned = a->Inventory.Heroes.Value;
    const auto first =
        std::find_if(owned.begin(), owned.end(), [](const auto& h) { return h && h->IsUnlocked(); });
    EXPECT_EQ(LocalData::HeroId(), (*first)->id) << "picked as the slot starts";

    // A level of -1 makes a hero locked; the levels 1 and 3 used below are unlocked.
    const auto hero = [](const std::string& id, int level) {
        auto made = std::make_shared<LocalData::Hero>();
        made->id = id;
        made->lvl = level;
        return made;
    };
    // The locked hero stands first on purpose: a slot that simply took the front of the list would
    // fail.
    const std::vector<std::shared_ptr<LocalData::Hero>> held = {hero("h_locked", -1), hero("h_first", 1),
                                                                hero("h_second", 3)};
    // The logged count covers unlocked heroes alone: the list of three gives 2, and the list with
    // just a locked hero gives 0. In that last case there is nothing to fall back to, so the
    // selection stays although it is not held.
    const struct {
        const char* name;
        const char* selected;
        std::vector<std::shared_ptr<LocalData::Hero>> heroes;
        const char* shown;
        const char* logged;
    } cases[] = {
        {"no selection", "", held, "h_first", nullptr},
        {"the selected hero, unlocked", "h_second", held, "h_second", nullptr},
        {"a selected hero not held", "h_gone", held, "h_first",
         "Hero with instance id is not found h_gone inventory count : 2"},
        {"a selected hero held locked", "h_locked", held, "h_first",
         "Hero with instance id is not found h_locked inventory count : 2"},
        {"nothing unlocked",
         "h_second",
         {hero("h_locked", -1)},
         "h_second",
         "Hero with instance id is not found h_second inventory count : 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so that a line logged by an earlier case neither satisfies nor fails
        // this one.
        log.Clear();
        if (std::string(c.selected).empty()) {
            SharedUtility::SecurePlayerPrefs::DeleteKey(selection);
        } else {
            SharedUtility::SecurePlayerPrefs::SetString(selection, c.selected);
        }
        slot->OnHeroesUpdated(c.heroes);
        EXPECT_EQ(LocalData::HeroId().value_or(std::string()), c.shown);
        if (c.logged != nullptr) {
            EXPECT_TRUE(Logged(Engine::LogType::Log, c.logged));
        } else {
            // Searches for the common start of the message, so the line is noticed whichever hero
            // id it names.
            EXPECT_FALSE(Logged(Engine::LogType::Log, "Hero with instance id is not found"));
        }
    }
}

// Covers two toasts of the local slot: being kicked names the team by its code, and becoming
// leader of a team with nobody else in it is not announced.
TEST_F(TeamSlotsTest, AKickedPlayerIsToldTheTeamCodeAndAloneCreatingSaysNoLeaderToast) {
    auto& b = AddPeer("slot-device-kick");
    Engine::GameObject::Create("Local")->AddComponent<LocalTeamMemberVisualizer>();
    Frame(0.02f);
    const std::string team = TeamOf(b);
    a->Teams.Join(team);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    // Joining may have left a toast open; clearing it makes the next open toast the one for the
    // kick.
    UI::UIPopup::Toast()->Clear();
    b.Client.Groups.KickMember(team, Id(*a));
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current == nullptr; }));
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Toast()->IsOpen(); }));
    // The text uses the code without the "T:" prefix, as players see it elsewhere.
    EXPECT_EQ(
        Title(UI::UIPopup::Toast()),
        SocialText::Format(UI::Localization::Translate("You got kicked out from {0}"), {team.substr(2)}));
    UI::UIPopup::Toast()->Clear();
    a->Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    // Lets a late leader toast appear before its absence is checked.
    StepFor(0.2f);
    EXPECT_NE(Title(UI::UIPopup::Toast()), "You became the leader");
}

// The player is a plain member here and B leads. The search is started by B, and the member's
// click on Play must leave it running and explain why.
TEST_F(TeamLobbyTest, AMemberSaysReadyAndMayNotCancelTheLeadersSearch) {
    auto& b = AddPeer("e2e-device-leader");
    const std::string team = TeamOf(b);
    a->Teams.Join(team);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current && b.Teams.Current->Members.Count() == 2; }));
    Social::EventsUI::ResetStatics();
    Social::EventsUI::SelectedGameEvents = {"brawl"};
    // Supplies a ping result for a region by hand, so the Play button does not depend on measuring
    // one.
    Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>()->Results["eu"] = {};
    auto* playObject = Engine::GameObject::Create("Play");
    playObject->AddComponent<UI::UIButton>();
    auto* play = playObject->AddComponent<Social::PlayButton>();
    Frame(0.02f);
    // A member's Play button starts ready ("I'm Ready") and publishes it.
    EXPECT_TRUE(a->Teams.MyStatus.ImReady);
    // Waits until the leader's side has the status, which shows that the button published it and
    // did not just set it locally.
    ASSERT_TRUE(StepUntil([&] {
        const auto* status = b.Teams.GetMemberStatus(Id(*a));
        return status != nullptr && status->ImReady;
    }));
    // The leader queues both; the member's Play while searching is refused.
    Lumio::Shared::Queries::UserProfile one, two;
    one.userId = Id(b);
    two.userId = Id(*a);
    Lumio::Shared::Queries::SearchFields fields;
    fields.tags = {"brawl"};
    // The ticket is created through the leader's client with both users on it, so the member
    // enters the search without having pressed anything.
    b.Client.Matchmaker.CreateTicket({one, two}, fields);
    ASSERT_TRUE(StepUntil([&] { return Social::PlayButton::IsMatchmaking(); }));
    play->OnClicked();
    EXPECT_EQ(Title(UI::UIPopup::Notification()), UI::Localization::Translate("Only the leader can cancel"));
    StepFor(0.2f);
    // Checked after a further step, since a cancel that got through would need time to take
    // effect.
    EXPECT_TRUE(Social::PlayButton::IsMatchmaking());
    Social::EventsUI::ResetStatics();
}

// Checks the comparison in pairs: a sooner expiry wins even over a hero emote, then hero emotes
// come before those without a hero, and then the id decides.
TEST_F(TeamLobbyTest, EmotesAreOrderedBySoonestExpiryThenHeroEmotesFirst) {
    // Hero emotes from the signed-in catalog.
    std::vector<std::pair<std::string, std::string>> heroEmotes;
    std::vector<std::string> plain;
    const auto catalog = Lumio::Shared::Models::SharedCatalog::Current();
    ASSERT_NE(catalog, nullptr);
    for (const auto& [id, properties] : catalog->Emotes) {
        if (properties->customData.heroId.empty()) {
            plain.push_back(id);
        } else {
            heroEmotes.emplace_back(properties->customData.heroId, id);
        }
    }
    // Sorted by hero id and then emote id, so the front and back entries have the lowest and
    // highest hero ids.
    std::sort(heroEmotes.begin(), heroEmotes.end());
    // The catalog's emotes all belong to heroes; ids it does not list have no hero.
    plain = {"plain_emote_a", "plain_emote_b"};
    // The list is indexed at its front and back, and comparing two hero emotes takes at least two.
    ASSERT_GE(heroEmotes.size(), 2u);
    using Emote = GroupChatEmojiUI::Emote;
    const auto emote = [](const std::string& id, std::int64_t expire) {
        Emote e(id, 1);
        e.expire = expire;
        return e;
    };
    const struct {
        const char* name;
        Emote first, second;
    } cases[] = {
        {"sooner expiry first", emote(plain[0], 5), emote(heroEmotes[0].second, 9)},
        {"a hero emote before one without", emote(heroEmotes[0].second, 0), emote(plain[0], 0)},
        {"two without a hero by id", emote(plain[0], 0), emote(plain[1], 0)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(GroupChatEmojiUI::Before(c.first, c.second)) << c.name;
        // The reversed pair must be false. A comparison that is true both ways would break the
        // strict ordering std::sort requires.
        EXPECT_FALSE(GroupChatEmojiUI::Before(c.second, c.first)) << c.name;
    }
    // Compares by hero only if the catalog has emotes of at least two heroes; with one hero the
    // ids would decide and this check would say nothing about hero order.
    if (heroEmotes[0].first != heroEmotes.back().first) {
        EXPECT_TRUE(
            GroupChatEmojiUI::Before(emote(heroEmotes[0].second, 0), emote(heroEmotes.back().second, 0)));
    }
}

// Runs the whole way from strangers to a shared match search: friend request, invitation, joining,
// ready status and Play. Tickets are recorded at the server, so the test sees what was really sent
// and not what the screen claims.
TEST_F(TeamLobbyTest, AFriendAddedInvitedAndReadyIsQueuedWithTheLeaderOnOneTicket) {
    auto& b = AddPeer("e2e-device-b");
    std::vector<Lumio::Shared::Queries::CreateTicketRequest> tickets;
    backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::CreateTicketRequest>(
        [&](const std::int32_t&, const auto& r) { tickets.push_back(r); });
    // A adds B; B accepts.
    std::vector<Lumio::Client::DirectMessageInfo> requests;
    b.Friends.OnFriendRequestMessage.Add(
        Engine::Action<const Lumio::Client::DirectMessageInfo&, const Lumio::Custom::FriendRequestMessage&>(
            [&](const auto& info, const auto&) { requests.push_back(info); }));
    AddFriendsUI::AddFriend(Id(b), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !requests.empty(); }));
    // B answers from the callback of its own AddFriend, so the acceptance goes out after that
    // request has completed.
    b.Friends.AddFriend(Id(*a), [&](const auto&) {
        Lumio::Custom::FriendResponseMessage yes;
        yes.accepted = true;
        b.Friends.SendFriendResponseMessage(Id(*a), yes);
    });
    ASSERT_TRUE(StepUntil([&] { return a->Friends.Profiles.contains(Id(b)); }));
    InMenus(b);
    // A invites B from the list; B joins.
    auto* object = Engine::GameObject::Create("Invites");
    auto* list = object->AddComponent<PotentialTeammateList>();
    list->templateRow = MakeInviteRow(object);
    std::vector<std::string> invites;
    b.Teams.OnInvite.Add(
        Engine::Action<const Lumio::Client::DirectMessageInfo&, const Lumio::Custom::TeamInviteMessage&>(
            [&](const auto&, const auto& invite) { invites.push_back(invite.teamCode.value_or("")); }));
    Frame(0.02f);
    // The button becomes usable once B's presence has arrived, so this wait covers the new
    // friendship and the menu state together.
    ASSERT_TRUE(StepUntil([&] {
        auto* row = list->Get(Id(b));
        return row != nullptr && row->inviteActionButton->Interactable();
    }));
    list->InviteOrJoin(Id(b));
    ASSERT_TRUE(StepUntil([&] { return !invites.empty(); }));
    b.Teams.RespondToInvite(Id(*a), invites[0], true);
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current && a->Teams.Current->Members.Count() == 2; }));
    // B is ready (its Play button publishes that); A presses Play: one ticket for both.
    b.Teams.MyStatus.SetReady(true);
    b.Teams.PublishMyStatus(true);
    // A has to know that B is ready before Play is pressed, so the status is awaited on A's side.
    ASSERT_TRUE(StepUntil([&] {
        const auto* status = a->Teams.GetMemberStatus(Id(b));
        return status != nullptr && status->ImReady;
    }));
    Social::EventsUI::ResetStatics();
    Social::EventsUI::SelectedGameEvents = {"brawl"};
    Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>()->Results["eu"] = {};
    auto* playObject = Engine::GameObject::Create("Play");
    playObject->AddComponent<UI::UIButton>();
    auto* play = playObject->AddComponent<Social::PlayButton>();
    Frame(0.02f);
    play->OnClicked();
    ASSERT_TRUE(StepUntil([&] { return !tickets.empty(); }));
    // The wait above ends with the first ticket; this extra time lets a second one show up before
    // exactly one is required.
    StepFor(0.3f);
    ASSERT_EQ(tickets.size(), 1u);
    ASSERT_TRUE(tickets[0].users);
    std::vector<std::string> users;
    for (const auto& user : *tickets[0].users) {
        users.push_back(user.userId.value_or(""));
    }
    // The order of users on a ticket is not part of what is checked, so both lists are sorted
    // before they are compared.
    std::sort(users.begin(), users.end());
    std::vector<std::string> expected{Id(*a), Id(b)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(users, expected);
    Social::EventsUI::ResetStatics();
}

} // namespace
} // namespace Vorn::Game::Menu
