// The once-per-match starter of the post-match flows: which amounts it plays, from where, when (after the
// loading window and each flow's wait, the bars held at the totals before the match meanwhile), and that a
// match already animated, also after a restart, plays nothing.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "match/MatchBackendManager.h"
#include "menu/MenuReferences.h"
#include "menu/RewardParticlesFlow.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/battlepass/UIRewardsParticlesFlowController.h"
#include "ui/UILoadingWindow.h"
#include "ui/UINotification.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Queries::SetMatchFinishedResponse;

// One simulated frame at 60 per second. The launch checks allow three of these, 0.05 s, since a
// flow can start only on a frame boundary.
constexpr float FrameTime = 1.0f / 60.0f;

/// Records what the starter asks of a flow.
class RecordingFlow : public RewardParticlesFlow {
    ENGINE_TYPE("Tests.RecordingRewardFlow")
public:
    // One call of Play. The time is the engine clock's absolute value, so tests subtract the
    // moment their wait began.
    struct Launch {
        int count = 0;
        Engine::Vector2 from;
        float time = 0.0f;
    };
    std::vector<Launch> launches;
    /// Every delta passed before the first launch.
    std::vector<std::int32_t> heldDeltas;

    void Play(int count, Engine::Vector2 worldPosition) override {
        launches.push_back({count, worldPosition, Engine::Time::time()});
    }
    // Recording stops at the first launch, so the list covers just the waiting period. Because the
    // gate is launches being empty, a test that reuses a flow has to clear both lists: clearing
    // launches also turns this recording back on.
    void UpdateSliders(std::int32_t delta) override {
        if (launches.empty()) {
            heldDeltas.push_back(delta);
        }
    }
};

std::vector<TheoreticalItem> Items(std::vector<std::pair<std::string, std::int32_t>> entries) {
    std::vector<TheoreticalItem> items;
    for (auto& [id, amount] : entries) {
        TheoreticalItem item;
        item.id = id;
        item.amount = amount;
        items.push_back(item);
    }
    return items;
}

// Builds a response for a match that has ended. An omitted list stays nullopt, which differs from
// a list that is present but empty; the table tests use both.
SetMatchFinishedResponse Finished(const std::string& matchId, std::int32_t trophies,
                                  std::optional<std::vector<TheoreticalItem>> rewards,
                                  std::optional<std::vector<TheoreticalItem>> mvp = std::nullopt,
                                  std::optional<std::vector<TheoreticalItem>> streak = std::nullopt) {
    SetMatchFinishedResponse response;
    // The optional has to be engaged before the id is written through it. A default response lacks
    // it, and that is how the "no answer yet" row stands for no finished match.
    response.matchInfo.emplace();
    response.matchInfo->id = matchId;
    response.trophyChange = trophies;
    response.rewards = std::move(rewards);
    response.mvpBonus = std::move(mvp);
    response.winStreakRewards = std::move(streak);
    return response;
}

// Builds a menu with two recording flows and a toast, and leaves starting the controller to each
// test, after it has published its match. The response container is static and outlives a fixture,
// so it is reset on both construction and destruction; otherwise one test's match would be seen by
// the next.
class RewardsFlowControllerTest : public ::testing::Test {
protected:
    RewardsFlowControllerTest() {
        // Comes before any other setup, so that what this test persists goes into its own
        // temporary folder and no remembered match id carries over from another test.
        Engine::Application::SetPersistentDataPath(folder.Path());
        RegisterBattlePassTypes();
        Latest().UpdateValue({});
        auto* menu = Engine::GameObject::Create("Menu");
        // The menu stays inactive until the flows and the toast are assigned, so that its
        // components do not become active with half-filled references.
        menu->SetActive(false);
        references = menu->AddComponent<MenuReferences>();
        keys = Engine::GameObject::Create("Keys", menu->transform())->AddComponent<RecordingFlow>();
        trophies = Engine::GameObject::Create("Trophies", menu->transform())->AddComponent<RecordingFlow>();
        auto* toastObject = Engine::GameObject::Create("TicketsToast", menu->transform());
        // Chosen to differ from the controller's own position (-7, 2), so a launch position tells
        // which of the two objects it was taken from. The z of 5 has no place in the Vector2 that
        // Play receives.
        toastObject->transform()->SetPosition(Engine::Vector3(30.0f, -40.0f, 5.0f));
        references->battlePassKeyParticles = keys;
        references->trophyRoadTrophyParticles = trophies;
        references->ticketsChangeNotificationUI = toastObject->AddComponent<UI::UINotification>();
        menu->SetActive(true);
    }
    ~RewardsFlowControllerTest() override { Latest().UpdateValue({}); }

