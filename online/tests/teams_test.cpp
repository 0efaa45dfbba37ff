// Teams between real clients on the stand-in backend: invites, the join and leave steps, member status
// records, chat replay, join answers and a full team.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "lumio/schema/GroupMessages.h"
#include "online/tests/SocialFixture.h"
#include "ui/UIPopup.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <string>
#include <vector>

namespace Vorn::Networking::Testing {
namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;

class TeamsTest : public SocialTest {
protected:
    // A invites B (creating the team when A has none) and B accepts.
    void Invite(Player& a, Player& b) {
        std::optional<std::string> code;
        // Held in a variable so that the same action can be removed again. It refers to the local
        // `code`, so it must not stay registered once this helper returns.
        const auto onInvite = Engine::Action<const LumioTeams::Info&, const Custom::TeamInviteMessage&>(
            [&](const LumioTeams::Info& info, const Custom::TeamInviteMessage& invite) {
                EXPECT_EQ(info.userId, a.Id());
                code = invite.teamCode;
            });
        b->Teams.OnInvite.Add(onInvite);
        a->Teams.SendInvite(b.Id());
        ASSERT_TRUE(PumpUntil([&] { return code.has_value(); }));
        b->Teams.OnInvite.Remove(onInvite);
        b->Teams.RespondToInvite(a.Id(), *code, true);
        // Waits on b's side alone, and for the invited team in particular. A test that needs a to
        // see b has to wait for that itself.
        ASSERT_TRUE(PumpUntil([&] { return b->Teams.Current && b->Teams.Current->GroupId == *code; }));
    }
};

TEST_F(TeamsTest, InviteOutsideATeamCreatesOneTeamAndMembersSeeEachOthersStatus) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    std::vector<std::string> events;
    // Registered before the invite, so the events raised while joining are not missed.
    b->Teams.OnJoined.Add([&](const LumioTeams::GroupPtr&) { events.push_back("joined"); });
    b->Teams.OnCurrentLeaderChanged.Add([&](const std::string& leader, const std::string& previous) {
        events.push_back("leader " + leader + "/" + previous);
    });
    Invite(a, b);

    ASSERT_TRUE(a->Teams.Current);
    EXPECT_TRUE(a->Teams.Current->GroupId.starts_with("T:"));
    // An invite sent without a team waits here until the team exists, so the list must be empty
    // once b has joined.
    EXPECT_TRUE(a->Teams.pendingInvites.empty());
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "joined");
    // The leader event follows the join. b had no team before, so the previous leader is empty.
    EXPECT_EQ(events[1], "leader " + a.Id() + "/");
    // Neither player publishes anything by hand up to here, so joining itself must have shared
    // both records.
    ASSERT_TRUE(PumpUntil([&] {
        return a->Teams.GetMemberStatus(b.Id()) != nullptr && b->Teams.GetMemberStatus(a.Id()) != nullptr;
    }));

    // A changed hero reaches B once, however often A publishes.
    std::vector<std::string> heroes;
    // Added once the first records have arrived. It skips b's own status and records without a
    // hero, so the list counts deliveries of a's hero.
    b->Teams.OnMemberStatusChanged.Add(
        [&](const std::string& member, const Custom::TeamMemberStatusMessage* status) {
            if (member == a.Id() && status != nullptr && status->heroId) {
                heroes.push_back(*status->heroId);
            }
        });
    a->Teams.MyStatus.SetHeroId("h_rook");
    a->Teams.PublishMyStatus();
    // Nothing changed since the first call, so this one must not produce a second delivery.
    a->Teams.PublishMyStatus();
    ASSERT_TRUE(PumpUntil([&] { return !heroes.empty(); }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(heroes, std::vector<std::string>{"h_rook"});

    // Leaving: OnLeft first, then the leader change to none.
    events.clear();
    b->Teams.OnLeft.Add([&](const LumioTeams::GroupPtr&) { events.push_back("left"); });
    b->Teams.Leave();
    ASSERT_TRUE(PumpUntil([&] { return !b->Teams.Current; }));
    // The new leader is empty and the previous one is a, the reverse of the join event.
    EXPECT_EQ(events, (std::vector<std::string>{"left", "leader /" + a.Id()}));
    // Records of former teammates go with the team, while the player's own stays.
    EXPECT_EQ(b->Teams.Statuses.size(), 1u);
    EXPECT_TRUE(b->Teams.Statuses.contains(b.Id()));
}

TEST_F(TeamsTest, TwoInvitesOutsideATeamCreateOneTeamForBoth) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    Player& c = AddPlayer("device-c");
    std::vector<std::string> codes;
    for (Player* invitee : {&b, &c}) {
        (*invitee)->Teams.OnInvite.Add([&](const LumioTeams::Info&, const Custom::TeamInviteMessage& invite) {
            // A missing code is stored as an empty string, so it still ends the wait and then
            // fails the comparison with the team's id.
            codes.push_back(invite.teamCode.value_or(""));
        });
    }
    a->Teams.SendInvite(b.Id());
    a->Teams.SendInvite(c.Id());
    // There is no team yet, so both invites are held back. Creating a team for each would give the
    // invitees two different codes.
    EXPECT_EQ(a->Teams.pendingInvites.size(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return codes.size() == 2; }));
    ASSERT_TRUE(a->Teams.Current);
    EXPECT_EQ(codes, (std::vector<std::string>{a->Teams.Current->GroupId, a->Teams.Current->GroupId}));
    EXPECT_TRUE(a->Teams.pendingInvites.empty());
}

