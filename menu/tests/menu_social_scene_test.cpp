// The authored menu scene's friends, team and room screens: each placed screen finds what it names, and the
// friends and team buttons lead to screens that work against the backend.
#include "apps/common/GameTypes.h"
#include "apps/vorn-client/BootScene.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/storage/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/collection/HeroVisualizers.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/effects/EffectTypes.h"
#include "social/friends/AddFriendsUI.h"
#include "social/friends/FriendInviteList.h"
#include "social/friends/FriendList.h"
#include "social/matchmaking/EventsUI.h"
#include "social/rooms/RoomAddMemberUI.h"
#include "social/rooms/RoomChatUI.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/rooms/RoomMemberUI.h"
#include "social/rooms/RoomSelectHeroUI.h"
#include "social/rooms/RoomUI.h"
#include "social/team/CreateTeamsUI.h"
#include "social/team/GroupChatEmojiUI.h"
#include "social/team/JoinTeamWithCodeButton.h"
#include "social/team/LocalTeamMemberVisualizer.h"
#include "social/team/PotentialTeammateList.h"
#include "social/team/TeamChatUI.h"
#include "social/team/TeamMemberVisualizer.h"
#include "social/team/TeammateInviteUI.h"
#include "social/voice/VoiceMuteUserPanel.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"
#include "ui/UINotificationTag.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

// Both the plain test and the fixture call this before they load a scene. Call it first in any new
// test here too, because the authored JSON is turned into objects of these types.
void RegisterSocialSceneTypes() {
    Gameplay::RegisterEffectTypes();
    Apps::RegisterGameTypes();
}

// Walks the objects that carry a RectTransform, so an object without one is not found even if its
// name matches. The true argument takes in inactive objects, which matters because most screens
// are hidden until opened. With duplicate names the first hit wins, and no match gives null.
Engine::GameObject* NamedObject(const std::string& name) {
    for (Engine::UI::RectTransform* rect : Engine::FindObjectsOfType<Engine::UI::RectTransform>(true)) {
        if (rect->gameObject()->name() == name) {
            return rect->gameObject();
        }
    }
    return nullptr;
}

// Zero or several instances record a failure and give null, so a duplicate placed in the scene is
// caught as surely as a missing one. The check is EXPECT because gtest's ASSERT macros need a
// function returning void; callers must therefore assert the result before using it.
template <typename T>
T* TheOne() {
    const auto found = Engine::FindObjectsOfType<T>(true);
    EXPECT_EQ(found.size(), 1u);
    return found.size() == 1 ? found[0] : nullptr;
}

// An element the canvas cannot find by its id can never be shown.
bool OnCanvas(const UI::UIElement* element) {
    // Comparing pointers, not just testing for a hit, also catches two elements sharing an id: the
    // lookup returns one of them, so the other fails here.
    return element != nullptr && UI::UICanvas::Inst() != nullptr &&
           UI::UICanvas::Inst()->GetUIElementByID(element->mID) == element;
}

// Null stands for both a missing object and an object without a badge; Shows accepts null and
// turns either into a failed row.
UI::UINotificationTag* BadgeOf(const std::string& button) {
    Engine::GameObject* object = NamedObject(button);
    return object != nullptr ? object->GetComponent<UI::UINotificationTag>() : nullptr;
}

// Checks how the badge is wired, not whether it is lit. The tag list must equal exactly the one
// given: a badge with FriendRequests plus a second tag fails. The single enableOnNotification
// entry is also what the end-to-end test reads at index 0.
bool Shows(const UI::UINotificationTag* badge, UI::NotificationTag tag) {
    return badge != nullptr && badge->displayTags == std::vector<UI::NotificationTag>{tag} &&
           badge->notificationCount && badge->enableOnNotification.size() == 1 &&
           badge->enableOnNotification[0];
}

