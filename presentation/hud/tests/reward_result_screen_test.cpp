// The reward screen: it fills itself only from this match's stored answer (an answer without its match is
// another match's), greys a broken streak's rewards and leaves them out of the total (an answer without
// statistics has no streak), warns of exhausted key tokens and tickets, shows the trophy change signed,
// offers the exit after 0.5 s and plays the "match_end" interstitial at 0.45 s from the fourth finished
// match on.

#include "bots/difficulty/MatchEventsHistory.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/storage/tests/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchBackendManager.h"
#include "netplay/GameServerConnector.h"
#include "online/containers/Title.h"
#include "presentation/IMissionsManager.h"
#include "presentation/IWinStreakRestorePanel.h"
#include "presentation/MissionProgressVisualizer.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/MatchResultItemUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "presentation/hud/MatchRewardVisualizerUI.h"
#include "presentation/hud/RewardResultMissionsUI.h"
#include "services/Interstitial.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIButton.h"
#include "ui/UISceneLoader.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

using TeamOutcome = Lumio::Shared::Models::MatchStatus;
using Lumio::Shared::Models::PlayerMatchInfo;
using Lumio::Shared::Models::PlayerStatistics;
using Lumio::Shared::Models::StreakInfo;
using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Queries::SetMatchFinishedResponse;

constexpr float kFrame = 0.05f;

