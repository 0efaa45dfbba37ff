// The final result screen on the phone that hosts a brawl: the result fills both sides (totals rounded
// halves to even, the most valuable player in its side's own card, the local side's outcome key), the
// match is left 3 s later while the screen stays up, and the continue button, shown 0.3 s after the
// screen, opens the reward screen when tapped where it stands.

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SafeArea.h"
#include "foundation/core/GameEvents.h"
#include "match/MatchResultChannel.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "netcode/Transport.h"
#include "netplay/GameServerConnector.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UISceneLoader.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

using TeamOutcome = Lumio::Shared::Models::MatchStatus;
using Lumio::Shared::Queries::MatchResult;

// Builds a four-player brawl with its result and reward screens by hand, sends a result over the
// match channel and checks what the screens show. SetUp hooks just the menu spy, so a test calls
// StartMatch first and then checks HasFatalFailure, because a failed ASSERT inside a helper ends
// that helper and not the test. After that, time moves by Step, 0.05 s each.
class FinalResultScreen : public Testing::ModeMatchWorld {
protected:
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }
    void SetUp() override {
        ModeMatchWorld::SetUp();
        // The event is static and outlives the fixture, while the spy captures this, so TearDown
        // has to take it off again.
        UI::UISceneLoader::OnSceneLoading.Add(menuSpy);
    }
    void TearDown() override {
        UI::UISceneLoader::OnSceneLoading.Remove(menuSpy);
        // The outcome test's handler captures a local counter by reference. That counter is gone
        // by now, so the handler must not stay on this static event for the next test.
        Game::GameEvents::OnMatchResultReceived.Clear();
        ModeMatchWorld::TearDown();
        // The channel, the screen and the safe area hold static state; resetting them keeps one
        // test's result or layout out of the next.
        MatchResultChannel::Reset();
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
    }

    /// The brawl with "a" (local) and "b" on team 1, "c" and "d" on team 2, and the two screens.
    void StartMatch() {
        LoadArena("BrawlArena");
        Step();
        const GameMode* found = Testing::FindMode(*SceneData::Inst()->gameplaySettings, GameplayMode::Brawl);
        // A failure here returns from StartMatch alone, before the missing mode's prefab is
        // dereferenced.
        ASSERT_NE(found, nullptr);
        Spawn<ModeManagerBase>(found->modeManagerPrefab.Get());
        for (const auto& [id, team] :
             std::vector<std::pair<std::string, std::uint8_t>>{{"a", 1}, {"b", 1}, {"c", 2}, {"d", 2}}) {
            // The size is read before the new record is added, so "a" gets 1 and "d" gets 4.
            records.push_back(Player(id, static_cast<std::uint8_t>(records.size() + 1), team));
            // The open tag in the name shows whether a card prints names literally: unescaped,
            // "<b>c" would be taken as markup for bold.
            records.back()->Data.Set("player_name", "<b>" + id);
        }
        // The first record is "a" of team 1, so the local outcome is expected on the blue side in
        // the tests below.
        JoinAsHostsOwnClient(records[0]);
        ASSERT_FALSE(HasFatalFailure());
        // The arena's own match connector, as if it hosted this match.
        ASSERT_TRUE(Networking::GameServerConnector::HasInstanceCheck());
        connector = Networking::GameServerConnector::Inst();
        // The last sign of the hosted match: the timing test takes the match as left once this
        // value is empty.
        connector->Endpoint = "local";
        // The arena's own HUD gives way to screens laid out for taps by place.
        if (Engine::GameObject* arenaHud = MatchHudObject()) {
            // Destroyed at once and not at the end of the frame, so the arena's HUD is gone before
            // BuildScreens adds a GameUI of its own.
            Engine::Object::DestroyImmediate(arenaHud);
        }
        BuildScreens();
        Step();
    }

    // The localized text writes through a plain label on the same object; the two are wired here
    // by hand, as no prefab does it.
    static Vorn::UI::LocalizedUIText* Label(const char* name, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        auto* text = object->AddComponent<Vorn::UI::LocalizedUIText>();
        text->text = object->AddComponent<Engine::UI::Label>();
        return text;
    }
    static PlayerVisualizerUI* Card(const char* name, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        // Cards start inactive, so an active card in a test is one that the screen has filled.
        // ActiveNames relies on this.
        object->SetActive(false);
        auto* nameObject = Engine::GameObject::Create("name", object->transform());
        auto* card = object->AddComponent<PlayerVisualizerUI>();
        card->nameText = nameObject->AddComponent<Engine::UI::Label>();
        card->scoreText = Label("score", object->transform());
        return card;
    }

    void BuildScreens() {
        auto* events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        // Device input is turned off, which leaves the tests' own Click calls as the source of
        // taps.
        events->SetReadsInput(false);
        eventSystem = events;
        auto* canvasObject = Engine::GameObject::Create("Screen");
        auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        // Without a raycaster on the canvas a tap by position would find no graphic to hit.
        canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();

        Engine::GameObject* root = Engine::GameObject::Create("FinalResultUI", canvas->transform());
        screen = root->AddComponent<FinalResultUI>();
        // What the player sees is a child that starts hidden, while the root with FinalResultUI
        // stays active and can take the result before it is shown.
        auto* shown = Engine::GameObject::Create("screen", root->transform());
        shown->SetActive(false);
        screen->uiElement = shown->AddComponent<Vorn::UI::UIAutonomeElement>();
        // Each pair holds the address of a screen field, so one loop creates both banners and
        // stores them in their fields.
        for (auto [slot, name] :
             {std::pair{&screen->blueWonElement, "blue_won"}, {&screen->redWonElement, "red_won"}}) {
            auto* banner = Engine::GameObject::Create(name, root->transform());
            banner->SetActive(false);
            *slot = banner->AddComponent<Vorn::UI::UIAutonomeElement>();
        }
        screen->blueResultText = Label("blue_result", root->transform());
        screen->redResultText = Label("red_result", root->transform());
        screen->blueScore = Label("blue_score", root->transform());
        screen->redScore = Label("red_score", root->transform());
        screen->blueBestPlayer = Card("blue_best", root->transform());
        screen->redBestPlayer = Card("red_best", root->transform());
        // Two list cards a side match the two players of each team in Result.
        for (int i = 0; i < 2; ++i) {
            screen->bluePlayers.emplace_back(Card("blue_player", root->transform()));
            screen->redPlayers.emplace_back(Card("red_player", root->transform()));
        }
        auto* rect = Engine::UI::RectTransform::Create("continue", canvas->rectTransform());
        // With anchors and pivot in the lower left corner, the position and size place the button
        // from (300, 200) to (400, 300). The tap at (350, 250) lands in its middle; moving the
        // button means moving the tap too.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition({300, 200});
        // The image is the graphic that the raycaster hits; a button without one could not be
        // tapped by place.
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        screen->continueButton = rect->gameObject()->AddComponent<Vorn::UI::UIAutonomeButton>();

        Engine::GameObject* rewardRoot =
            Engine::GameObject::Create("MatchRewardResultUI", canvas->transform());
        reward = rewardRoot->AddComponent<MatchRewardResultUI>();
        auto* rewardShown = Engine::GameObject::Create("screen", rewardRoot->transform());
        rewardShown->SetActive(false);
        reward->uiElement = rewardShown->AddComponent<Vorn::UI::UIAutonomeElement>();
        auto* hud = Engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        // Both screens are set on the GameUI before either SetUp call, so whatever SetUp reads
        // from it is already there.
        hud->finalResultUI = screen;
        hud->rewardResultUI = reward;
        screen->SetUp(*hud);
        reward->SetUp(*hud);
    }

    /// Team 1 with a's 1 and b's 1.5 (2.5), team 2 with c's 3.5, the most valuable, and d's 0.
    static MatchResultMessage Result(TeamOutcome teamOne) {
        MatchResultMessage message;
        // Team 2 gets the mirrored status: Won gives Lost, Lost gives Won, and the remaining value
        // gives Draw.
        const TeamOutcome teamTwo = teamOne == TeamOutcome::Won    ? TeamOutcome::Lost
                                    : teamOne == TeamOutcome::Lost ? TeamOutcome::Won
                                                                   : TeamOutcome::Draw;
        // The totals are both halves, and they tell the rounding rules apart: 2.5 and 3.5 give 2
        // and 4 when rounded to even, but 3 and 4 when rounded up and 2 and 3 when cut.
        for (const auto& [id, status, scores] :
             std::vector<std::tuple<std::uint8_t, TeamOutcome, std::vector<std::pair<std::string, float>>>>{
                 {1, teamOne, {{"a", 1.0f}, {"b", 1.5f}}}, {2, teamTwo, {{"c", 3.5f}, {"d", 0.0f}}}}) {
            // The reference stays valid because no other team is added until this one is filled;
            // the same goes for each player entry below.
            auto& team = message.result.teams.emplace_back();
            team.id = id;
            team.status = status;
            for (const auto& [player, score] : scores) {
                auto& entry = team.players.emplace_back();
                entry.id = player;
                entry.score = score;
                // The flag sits on "c" whatever the outcome, so the red side has the best player's
                // card even when blue wins.
                if (player == "c") {
                    entry.flags = MatchResult::Player::Flags::Mvp;
                }
            }
        }
        return message;
    }

    static std::string Text(const Engine::Ref<Vorn::UI::LocalizedText>& text) { return text->GetTextValue(); }
    static std::string Name(const Engine::Ref<PlayerVisualizerUI>& card) { return card->nameText->text(); }
    // Goes by each card's own active flag, so a card still counts when an object above it is
    // hidden. Names come back in the order of the list.
    static std::vector<std::string> ActiveNames(const std::vector<Engine::Ref<PlayerVisualizerUI>>& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) {
            if (card->gameObject()->activeSelf()) {
                names.push_back(Name(card));
            }
        }
        return names;
    }

    std::vector<PlayerData*> records;
    Networking::GameServerConnector* connector = nullptr;
    Engine::UI::EventSystem* eventSystem = nullptr;
    FinalResultUI* screen = nullptr;
    MatchRewardResultUI* reward = nullptr;
    // The menu loads requested: the player stays on the screens through the disconnect.
    int exits = 0;
    // Adds 1 for a load of "MainMenu" and 0 for other scenes. The same stored action is handed to
    // Add and Remove so that the event can find it again.
    const Engine::Action<std::string> menuSpy{[this](std::string scene) { exits += scene == "MainMenu"; }};
};