    static Networking::DataContainer<SetMatchFinishedResponse>& Latest() {
        return Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse;
    }

    // Creates a new starter on its own object at each call, so a test can run several in turn. The
    // member follows just the latest one. The returned raw pointer must not be used once the
    // starter has removed itself; check the member instead.
    UIRewardsParticlesFlowController* StartController() {
        auto* object = Engine::GameObject::Create("RewardsFlow");
        object->transform()->SetPosition(Engine::Vector3(-7.0f, 2.0f, 0.0f));
        controller = object->AddComponent<UIRewardsParticlesFlowController>();
        return controller.Get();
    }

    /// The launch times count from the moment the controller started.
    void Run(float seconds) { Engine::Application::StepFor(seconds, FrameTime); }

    // Members are constructed in this order and destroyed in reverse, so the engine is up before
    // the folder and log capture are made and goes down after them.
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    Engine::Testing::LogCapture log;
    MenuReferences* references = nullptr;
    RecordingFlow* keys = nullptr;
    RecordingFlow* trophies = nullptr;
    // A Ref rather than a raw pointer, because the tests ask whether the starter still exists: it
    // turns false once the component is destroyed.
    Engine::Ref<UIRewardsParticlesFlowController> controller;
};

TEST_F(RewardsFlowControllerTest, AMatchsKeysAndTrophiesFlyOnceFromTheToastAfterTheirWaits) {
    // The expected key count is 3 + 2 = 5 from the two KE entries; the 50 CO must not add to it.
    Latest().UpdateValue(Finished("m1", 7, Items({{"KE", 3}, {"CO", 50}}), Items({{"KE", 2}})));
    Run(0.2f); // past the scene's first moments
    // The clock reads about 0.2 here. A starter that counted its waits from time zero would launch
    // about 0.2 s too early by this measure, well outside the 0.05 s tolerance.
    const float start = Engine::Time::time();
    StartController();
    Run(5.0f);
    // An ASSERT, because the lines below index the first launch and must not run on an empty list.
    ASSERT_EQ(keys->launches.size(), 1u) << "3 keys and a 2-key MVP bonus are one flow";
    EXPECT_EQ(keys->launches[0].count, 5);
    EXPECT_NEAR(keys->launches[0].time - start, UIRewardsParticlesFlowController::KeysDelay, 3 * FrameTime);
    ASSERT_EQ(trophies->launches.size(), 1u);
    EXPECT_EQ(trophies->launches[0].count, 7);
    EXPECT_NEAR(trophies->launches[0].time - start, UIRewardsParticlesFlowController::TrophiesDelay,
                3 * FrameTime);
    for (const RecordingFlow* flow : {keys, trophies}) {
        EXPECT_EQ(flow->launches[0].from.x, 30.0f);
        EXPECT_EQ(flow->launches[0].from.y, -40.0f);
    }
    // Needed before the next check, which compares with a list of the same length and would pass
    // for an empty one.
    EXPECT_FALSE(keys->heldDeltas.empty());
    EXPECT_EQ(keys->heldDeltas, std::vector<std::int32_t>(keys->heldDeltas.size(), -5))
        << "the key bars show the balance before the match until the flow plays";
    EXPECT_EQ(trophies->heldDeltas, std::vector<std::int32_t>(trophies->heldDeltas.size(), -7));
    // Holding happens repeatedly until a flow's own launch, so the longer wait must leave the
    // longer list.
    EXPECT_GT(trophies->heldDeltas.size(), keys->heldDeltas.size()) << "the trophies wait longer";
    EXPECT_FALSE(controller) << "done after both flows";
    // The id is remembered once the match has been played; this is what stops a second run for it.
    EXPECT_EQ(UIRewardsParticlesFlowController::LatestRewardMatchId().Value(), "m1");
}

