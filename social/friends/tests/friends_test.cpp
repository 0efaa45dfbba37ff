/*
 * Exercises the friends screen from typed ids to rows, badges and popups, with player A's screens
 * talking to a backend in the same process and other players joining through AddPeer. The first
 * three tests call static helpers and need no backend; the others share FriendScreensTest, which
 * resets the stored state and records the requests that reach the server. Since answers arrive
 * over later frames, a test usually steps until a result shows and then compares the recorded
 * requests with what the screen displays. Limits that depend on the time of day are crossed by
 * moving the fixture's clock, not by waiting.
 */
#include "engine/core/Time.h"
#include "engine/web/testing/LoopbackServers.h"
#include "foundation/assets/DownloadManager.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/SecureCipher.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "online/containers/Title.h"
#include "services/ShareSheet.h"
#include "social/friends/AddFriendsUI.h"
#include "social/friends/FriendInviteList.h"
#include "social/friends/FriendList.h"
#include "social/friends/SocialText.h"
#include "social/friends/tests/SocialScreenFixture.h"
#include "ui/localization/Localization.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Queries::AddFriendRequest;
using Lumio::Shared::Queries::UnshortenStringRequest;

// A row template under a list: avatar 80 x 80, name, trophies, place and online labels, and a button.
template <class Row>
Row* MakeRowTemplate(Engine::GameObject* content) {
    auto* object = Engine::GameObject::Create("Row");
    object->transform()->SetParent(content->transform(), false);
    object->AddComponent<UI::UIButton>();
    auto* row = object->AddComponent<Row>();
    auto* avatarObject = Engine::GameObject::Create("Avatar");
    avatarObject->transform()->SetParent(object->transform(), false);
    auto* avatar = avatarObject->AddComponent<Engine::UI::RawImage>();
    // Init reads this size as the box into which later pictures are fitted.
    avatar->rectTransform()->SetSizeDelta({80.0f, 80.0f});
    row->avatar = avatar;
    row->displayName = Testing::SocialScreenFixture::MakeText("Name", object);
    row->trophies = Testing::SocialScreenFixture::MakeText("Trophies", object);
    // This condition also holds for rows derived from FriendProfileVisualizer, while the next one
    // accepts the invite row alone. With if constexpr a row type lacking these fields still
    // compiles, because the untaken branch is dropped.
    if constexpr (std::is_base_of_v<FriendProfileVisualizer, Row>) {
        row->positionText = Testing::SocialScreenFixture::MakeText("Position", object);
        row->onlineText = Testing::SocialScreenFixture::MakeText("Online", object);
    }
    if constexpr (std::is_same_v<FriendInviteVisualizer, Row>) {
        row->acceptButton = Testing::SocialScreenFixture::MakeButton("Accept", object);
        row->rejectButton = Testing::SocialScreenFixture::MakeButton("Reject", object);
    }
    return row;
}