TEST_F(TeamsTest, ChatReplaysToALaterMember) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    Player& c = AddPlayer("device-c");
    Invite(a, b);
    bool pushed = false;
    Custom::TeamChatTextMessage text;
    text.text = "gg";
    a->Client.Groups.PushToGroup(a->Teams.Current->GroupId, text, Queries::GroupMessageOptions::None,
                                 [&](const Queries::OkResponse&) { pushed = true; });
    ASSERT_TRUE(PumpUntil([&] { return pushed && !b->Teams.ChatMessages.empty(); }));

    // c joins after the message was sent, so its copy can't come from the live push. a is already
    // in a team, and this invite uses that one.
    Invite(a, c);
    ASSERT_TRUE(PumpUntil([&] { return !c->Teams.ChatMessages.empty(); }));
    // Comparing the whole list shows that the message arrives exactly once and is credited to a,
    // its sender, not to whoever joined.
    EXPECT_EQ(c->Teams.ChatMessages, std::vector<ChatMessage>{ChatMessage::CreateText(a.Id(), "gg")});
}

TEST_F(TeamsTest, JoinAnswersCountOnlyFromUsersThisClientAsked) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    Player& c = AddPlayer("device-c");
    a->Teams.Create();
    ASSERT_TRUE(PumpUntil([&] { return a->Teams.Current != nullptr; }));
    int answers = 0;
    c->Teams.OnJoinResponse.Add([&](const LumioTeams::Info&, const Custom::TeamJoinResponse&) { ++answers; });

    // B was never asked: its answer naming A's team moves nobody.
    b->Teams.SendJoinResponse(c.Id(), true);
    Custom::TeamJoinResponse forged;
    forged.teamCode = a->Teams.Current->GroupId;
    b->Client.DirectMessages.Send(c.Id(), forged, Queries::DirectMessageOptions::DoNotStore);
    // The warning with b's id shows that the answer reached c and was turned down; without this
    // wait the checks below could pass before anything arrived.
    ASSERT_TRUE(PumpUntil([&] { return Logged(Engine::LogType::Warning, b.Id()); }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(c->Teams.Current);
    EXPECT_EQ(answers, 0);

    // Asked and answered once: the second answer is ignored too.
    c->Teams.SendJoinRequest(a.Id());
    bool asked = false;
    // Added before the next pump, so the request just sent is still caught.
    a->Teams.OnJoinRequest.Add(
        [&](const LumioTeams::Info&, const Custom::TeamJoinRequest&) { asked = true; });
    ASSERT_TRUE(PumpUntil([&] { return asked; }));
    a->Teams.SendJoinResponse(c.Id(), true);
    // The first answer uses up c's request, so this one finds nothing open and must not raise the
    // event again.
    a->Teams.SendJoinResponse(c.Id(), true);
    ASSERT_TRUE(PumpUntil([&] { return c->Teams.Current != nullptr; }));
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(c->Teams.Current->GroupId, a->Teams.Current->GroupId);
    EXPECT_EQ(answers, 1);
}

TEST_F(TeamsTest, JoiningAFullTeamShowsTheErrorAndCodeName) {
    // The types must be registered before the prefab is loaded, because its components are created
    // from them.
    Engine::RegisterEngineTypes();
    Vorn::UI::RegisterLocalizationTypes();
    SharedUtility::RegisterFoundationAssetTypes();
    Vorn::UI::RegisterUITypes();
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Toast");
    ASSERT_NE(prefab, nullptr);
    // `Toast()` is expected to find this instance, so it has to exist before the failed join tries
    // to show its message.
    Engine::Instantiate(prefab);
    Vorn::UI::UIPopup* toast = Vorn::UI::UIPopup::Toast();
    ASSERT_NE(toast, nullptr);

    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    Player& c = AddPlayer("device-c");
    Player& d = AddPlayer("device-d");
    Invite(a, b);
    // With b and c in, a's team has three members and is full, so d is the first to be turned
    // away.
    Invite(a, c);
    bool failed = false;
    // d joins by code without an invite, and passes an empty success handler because just the
    // failure matters here.
    d->Teams.Join(a->Teams.Current->GroupId, {},
                  [&](const Queries::JoinGroupRequest&, const LumioTeams::ErrorResponse&) { failed = true; });
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    EXPECT_TRUE(toast->IsOpen());
    ASSERT_NE(toast->titleText.Get(), nullptr);
    // The title is the message "The team is full" followed directly by the error code's name,
    // "MemberLimitReached".
    EXPECT_EQ(toast->titleText->GetTextValue(), "The team is fullMemberLimitReached");
}

} // namespace
} // namespace Vorn::Networking::Testing