// Sums KE over rewards, MVP bonus and win streak, for example 1 + 2 + 4 = 7 in the first row, and
// plays trophies for a gain but not for a loss or zero. Each row needs its own match id, since an
// id already played would make the row launch nothing.
TEST_F(RewardsFlowControllerTest, OnlyKeysFromTheThreeListsAndAPositiveTrophyChangeArePlayed) {
    struct Row {
        const char* name;
        SetMatchFinishedResponse response;
        // nullopt means that the flow must not launch at all and that its bars must not be held
        // either.
        std::optional<int> keys;
        std::optional<int> trophies;
    } rows[] = {
        {"all three lists", Finished("a", 1, Items({{"KE", 1}}), Items({{"KE", 2}}), Items({{"KE", 4}})), 7,
         1},
        {"lists missing", Finished("b", 3, std::nullopt, std::nullopt, Items({{"KE", 4}})), 4, 3},
        {"no keys", Finished("c", 2, Items({{"CO", 100}, {"GE", 5}})), std::nullopt, 2},
        {"zero keys", Finished("d", 2, Items({{"KE", 0}})), std::nullopt, 2},
        {"trophies lost", Finished("e", -4, Items({{"KE", 2}})), 2, std::nullopt},
        {"no change", Finished("f", 0, Items({})), std::nullopt, std::nullopt},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The flows are shared by the rows, so earlier records have to go before the size checks
        // below can mean anything.
        keys->launches.clear();
        keys->heldDeltas.clear();
        trophies->launches.clear();
        trophies->heldDeltas.clear();
        Latest().UpdateValue(row.response);
        StartController();
        Run(4.0f);
        ASSERT_EQ(keys->launches.size(), row.keys ? 1u : 0u);
        if (row.keys) {
            EXPECT_EQ(keys->launches[0].count, *row.keys);
        } else {
            EXPECT_TRUE(keys->heldDeltas.empty()) << "nothing to hold back";
        }
        ASSERT_EQ(trophies->launches.size(), row.trophies ? 1u : 0u);
        if (row.trophies) {
            EXPECT_EQ(trophies->launches[0].count, *row.trophies);
        } else {
            EXPECT_TRUE(trophies->heldDeltas.empty());
        }
        // The starter goes away in every row, including the one where neither flow has anything to
        // play.
        EXPECT_FALSE(controller);
    }
}

TEST_F(RewardsFlowControllerTest, TheSameMatchPlaysNothingAfterARestartAndTheNextMatchPlaysAgain) {
    Latest().UpdateValue(Finished("m1", 5, Items({{"KE", 3}})));
    StartController();
    Run(4.0f);
    ASSERT_EQ(keys->launches.size(), 1u);
    ASSERT_EQ(trophies->launches.size(), 1u);

    // The app ends and starts again: the store comes back from its file.
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    // Replaces the values in memory with the saved ones, so the checks below depend on the match
    // id having reached the file.
    Engine::PlayerPrefs::Reload();
    keys->launches.clear();
    keys->heldDeltas.clear();
    trophies->launches.clear();
    trophies->heldDeltas.clear();
    // The container still holds m1 with 3 keys and 5 trophies, so the remembered id is the sole
    // reason for this starter to play nothing.
    StartController();
    Run(4.0f);
    EXPECT_TRUE(keys->launches.empty());
    EXPECT_TRUE(trophies->launches.empty());
    EXPECT_TRUE(keys->heldDeltas.empty()) << "the bars are left alone";
    EXPECT_FALSE(controller);

    // A different id shows that the block applies to the match, not to the starter as a whole. The
    // counts 1 and 2 come from m2 alone.
    Latest().UpdateValue(Finished("m2", 2, Items({{"KE", 1}})));
    StartController();
    Run(4.0f);
    ASSERT_EQ(keys->launches.size(), 1u);
    EXPECT_EQ(keys->launches[0].count, 1);
    ASSERT_EQ(trophies->launches.size(), 1u);
    EXPECT_EQ(trophies->launches[0].count, 2);
}