// Runs without a backend or sign-in, so it proves only that references in the scene resolve. Fatal
// asserts come first and cover the pointers that the table below dereferences.
TEST(MenuSocialSceneTest, EachPlacedSocialScreenFindsWhatItNames) {
    Engine::Testing::EngineScope engine;
    // Capturing starts before the scene loads, so errors logged during loading reach the check at
    // the end of the test.
    Engine::Testing::LogCapture log;
    RegisterSocialSceneTypes();
    Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
    Engine::SceneManager::LoadScene("MainMenu");
    // The active scene is checked only after one step, which gives the requested load a frame to
    // take effect.
    Engine::Application::Step(0.02f);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");

    auto* friends = TheOne<FriendList>();
    auto* requests = TheOne<FriendInviteList>();
    auto* adding = TheOne<AddFriendsUI>();
    auto* team = TheOne<CreateTeamsUI>();
    auto* chat = TheOne<TeamChatUI>();
    auto* suggestion = TheOne<TeammateInviteUI>();
    auto* joinByCode = TheOne<JoinTeamWithCodeButton>();
    auto* local = TheOne<LocalTeamMemberVisualizer>();
    auto* mutePanel = TheOne<Social::VoiceMuteUserPanel>();
    // TheOne records its failure without stopping the test, so this is what keeps a null from
    // being dereferenced further down.
    ASSERT_TRUE(friends && requests && adding && team && chat && suggestion && joinByCode && local &&
                mutePanel);
    ASSERT_TRUE(MenuManager::HasInstanceCheck());
    // The cast gives null both when the field is empty and when it holds some other screen type,
    // so one assert covers both mistakes.
    auto* room = dynamic_cast<Social::RoomUI*>(MenuManager::Inst()->roomUI.Get());
    ASSERT_TRUE(room && room->groupsUI && room->chatUI);
    auto* addMember = dynamic_cast<Social::RoomAddMemberUI*>(room->groupsUI->addMemberUI.Get());
    auto* heroPicker = dynamic_cast<Social::RoomSelectHeroUI*>(room->groupsUI->selectHeroUI.Get());
    ASSERT_TRUE(addMember && heroPicker && heroPicker->template_);
    // Two invite lists: the team panel's and the room's add-member panel's.
    PotentialTeammateList* teamList = suggestion->list.Get();
    // A search by type cannot tell the two lists apart, so each is reached through the screen that
    // owns it; the count then shows that no third one is placed.
    PotentialTeammateList* roomList = addMember->teammateList.Get();
    ASSERT_TRUE(teamList && roomList);
    EXPECT_EQ(Engine::FindObjectsOfType<PotentialTeammateList>(true).size(), 2u);
    GroupChatEmojiUI* teamPicker = nullptr;
    GroupChatEmojiUI* roomPicker = nullptr;
    // A picker tied to the team chat fills teamPicker, and one tied to anything else fills
    // roomPicker. Being "not the team's" does not prove it is the room's, so the room emote row
    // below compares its chatUI with the room's own.
    for (GroupChatEmojiUI* picker : Engine::FindObjectsOfType<GroupChatEmojiUI>(true)) {
        (picker->chatUI.Get() == chat ? teamPicker : roomPicker) = picker;
    }
    ASSERT_TRUE(teamPicker && roomPicker);
    const HeroVisualizer* card = heroPicker->template_.Get();
    const auto slots = Engine::FindObjectsOfType<TeamMemberVisualizer>(true);
    // The count matters to the slot bubble row as well: std::all_of is true for an empty range, so
    // with no slots that row would pass on its own.
    EXPECT_EQ(slots.size(), 3u);

    // The conditions are all evaluated while the array is built, before the loop reports anything.
    // Within a row the && order matters: a pointer is tested before its members are read, as with
    // templateRow ahead of templateRow->acceptButton. Keep that order when adding rows.
    const struct {
        const char* what;
        bool resolved;
    } rows[] = {
        {"friend rows, list element, options and removal",
         friends->templateRow && OnCanvas(friends->parentElement.Get()) &&
             OnCanvas(friends->friendOptions.Get()) && friends->removeFriendButton},
        {"request rows with accept and reject",
         requests->templateRow && requests->templateRow->acceptButton &&
             requests->templateRow->rejectButton &&
             requests->parentElement.Get() == friends->parentElement.Get()},
        {"own id with invite, copy and add",
         adding->yourId && adding->inviteButton && adding->copyIdButton && adding->openAddFriendPanel},
        {"friend request badge on the friends button",
         Shows(BadgeOf("FriendsButton"), UI::NotificationTag::FriendRequests)},
        {"team code, do-not-disturb, create, share and copy",
         OnCanvas(team->parentElement.Get()) && team->teamCodeLabel && team->doNotDisturbToggle &&
             team->createButton && team->shareButton && team->copyIdButton},
        {"join by code sits on the team screen",
         joinByCode->transform()->IsChildOf(team->parentElement->transform())},
        {"team invite list", teamList->templateRow && teamList->templateRow->inviteActionButton &&
                                 teamList->parentElement.Get() == team->parentElement.Get() &&
                                 teamList->goToFriendsButton && teamList->inviteButton},
        {"teammate suggestion",
         OnCanvas(suggestion->suggestElement.Get()) && suggestion->addButton && suggestion->playerNameText},
        {"team chat log with the local slot's bubble",
         chat->openKeyboardButton && chat->templateMessageText && chat->templateMessageVideo &&
             chat->localBubble.Get() == local->chatMessage.Get() && local->chatMessage},
        {"team chat badge while the team screen is hidden",
         chat->incrementNotifications == UI::NotificationTag::TeamChatMessage &&
             chat->incrementWhenNotVisible.Get() == team->parentElement.Get() &&
             Shows(BadgeOf("TeamButton"), UI::NotificationTag::TeamChatMessage)},
        {"team emote picker",
         OnCanvas(teamPicker->uiElement.Get()) && teamPicker->templateEmoji && teamPicker->scrollRect},
        {"room emote picker on the room chat",
         roomPicker->chatUI.Get() == room->chatUI.Get() && OnCanvas(roomPicker->uiElement.Get()) &&
             roomPicker->templateEmoji && roomPicker->scrollRect && room->chatUI->templateMessageVideo},
        {"team slot bubbles play emotes", std::all_of(slots.begin(), slots.end(),
                                                      [](const TeamMemberVisualizer* slot) {
                                                          return slot->chatMessage &&
                                                                 slot->chatMessage->speechText &&
                                                                 slot->chatMessage->speechVideo;
                                                      })},
        {"room slot bubble plays emotes", room->groupsUI->memberTemplate &&
                                              room->groupsUI->memberTemplate->chatMessageUI &&
                                              room->groupsUI->memberTemplate->chatMessageUI->speechVideo},
        {"room hero card", card->displayName && card->picture && card->levelText && card->trophyText},
        {"room add-member friend list", roomList->templateRow && roomList->templateRow->inviteActionButton &&
                                            roomList->parentElement.Get() == addMember->uiElement.Get()},
        {"voice mute panel", OnCanvas(mutePanel->uiElement.Get()) && mutePanel->muteButton &&
                                 mutePanel->template_ && mutePanel->template_->displayName &&
                                 mutePanel->template_->voiceIco},
    };
    for (const auto& row : rows) {
        // A non-fatal check lets one run list every unresolved row by its label, not just the
        // first.
        EXPECT_TRUE(row.resolved) << row.what;
    }
    for (const auto& message : log.Messages(Engine::LogType::Error)) {
        ADD_FAILURE() << message;
    }
}