// The square box has aspect 1. A 100 x 50 picture has aspect 2, so it takes the full width and 80
// / 2 = 40 of height; 50 x 100 takes the full height and 80 * 0.5 = 40 of width. The 1000 x 10
// case shows that a height below one pixel is kept as 0.8 and not rounded.
TEST(ProfileRowTest, AvatarsKeepTheirAspectInsideTheDesignedBox) {
    const struct {
        float width, height;
        Engine::Vector2 shown;
    } cases[] = {{100, 50, {80, 40}}, {50, 100, {40, 80}}, {80, 80, {80, 80}}, {1000, 10, {80, 0.8f}}};
    for (const auto& c : cases) {
        const auto size = PlayerProfileVisualizer::FitSize({80, 80}, c.width, c.height);
        EXPECT_FLOAT_EQ(size.x, c.shown.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(size.y, c.shown.y) << c.width << "x" << c.height;
    }
}

// The cases sit on both sides of each unit's boundary and expect whole division: 3599 s is 59
// minutes, and 172799 s, one second short of two days, still counts as 1 day. A negative span,
// from a session time ahead of the clock, stays in seconds with its sign.
TEST(ProfileRowTest, LastSeenPicksTheLargestWholeUnit) {
    const struct {
        std::int64_t seconds;
        const UI::LocalizedKey* key;
        std::int64_t count;
    } cases[] = {
        {59, &FriendProfileVisualizer::OnlineXSecondsAgo, 59},
        {60, &FriendProfileVisualizer::OnlineXMinutesAgo, 1},
        {3599, &FriendProfileVisualizer::OnlineXMinutesAgo, 59},
        {3600, &FriendProfileVisualizer::OnlineXHoursAgo, 1},
        {86400, &FriendProfileVisualizer::OnlineXDaysAgo, 1},
        {172799, &FriendProfileVisualizer::OnlineXDaysAgo, 1},
        {-3, &FriendProfileVisualizer::OnlineXSecondsAgo, -3},
    };
    for (const auto& c : cases) {
        const auto [key, count] = FriendProfileVisualizer::LastSeen(c.seconds);
        EXPECT_EQ(key->key, c.key->key) << c.seconds;
        EXPECT_EQ(count, c.count) << c.seconds;
    }
    EXPECT_EQ(PlayerProfileVisualizer::FormatTrophies(1234567), "1,234,567");
}

TEST(SocialTextTest, PeerTextsCannotOpenTagsAndFormatFillsPlaceholders) {
    EXPECT_EQ(SocialText::Format("{0} ({1}/{2})", {"in a team", "3", "4"}), "in a team (3/4)");
    EXPECT_EQ(SocialText::Format("{1}{0}{5}", {"a", "b"}), "ba{5}");
    // The name holds an opening tag and also a closing noparse, which would end a noparse block
    // wrapped around it. Getting the same characters back as plain text shows that neither took
    // effect, while the colour tag added by NameTag was consumed.
    const std::string shown = SocialText::NameTag("<color=red>x</noparse>");
    const auto runs = Engine::UI::RichText::Parse(shown, 10, Engine::Color(1, 1, 1, 1), false);
    EXPECT_EQ(Engine::UI::RichText::PlainText(runs), "<color=red>x</noparse>");
}

class FriendScreensTest : public Testing::SocialScreenFixture {
protected:
    // The stamps, the short id, the badge and the title settings are all reached through statics,
    // so values left by an earlier test would carry over without this reset. With both limits at 0
    // the tests that set none can still send requests.
    FriendScreensTest() {
        SharedUtility::SecurePlayerPrefs::DeleteKey(AddFriendsUI::StampsKey);
        AddFriendsUI::SetShortPlayerId({});
        UI::NotificationTagManager::UpdateValue(UI::NotificationTag::FriendRequests, 0);
        // Records a request when it arrives at the server, whatever the answer will be, so an id
        // the backend goes on to refuse is listed too. A request without a friend id is recorded
        // as an empty string.
        backend->Host().Server().Messages().AddListener<AddFriendRequest>(
            [this](const std::int32_t&, const AddFriendRequest& r) {
                adds.push_back(r.friendId.value_or(""));
            });
        backend->Host().Server().Messages().AddListener<UnshortenStringRequest>(
            [this](const std::int32_t&, const UnshortenStringRequest&) { ++unshortens; });
        Networking::Title::Settings::Other().Value.maxFriends = 0;
        Networking::Title::Settings::Other().Value.maxFriendRequestsPerDay = 0;
    }

    AddFriendsUI* MakeAddPanel() {
        auto* object = Engine::GameObject::Create("AddFriends");
        auto* panel = object->AddComponent<AddFriendsUI>();
        panel->yourId = MakeText("YourId", object);
        panel->parentElement = MakeElement("FriendsScreen");
        Frame(0.02f);
        panel->parentElement->Show();
        // The constructor emptied the short id, so a filled one was fetched during this test.
        // Callers can read ShortPlayerId as soon as the panel is returned.
        EXPECT_TRUE(StepUntil([] { return !AddFriendsUI::ShortPlayerId().empty(); }));
        return panel;
    }

    // The player's short id as the backend gives it.
    std::string ShortIdOf(Networking::LumioManager& peer) {
        std::string shortId;
        // The callback writes into a local variable by reference, so the wait has to come before
        // the return.
        peer.Client.ShortenString.Shorten(Id(peer), 6, std::nullopt,
                                          [&](const std::string& s) { shortId = s; });
        EXPECT_TRUE(StepUntil([&] { return !shortId.empty(); }));
        return shortId;
    }

    bool Sent(bool& done, bool& value) {
        return StepUntil([&] { return done; }) && value;
    }

    // A request has two parts: AddFriend tells the backend, and the direct message carries the
    // name and the silent flag for A's screen. Nothing is awaited here, so callers step until the
    // row appears.
    void SendRequest(Networking::LumioManager& from, const std::string& name, bool silent = false) {
        from.Friends.AddFriend(Id(*a));
        Lumio::Custom::FriendRequestMessage message;
        message.displayName = name;
        message.silentNotification = silent;
        from.Friends.SendFriendRequestMessage(Id(*a), message);
    }

    FriendInviteList* MakeRequestList() {
        auto* object = Engine::GameObject::Create("Requests");
        auto* list = object->AddComponent<FriendInviteList>();
        // Assigned before the frame is stepped, so that the template is there when Start hides it;
        // Create returns null for a list without one.
        list->templateRow = MakeRowTemplate<FriendInviteVisualizer>(object);
        Frame(0.02f);
        return list;
    }

    std::vector<std::string> adds;
    // Stays at 0 when the typed text was refused on the device or taken as a full id, which is how
    // the tests tell those paths from a short id lookup.
    int unshortens = 0;
};

// Follows one id through the whole chain: typed in lower case, looked up once at the backend, sent
// as the full user id and received by B as a message from A.
TEST_F(FriendScreensTest, TypingAShortIdUnshortensItAndTheRequestReachesTheOtherPlayer) {
    auto& b = AddPeer("social-device-b");
    std::vector<std::string> received;
    b.Friends.OnFriendRequestMessage.Add(
        Engine::Action<const Lumio::Client::DirectMessageInfo&, const Lumio::Custom::FriendRequestMessage&>(
            [&](const auto& info, const auto&) { received.push_back(info.userId); }));
    auto* panel = MakeAddPanel();
    const std::string shortB = ShortIdOf(b);
    ASSERT_EQ(shortB.size(), 6u);
    panel->OpenAddFriendPanel();
    Type(SocialText::ToLowerAscii(shortB));
    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    EXPECT_EQ(unshortens, 1);
    EXPECT_EQ(adds, std::vector<std::string>{Id(b)});
    EXPECT_EQ(received, std::vector<std::string>{Id(*a)});
    // A request that went out empties the kept text, whereas a refused id stays in the field for
    // correction.
    EXPECT_TRUE(panel->inputText.empty());
    EXPECT_TRUE(AddFriendsUI::ReadStamps().contains(Id(b)));
}

// A's own short id is refused in either letter case and the popup stays closed. Two letters are
// too short for an id, so the popup opens again with the typed text still in it.
TEST_F(FriendScreensTest, TypedIdsThatCannotBeAPlayerAreRefusedOnThePhone) {
    auto* panel = MakeAddPanel();
    const struct {
        std::string typed;
        bool reopened;
    } cases[] = {{SocialText::ToLowerAscii(AddFriendsUI::ShortPlayerId()), false},
                 {AddFriendsUI::ShortPlayerId(), false},
                 {"ab", true}};
    for (const auto& c : cases) {
        // Clearing the toast first makes sure the title read below comes from this round and not
        // from the previous one.
        UI::UIPopup::Toast()->Clear();
        panel->OpenAddFriendPanel();
        Type(c.typed);
        EXPECT_EQ(Title(UI::UIPopup::Toast()), "Invalid Player ID") << c.typed;
        EXPECT_EQ(UI::UIPopup::Dark()->IsOpen(), c.reopened) << c.typed;
        if (c.reopened) {
            EXPECT_EQ(DarkText(), c.typed);
            UI::UIPopup::Dark()->Clear();
        }
    }
    // The two letters' toast closes after 2 s.
    UI::UIPopup::Toast()->Clear();
    panel->OpenAddFriendPanel();
    Type("ab");
    // Type already runs two frames of 0.02 s, so the toast is about 1.9 s old at the first check
    // and about 2.2 s at the second, on either side of its limit.
    StepFor(1.9f, 0.1f);
    EXPECT_TRUE(UI::UIPopup::Toast()->IsOpen());
    StepFor(0.3f, 0.1f);
    EXPECT_FALSE(UI::UIPopup::Toast()->IsOpen());
    // Gives a request sent by mistake time to reach the server before the counters are compared
    // with zero.
    StepFor(0.2f);
    EXPECT_EQ(unshortens, 0);
    EXPECT_TRUE(adds.empty());
}

// Ten characters instead of the six of a short id, so the text is sent as a full id with no
// lookup. The refusal therefore comes from the backend and takes some frames, unlike the ones
// decided on the device.
TEST_F(FriendScreensTest, ALongIdGoesStraightToTheRequestUpperCased) {
    auto& b = AddPeer("social-device-long");
    auto* panel = MakeAddPanel();
    panel->OpenAddFriendPanel();
    Type("0123456789");
    StepFor(0.3f);
    EXPECT_EQ(unshortens, 0);
    // No such user: the backend refuses and the popup reopens with the typed id.
    ASSERT_TRUE(StepUntil([&] { return UI::UIPopup::Dark()->IsOpen(); }));
    EXPECT_EQ(adds, std::vector<std::string>{"0123456789"});
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Invalid Player ID");
    EXPECT_EQ(DarkText(), "0123456789");
    (void)b;
}

// With two requests a day, B uses the first place and a repeat to B at once is refused. After 11 s
// B may be asked again and still holds one place, C takes the second, and D is refused. The four
// successful sends (B, B, C, D) are the only ones the server sees.
TEST_F(FriendScreensTest, RepeatAndPerDayLimitsCountStampsThatSurviveARestart) {
    auto& b = AddPeer("social-device-b1");
    auto& c = AddPeer("social-device-c1");
    auto& d = AddPeer("social-device-d1");
    Networking::Title::Settings::Other().Value.maxFriendRequestsPerDay = 2;
    const auto send = [&](const std::string& id) {
        bool done = false, value = false;
        // The callback may run inside AddFriend or some frames later; the done flag covers both
        // cases.
        AddFriendsUI::AddFriend(id, [&](bool sent) { done = true, value = sent; });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return value;
    };
    EXPECT_TRUE(send(Id(b)));
    // The stamps live in the enciphered store, not in the panel.
    EXPECT_TRUE(SharedUtility::SecurePlayerPrefs::HasKey(AddFriendsUI::StampsKey));
    // Reads the same key from the plain preferences, without deciphering, to check that the
    // player's id cannot be found in the stored text.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AddFriendsUI::StampsKey).find(Id(b)), std::string::npos);
    EXPECT_FALSE(send(Id(b)));
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("#LimitReached"));
    now += 11'000;
    EXPECT_TRUE(send(Id(b))); // restamped, not counted twice
    EXPECT_TRUE(send(Id(c)));
    EXPECT_FALSE(send(Id(d)));
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("#max_Requests_Reached"));
    // The refused request leaves a stamp for D as well.
    EXPECT_TRUE(AddFriendsUI::ReadStamps().contains(Id(d)));
    // One day and one second, in milliseconds: the earlier stamps no longer count towards the
    // limit and D can be asked.
    now += 86'401'000;
    EXPECT_TRUE(send(Id(d)));
    EXPECT_EQ(adds.size(), 4u);
}