class RewardResultScreen : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(folder.Path());
        // This is the same id that Response puts in its match info; with any other value here the
        // screen would ignore every baseline answer.
        Game::LocalData::MatchID = "m-1";
        IWinStreakRestorePanel::Install(&restorePanel);
        IMissionsManager::Install(&missions);
        // Two streak steps: 2 to 5 can be restored for 20 GE, while 6 to 9 has no price. The
        // baseline streak of 3 falls in the first.
        Networking::Title::Settings::WinStreak().UpdateValue(
            {Lumio::Shared::Models::WinStreakSettings{
                 {2, 5}, {}, {{Lumio::Shared::Models::StoreCurrency::GE, 20}}},
             Lumio::Shared::Models::WinStreakSettings{{6, 9}, {}, {}}});
        UI::UISceneLoader::OnSceneLoading.Add(menuSpy);
    }
    void TearDown() override {
        UI::UISceneLoader::OnSceneLoading.Remove(menuSpy);
        // The engine shuts down while the panels are still installed and the answer still exists;
        // the shared state is cleared only afterwards, so that nothing leaks into the next test.
        Engine::Application::Shutdown();
        Game::LocalData::MatchID.reset();
        MatchBackendManager::LatestSetMatchFinishedResponse.Destroy();
        Networking::Title::Settings::WinStreak().Destroy();
        Services::Interstitial::Install(nullptr);
        IWinStreakRestorePanel::Install(nullptr);
        IMissionsManager::Install(nullptr);
    }

    // Makes a reward row with one hidden item template. The row's object is inactive while its
    // parts are added and is switched on only once template_ is set, so the row never becomes
    // active without its template.
    static MatchRewardVisualizerUI* Row(const char* name, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        object->SetActive(false);
        auto* row = object->AddComponent<MatchRewardVisualizerUI>();
        auto* item = Engine::GameObject::Create("item", object->transform());
        // The item stays inactive for good: it is the pattern, not a shown reward.
        item->SetActive(false);
        auto* itemUI = item->AddComponent<MatchResultItemUI>();
        itemUI->image = item->AddComponent<Engine::UI::Image>();
        auto* label = Engine::GameObject::Create("amount", item->transform());
        auto* text = label->AddComponent<Vorn::UI::LocalizedUIText>();
        text->text = label->AddComponent<Engine::UI::Label>();
        itemUI->text = text;
        row->template_ = itemUI;
        object->SetActive(true);
        return row;
    }
    // Makes a bare rect, which also serves as the missions' list area. The parent must carry a
    // RectTransform itself, which is why Build starts from a rect root.
    static Engine::UI::RectTransform* Warning(const char* name, Engine::Transform* parent) {
        return Engine::UI::RectTransform::Create(name, parent->GetComponent<Engine::UI::RectTransform>());
    }

    /// The screen under a rect root, set up by the HUD root, then started.
    void Build() {
        Engine::GameObject::Create("connector")->AddComponent<Networking::GameServerConnector>();
        hud = Engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        auto* root = Engine::UI::RectTransform::Create("MatchRewardResultUI");
        Engine::Transform* at = root->transform();
        screen = root->gameObject()->AddComponent<MatchRewardResultUI>();
        auto* shown = Engine::GameObject::Create("screen", at);
        // The visible part starts hidden, as in the prefab, so the tests that need the opening
        // call Show themselves.
        shown->SetActive(false);
        screen->uiElement = shown->AddComponent<Vorn::UI::UIAutonomeElement>();
        screen->exitButton =
            Engine::GameObject::Create("exit", at)->AddComponent<Vorn::UI::UIAutonomeButton>();
        screen->keyTokenLimitLabel = Warning("key_tokens", at);
        screen->ticketsExhausted = Warning("tickets", at);
        screen->uiGrayscaleMaterial = Engine::Material::Create("ui_grayscale", nullptr);
        screen->winStreakRewardsVisualizer = Row("win_streak", at);
        screen->mvpRewardsVisualizer = Row("mvp", at);
        screen->boostedRewardsVisualizer = Row("boosted", at);
        screen->matchResultRewardsVisualizer = Row("result", at);
        screen->totalRewardsVisualizer = Row("total", at);
        auto* outcome = Engine::GameObject::Create("outcome", at);
        auto* text = outcome->AddComponent<Vorn::UI::LocalizedUIText>();
        text->text = outcome->AddComponent<Engine::UI::Label>();
        screen->matchResultText = text;
        auto* missionsObject = Engine::GameObject::Create("missions", at);
        auto* missionsUI = missionsObject->AddComponent<RewardResultMissionsUI>();
        missionsUI->missionsRect = Warning("missions_rect", at);
        auto* rowObject = Engine::GameObject::Create("mission", missionsUI->missionsRect->transform());
        missionsUI->missionTemplate = rowObject->AddComponent<MissionProgressVisualizer>();
        screen->missionsUI = missionsUI;
        hud->rewardResultUI = screen;
        // SetUp comes after all references are assigned, and the step after it starts the screen.
        // An answer stored before Build is therefore taken up within Build.
        screen->SetUp(*hud);
        Step();
    }

    // The baseline is a won match that the screen accepts. It gives 10 CO, a streak bonus of 5 CO
    // and 1 GE, and 8 trophies, so the total is CO 15, GE 1 and 8 trophies. Key tokens and tickets
    // are both above zero, so neither warning is due.
    static SetMatchFinishedResponse Response() {
        SetMatchFinishedResponse response;
        response.matchInfo = PlayerMatchInfo{};
        response.matchInfo->id = "m-1";
        response.matchInfo->status = TeamOutcome::Won;
        response.stats = PlayerStatistics{};
        response.stats->winStreak.value = 3;
        response.currency = std::map<std::string, std::int32_t>{{"KT", 2}, {"TI", 5}};
        response.trophyChange = 8;
        response.rewards = std::vector<TheoreticalItem>{{"CO", 10}};
        response.winStreakRewards = std::vector<TheoreticalItem>{{"CO", 5}, {"GE", 1}};
        return response;
    }
    // Replaces the process-wide answer that the screen follows. Tests step a frame afterwards
    // before they look at the result.
    static void Store(const SetMatchFinishedResponse& response) {
        MatchBackendManager::LatestSetMatchFinishedResponse.UpdateValue(response);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(kFrame);
        }
    }

    /// A row's shown items as id and text, after their count-up.
    static std::map<std::string, std::string> Shown(const MatchRewardVisualizerUI& row) {
        std::map<std::string, std::string> shown;
        for (const auto& item : row.Shown()) {
            // An item without a sprite is listed under its object's name, so a missing picture
            // still gives it a key. Two items with the same key would leave only the later one.
            shown[item->image->sprite() != nullptr ? item->image->sprite()->name()
                                                   : item->gameObject()->name()] = item->text->GetTextValue();
        }
        return shown;
    }
    // Reads the row's amounts rather than its texts, so it needs no wait for the count-up: one
    // frame after Store is enough, where Shown needs the animation to end.
    static std::vector<std::string> Ids(const MatchRewardVisualizerUI& row) {
        std::vector<std::string> ids;
        for (const auto& [id, amount] : row.Items) {
            ids.push_back(id + "=" + std::to_string(amount));
        }
        return ids;
    }

    // Members are destroyed in reverse order, so the engine, declared first, outlives the others.
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    HeadlessWinStreakRestorePanel restorePanel;
    HeadlessMissionsManager missions;
    GameUI* hud = nullptr;
    MatchRewardResultUI* screen = nullptr;
    // The menu loads requested: the exit leaves through the root's match connector.
    int exits = 0;
    // The comparison adds 1 for the menu and 0 for any other scene.
    const Engine::Action<std::string> menuSpy{[this](std::string scene) { exits += scene == "MainMenu"; }};
};

