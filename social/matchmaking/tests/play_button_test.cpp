#include "backend/server/LumioBackendServices.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/storage/LocalData.h"
#include "match/GameplayConst.h"
#include "netplay/PingRegionManager.h"
#include "online/tests/EndToEndFixture.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/MatchmakingUI.h"
#include "social/matchmaking/PlayButton.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UITimerText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Lumio::Custom::TeamMemberStatusMessage;
using Lumio::Shared::Queries::CreateTicketRequest;

// Turns the arguments into plain pairs in container order, so comparisons check the order as well
// as the values. The argument container must be set, as it is dereferenced unchecked.
std::vector<std::pair<std::string, double>> Args(const Lumio::Shared::Queries::SearchFields& fields) {
    return {fields.doubleArgs->begin(), fields.doubleArgs->end()};
}

TEST(PlayButtonSearchFieldsTest, ATeamSendsTruncatedMeansOfTheArgumentsEveryMemberHas) {
    EventsUI::ResetStatics();
    EventsUI::SelectedGameEvents = {"race", "brawl"};
    const auto status = [](int trophies, std::vector<std::pair<std::string, int>> args) {
        TeamMemberStatusMessage s;
        s.heroTrophies = trophies;
        for (const auto& [key, value] : args) {
            s.SetMatchmakerArg(key, value);
        }
        return s;
    };
    // Means drop their fraction: 100 and 101 give 100.5, sent as 100; 100, 101 and 105 give 306 /
    // 3 = 102. In the last row eu-ping is 101 / 2, sent as 50, and lvl is 7 / 2, sent as 3, while
    // us-ping disappears because the second member has none.
    const struct {
        const char* name;
        std::vector<TeamMemberStatusMessage> statuses;
        std::vector<std::pair<std::string, double>> args;
    } cases[] = {
        {"100 and 101", {status(100, {}), status(101, {})}, {{"trophies", 100}}},
        {"100, 101 and 105", {status(100, {}), status(101, {}), status(105, {})}, {{"trophies", 102}}},
        {"a ping one lacks is left out",
         {status(100, {{"eu-ping", 40}, {"lvl", 3}, {"us-ping", 90}}),
          status(100, {{"eu-ping", 61}, {"lvl", 4}})},
         {{"trophies", 100}, {"eu-ping", 50}, {"lvl", 3}}},
    };
    for (const auto& c : cases) {
        // The pointers refer to statuses held by the table, which outlives the call.
        std::vector<const TeamMemberStatusMessage*> pointers;
        for (const auto& s : c.statuses) {
            pointers.push_back(&s);
        }
        const auto fields = PlayButton::BuildSearchFields(pointers, false);
        EXPECT_EQ(Args(fields), c.args) << c.name;
        EXPECT_EQ(fields.tags, (std::vector<std::string>{"brawl", "race"})) << c.name;
    }
    // A lone player's arguments pass through unchanged. The proximity of 0 must survive too: zero
    // is a value, not a missing argument.
    const TeamMemberStatusMessage solo = status(250, {{"eu-ping", 40}, {"eu-ping-proximity", 0}, {"lvl", 5}});
    EXPECT_EQ(Args(PlayButton::BuildSearchFields({&solo}, true)),
              (std::vector<std::pair<std::string, double>>{
                  {"trophies", 250}, {"eu-ping", 40}, {"eu-ping-proximity", 0}, {"lvl", 5}}));
    EventsUI::ResetStatics();
}

// A signed-in player with the Play button on the stand-in backend; the region pings are in.
class PlayButtonTest : public Networking::Testing::EndToEndFixture {
protected:
    PlayButtonTest() {
        EventsUI::ResetStatics();
        MakePopups();
        StoreEndpoint();
        manager = MakeSigningInManager("play-button-device");
        // Sign-in runs over several steps; the button is created only once the manager is ready.
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager) && manager->IsReady.Value; }));
        backend->Host().Server().Messages().AddListener<CreateTicketRequest>(
            [this](const std::int32_t&, const CreateTicketRequest& r) { sent.push_back(r); });
        auto* object = Engine::GameObject::Create("Play");
        object->AddComponent<UI::UIButton>();
        button = object->AddComponent<PlayButton>();
        Frame(0.02f);
    }
    ~PlayButtonTest() override { EventsUI::ResetStatics(); }

    // One region entry with a default result is enough to let a click through. Call it before
    // clicking wherever a ticket or the ready flag is expected.
    void PingsReady() {
        auto* pings = Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>();
        pings->Results["eu"] = {};
    }

    Networking::LumioManager* manager = nullptr;
    PlayButton* button = nullptr;
    std::vector<CreateTicketRequest> sent;
};

TEST_F(PlayButtonTest, WithoutThePingsTheClickOnlySaysWait) {
    EventsUI::SelectedGameEvents = {"brawl"};
    button->OnClicked();
    EXPECT_EQ(Title(UI::UIPopup::Notification()), "Wait a moment");
    // Time has to pass before the list is checked, or a request still on its way would go
    // unnoticed.
    StepFor(0.3f);
    EXPECT_TRUE(sent.empty());
    // The click stops before the ready flag is raised, so the player can simply click again.
    EXPECT_FALSE(manager->Teams.MyStatus.ImReady);
}