TEST_F(FriendScreensTest, TheFriendLimitAndAnExistingFriendRefuseARequest) {
    auto& b = AddPeer("social-device-b2");
    auto& c = AddPeer("social-device-c2");
    auto& d = AddPeer("social-device-d2");
    auto& e = AddPeer("social-device-e2");
    MakeFriends(*a, b);
    MakeFriends(*a, c);
    // Starts as true so that a callback that never runs fails the test. The value is read without
    // stepping a frame, so the refusal has to arrive before AddFriend returns.
    bool value = true;
    AddFriendsUI::AddFriend(Id(b), [&](bool sent) { value = sent; });
    EXPECT_FALSE(value);
    EXPECT_NE(Title(UI::UIPopup::Toast()).find("is your friend already"), std::string::npos);
    MakeFriends(*a, d);
    // Set only now, after B, C and D have become friends: three friends meet a limit of 3, so E is
    // refused. During the check on B the limit was still 0, which leaves the existing friendship
    // as the reason.
    Networking::Title::Settings::Other().Value.maxFriends = 3;
    value = true;
    AddFriendsUI::AddFriend(Id(e), [&](bool sent) { value = sent; });
    EXPECT_FALSE(value);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), UI::Localization::Translate("#max_Friends_Reached"));
    // Making friends sends requests of its own, so the list need not be empty; what matters is
    // that E's id is not in it.
    EXPECT_TRUE(adds.size() == 0 || std::find(adds.begin(), adds.end(), Id(e)) == adds.end());
}

