/*
 * Checks the voice chat from the outside: channel lifetime, login and logout timing, token
 * refusal, muting, icons, the mute panel and the mixer limits. A typical test starts the voice,
 * writes a group, adds a channel for it and steps frames until the server or the manager shows the
 * result. Group "T:X" has channel "T_X" and "R:X" has "R_X". Waits are in game time, driven by
 * frames, so long delays are stepped through and not slept.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/storage/GameSettings.h"
#include "social/team/LocalTeamMemberVisualizer.h"
#include "social/voice/GroupMirrorMembership.h"
#include "social/voice/RoomVoiceChannels.h"
#include "social/voice/RoomVoiceChat.h"
#include "social/voice/TeamVoiceChat.h"
#include "social/voice/VoiceChatEvents.h"
#include "social/voice/VoiceChatLinker.h"
#include "social/voice/VoiceMemberUI.h"
#include "social/voice/VoiceMuteUserPanel.h"
#include "social/voice/VoiceRoomMemberUI.h"
#include "social/voice/VoiceTeamMemberUI.h"
#include "social/voice/tests/VoiceFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Game::Social::Testing {
namespace {

namespace Queries = Lumio::Shared::Queries;
namespace Models = Lumio::Shared::Models;
using Voice::LoginState;

/// An icon whose member the test names.
class FixedMemberVoiceUI : public VoiceMemberUI {
    ENGINE_TYPE("Vorn.Game.Social.Testing.FixedMemberVoiceUI")
public:
    std::string member;
    std::string MemberId() const override { return member; }
};

class VoiceTest : public VoiceFixture {
protected:
    // A channel that has been given up can still be on the object while it is being destroyed, so
    // those are left out.
    std::vector<VoiceChannel*> LiveChannels() const {
        std::vector<VoiceChannel*> live;
        for (VoiceChannel* channel : voiceObject->GetComponents<VoiceChannel>()) {
            if (!channel->Destroying()) {
                live.push_back(channel);
            }
        }
        return live;
    }

    // Creates a room of two groups of three with the leader in the first place, and returns once
    // the leader's client holds the room.
    void CreateRoom(Networking::LumioManager& leader, Models::VoiceChatOption voice) {
        Queries::CreateRoomRequest request;
        Queries::UpdateRoomSettings settings;
        settings.mode = "brawl";
        settings.voiceChat = voice;
        request.settings = settings;
        std::vector<Models::RoomMemberGroup> groups{Models::RoomMemberGroup(3), Models::RoomMemberGroup(3)};
        (*groups.front().members)[0].id = Id(leader);
        request.groups = std::move(groups);
        leader.Rooms.Create(std::move(request));
        ASSERT_TRUE(StepUntil([&] { return leader.Rooms.Room.Value != nullptr; }));
    }

    // Builds an icon with its sprites and image set before the first frame is stepped. The fill
    // image is optional and sits on an object of its own.
    FixedMemberVoiceUI* MakeIcon(const std::string& member, bool withFill = false) {
        auto* object = Engine::GameObject::Create("Icon");
        auto* icon = object->AddComponent<FixedMemberVoiceUI>();
        icon->member = member;
        icon->voiceActiveIco = active;
        icon->voiceMuteIco = muted;
        icon->voiceIco.emplace_back(object->AddComponent<Engine::UI::Image>());
        if (withFill) {
            icon->voiceIcoFill = Engine::GameObject::Create("Fill")->AddComponent<Engine::UI::Image>();
        }
        Frame(0.02f);
        return icon;
    }

    static bool ShowsMuted(const VoiceMemberUI& icon) {
        return icon.voiceIco.front()->sprite() == icon.voiceMuteIco;
    }

    // Two separate sprites, because ShowsMuted compares pointers: their contents are alike and
    // only identity tells them apart.
    std::shared_ptr<Engine::Sprite> active = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> muted = std::make_shared<Engine::Sprite>();
};

// The name is used while it has 1 to 24 characters, otherwise the display name: 24 letters come
// back unchanged, 25 give "shown", and so does an empty name.
TEST_F(VoiceTest, GetUserIdKeepsNamesOfUpToTwentyFourCharacters) {
    const std::string name24(24, 'a');
    const std::string name25(25, 'b');
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {name24, "shown", name24}, {name25, "shown", "shown"}, {"", "shown", "shown"}, {"p1", "", "p1"}};
    for (const auto& [name, display, expected] : cases) {
        const Voice::AccountId account{"vorn", name, "vorn.local", display};
        EXPECT_EQ(GetUserId(&account), expected) << name;
    }
    // The cast picks the overload, since GetUserId also takes a participant and a bare nullptr
    // would fit both.
    EXPECT_EQ(GetUserId(static_cast<const Voice::AccountId*>(nullptr)), "");
}

TEST_F(VoiceTest, ATeamReachingTwoMembersMakesItsChannelActiveAtOnceAndLeavingDestroysIt) {
    StartVoice();
    Engine::GameObject::Create("TeamVoice")->AddComponent<TeamVoiceChat>();
    auto& b = AddPeer("voice-team-b");
    a->Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    // Gives the team voice a frame to react, so that an empty list means it chose to make no
    // channel.
    Frame(0.02f);
    EXPECT_TRUE(LiveChannels().empty()) << "a team of one has no channel";
    const std::string team = a->Teams.Current->GroupId;
    b.Teams.Join(team);
    ASSERT_TRUE(StepUntil([&] { return LiveChannels().size() == 1; }));
    VoiceChannel* channel = LiveChannels().front();
    // Dropping the two characters "T:" and putting "T_" in front gives the channel name.
    EXPECT_EQ(channel->ChannelId(), "T_" + team.substr(2));
    EXPECT_TRUE(channel->IsActive());
    ASSERT_TRUE(StepUntil([&] { return InChannel(channel->ChannelId(), Id(*a)); }));
    EXPECT_EQ(manager->State(), LoginState::LoggedIn);

    a->Teams.Leave();
    ASSERT_TRUE(StepUntil([&] { return LiveChannels().empty(); }));
    Frame(0.02f);
    EXPECT_TRUE(manager->Channels.empty());
    // The last channel has let go: the login stays for logOutDelay (30 s), then ends at the next check.
    manager->CheckState();
    const float letGo = Engine::Time::realtimeSinceStartup();
    Run(29.5f);
    EXPECT_EQ(manager->State(), LoginState::LoggedIn);
    // Stops at the first state other than LoggedIn. The 60 s bound ends the loop if the logout
    // never comes, and the checks below then fail.
    while (manager->State() == LoginState::LoggedIn && Engine::Time::realtimeSinceStartup() < letGo + 60) {
        Frame(0.05f);
    }
    const float loggingOut = Engine::Time::realtimeSinceStartup();
    EXPECT_GE(loggingOut, letGo + 30);
    // A check every 180 frames of 0.05 s is 9 s apart, so the logout may come up to 9 s after the
    // delay; the other 0.5 s is slack.
    EXPECT_LE(loggingOut, letGo + 30 + 9.5f) << "within one check of 180 frames";
    Frame(0.05f);
    EXPECT_EQ(manager->State(), LoginState::LoggedOut);
    EXPECT_NE(manager->Session, nullptr) << "a fresh session after the logout";
}

TEST_F(VoiceTest, ARoomChannelFollowsTheRoomsVoiceSettingAndGoesWithTheRoom) {
    StartVoice();
    Engine::GameObject::Create("RoomVoice")->AddComponent<RoomVoiceChat>();
    auto& b = AddPeer("voice-room-b");
    CreateRoom(*a, Models::VoiceChatOption::Off);
    const std::string room = a->Rooms.Current->GroupId;
    Frame(0.02f);
    EXPECT_TRUE(LiveChannels().empty());
    b.Rooms.Join(room);
    // The second member brings the channel into being, while the room's voice setting only decides
    // whether it is active. With voice Off it exists and stays unjoined.
    ASSERT_TRUE(StepUntil([&] { return LiveChannels().size() == 1; }));
    VoiceChannel* channel = LiveChannels().front();
    EXPECT_EQ(channel->ChannelId(), "R_" + room.substr(2));
    EXPECT_FALSE(channel->IsActive());
    StepFor(0.5f, 0.05f);
    EXPECT_FALSE(InChannel(channel->ChannelId(), Id(*a))) << "voice Off joins nothing";

    Queries::UpdateRoomSettings on;
    on.voiceChat = Models::VoiceChatOption::On;
    a->Rooms.Update(on);
    ASSERT_TRUE(StepUntil([&] { return channel->IsActive(); }));
    ASSERT_TRUE(StepUntil([&] { return InChannel(channel->ChannelId(), Id(*a)); }));

    a->Rooms.Leave();
    ASSERT_TRUE(StepUntil([&] { return LiveChannels().empty(); }));
    // The name is built again from the room id because the channel object may be gone by now. The
    // server's list is checked as well, since dropping the object alone would not prove the player
    // left.
    ASSERT_TRUE(StepUntil([&] { return !InChannel("R_" + room.substr(2), Id(*a)); }));
}

TEST_F(VoiceTest, TheRoomScreensSeamJoinsReplacesAndLeavesTheRoomChannel) {
    EXPECT_EQ(RoomVoiceChannels::Join("R:ABC", true), nullptr) << "no voice manager";
    StartVoice();
    VoiceChannel* first = RoomVoiceChannels::Join("R:ABC", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ChannelId(), "R_ABC");
    EXPECT_FALSE(first->IsActive());
    // Joining the same room again returns the same channel and applies the new active flag to it,
    // here from false to true.
    EXPECT_EQ(RoomVoiceChannels::Join("R:ABC", true), first) << "the same room keeps its channel";
    EXPECT_TRUE(first->IsActive());
    VoiceChannel* second = RoomVoiceChannels::Join("R:DEF", true);
    ASSERT_NE(second, first);
    // Joining another room gives up the first channel, so there is one room channel at a time.
    EXPECT_TRUE(first->Destroying());
    EXPECT_EQ(RoomVoiceChannels::Find(), second);
    RoomVoiceChannels::Leave();
    EXPECT_EQ(RoomVoiceChannels::Find(), nullptr);
    EXPECT_EQ(RoomVoiceChannels::Join("T:abc", true), nullptr) << "a team is no room";
    // A prefix with nothing after it names no room.
    EXPECT_EQ(RoomVoiceChannels::Join("R:", true), nullptr);
    Frame(0.02f);
    EXPECT_TRUE(LiveChannels().empty());
}

TEST_F(VoiceTest, FailedLoginsBackOffTwoToTheCountUpTo128Seconds) {
    StartVoice();
    MakeGroup("T:BACKOFF", {Id(*a)});
    // Eight failures are enough to pass the cap: the seventh wait is 2 to the 7th, 128 s, and the
    // eighth would be 256 but stays at 128.
    server->FailNextLogins(8);
    AddChannel("T_BACKOFF");
    std::vector<float> waits;
    std::vector<float> failedAt;
    int seen = 0;
    // The waits before the eighth failure add up to 254 s, so 1000 s leaves ample room and still
    // ends a run that gets stuck.
    while (seen < 8 && Engine::Time::realtimeSinceStartup() < 1000) {
        Frame(0.05f);
        if (manager->logInFailCount != seen) {
            seen = manager->logInFailCount;
            // delayLoginUntil is a point in time, so the current time is taken off; rounding
            // removes the part of a frame between setting it and reading it here.
            waits.push_back(std::round(manager->delayLoginUntil - Engine::Time::realtimeSinceStartup()));
            failedAt.push_back(Engine::Time::realtimeSinceStartup());
        }
    }
    EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16, 32, 64, 128, 128}));
    for (std::size_t i = 1; i < failedAt.size(); ++i) {
        EXPECT_GE(failedAt[i] - failedAt[i - 1], waits[i - 1])
            << "no login before the wait ends, failure " << i;
    }
    ASSERT_TRUE(StepUntil([&] { return manager->State() == LoginState::LoggedIn; }, 0.5f));
    // A successful login clears both the count and the wait, so a later failure would begin again
    // at 2 s.
    EXPECT_EQ(manager->logInFailCount, 0);
    EXPECT_EQ(manager->delayLoginUntil, 0);
}

TEST_F(VoiceTest, AJoinTokenForAnotherGroupsChannelIsRefused) {
    StartVoice();
    MakeGroup("T:OWN", {Id(*a)});
    MakeGroup("T:OTHER", {"someone-else"});
    AddChannel("T_OWN");
    VoiceChannel* other = AddChannel("T_OTHER");
    // Waiting for the permitted channel first shows that login and joining work, so the absence
    // from T_OTHER below comes from the refusal and not from being too early.
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_OWN", Id(*a)); }));
    StepFor(0.2f, 0.05f);
    EXPECT_FALSE(InChannel("T_OTHER", Id(*a)));
    EXPECT_TRUE(
        Logged(Engine::LogType::Error, "Could not connect to channel: Not a member of the channel's group"));
    EXPECT_FALSE(other->JoinPending()) << "a refusal ends the pending join";
    EXPECT_GE(issuer->Refusals(), 1);
}

TEST_F(VoiceTest, WhileATokenOrJoinIsPendingChecksStartNothingMore) {
    StartVoice();
    MakeGroup("T:PENDING", {Id(*a)});
    VoiceChannel* channel = AddChannel("T_PENDING");
    Frame(0.02f);
    manager->CheckState();
    ASSERT_TRUE(manager->LoginPending());
    // Further checks while the login is pending must not ask for a second one; the count of
    // accepted logins at the end shows it.
    for (int i = 0; i < 5; ++i) {
        manager->CheckState();
    }
    ASSERT_TRUE(StepUntil([&] { return manager->State() == LoginState::LoggedIn; }));
    // Two direct calls and the event all ask for the same join, and the server must still see one.
    channel->Connect();
    channel->Connect();
    VoiceChatEvents::OnShouldConnectChanged.Invoke(channel);
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_PENDING", Id(*a)); }));
    StepFor(0.2f, 0.05f);
    EXPECT_EQ(server->LoginsAccepted(), 1);
    EXPECT_EQ(server->JoinsAccepted(), 1);
    EXPECT_FALSE(Logged(Engine::LogType::Error, "Already"));
    EXPECT_FALSE(Logged(Engine::LogType::Error, "Could not connect"));
}

TEST_F(VoiceTest, ThePlayerStartsMutedAndUnmutesOnlyWhenThePermissionIsGrantedHalfASecondLater) {
    // answer is what the permission request will report: granted, refused, or nothing yet when it
    // is empty.
    struct Case {
        const char* name;
        std::optional<bool> answer;
        bool unmuted;
    };
    for (const Case& c : {Case{"granted", true, true}, Case{"refused", false, false},
                          Case{"still asking", std::nullopt, false}}) {
        SCOPED_TRACE(c.name);
        // The voice is started once and used by all three cases, so the stored mute, the client's
        // mute and the permission are put back by hand for each.
        if (!manager) {
            StartVoice();
            ASSERT_TRUE(StepUntil([&] { return client->InputMuted(); }));
        }
        VoiceMute::MuteSelf.SetValue(true);
        client->SetInputMuted(true);
        permission.granted = false;
        permission.answer = c.answer;
        FixedMemberVoiceUI* own = MakeIcon(Id(*a));
        own->UpdateUI();
        EXPECT_TRUE(ShowsMuted(*own)) << "first run: muted";
        const int asked = permission.requests;
        own->OnMuteClick();
        EXPECT_EQ(permission.requests, asked + 1);
        // Samples on both sides of the half second: at 0.4 s the player is still muted, and at 0.7
        // s the answer has been looked at.
        StepFor(0.4f, 0.05f);
        EXPECT_TRUE(mute->GetMutedSelf()) << "not before the check";
        StepFor(0.3f, 0.05f);
        // The mute component, the client's input, the icon and the stored value must agree; a
        // change that reached only some of them would fail here.
        EXPECT_EQ(!mute->GetMutedSelf(), c.unmuted);
        EXPECT_EQ(!client->InputMuted(), c.unmuted);
        EXPECT_EQ(ShowsMuted(*own), !c.unmuted);
        EXPECT_EQ(VoiceMute::MuteSelf.Value(), !c.unmuted);
        Engine::Object::DestroyImmediate(own->gameObject());
    }
}

TEST_F(VoiceTest, TheMuteStartsOnWhenNothingIsStoredAndStaysOnWithoutPermission) {
    struct Case {
        const char* name;
        std::optional<bool> stored;
        bool granted;
        bool muted;
    };
    for (const Case& c :
         {Case{"first run", std::nullopt, true, true}, Case{"unmuted before", false, true, false},
          Case{"unmuted before, no permission", false, false, true}}) {
        SCOPED_TRACE(c.name);
        // Deleting the key first is what makes the first case a first run, and it also clears the
        // value left by the case before.
        Engine::PlayerPrefs::DeleteKey(VoiceMute::MuteSelf.Key);
        if (c.stored) {
            VoiceMute::MuteSelf.SetValue(*c.stored);
        }
        permission.granted = c.granted;
        // The voice is rebuilt for each case because the start is under test. The stored value and
        // the permission are set beforehand so that the new mute component finds them.
        if (voiceObject) {
            Engine::Object::DestroyImmediate(voiceObject.Get());
        }
        StartVoice();
        StepFor(0.2f, 0.05f);
        EXPECT_EQ(mute->GetMutedSelf(), c.muted);
        EXPECT_EQ(client->InputMuted(), c.muted);
    }
}

TEST_F(VoiceTest, AMutedUserStaysMutedInTheNextChannel) {
    StartVoice();
    auto& b = AddVoicePeer("user-b");
    MakeGroup("T:FIRST", {Id(*a), b.id});
    MakeGroup("R:NEXT", {Id(*a), b.id});
    VoiceChannel* first = AddChannel("T_FIRST");
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_FIRST", Id(*a)); }));
    JoinChannel(b, "T_FIRST");
    mute->SetMuted(b.id, true);
    // Finds b's participant in a given channel, or null if b is not there. A new channel has
    // participants of its own, so it is searched again and no old pointer is kept.
    const auto participantB = [&](VoiceChannel* channel) -> Voice::Participant* {
        for (Voice::Participant* p : channel->Session()->Participants()) {
            if (GetUserId(p) == b.id) {
                return p;
            }
        }
        return nullptr;
    };
    ASSERT_NE(participantB(first), nullptr);
    EXPECT_TRUE(participantB(first)->LocalMute());
    first->Destroy();
    Frame(0.02f);

    VoiceChannel* next = AddChannel("R_NEXT");
    ASSERT_TRUE(StepUntil([&] { return InChannel("R_NEXT", Id(*a)); }));
    JoinChannel(b, "R_NEXT");
    ASSERT_NE(participantB(next), nullptr);
    // Nothing muted b in this channel. The mute is remembered by user id and applied to the new
    // participant, which joined after the player.
    EXPECT_TRUE(participantB(next)->LocalMute());
    EXPECT_TRUE(mute->GetMuted(b.id));
}

TEST_F(VoiceTest, SpeakingFillsTheIconAndTheLevelDecaysToNothingInHalfASecond) {
    StartVoice();
    auto& b = AddVoicePeer("user-b");
    MakeGroup("T:TALK", {Id(*a), b.id});
    AddChannel("T_TALK");
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_TALK", Id(*a)); }));
    JoinChannel(b, "T_TALK");
    FixedMemberVoiceUI* icon = MakeIcon(b.id, true);
    const float dt = 0.02f;
    // Each pair is a spoken energy and the level the icon should jump to; 0.2 already gives 0.6,
    // and 0.5 gives the full 1.0.
    for (const auto& [energy, level] : std::vector<std::pair<double, float>>{{0.5, 1.0f}, {0.2, 0.6f}}) {
        SCOPED_TRACE(energy);
        ASSERT_TRUE(server->Speak(b.id, energy));
        Frame(dt);
        // Set by the update, then one frame of decay.
        EXPECT_NEAR(icon->audioEnergy, level - dt * icon->fillDeclineSpeed, 1e-4f);
        // One frame of decay has already passed, so this run lasts about a frame longer than
        // needed. A level that did not stop at zero would end below it by more than the tolerance.
        Run(level / icon->fillDeclineSpeed, dt);
        EXPECT_NEAR(icon->audioEnergy, 0.0f, 1e-4f);
    }
    EXPECT_EQ(icon->voiceIcoFill->fillAmount(), 0.0f);
}

// One row per user across channels; a user still in another channel keeps their row.
TEST_F(VoiceTest, TheMutePanelKeepsAUsersRowUntilTheyAreInNoChannel) {
    StartVoice();
    auto& b = AddVoicePeer("user-b");
    MakeGroup("T:ONE", {Id(*a), b.id});
    MakeGroup("R:TWO", {Id(*a), b.id});
    AddChannel("T_ONE");
    AddChannel("R_TWO");
    // The player is in both channels before the panel exists, so the panel's start meets them
    // twice and must still make one row.
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_ONE", Id(*a)) && InChannel("R_TWO", Id(*a)); }));

    auto* panelObject = Engine::GameObject::Create("MutePanel");
    auto* row = Engine::GameObject::Create("Row");
    // The panel puts its copies under the template's parent, so the template needs one.
    row->transform()->SetParent(panelObject->transform(), false);
    auto* templateRow = row->AddComponent<VoiceMuteUserButton>();
    auto* panel = panelObject->AddComponent<VoiceMuteUserPanel>();
    // Set before the frame in which the panel starts, since its start already needs the template
    // to make rows.
    panel->template_ = templateRow;
    panel->muteButton = MakeButton("OpenMutePanel");
    Frame(0.02f);
    ASSERT_EQ(panel->Spawned.size(), 1u) << "the player alone";
    EXPECT_TRUE(panel->muteButton->gameObject()->activeSelf());

    JoinChannel(b, "T_ONE");
    JoinChannel(b, "R_TWO");
    const auto rowsOf = [&](const std::string& user) {
        int count = 0;
        for (const auto& spawned : panel->Spawned) {
            // Adds 1 for a live row of this user and 0 otherwise, so a duplicate row would show as
            // 2.
            count += spawned && spawned->UserId() == user;
        }
        return count;
    };
    EXPECT_EQ(rowsOf(b.id), 1);
    b.Channel("R_TWO").BeginDisconnect({});
    Frame(0.02f);
    EXPECT_EQ(rowsOf(b.id), 1) << "still in T_ONE";
    // T_ONE was the last channel b was in, so now the row goes; the player's own row is untouched.
    b.Channel("T_ONE").BeginDisconnect({});
    Frame(0.02f);
    EXPECT_EQ(rowsOf(b.id), 0);
    EXPECT_EQ(rowsOf(Id(*a)), 1);
}

TEST_F(VoiceTest, GrantingThePermissionRejoinsTheChannelsOnceAndRevokingIsToldOnce) {
    StartVoice();
    MakeGroup("T:MIC", {Id(*a)});
    AddChannel("T_MIC");
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_MIC", Id(*a)); }));
    std::vector<bool> told;
    int left = 0;
    VoiceChatEvents::OnMicrophonePermissionChanged.Add(
        Engine::Action<bool>([&](bool g) { told.push_back(g); }));
    // Counts only the player's own departures, so the leaving half of a rejoin shows up as 1.
    VoiceChatEvents::OnParticipantRemoved.Add(Engine::Action<VoiceChannel*, Voice::Participant*>(
        [&](VoiceChannel*, Voice::Participant* p) { left += p->IsSelf(); }));
    permission.granted = true;
    // Twenty seconds give repeated permission checks time to run; a second notice or a second
    // rejoin would show in the values below.
    Run(20.0f);
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(left, 1) << "left once";
    EXPECT_TRUE(InChannel("T_MIC", Id(*a))) << "joined again";
    permission.granted = false;
    Run(20.0f);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    // Still 1: losing the permission is reported but does not make the player leave the channel.
    EXPECT_EQ(left, 1);
}

TEST_F(VoiceTest, ATeamSlotsIconFollowsItsMemberAndShowsTheMuteButtonOnlyInATeam) {
    StartVoice();
    auto* slotObject = Engine::GameObject::Create("LocalSlot");
    slotObject->AddComponent<Menu::LocalTeamMemberVisualizer>();
    auto* button = MakeButton("Mute", slotObject);
    // The object is switched off while the icon's fields are filled in and back on afterwards, so
    // it is not active half set up.
    slotObject->SetActive(false);
    auto* icon = slotObject->AddComponent<VoiceTeamMemberUI>();
    icon->muteButton = button;
    icon->voiceActiveIco = active;
    icon->voiceMuteIco = muted;
    icon->voiceIco.emplace_back(slotObject->AddComponent<Engine::UI::Image>());
    slotObject->SetActive(true);
    Frame(0.02f);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "outside a team";
    a->Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    Frame(0.02f);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(icon->MemberId(), Id(*a));
    EXPECT_TRUE(ShowsMuted(*icon));
    permission.granted = true;
    // With the permission already granted the click takes effect at once: no frame is stepped
    // before the checks.
    icon->OnMuteClick();
    EXPECT_FALSE(ShowsMuted(*icon));
    EXPECT_FALSE(client->InputMuted());
    a->Teams.Leave();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current == nullptr; }));
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Social::Testing

namespace Vorn::Game::Social::Testing {
namespace {

// Needs no voice manager, since the mirror is asked directly. It knows the client's own team, so
// another group, a stranger and an empty id are all refused.
TEST_F(VoiceTest, TheClientsMirrorNamesTheMembersOfItsTeamOnly) {
    auto& b = AddPeer("voice-mirror-b");
    a->Teams.Create();
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current != nullptr; }));
    const std::string team = a->Teams.Current->GroupId;
    b.Teams.Join(team);
    // b's arrival reaches a's copy of the team some frames later, so the test waits for the second
    // member before asking.
    ASSERT_TRUE(StepUntil([&] { return a->Teams.Current->Members.Count() == 2; }));
    GroupMirrorMembership mirror;
    EXPECT_TRUE(mirror.IsMember(team, Id(*a)));
    EXPECT_TRUE(mirror.IsMember(team, Id(b)));
    EXPECT_FALSE(mirror.IsMember(team, "stranger"));
    EXPECT_FALSE(mirror.IsMember("T:ELSEWHERE", Id(*a)));
    EXPECT_FALSE(mirror.IsMember(team, ""));
}

} // namespace
} // namespace Vorn::Game::Social::Testing

namespace Vorn::Game::Social::Testing {
namespace {

// A limit of 0.1 is -10 dB: a louder stored level is held at -10 while logged in and comes back after.
TEST_F(VoiceTest, TheLinkerHoldsMixerLevelsUnderTheirLimitsWhileLoggedIn) {
    auto mixer = Engine::AudioMixer::Create("Main", {{"Master", 0.0f}, {"Music", 0.0f}, {"Sfx", 0.0f}});
    auto* device = Engine::GameObject::Create("GameSettings")->AddComponent<GameSettings>();
    device->Sound().mixerSettings = {{mixer, "Master", {"Music", "Sfx"}}};
    device->Sound().SetFloat("Music", -3.0f);
    device->Sound().SetFloat("Sfx", -20.0f);
    auto* linker = Engine::GameObject::Create("Linker")->AddComponent<VoiceChatLinker>();
    linker->SetVolumeLimit = {{"Music", 0.1f}, {"Sfx", 0.1f}};
    Frame(0.02f);
    const auto level = [&](const char* name) {
        // Starts at 99, a level no check expects, so a parameter that was not read would not pass
        // for a real one.
        float value = 99;
        mixer->GetFloat(name, value);
        return value;
    };
    VoiceChatEvents::OnLogInStateChange.Invoke(LoginState::LoggedIn);
    EXPECT_NEAR(level("Music"), -10.0f, 1e-4f);
    EXPECT_NEAR(level("Sfx"), -20.0f, 1e-4f) << "already below the limit";
    // Only the mixer is held down. The stored -3 stays as it was, and that is the level that
    // returns after the logout.
    EXPECT_NEAR(Engine::PlayerPrefs::GetFloat("Music", 0), -3.0f, 1e-4f) << "the stored level is kept";
    VoiceChatEvents::OnLogInStateChange.Invoke(LoginState::LoggingOut);
    EXPECT_NEAR(level("Music"), -10.0f, 1e-4f) << "other states change nothing";
    VoiceChatEvents::OnLogInStateChange.Invoke(LoginState::LoggedOut);
    EXPECT_NEAR(level("Music"), -3.0f, 1e-4f);
}

} // namespace
} // namespace Vorn::Game::Social::Testing

namespace Vorn::Game::Social::Testing {
namespace {

TEST_F(VoiceTest, AChannelWantingVoiceAgainWithinTheDelayKeepsTheLogin) {
    StartVoice();
    MakeGroup("T:AGAIN", {Id(*a)});
    VoiceChannel* first = AddChannel("T_AGAIN");
    manager->CheckState();
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_AGAIN", Id(*a)); }));
    first->Destroy();
    // Notices that no channel wants voice, which starts the 30 s delay; the new channel comes 10 s
    // into it.
    manager->CheckState();
    Run(10.0f);
    AddChannel("T_AGAIN");
    // Runs to 50 s after the first channel went, well past the point where an uncancelled delay
    // would have ended the login.
    Run(40.0f);
    EXPECT_EQ(manager->State(), LoginState::LoggedIn);
    EXPECT_TRUE(InChannel("T_AGAIN", Id(*a)));
    EXPECT_EQ(server->LoginsAccepted(), 1) << "no new login";
}

TEST_F(VoiceTest, SwitchedOffInTitleDataNoLoginBeginsAndALoginEndsAfterTheDelay) {
    StartVoice();
    MakeGroup("T:OFF", {Id(*a)});
    auto settings = manager->Settings();
    settings.enabled = false;
    Networking::Title::Settings::VoiceChat().UpdateValue(settings);
    AddChannel("T_OFF");
    // Ten seconds at 0.05 s are 200 frames, more than the 180 between two checks, so at least one
    // check has met the waiting channel and begun no login.
    StepFor(10.0f, 0.05f);
    EXPECT_EQ(server->LoginsAccepted(), 0);
    EXPECT_EQ(manager->State(), LoginState::LoggedOut);

    settings.enabled = true;
    Networking::Title::Settings::VoiceChat().UpdateValue(settings);
    ASSERT_TRUE(StepUntil([&] { return manager->State() == LoginState::LoggedIn; }));
    settings.enabled = false;
    Networking::Title::Settings::VoiceChat().UpdateValue(settings);
    // 29 s is just inside the 30 s delay. The further 12 s make 41, which covers the delay and the
    // 9 s that may pass until the next check.
    StepFor(29.0f, 0.05f);
    EXPECT_EQ(manager->State(), LoginState::LoggedIn);
    StepFor(12.0f, 0.05f);
    EXPECT_EQ(manager->State(), LoginState::LoggedOut);
}

TEST_F(VoiceTest, AChannelJoinsOnlyOnceActiveAndThenAtOnceWhileLoggedIn) {
    StartVoice();
    MakeGroup("T:KEEP", {Id(*a)});
    MakeGroup("T:LATER", {Id(*a)});
    // T_KEEP holds the login, so that T_LATER, once active, needs a join and no login.
    AddChannel("T_KEEP");
    manager->CheckState();
    ASSERT_TRUE(StepUntil([&] { return InChannel("T_KEEP", Id(*a)); }));
    VoiceChannel* later = AddChannel("T_LATER", false);
    // Long enough for a regular check to come round and pass over the inactive channel.
    Run(10.0f);
    EXPECT_FALSE(later->ShouldConnect());
    EXPECT_FALSE(InChannel("T_LATER", Id(*a)));
    later->SetIsActive(true);
    Frame(0.02f);
    Frame(0.02f);
    EXPECT_TRUE(InChannel("T_LATER", Id(*a))) << "the token's frame, then the join's";
}

TEST_F(VoiceTest, NoTokenReachesTheLog) {
    StartVoice();
    MakeGroup("T:SECRET", {Id(*a)});
    std::vector<std::string> tokens;
    // Stands in front of the real issuer and notes each token before passing it on, so the test
    // knows which strings to look for.
    class Recording final : public Voice::VoiceTokenIssuer {
    public:
        Recording(Voice::VoiceTokenIssuer& inner, std::vector<std::string>& seen)
            : inner_(inner), seen_(seen) {}
        void RequestLoginToken(const Voice::AccountId& account, TokenCallback callback) override {
            inner_.RequestLoginToken(account, Keep(std::move(callback)));
        }
        void RequestJoinToken(const Voice::AccountId& account, const Voice::ChannelId& channel,
                              TokenCallback callback) override {
            inner_.RequestJoinToken(account, channel, Keep(std::move(callback)));
        }

    private:
        TokenCallback Keep(TokenCallback callback) {
            return [this, callback](const std::optional<std::string>& token, const std::string& error) {
                if (token) {
                    seen_.push_back(*token);
                }
                callback(token, error);
            };
        }
        Voice::VoiceTokenIssuer& inner_;
        std::vector<std::string>& seen_;
    } recording(*issuer, tokens);
    Voice::VoiceTokenIssuer::Install(&recording);
    // Turns on the manager's detailed logging, the setting under which a token would be most
    // likely to show up.
    VoiceChatManager::Verbose = true;
    AddChannel("T_SECRET");
    manager->CheckState();
    // The result is kept and asserted only after the flag and the issuer are restored. An ASSERT
    // here would return with verbose logging still on and a destroyed local installed as the
    // issuer.
    const bool joined = StepUntil([&] { return InChannel("T_SECRET", Id(*a)); });
    VoiceChatManager::Verbose = false;
    Voice::VoiceTokenIssuer::Install(issuer.get());
    ASSERT_TRUE(joined);
    // One token for the login and one for the join; without this count an empty list would let the
    // search below pass unnoticed.
    ASSERT_EQ(tokens.size(), 2u);
    for (const std::string& line : log.Lines()) {
        for (const std::string& token : tokens) {
            EXPECT_EQ(line.find(token), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace Vorn::Game::Social::Testing

namespace Vorn::Game::Social::Testing {
namespace {

/// A room slot as the room screen gives one.
class RoomSlotStub : public Engine::Behaviour, public IVoiceMemberSlot {
    ENGINE_TYPE("Vorn.Game.Social.Testing.RoomSlotStub")
public:
    std::string member;
    std::string SlotMemberId() const override { return member; }
};

TEST_F(VoiceTest, ARoomSlotsIconUsesThePlayersOwnIconsOnTheirSlot) {
    StartVoice();
    auto localActive = std::make_shared<Engine::Sprite>();
    auto localMuted = std::make_shared<Engine::Sprite>();
    auto* object = Engine::GameObject::Create("RoomSlot");
    // The slot is added before the icon, so the icon finds it on its first search.
    auto* slot = object->AddComponent<RoomSlotStub>();
    auto* icon = object->AddComponent<VoiceRoomMemberUI>();
    icon->voiceActiveIco = active;
    icon->voiceMuteIco = muted;
    icon->localVoiceActiveIco = localActive;
    icon->localLoiceMuteIco = localMuted;
    icon->voiceIco.emplace_back(object->AddComponent<Engine::UI::Image>());
    Frame(0.02f);
    const auto shown = [&] { return icon->voiceIco.front()->sprite(); };
    const std::vector<std::tuple<std::string, bool, std::shared_ptr<Engine::Sprite>>> cases = {
        {Id(*a), true, localMuted},
        {Id(*a), false, localActive},
        {"other", true, muted},
        {"other", false, active}};
    for (const auto& [member, isMuted, sprite] : cases) {
        // Changing the slot's member is enough, as the icon asks the slot again at each SetMicIco.
        slot->member = member;
        icon->SetMicIco(isMuted);
        EXPECT_EQ(shown(), sprite) << member << " " << isMuted;
    }
    slot->member = "other";
    // The last case left the active sprite showing for "other", so the muted one can only come
    // from the icon reacting to this change.
    mute->SetMuted("other", true);
    EXPECT_EQ(shown(), muted) << "follows the mute change";
}

} // namespace
} // namespace Vorn::Game::Social::Testing