// Signed in on the in-process backend, the authored menu loads; another player is a backend manager of its
// own on its own connection (no screens).
class MenuSocialSceneEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    // The order matters: types and endpoint are set before Boot loads, and the menu loads only
    // once the manager is signed in and ready. Waits use EXPECT because gtest's fatal asserts
    // cannot be used in a constructor.
    MenuSocialSceneEndToEndTest() {
        Social::EventsUI::ResetStatics();
        SharedUtility::InstallEngineSeams();
        SharedUtility::SecurePrefsSettings::Load();
        RegisterSocialSceneTypes();
        MakePopups();
        StoreEndpoint();
        // Peers live outside the scene, so they are updated here, followed by the backend that
        // answers them. The lambda captures this and reads the list on each call, so a peer added
        // later is picked up without setting pump again.
        pump = [this] {
            for (auto& peer : peers) {
                peer->Client.Update();
            }
            if (backend) {
                backend->Update();
            }
        };
        // Differs from the device ids passed to AddPeer, so the local player and a peer sign in as
        // different users.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("menu-social-device");
        Client::RegisterBootScene();
        Engine::SceneManager::LoadScene("Boot");
        // The pointer is fetched again on every poll and tested first, since there may be no
        // instance until Boot has created it. The last value fetched stays in the manager field
        // for the tests.
        EXPECT_TRUE(StepUntil([&] {
            manager = Networking::LumioManager::Inst();
            return manager != nullptr && SignedIn(manager) && manager->IsReady.Value;
        }));
        SharedUtility::PersistentInt::Set("ftue_index", 99);
        Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
        Engine::SceneManager::LoadScene("MainMenu");
        // Readiness is polled here, whereas the plain test takes a single step, because the
        // screens are about to be used and not just inspected.
        EXPECT_TRUE(StepUntil([] { return MenuManager::IsReady().Value; }));
    }
    // A derived destructor body runs before the base class is torn down, so peers are shut down
    // and disconnected while the inherited backend still exists. The list is cleared only after
    // each peer has been disconnected.
    ~MenuSocialSceneEndToEndTest() override {
        for (auto& peer : peers) {
            peer->Friends.Destroy();
            peer->Teams.Destroy();
            peer->Rooms.Destroy();
            peer->Error.Destroy();
            peer->Inventory.Destroy();
            peer->Client.Client.Disconnect();
        }
        peers.clear();
        Social::EventsUI::ResetStatics();
        // The platform value is shared beyond this fixture, so it is put back for the tests that
        // follow.
        LocalData::Sources().platform = platform;
    }

    // Builds a second player by hand: set up the parts, connect, then log in. It returns only
    // after the login wait, so the caller can read the user id at once. The checks are EXPECT
    // because the function returns a reference.
    Networking::LumioManager& AddPeer(const std::string& deviceId) {
        // The peer joins the list before the first wait, because pump updates only listed peers;
        // otherwise its connection would not advance. Each manager sits on the heap, so the
        // returned reference stays valid when more peers are added.
        auto& peer = *peers.emplace_back(std::make_unique<Networking::LumioManager>());
        peer.User.SetUp(&peer);
        peer.Inventory.SetUp(&peer);
        peer.Friends.SetUp(&peer);
        peer.Teams.SetUp(&peer);
        peer.Rooms.SetUp(&peer);
        peer.Error.SetUp(&peer);
        peer.Client.Start("127.0.0.1", backend->Port());
        // Login is sent only over an established connection, hence a separate wait before the
        // request.
        EXPECT_TRUE(StepUntil([&] { return peer.Client.Client.Connected(); }));
        Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
        request.deviceId = deviceId;
        request.createAccount = true;
        peer.Client.Auth.LogIn(std::move(request));
        EXPECT_TRUE(StepUntil([&] { return peer.Client.Auth.IsLoggedIn(); }));
        return peer;
    }

    // A failed ASSERT leaves only this function, not the test that called it. Callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE so that a missing button stops them too.
    static void Press(const std::string& name) {
        Engine::GameObject* object = NamedObject(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_NE(object->GetComponent<UI::UIButton>(), nullptr) << name;
        object->GetComponent<UI::UIButton>()->Press();
    }

    // Member initialisers run before the constructor body, so this holds the value from before
    // that body's setup; the destructor writes it back.
    const std::string platform = LocalData::Sources().platform;
    // Not owned: it points at the instance the Boot scene brings up, and the constructor's wait
    // assigns it.
    Networking::LumioManager* manager = nullptr;
    // Owns the extra players. They stay alive until the destructor, so tests may hold references
    // to them and capture them in callbacks.
    std::list<std::unique_ptr<Networking::LumioManager>> peers;
};