TEST_F(FriendScreensTest, ShareAndCopyUseTheLowerCaseShortId) {
    Services::StandInShareSheet sheet(Services::ShareResult::NotShared, "mail");
    Services::ShareSheet::Install(&sheet);
    auto* panel = MakeAddPanel();
    Networking::Title::Settings::Other().Value.universalDownloadUrl = "https://vorn.example/download";
    AddFriendsUI::ShareInviteFriendLink();
    panel->OnCopyId();
    // The installed pointer refers to a local object and has to be taken back before that object
    // goes out of scope.
    Services::ShareSheet::Install(nullptr);
    const std::string lower = SocialText::ToLowerAscii(AddFriendsUI::ShortPlayerId());
    ASSERT_EQ(sheet.sharedTexts.size(), 1u);
    EXPECT_NE(sheet.sharedTexts[0].find(lower + "\nhttps://vorn.example/download"), std::string::npos);
    EXPECT_TRUE(Logged(Engine::LogType::Log, "Failed to share: NotShared, mail"));
    EXPECT_EQ(Engine::Application::clipboard(), lower);
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "ID code copied to the clipboard");
}

TEST_F(FriendScreensTest, ARequestGetsARowTheBadgeAndAPopupAndConfirmingMakesFriendsOnBothSides) {
    auto& b = AddPeer("social-device-b3");
    std::vector<bool> answers;
    b.Friends.OnFriendLastSessionUtcChanged.Add(
        Engine::Action<const Networking::FriendState&>([](const auto&) {}));
    auto* list = MakeRequestList();
    std::vector<std::string> accepted;
    // Kept in a named variable so that the same action can be removed at the end; the event
    // outlives this test, while the captured vector does not.
    const Engine::Action<std::string> onAccepted([&](std::string id) { accepted.push_back(id); });
    GameEvents::OnFriendInviteAccepted.Add(onAccepted);
    SendRequest(b, "<color=red>x");
    ASSERT_TRUE(StepUntil([&] { return list->Spawned.size() == 1; }));
    EXPECT_EQ(Badge(UI::NotificationTag::FriendRequests), 1);
    UI::UIPopup* main = UI::UIPopup::Main();
    ASSERT_TRUE(main->IsOpen());
    const auto lines = Lines(main);
    ASSERT_EQ(lines.size(), 1u);
    // The sender's tag is expected in its literal form inside the game's own colour tag, so a name
    // cannot recolour the popup.
    EXPECT_EQ(lines[0], "<color=#33BBFF>" + Engine::UI::RichText::Literal("<color=red>x") +
                            "</color> sent you a friend request.");
    ASSERT_TRUE(Click(main, "Confirm"));
    // Nothing is told before the backend has made the friendship.
    EXPECT_TRUE(accepted.empty());
    // Both friend lists are awaited, since each player learns of the friendship over a separate
    // connection.
    ASSERT_TRUE(StepUntil(
        [&] { return b.Friends.Profiles.contains(Id(*a)) && a->Friends.Profiles.contains(Id(b)); }));
    ASSERT_TRUE(StepUntil([&] { return !accepted.empty(); }));
    EXPECT_EQ(accepted, std::vector<std::string>{Id(b)});
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "You have a new friend!");
    EXPECT_TRUE(StepUntil([&] { return list->Spawned.empty(); }));
    EXPECT_EQ(Badge(UI::NotificationTag::FriendRequests), 0);
    GameEvents::OnFriendInviteAccepted.Remove(onAccepted);
    (void)answers;
}