TEST_F(PlayButtonTest, ASoloTicketCarriesTheOwnIdTheSelectionAndTheOwnArgumentsAndBecomesCurrent) {
    PingsReady();
    EventsUI::SelectedGameEvents = {"race", "brawl"};
    manager->Teams.MyStatus.SetMatchmakerArg("lvl", 2);
    button->OnClicked();
    // The request arriving at the server and the ticket being stored on the client happen at
    // different moments, so both are awaited.
    ASSERT_TRUE(
        StepUntil([&] { return !sent.empty() && manager->Client.Matchmaker.GetTicket().has_value(); }));
    ASSERT_EQ(sent.size(), 1u);
    // The fatal checks here guard the dereferences that follow them.
    ASSERT_TRUE(sent[0].users);
    ASSERT_EQ(sent[0].users->size(), 1u);
    EXPECT_EQ((*sent[0].users)[0].userId, std::optional<std::string>(LocalData::PlayerID()));
    ASSERT_TRUE(sent[0].searchFields);
    EXPECT_EQ(sent[0].searchFields->tags, (std::vector<std::string>{"brawl", "race"}));
    const auto* lvl = sent[0].searchFields->doubleArgs->Find("lvl");
    ASSERT_NE(lvl, nullptr);
    EXPECT_EQ(*lvl, 2.0);
    const auto* trophies = sent[0].searchFields->doubleArgs->Find("trophies");
    ASSERT_NE(trophies, nullptr);
    // Compared with the player's own status because the signed-in account decides the number.
    EXPECT_EQ(*trophies, static_cast<double>(manager->Teams.MyStatus.heroTrophies));
    EXPECT_TRUE(manager->Teams.MyStatus.ImReady);
}

TEST_F(PlayButtonTest, ARefusedTicketClearsReadySoTheButtonIsNotStuck) {
    PingsReady();
    EventsUI::SelectedGameEvents.clear(); // the stand-in refuses a ticket without modes
    button->OnClicked();
    // The request is awaited first: the ready flag is also false before a click, so waiting for
    // that alone would not prove that a refusal took place.
    ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
    ASSERT_TRUE(StepUntil([&] { return !manager->Teams.MyStatus.ImReady; }));
    EXPECT_FALSE(manager->Client.Matchmaker.GetTicket().has_value());
    EXPECT_FALSE(PlayButton::IsMatchmaking());
}

TEST_F(PlayButtonTest, WhileTheFirstTimeStepsAskForItASoloStartSendsNoTicket) {
    PingsReady();
    EventsUI::SelectedGameEvents = {"brawl"};
    // With this set, a solo click still raises the ready flag but asks the server for nothing,
    // unlike the click without pings, which leaves the flag down.
    button->SetCreateLocalMatch(true);
    button->OnClicked();
    StepFor(0.3f);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(manager->Teams.MyStatus.ImReady);
}

TEST_F(PlayButtonTest, TheStopwatchAndTheSearchPanelFollowTheTicket) {
    PingsReady();
    EventsUI::SelectedGameEvents = {"race", "brawl"};
    auto* stopwatch = Engine::GameObject::Create("Stopwatch")->AddComponent<UI::UITimerText>();
    button->timer = stopwatch;
    button->showSecondsElapsed = true;

    auto* panelObject = Engine::GameObject::Create("Matchmaking");
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<MatchmakingUI>();
    auto* shown = Engine::GameObject::Create("Searching", panelObject->transform());
    shown->SetActive(false);
    panel->uiElement = shown->AddComponent<UI::UIAutonomeElement>();
    auto* textObject = Engine::GameObject::Create("Text");
    auto* label = textObject->AddComponent<Engine::UI::Text>();
    panel->searchingText = textObject->AddComponent<UI::LocalizedTextMesh>();
    panel->searchingText->textMesh = label;
    auto* modes = Engine::GameObject::Create("Modes");
    // Starts hidden, so finding it visible at the end shows that cancelling opened it.
    modes->SetActive(false);
    panel->modeSelectionScreen = modes->AddComponent<UI::UIAutonomeElement>();
    panel->playButton = button;
    panelObject->SetActive(true);
    Frame(0.02f);

    button->OnClicked();
    ASSERT_TRUE(StepUntil([&] { return manager->Client.Matchmaker.GetTicket().has_value(); }));
    // One more frame lets the stopwatch and the panel catch up with the new ticket before they are
    // checked.
    Frame(0.02f);
    EXPECT_EQ(stopwatch->State(), UI::TimerState::Active);
    EXPECT_TRUE(stopwatch->gameObject()->activeSelf());
    EXPECT_TRUE(panel->uiElement->IsVisible());
    using Gameplay::GameplayConst::Modes::GetModeSpriteTag;
    EXPECT_EQ(panel->searchingText->GetTextValue(),
              "Searching for players...<br>" + GetModeSpriteTag("brawl") + GetModeSpriteTag("race"));

    panel->OnCancelClicked();
    // Cancelling is not immediate either; the ticket has to be gone before the idle state can be
    // checked.
    ASSERT_TRUE(StepUntil([&] { return !manager->Client.Matchmaker.GetTicket().has_value(); }));
    Frame(0.02f);
    EXPECT_EQ(stopwatch->State(), UI::TimerState::Idle);
    EXPECT_FALSE(stopwatch->gameObject()->activeSelf());
    EXPECT_FALSE(panel->uiElement->IsVisible());
    EXPECT_TRUE(panel->modeSelectionScreen->IsVisible());
    // Cancelling must lower the ready flag as well, or the player would still count as ready
    // without a ticket.
    EXPECT_FALSE(manager->Teams.MyStatus.ImReady);
}

} // namespace
} // namespace Vorn::Game::Social