// A request shows on the friends button's badge; the friends button opens the list with the request's row,
// whose accept makes the friend; the team button opens the panel, whose create button makes a team shown by
// its code, and the emote button opens the team chat's picker.
TEST_F(MenuSocialSceneEndToEndTest, TheFriendsAndTeamButtonsOpenScreensThatWork) {
    Networking::LumioManager& bob = AddPeer("menu-social-bob");
    const std::string bobId = bob.Client.Auth.UserId();
    auto* badge = BadgeOf("FriendsButton");
    ASSERT_NE(badge, nullptr);
    // The badge must start dark, or the wait below would pass without the request having lit it.
    ASSERT_FALSE(badge->enableOnNotification[0]->gameObject()->activeSelf());
    // As a client's add-friend does: the backend's request, then the message telling the player (silent:
    // no popup over the menu).
    const std::string aliceId = manager->Client.Auth.UserId();
    // The message goes out from the reply callback, so the backend has handled the request before
    // the other player is told. The callback runs later, during the stepping below, so the id is
    // captured by value; bob can be a reference because the fixture keeps him alive.
    bob.Friends.AddFriend(aliceId, [&bob, aliceId](const auto&) {
        Lumio::Custom::FriendRequestMessage message;
        message.silentNotification = true;
        bob.Friends.SendFriendRequestMessage(aliceId, std::move(message));
    });
    ASSERT_TRUE(StepUntil([&] { return badge->enableOnNotification[0]->gameObject()->activeSelf(); }));
    EXPECT_EQ(badge->notificationCount->GetTextValue(), "1");

    auto* requests = TheOne<FriendInviteList>();
    auto* friends = TheOne<FriendList>();
    ASSERT_TRUE(requests && friends);
    ASSERT_NO_FATAL_FAILURE(Press("FriendsButton"));
    // Half a second in steps of 0.02, about 25 frames, gives the screen time to open before its
    // visibility is read.
    StepFor(0.5f, 0.02f);
    ASSERT_TRUE(friends->parentElement->IsVisible());
    FriendInviteVisualizer* row = nullptr;
    // Spawned rows are named after the user id they stand for, which is how bob's is picked out.
    // Entries can be empty, so each is tested before use.
    for (const auto& spawned : requests->Spawned) {
        if (spawned && spawned->gameObject()->name() == bobId) {
            row = spawned.Get();
        }
    }
    ASSERT_NE(row, nullptr);
    // Unlike activeSelf, this also needs every parent to be active, so it shows that the row
    // really appears on the opened screen.
    EXPECT_TRUE(row->gameObject()->activeInHierarchy());
    row->acceptButton->Press();
    // Accepting goes through the backend, so the new friend's row turns up some steps later. The
    // activeSelf test skips a row that exists but is switched off.
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& spawned : friends->Spawned) {
            if (spawned && spawned->gameObject()->name() == bobId && spawned->gameObject()->activeSelf()) {
                return true;
            }
        }
        return false;
    }));
    EXPECT_TRUE(StepUntil([&] { return !badge->enableOnNotification[0]->gameObject()->activeSelf(); }));
    // Found under this panel's own transform, because NamedObject would take the first BackButton
    // in the whole scene, which may belong to another screen.
    friends->parentElement->transform()
        ->Find("BackButton")
        ->gameObject()
        ->GetComponent<UI::UIButton>()
        ->Press();
    StepFor(0.5f, 0.02f);
    EXPECT_FALSE(friends->parentElement->IsVisible());

    auto* team = TheOne<CreateTeamsUI>();
    ASSERT_NE(team, nullptr);
    ASSERT_NO_FATAL_FAILURE(Press("TeamButton"));
    StepFor(0.5f, 0.02f);
    ASSERT_TRUE(team->parentElement->IsVisible());
    team->createButton->Press();
    // Pressing create only starts the work; the team exists locally once Current is set. The short
    // run of steps after it lets the label catch up.
    ASSERT_TRUE(StepUntil([&] { return manager->Teams.Current != nullptr; }));
    StepFor(0.2f, 0.02f);
    const std::string& id = manager->Teams.Current->GroupId;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The label shows the id without those two characters: "T:ABC" would read "ABC".
    ASSERT_EQ(id.rfind("T:", 0), 0u);
    EXPECT_EQ(team->teamCodeLabel->GetTextValue(), id.substr(2));
    GroupChatEmojiUI* picker = nullptr;
    for (GroupChatEmojiUI* candidate : Engine::FindObjectsOfType<GroupChatEmojiUI>(true)) {
        // The room has a picker of its own, so the team's is chosen by its place under the team
        // panel.
        if (candidate->transform()->IsChildOf(team->parentElement->transform())) {
            picker = candidate;
        }
    }
    ASSERT_NE(picker, nullptr);
    // Checked closed first, so that the later check proves the button opened it.
    EXPECT_FALSE(picker->uiElement->IsVisible());
    Engine::GameObject* emoteButton = team->parentElement->transform()->Find("EmoteButton")->gameObject();
    emoteButton->GetComponent<UI::UIButton>()->Press();
    StepFor(0.5f, 0.02f);
    EXPECT_TRUE(picker->uiElement->IsVisible());
    // The picker opens over the team screen and must not replace it.
    EXPECT_TRUE(team->parentElement->IsVisible());
    // The log is inherited from the base fixture, so it already exists when the constructor loads
    // the scenes. An error logged along the way fails the test even if every check above passed.
    for (const auto& message : log.Messages(Engine::LogType::Error)) {
        ADD_FAILURE() << message;
    }
}

} // namespace
} // namespace Vorn::Game::Menu