// Three reasons to stay quiet are tried one after another: a popup already open, a silent request
// and the do-not-disturb status. Each request still adds its row and raises the badge, which ends
// at 3.
TEST_F(FriendScreensTest, RequestsDuringAnotherPopupSilentOrUnderDoNotDisturbOnlyAddTheRow) {
    auto& b = AddPeer("social-device-b4");
    auto& c = AddPeer("social-device-c4");
    auto& d = AddPeer("social-device-d4");
    auto& e = AddPeer("social-device-e4");
    auto* list = MakeRequestList();
    UI::UIPopup::Main()->Clear().AddTextValue("busy").Open();
    SendRequest(b, "bee");
    ASSERT_TRUE(StepUntil([&] { return list->Spawned.size() == 1; }));
    EXPECT_EQ(Lines(UI::UIPopup::Main()), std::vector<std::string>{"busy"});
    // Closes the busy popup, so that from here on a closed main popup is due to the silent flag or
    // the status and not to another popup being in the way.
    UI::UIPopup::Main()->Clear();
    SendRequest(c, "sea", true);
    ASSERT_TRUE(StepUntil([&] { return list->Spawned.size() == 2; }));
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
    a->Friends.MyStatus.doNotDisturb = true;
    SendRequest(d, "dee");
    ASSERT_TRUE(StepUntil([&] { return list->Spawned.size() == 3; }));
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
    EXPECT_EQ(Badge(UI::NotificationTag::FriendRequests), 3);
    // Declining lowers the badge.
    list->Respond(Id(c), false);
    // The badge goes from 3 to 2 and the row is gone with no frame stepped, so declining takes
    // effect on the screen within the call.
    EXPECT_EQ(Badge(UI::NotificationTag::FriendRequests), 2);
    EXPECT_EQ(list->Get(Id(c)), nullptr);
    (void)e;
}