TEST_F(RewardResultScreen, AnAnswerOfAnotherMatchOrOfNoMatchIsIgnored) {
    Build();
    // The first case has a foreign id, the second no match info at all; both must leave the total
    // empty.
    for (const std::optional<std::string>& id :
         {std::optional<std::string>("m-0"), std::optional<std::string>()}) {
        SetMatchFinishedResponse response = Response();
        if (id) {
            response.matchInfo->id = *id;
        } else {
            response.matchInfo.reset();
        }
        Store(response);
        Step();
        EXPECT_TRUE(screen->totalRewardsVisualizer->Items.empty()) << id.value_or("no match");
    }
    // The same screen then takes the right answer, so ignoring one must not stop it from
    // listening.
    Store(Response());
    Step();
    // CO is 10 from the match plus 5 from the streak; the trophies join the total as an item of
    // their own.
    EXPECT_EQ(Ids(*screen->totalRewardsVisualizer),
              (std::vector<std::string>{"CO=15", "GE=1", "TROPHY_ICO=8"}));
    EXPECT_EQ(screen->matchResultText->DictKey(), "Victory!");
}

TEST_F(RewardResultScreen, AStoredAnswerFillsTheScreenWhenItStarts) {
    // Stored before the screen exists, so no later change announces it: the screen has to read the
    // present value when it starts.
    Store(Response());
    Build();
    // The result row holds the match's own rewards and the trophies; the streak's 5 CO are not
    // mixed in.
    EXPECT_EQ(Ids(*screen->matchResultRewardsVisualizer),
              (std::vector<std::string>{"CO=10", "TROPHY_ICO=8"}));
    // No MVP bonus: its row hides itself.
    EXPECT_FALSE(screen->mvpRewardsVisualizer->gameObject()->activeSelf());
}