// Covers the two ways a match can lack an identity: no matchInfo, or an empty id. The second
// carries rewards that would otherwise play.
TEST_F(RewardsFlowControllerTest, WithoutAFinishedMatchNothingPlaysAndTheStarterGoes) {
    struct Row {
        const char* name;
        SetMatchFinishedResponse response;
    } rows[] = {
        {"no answer yet", SetMatchFinishedResponse{}},
        {"no match id", Finished("", 5, Items({{"KE", 3}}))},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row publishes nothing and relies on the empty value set by the fixture, so it
        // has to stay ahead of the row that publishes a response.
        if (row.response.matchInfo) {
            Latest().UpdateValue(row.response);
        }
        StartController();
        Run(4.0f);
        EXPECT_TRUE(keys->launches.empty());
        EXPECT_TRUE(trophies->launches.empty());
        EXPECT_TRUE(keys->heldDeltas.empty());
        EXPECT_FALSE(controller);
        // Nothing may be remembered for a match that could not be identified.
        EXPECT_EQ(UIRewardsParticlesFlowController::LatestRewardMatchId().Value(), std::nullopt);
    }
}

TEST_F(RewardsFlowControllerTest, TheFlowsWaitForTheLoadingWindowHoldingTheBars) {
    auto* window = Engine::GameObject::Create("Loading")->AddComponent<UI::UILoadingWindow>();
    window->Show();
    Latest().UpdateValue(Finished("m1", 4, Items({{"KE", 2}})));
    StartController();
    // Longer than both waits, which fit into 4 seconds elsewhere. If they ran during loading, the
    // flows would have launched by now.
    Run(6.0f);
    EXPECT_TRUE(keys->launches.empty());
    EXPECT_TRUE(trophies->launches.empty());
    // Six seconds at 60 frames are about 360 updates; 300 leaves some slack at the start.
    EXPECT_GT(keys->heldDeltas.size(), 300u) << "held every frame while loading";

    window->Hide();
    // The waits are measured from here, which shows that they begin in full when the window hides.
    const float hidden = Engine::Time::time();
    Run(4.0f);
    ASSERT_EQ(keys->launches.size(), 1u);
    EXPECT_NEAR(keys->launches[0].time - hidden, UIRewardsParticlesFlowController::KeysDelay, 3 * FrameTime);
    ASSERT_EQ(trophies->launches.size(), 1u);
    EXPECT_NEAR(trophies->launches[0].time - hidden, UIRewardsParticlesFlowController::TrophiesDelay,
                3 * FrameTime);
}

TEST_F(RewardsFlowControllerTest, DisablingTheStarterMidwayEndsItWithoutPlaying) {
    Latest().UpdateValue(Finished("m1", 4, Items({{"KE", 2}})));
    StartController()->SetEnabled(true);
    // Stops inside the key wait, so both flows are still pending when the starter is disabled.
    Run(0.5f);
    controller->SetEnabled(false);
    Run(4.0f);
    // Disabling does more than pause: the component removes itself, so enabling it again later is
    // not possible.
    EXPECT_FALSE(controller);
    EXPECT_TRUE(keys->launches.empty());
    EXPECT_TRUE(trophies->launches.empty());
}

TEST_F(RewardsFlowControllerTest, AMissingFlowIsLoggedAndTheOtherStillPlaysFromTheStarterWithoutAToast) {
    // Destroys the flow itself, so the fixture's raw trophies pointer dangles from here on and the
    // rest of the test reads just keys.
    Engine::Object::Destroy(references->trophyRoadTrophyParticles.Get());
    references->ticketsChangeNotificationUI = nullptr;
    Latest().UpdateValue(Finished("m1", 4, Items({{"KE", 2}})));
    StartController();
    Run(4.0f);
    ASSERT_EQ(keys->launches.size(), 1u);
    // With no toast to start from, the launch position falls back to the starter's own, (-7, 2).
    EXPECT_EQ(keys->launches[0].from.x, -7.0f);
    EXPECT_EQ(keys->launches[0].from.y, 2.0f);
    // Comparing the whole list also proves that the error is logged once, not on every frame of
    // the wait.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"The menu has no trophy-road trophy particles"});
    EXPECT_FALSE(controller);
}

} // namespace
} // namespace Vorn::Game::Menu