struct Outcome {
    const char* name;
    TeamOutcome teamOne;
    const char* key;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of its raw bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

class FinalResultOutcome : public FinalResultScreen, public ::testing::WithParamInterface<Outcome> {};

TEST_P(FinalResultOutcome, TheResultFillsBothSidesWithTotalsTheMvpCardAndTheLocalOutcome) {
    StartMatch();
    ASSERT_FALSE(HasFatalFailure());
    int raised = 0;
    // Added after StartMatch, so the count covers just the result sent below; it must reach the
    // host's own client exactly once.
    Game::GameEvents::OnMatchResultReceived.Add([&](const MatchResultMessage&) { ++raised; });
    MatchResultChannel::ServerSend(Result(GetParam().teamOne), Netcode::Transport::ReliableChannel);
    Step();
    ASSERT_EQ(raised, 1);
    EXPECT_EQ(Text(screen->blueScore), "2");
    EXPECT_EQ(Text(screen->redScore), "4");
    // The local player is on team 1, so the outcome key belongs to the blue text, and the red one
    // keeps neither key nor text.
    EXPECT_EQ(screen->blueResultText->DictKey(), GetParam().key);
    EXPECT_EQ(screen->redResultText->DictKey(), "");
    EXPECT_EQ(Text(screen->redResultText), "");
    // The most valuable player has its side's own card; the other side's stays hidden.
    ASSERT_TRUE(screen->redBestPlayer->gameObject()->activeSelf());
    // The name is expected in its literal form, the tag shown as characters.
    EXPECT_EQ(Name(screen->redBestPlayer), Engine::UI::RichText::Literal("<b>c"));
    EXPECT_FALSE(screen->blueBestPlayer->gameObject()->activeSelf());
    // Blue has no most valuable player, so "a" and "b" both stay in the list. On the red side "c"
    // has moved to its own card, which leaves "d" alone.
    EXPECT_EQ(ActiveNames(screen->bluePlayers).size(), 2u);
    EXPECT_EQ(ActiveNames(screen->redPlayers).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FinalResultOutcome,
                         ::testing::Values(Outcome{"Won", TeamOutcome::Won, "Victory!"},
                                           Outcome{"Draw", TeamOutcome::Draw, "Draw"},
                                           Outcome{"Lost", TeamOutcome::Lost, "Defeat"}),
                         [](const ::testing::TestParamInfo<Outcome>& param) {
                             // This becomes the end of the test's name, so it may hold letters,
                             // digits and underscores but no spaces.
                             return std::string(param.param.name);
                         });

TEST_F(FinalResultScreen, TheMatchIsLeftAfterThreeSecondsAndContinueShowsTheRewardScreenWhenTapped) {
    StartMatch();
    ASSERT_FALSE(HasFatalFailure());
    MatchResultChannel::ServerSend(Result(TeamOutcome::Won), Netcode::Transport::ReliableChannel);
    Step();
    // Holding the result and showing it are separate steps: the message has arrived here, and the
    // call below opens the screen.
    ASSERT_TRUE(screen->HasResult());
    screen->ShowFinalResult();
    EXPECT_TRUE(screen->uiElement->IsVisible());
    EXPECT_TRUE(screen->blueWonElement->IsVisible());
    EXPECT_FALSE(screen->redWonElement->IsVisible());
    EXPECT_FALSE(screen->continueButton->gameObject()->activeSelf());
    // 0.3 s at 20 frames a second.
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_FALSE(screen->continueButton->gameObject()->activeSelf());
    // The sixth step lands right on 0.3 s, where float error could go either way; the seventh
    // makes 0.35 s and is clearly past it.
    Step();
    Step();
    ASSERT_TRUE(screen->continueButton->gameObject()->activeSelf());
    EXPECT_FALSE(reward->uiElement->IsVisible());
    // The tap goes in by position, so a graphic lying over the button would take it and fail the
    // test.
    eventSystem->Click({350, 250});
    Step();
    EXPECT_TRUE(reward->uiElement->IsVisible());

    // Received 0.35 s ago; the hand-off lets go at 3 s and the screens stay.
    for (int i = 0; i < 50; ++i) {
        Step();
    }
    EXPECT_TRUE(connector->Endpoint.has_value());
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_FALSE(connector->Endpoint.has_value());
    EXPECT_TRUE(screen->uiElement->IsVisible());
    EXPECT_TRUE(reward->uiElement->IsVisible());
    // Leaving the match must not load the menu, as that would take the player off the screens.
    EXPECT_EQ(exits, 0);
    // The tilt toward the winner has settled on the blue side.
    EXPECT_FLOAT_EQ(screen->InclinationValue(), 1.0f);
}

TEST_F(FinalResultScreen, HidingTheScreenFreesEveryCard) {
    StartMatch();
    ASSERT_FALSE(HasFatalFailure());
    MatchResultChannel::ServerSend(Result(TeamOutcome::Lost), Netcode::Transport::ReliableChannel);
    Step();
    screen->ShowFinalResult();
    EXPECT_TRUE(screen->redWonElement->IsVisible());
    Step();
    // Hides the element directly and not through FinalResultUI, so the cards have to be freed in
    // answer to the element's own hiding. The Step after it gives that time to happen.
    screen->uiElement->Hide();
    Step();
    EXPECT_TRUE(ActiveNames(screen->bluePlayers).empty());
    EXPECT_TRUE(ActiveNames(screen->redPlayers).empty());
    EXPECT_FALSE(screen->redBestPlayer->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay::Hud