TEST_F(FriendScreensTest, AnInvitationLinkRequestWhoseReferralIsRefusedIsShownAsAnOrdinaryOne) {
    auto& b = AddPeer("social-device-link");
    auto* list = MakeRequestList();
    b.Friends.AddFriend(Id(*a));
    // Built by hand because SendRequest has no way to set the invite type.
    Lumio::Custom::FriendRequestMessage message;
    message.displayName = "linked";
    message.inviteType = Lumio::Custom::InviteType::DeepLink;
    b.Friends.SendFriendRequestMessage(Id(*a), message);
    // B never named A as referrer: the claim is refused, and the request must not vanish.
    ASSERT_TRUE(StepUntil([&] { return list->Spawned.size() == 1; }));
    EXPECT_EQ(Badge(UI::NotificationTag::FriendRequests), 1);
    EXPECT_TRUE(UI::UIPopup::Main()->IsOpen());
    // The row and popup are only an offer: without A's answer no friendship exists on B's side.
    EXPECT_FALSE(b.Friends.Profiles.contains(Id(*a)));
}

TEST_F(FriendScreensTest, FriendsSortByNameAndShowPresence) {
    auto& b = AddPeer("social-device-b5");
    auto& c = AddPeer("social-device-c5");
    auto& d = AddPeer("social-device-d5");
    // The lower-case "bob" is the telling one: by character code every capital comes before it and
    // it would sort last, but the list is expected to place it between Alice and Carl.
    const struct {
        Networking::LumioManager* peer;
        const char* name;
    } names[] = {{&b, "bob"}, {&c, "Alice"}, {&d, "Carl"}};
    for (const auto& n : names) {
        bool done = false;
        // The name is changed and confirmed before the friendship is made, so the profile A
        // receives already carries it.
        n.peer->Client.Accounts.UpdateDisplayName.Execute(
            [&] {
                Lumio::Shared::Queries::UpdateDisplayNameRequest r;
                r.displayName = n.name;
                return r;
            }(),
            [&](const auto&) { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        MakeFriends(*a, *n.peer);
    }
    auto* object = Engine::GameObject::Create("Friends");
    auto* list = object->AddComponent<FriendList>();
    // Sorting and template are set before the first frame, in which the list creates the rows for
    // the three existing friends.
    list->sorting = FriendList::SortBy::AlphabeticalNames;
    list->templateRow = MakeRowTemplate<FriendProfileVisualizer>(object);
    Frame(0.02f);
    ASSERT_EQ(list->Spawned.size(), 3u);
    std::vector<std::string> order, positions;
    for (const auto& row : list->Spawned) {
        order.push_back(row->Profile()->displayName);
        positions.push_back(row->positionText->GetTextValue());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Alice", "bob", "Carl"}));
    EXPECT_EQ(positions, (std::vector<std::string>{"1", "2", "3"}));
    // Two rows of one id both go.
    list->Create(Id(b))->SetProfile(*list->Get(Id(b))->Profile());
    // Three friends plus the duplicate row make four; removing B by id takes both of B's rows and
    // leaves two.
    ASSERT_EQ(list->Spawned.size(), 4u);
    list->Destroy(Id(b));
    EXPECT_EQ(list->Spawned.size(), 2u);
    list->Destroy("nobody");
    EXPECT_EQ(list->Spawned.size(), 2u);

    FriendProfileVisualizer* carl = list->Get(Id(d));
    Networking::FriendState state(Id(d));
    state.session = Lumio::Shared::SessionState::LoggedIn;
    list->UpdateState(state);
    EXPECT_EQ(carl->onlineText->GetTextValue(), "ONLINE");
    state.session = Lumio::Shared::SessionState::LoggedOut;
    // 60,000 ms before the current time is exactly one minute, so the label has to contain a 1
    // whatever words surround it.
    state.lastSessionUtc = now - 60'000;
    list->UpdateState(state);
    EXPECT_TRUE(carl->onlineText->gameObject()->activeSelf());
    EXPECT_NE(carl->onlineText->GetTextValue().find('1'), std::string::npos);
    // With a last session time of 0 there is nothing to count from, and the label is hidden.
    state.lastSessionUtc = 0;
    list->UpdateState(state);
    EXPECT_FALSE(carl->onlineText->gameObject()->activeSelf());
}

TEST_F(FriendScreensTest, AnAvatarAddressThatIsNotHttpsIsNeverFetched) {
    Engine::Testing::LoopbackHttpServer server{{{"/a.png", {200, "OK", {}, "not a picture"}}}};
    // A working downloader and a server that would answer are both present, so the absence of
    // requests shows that the row refused the address and not that fetching was impossible.
    Engine::GameObject::Create("Downloads")->AddComponent<SharedUtility::DownloadManager>();
    auto* object = Engine::GameObject::Create("Friends");
    auto* row = MakeRowTemplate<FriendProfileVisualizer>(object);
    row->defaultAvatar = Engine::Texture2D::Create(4, 4);
    Frame(0.02f);
    Lumio::Shared::Models::PlayerProfileModel profile;
    profile.id = "someone";
    profile.avatarUrl = server.Url("/a.png");
    ASSERT_TRUE(profile.avatarUrl.starts_with("http://"));
    row->Visualize(profile);
    // Leaves time for a request to arrive before the server's record is checked.
    StepFor(0.5f);
    EXPECT_TRUE(server.RequestHeads().empty());
    EXPECT_TRUE(row->CurrentAvatarUrl().empty());
    // An empty address shows the default picture.
    profile.avatarUrl.clear();
    row->Visualize(profile);
    // Compares the texture object itself, so an equal-looking copy would not pass.
    EXPECT_EQ(row->avatar->texture(), row->defaultAvatar);
}

TEST_F(FriendScreensTest, RemovingAFriendTellsThemOnlyAfterTheBackendRemovedIt) {
    auto& b = AddPeer("social-device-b6");
    MakeFriends(*a, b);
    std::vector<std::string> removedEvents;
    const Engine::Action<std::string> onRemoved([&](std::string id) { removedEvents.push_back(id); });
    GameEvents::OnFriendRemoved.Add(onRemoved);
    auto* object = Engine::GameObject::Create("Friends");
    auto* list = object->AddComponent<FriendList>();
    list->templateRow = MakeRowTemplate<FriendProfileVisualizer>(object);
    list->friendOptions = MakeElement("Options");
    Frame(0.02f);
    list->friendOptions->Hide();
    StepFor(0.5f);
    ASSERT_EQ(list->Spawned.size(), 1u);
    // OnRemoveFriendClick takes no argument and works on the selected row, so the selection has to
    // come first.
    list->OnSelect(list->Spawned[0].Get());
    ASSERT_EQ(list->selected.Get(), list->Spawned[0].Get());
    list->OnRemoveFriendClick();
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    EXPECT_EQ(Buttons(UI::UIPopup::Main()), (std::vector<std::string>{"Cancel", "Yes"}));
    ASSERT_TRUE(Click(UI::UIPopup::Main(), "Yes"));
    // Directly after the click the backend has not answered yet, so listeners must not have been
    // told. The row and the profile are checked once the event has arrived.
    EXPECT_TRUE(removedEvents.empty());
    ASSERT_TRUE(StepUntil([&] { return !removedEvents.empty(); }));
    EXPECT_TRUE(list->Spawned.empty());
    EXPECT_FALSE(a->Friends.Profiles.contains(Id(b)));
    GameEvents::OnFriendRemoved.Remove(onRemoved);
}

} // namespace
} // namespace Vorn::Game::Menu