// An active streak counts towards the total, a broken one is grey and left out, and one without
// statistics is left out but not grey. Only the broken one offers the restore panel.
TEST_F(RewardResultScreen, TheStreakGreysAndCountsAsItsStatusSays) {
    struct Case {
        const char* name;
        std::optional<StreakInfo::Status> status; // none: no statistics
        bool grey;
        std::vector<std::string> total;
        int restoreShown;
    };
    const std::vector<std::string> withStreak{"CO=15", "GE=1", "TROPHY_ICO=8"};
    const std::vector<std::string> withoutStreak{"CO=10", "TROPHY_ICO=8"};
    for (const Case& row : {Case{"active", StreakInfo::Status::Active, false, withStreak, 0},
                            Case{"broken", StreakInfo::Status::Broken, true, withoutStreak, 1},
                            Case{"no statistics", std::nullopt, false, withoutStreak, 0}}) {
        SCOPED_TRACE(row.name);
        Build();
        // The screen starts with the last case's answer; only this case's counts.
        restorePanel.shown = 0;
        SetMatchFinishedResponse response = Response();
        if (row.status) {
            response.stats->winStreak.status = *row.status;
        } else {
            response.stats.reset();
        }
        Store(response);
        Step();
        // The streak's CO and GE stay listed in all three cases, even where the total leaves them
        // out.
        ASSERT_EQ(screen->winStreakRewardsVisualizer->Shown().size(), 2u);
        for (const auto& item : screen->winStreakRewardsVisualizer->Shown()) {
            // A normal item has no material of its own, so a material being set is what marks it
            // as grey.
            EXPECT_EQ(item->image->material() != nullptr, row.grey);
        }
        EXPECT_EQ(Ids(*screen->totalRewardsVisualizer), row.total);
        EXPECT_EQ(restorePanel.shown, row.restoreShown);
        // The old screen goes at once, so it can't react to the next case's answer and add to the
        // restore count.
        Engine::GameObject::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(RewardResultScreen, ABrokenStreakIsOfferedOnlyWhereItsStepHasPrices) {
    Build();
    // 1 lies below the first step, 2 and 5 are its two ends, and 7 falls in the second step, which
    // has no prices.
    for (const auto& [value, shown] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {5, 1}, {7, 0}}) {
        restorePanel.shown = 0;
        SetMatchFinishedResponse response = Response();
        response.stats->winStreak = {value, StreakInfo::Status::Broken};
        Store(response);
        Step();
        EXPECT_EQ(restorePanel.shown, shown) << value;
    }
}

TEST_F(RewardResultScreen, TheKeyTokenAndTicketWarnings) {
    struct Case {
        const char* name;
        std::map<std::string, std::int32_t> currency;
        bool rewards;
        bool keyTokens;
        bool tickets;
    };
    Build();
    // A missing currency counts like zero. The key token warning depends on KT alone, while the
    // ticket warning needs both no tickets and no match rewards: TI 0 with rewards stays silent.
    // One screen takes all the rows, so a label must also go off again, as the key token label
    // does between "KT 0" and the row after it.
    for (const Case& row : {Case{"both held", {{"KT", 1}, {"TI", 1}}, true, false, false},
                            Case{"KT absent", {{"TI", 1}}, true, true, false},
                            Case{"KT 0", {{"KT", 0}, {"TI", 1}}, true, true, false},
                            Case{"TI 0 without rewards", {{"KT", 1}, {"TI", 0}}, false, false, true},
                            Case{"TI 0 with rewards", {{"KT", 1}, {"TI", 0}}, true, false, false},
                            Case{"TI absent without rewards", {{"KT", 1}}, false, false, true}}) {
        SCOPED_TRACE(row.name);
        SetMatchFinishedResponse response = Response();
        response.currency = row.currency;
        if (!row.rewards) {
            // Only the match's own rewards are emptied. The streak rewards stay in the answer and
            // don't hold back the ticket warning.
            response.rewards->clear();
        }
        Store(response);
        Step();
        EXPECT_EQ(screen->keyTokenLimitLabel->gameObject()->activeSelf(), row.keyTokens);
        EXPECT_EQ(screen->ticketsExhausted->gameObject()->activeSelf(), row.tickets);
    }
}

TEST_F(RewardResultScreen, TheTrophyChangeCountsUpToItsSignedValue) {
    Build();
    // A gain gets a plus sign, a loss its minus and zero no sign; a zero change is still listed.
    for (const auto& [change, text] :
         std::vector<std::pair<int, std::string>>{{-3, "-3"}, {0, "0"}, {12, "+12"}}) {
        SetMatchFinishedResponse response = Response();
        response.trophyChange = change;
        // Without the match rewards the trophies are the only item in the row, so the whole map
        // can be compared.
        response.rewards->clear();
        Store(response);
        // 25 frames are 1.25 s, long enough for the count-up to reach its final text; an earlier
        // look could catch a number on the way.
        Step(25);
        EXPECT_EQ(Shown(*screen->matchResultRewardsVisualizer),
                  (std::map<std::string, std::string>{{"TROPHY_ICO", text}}))
            << change;
    }
}

TEST_F(RewardResultScreen, TheExitComesAfterHalfASecondAndTheInterstitialFromTheFourthMatch) {
    Services::StandInInterstitial interstitial([] { return static_cast<double>(Engine::Time::time()); });
    Services::Interstitial::Install(&interstitial);
    Build();
    for (const auto& [finished, shows] : std::vector<std::pair<int, std::size_t>>{{3, 0}, {4, 1}, {5, 1}}) {
        SCOPED_TRACE(finished);
        interstitial.shownPlacements.clear();
        // A show may push the next allowed time forward, so it is reset; otherwise the show at 4
        // matches could suppress the one at 5.
        interstitial.nextAllowedShowTime = 0.0;
        // The count is set before Show, so it is in place for the whole opening that it decides
        // on.
        MatchEventsHistory::MatchesFinished.SetValue(finished);
        screen->uiElement->Show();
        EXPECT_FALSE(screen->exitButton->gameObject()->activeSelf());
        // 0.4 s after the opening neither delay has passed: the interstitial is due at 0.45 s and
        // the exit at 0.5 s.
        Step(8);
        EXPECT_TRUE(interstitial.shownPlacements.empty());
        EXPECT_FALSE(screen->exitButton->gameObject()->activeSelf());
        // Two more frames reach 0.5 s, past both delays.
        Step(2);
        // Builds a list of `shows` copies, so 0 expects no placement and 1 expects exactly one; a
        // repeated show would fail too.
        EXPECT_EQ(interstitial.shownPlacements, std::vector<std::string>(shows, "match_end"));
        EXPECT_TRUE(screen->exitButton->gameObject()->activeSelf());
        screen->exitButton->Press();
        // Hiding makes the next Show a new opening, which must take the exit button away again and
        // restart the delays.
        screen->uiElement->Hide();
        Step();
    }
    // One menu load for each of the three presses, with or without an interstitial before it.
    EXPECT_EQ(exits, 3);
}

TEST_F(RewardResultScreen, TheMissionsThatGrewAreListedFurthestFirst) {
    const auto mission = [](std::int32_t id, std::int32_t progress, std::int32_t target) {
        Lumio::Custom::Mission value;
        value.id = id;
        value.tracker = "t" + std::to_string(id);
        value.progress = progress;
        value.target = target;
        return value;
    };
    // Each entry is id, progress and target. The list is filled before Build so that the screen's
    // starting picture holds these values and the later changes count as growth. Mission 3 is
    // already complete and mission 4 has a target of 0; neither changes, so neither may be listed.
    missions.containers["daily_missions"].missions = {mission(1, 1, 10), mission(2, 2, 4), mission(3, 5, 5),
                                                      mission(4, 0, 0)};
    Build();
    (*missions.containers["daily_missions"].missions)[0].progress = 3;
    (*missions.containers["daily_missions"].missions)[1].progress = 3;
    // Missions 1 and 2 now both stand at 3, which is 3 of 10 and 3 of 4.
    screen->uiElement->Show();
    Step();
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    Engine::Transform* area = screen->missionsUI->missionsRect->transform();
    for (int i = 0; i < area->childCount(); ++i) {
        auto* row = area->GetChild(i)->GetComponent<MissionProgressVisualizer>();
        // The hidden template is a child of the area as well, so only active rows count; the child
        // order is the order on screen.
        if (row->gameObject()->activeSelf()) {
            rows.emplace_back(row->shownMission.id, row->shownAddedProgress);
        }
    }
    // Mission 2 comes first at 75 percent although it grew by only 1; mission 1 grew by 2 but
    // stands at 30 percent. The order follows the share reached, not the growth.
    EXPECT_EQ(rows, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}, {1, 2}}));
    EXPECT_TRUE(area->gameObject()->activeSelf());
    // Opening the screen with grown missions saves them once.
    EXPECT_EQ(missions.saveCount, 1);

    // Nothing grew since: the list area hides.
    screen->uiElement->Hide();
    Step();
    // Making the starting picture equal to the present state leaves no mission with growth for the
    // second opening.
    screen->missionsUI->InitialMissionContainers = missions.containers;
    screen->uiElement->Show();
    Step();
    EXPECT_FALSE(area->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Gameplay::Hud
