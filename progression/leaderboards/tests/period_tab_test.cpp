// The daily tab: the claim offer of the previous period (flag, badge, popup), one claim at a time, the
// answer, the player's entries fetched past the cache, and the reward marks on the previous period's rows.
#include "LeaderboardFixture.h"
#include "engine/core/Application.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/core/GameEvents.h"
#include "lumio/client/Leaderboards.h"
#include "menu/MenuManager.h"
#include "menu/SpriteContainer.h"
#include "menu/SpriteProvider.h"
#include "models/UserDataModel.h"
#include "progression/leaderboards/DailyLeaderboardVisualizer.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIPopupButton.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {

// The daily tab with its claims recorded instead of sent.
class RecordingDailyTab : public DailyLeaderboardVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.Testing.RecordingDailyTab")
public:
    // The three lists grow together: index i in each belongs to the same claim.
    std::vector<PeriodRewards::Claim> claims;
    std::vector<ClaimCallback> answers;
    std::vector<std::function<void()>> failures;

protected:
    // Keeps both callbacks without calling either, so the claim stays in flight until a test picks
    // its outcome by calling one of them.
    void SendClaim(const PeriodRewards::Claim& claim, ClaimCallback onAnswer,
                   std::function<void()> onFailed) override {
        claims.push_back(claim);
        answers.push_back(std::move(onAnswer));
        failures.push_back(std::move(onFailed));
    }
};

namespace {

using Lumio::Shared::Queries::LeaderboardDescription;
using Lumio::Shared::Queries::LeaderboardEntry;

// The name is filled in because an entry with an empty description gets no row. The score is a
// constant, since the tests here look at rank alone.
LeaderboardEntry PeriodEntry(const std::string& id, std::optional<std::int32_t> rank) {
    LeaderboardEntry entry;
    entry.entityId = id;
    entry.rank = rank;
    entry.score = 1;
    entry.desctiption = LeaderboardDescription{};
    entry.desctiption->insert_or_assign("n", Lumio::Client::Modules::Leaderboards::EncodeString(id).Value());
    return entry;
}

// A period holding just P1's search entry. Readiness is worked out from the version, the rank and
// the player count, so these three are what the tests vary.
GetLeaderboardResponse Period(std::int32_t version, std::optional<std::int32_t> rank, std::uint32_t players) {
    GetLeaderboardResponse board;
    board.version = version;
    board.searchResult = std::vector{PeriodEntry("P1", rank)};
    board.totalPlayerCount = players;
    return board;
}

class PeriodTabTest : public LeaderboardFixture {
protected:
    PeriodTabTest() {
        MakePopups();
        auto* menu = Engine::GameObject::Create("Menu");
        // The tree is built under an inactive parent so that no component wakes before its
        // references are set. Activating the menu at the end wakes them all with the wiring
        // complete.
        menu->SetActive(false);
        menu->AddComponent<MenuManager>();
        auto* object = Engine::GameObject::Create("Leaderboards", menu->transform());
        auto* screenObject = Engine::GameObject::Create("Screen", object->transform());
        screen = object->AddComponent<LeaderboardManager>();
        screen->uiElement = screenObject->AddComponent<UI::UIAutonomeElement>();
        auto* row = Engine::GameObject::Create("Row", screenObject->transform())
                        ->AddComponent<LeaderboardEntryVisualizer>();
        // The template row needs a reward image of its own, because the spawned rows show their
        // mark through it.
        row->rewardImage =
            Engine::GameObject::Create("Reward", row->transform())->AddComponent<Engine::UI::Image>();
        screen->templateEntry = row;
        // The label sits beside the screen rather than inside the tab, so the tab has to search
        // from its root to find it.
        auto* labelObject = Engine::GameObject::Create("DailyLabel", menu->transform());
        label = labelObject->AddComponent<DailyLeaderboardLabel>();
        auto* labelText = labelObject->AddComponent<UI::LocalizedUIText>();
        labelText->text = labelObject->AddComponent<Engine::UI::Label>();
        label->rankingText = labelText;
        auto* tabObject = Engine::GameObject::Create("Daily", screenObject->transform());
        daily = tabObject->AddComponent<RecordingDailyTab>();
        daily->toggle =
            Engine::GameObject::Create("Tab", tabObject->transform())->AddComponent<UI::UIToggle>();
        daily->prevToggle =
            Engine::GameObject::Create("Prev", tabObject->transform())->AddComponent<UI::UIToggle>();
        daily->uiElement = tabObject->AddComponent<UI::UIAutonomeElement>();
        // Type and name must be set before the menu is activated, as the tab builds its requests
        // from them.
        daily->m_type = "global:daily";
        daily->m_name = "main";
        screen->dailyTop = daily;
        menu->SetActive(true);
        Engine::Application::Step(0.02f);
        // The screen is shown before the tab inside it, and a frame passes so that both count as
        // open when a test starts.
        screen->uiElement.Get()->Show();
        daily->uiElement.Get()->Show();
        Engine::Application::Step(0.02f);
        // Opening the tab may already have asked for boards. Clearing both lists together lets
        // tests count requests from index 0 and keeps requests and answers aligned.
        transport->boards.clear();
        transport->boardAnswers.clear();
        // With version 4 claimed, the period of version 5 used by the tests is the next one open.
        SetLastClaimed(4);
    }

    // Publishes a whole new user data model rather than changing the current one, so listeners see
    // an update. Other fields go back to their defaults.
    void SetLastClaimed(std::int32_t version) {
        auto data = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->stats.lastDailyLeaderboardReward = version;
        manager->User.Data.UpdateValue(data);
    }

    static std::int32_t Badge() {
        return UI::NotificationTagManager::GetValue(UI::NotificationTag::Leaderboard_Daily_Reward);
    }

    // Returns the first button among the popup's spawned objects, or null if it has none. The
    // pointer also serves as an identity: a rebuilt popup would have a different button.
    UI::UIPopupButton* OkButton() const {
        for (const auto& spawned : UI::UIPopup::Main()->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get())) {
                return button;
            }
        }
        return nullptr;
    }

    std::string LabelText() const { return label->rankingText.Get()->GetTextValue(); }

    LeaderboardManager* screen = nullptr;
    RecordingDailyTab* daily = nullptr;
    DailyLeaderboardLabel* label = nullptr;
};

TEST_F(PeriodTabTest, ThePreviousPeriodOffersItsTierOnceUnclaimed) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> rank;
        std::uint32_t players;
        std::int32_t lastClaimed;
        bool ready;
    };
    // Rank 7 of 300 is 2.33 % and earns a tier, rank 250 is 83.3 % and earns none. Version 5 is
    // open after 4, but not after 5 or after a later 6, so the versions are compared by order and
    // not just for equality.
    const std::vector<Case> cases{
        {"rank 7 of 300, unclaimed", 7, 300, 4, true}, {"that version already claimed", 7, 300, 5, false},
        {"a later version claimed", 7, 300, 6, false}, {"unranked", std::nullopt, 300, 4, false},
        {"an empty period", 7, 0, 4, false},           {"no tier holds the place", 250, 300, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup is closed and a frame passes before each case. An offer left open from the
        // case before would hold back the new one and make IsOpen report the old state.
        UI::UIPopup::Main()->Close();
        Engine::Application::Step(0.02f);
        SetLastClaimed(c.lastClaimed);
        // Set directly, so the check runs on this period without a request.
        daily->PrevEntry = Period(5, c.rank, c.players);
        daily->CheckReadyToClaimRewards();
        EXPECT_EQ(daily->IsReadyToClaimDailyRewards(), c.ready);
        // The badge must also go back to 0, since the first case has just raised it.
        EXPECT_EQ(Badge(), c.ready ? 1 : 0);
        EXPECT_EQ(UI::UIPopup::Main()->IsOpen(), c.ready);
    }
}

TEST_F(PeriodTabTest, OneClaimAtATimeAndTheOfferIsNotRebuiltWhileOpen) {
    std::vector<std::tuple<std::string, std::int32_t, float>> raised;
    const auto listener = Engine::Action<std::string, std::int32_t, float>(
        [&raised](std::string name, std::int32_t rank, float percentage) {
            raised.emplace_back(name, rank, percentage);
        });
    GameEvents::OnLeaderboardRewardClaimed.Add(listener);

    daily->PrevEntry = Period(5, 7, 300);
    daily->CheckReadyToClaimRewards();
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    EXPECT_EQ(Lines(UI::UIPopup::Main()), std::vector<std::string>{"You have a reward to claim."});
    // Kept to compare with after the periodic check. The same pointer means the popup was left
    // alone.
    UI::UIPopupButton* ok = OkButton();
    ASSERT_NE(ok, nullptr);
    daily->TaskInvoke(); // the 10 s check while the offer is open
    EXPECT_EQ(OkButton(), ok) << "the open offer was rebuilt";

    ok->Press();
    // The press takes effect over a frame, after which the claim has been sent and the popup is
    // closed.
    Engine::Application::Step(0.02f);
    ASSERT_EQ(daily->claims.size(), 1u);
    EXPECT_EQ(daily->claims[0].version, 5);
    EXPECT_EQ(daily->claims[0].topRank, 7);
    EXPECT_FLOAT_EQ(daily->claims[0].topPercentage, 7.0f / 300.0f * 100.0f);

    // While the claim awaits its answer: no new offer, no second claim.
    daily->CheckReadyToClaimRewards();
    EXPECT_FALSE(UI::UIPopup::Main()->IsOpen());
    // Called directly, past the popup, to show that the claim itself is guarded and not just the
    // offer.
    daily->ClaimDailyRewards();
    EXPECT_EQ(daily->claims.size(), 1u);

    Lumio::Shared::Models::PlayerStatistics stats;
    // The answer carries the new last claimed version. It must reach the user data, because that
    // is what stops version 5 from being offered after the guard is released.
    stats.lastDailyLeaderboardReward = 5;
    Lumio::Shared::Models::TheoreticalItem gems;
    gems.id = "gems";
    gems.itemClass = "currency";
    gems.amount = 50;
    daily->answers[0](PeriodLeaderboardVisualizer::ClaimAnswer{stats, std::vector{gems}});
    Engine::Application::Step(0.02f);
    EXPECT_EQ(manager->User.Data.Value->stats.lastDailyLeaderboardReward, 5);
    // One event for one claim, although claiming was tried twice. It carries the board's name and
    // the rank counted from 0.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(std::get<0>(raised[0]), "main");
    EXPECT_EQ(std::get<1>(raised[0]), 7);
    daily->CheckReadyToClaimRewards();
    EXPECT_FALSE(daily->IsReadyToClaimDailyRewards());
    EXPECT_EQ(Badge(), 0);
    // The listener refers to a local list and the event outlives the test, so it has to be removed
    // before that list is gone.
    GameEvents::OnLeaderboardRewardClaimed.Remove(listener);
}

TEST_F(PeriodTabTest, AFailedOrEmptyClaimLetsThePeriodBeOfferedAgain) {
    daily->PrevEntry = Period(5, 7, 300);
    // Claims without opening the offer first, so the guard here is held by the claim alone.
    daily->ClaimDailyRewards();
    ASSERT_EQ(daily->claims.size(), 1u);
    // A failed request must release the guard. Otherwise the next call would be dropped and no
    // second claim recorded.
    daily->failures[0]();
    daily->ClaimDailyRewards();
    ASSERT_EQ(daily->claims.size(), 2u);
    // An answer without statistics comes through the success callback but still counts as an
    // error. The last claimed version stays 4, so version 5 can be offered again.
    daily->answers[1](PeriodLeaderboardVisualizer::ClaimAnswer{});
    Engine::Application::Step(0.02f);
    EXPECT_TRUE(UI::UIPopup::Toast()->IsOpen());
    EXPECT_EQ(Title(UI::UIPopup::Toast()), "Error");
    daily->CheckReadyToClaimRewards();
    EXPECT_TRUE(daily->IsReadyToClaimDailyRewards()) << "nothing was claimed";
}

TEST_F(PeriodTabTest, PlayerEntriesBypassTheCacheAndTheCountdownRechecksAfterTheReset) {
    daily->FetchPlayerEntries();
    // One fetch asks for two boards, first the previous period as version -1, then the running one
    // as version 0. The answers below are matched by that order.
    ASSERT_EQ(transport->boards.size(), 2u);
    EXPECT_EQ(transport->boards[0].version, -1);
    EXPECT_EQ(transport->boards[1].version, 0);
    // The range 1..0 holds no rank, so the board's rows are left out and the player's own entry is
    // what comes back.
    EXPECT_EQ(transport->boards[0].fromRank, 1);
    EXPECT_EQ(transport->boards[0].toRank, 0);
    transport->boardAnswers[0](Period(5, 7, 300));
    // The answer itself starts the claim check: version 5 is above the last claimed 4, so no
    // separate call is needed.
    EXPECT_TRUE(daily->IsReadyToClaimDailyRewards());
    auto latest = Period(6, 3, 10);
    latest.nextResetUTC = 1234;
    transport->boardAnswers[1](latest);
    ASSERT_TRUE(daily->LatestEntry.has_value());
    EXPECT_EQ(daily->LatestEntry->version, 6);
    ASSERT_EQ(daily->labels.size(), 1u) << "the label under the tab's root is found";
    // 3 divided by 10 is 30 %, shown without decimals.
    EXPECT_EQ(LabelText(), "%30") << "rank 3 of 10";
    daily->FetchPlayerEntries();
    // Two requests more, although the same two have just been answered. A cached answer would
    // leave the count at 2.
    EXPECT_EQ(transport->boards.size(), 4u) << "asked again, not answered from the cache";
}

TEST_F(PeriodTabTest, RowsOfThePreviousPeriodShowTheTierTheyEarned) {
    auto* sprites = Engine::ScriptableObject::CreateInstance<SpriteContainer>();
    sprites->spriteList.push_back(
        SpriteIdPair{"c_golden", Engine::Sprite::Create(Engine::Texture2D::Create(2, 2))});
    Engine::GameObject::Create("Providers")->AddComponent<SpriteProvider>()->containers.emplace_back(sprites);
    // A reference into the title's settings, so the reward set below is the one the tab reads when
    // it marks its rows.
    auto& tiers = Networking::Title::Settings::Leaderboards().Value.dailyTopRewards;
    ASSERT_FALSE(tiers.empty());
    Lumio::Shared::Models::DropBucket bucket;
    bucket.drops.resize(1);
    bucket.drops[0].id = "c_golden";
    // Replaces whatever the first tier held, so its first drop is certain to be the id that has a
    // sprite.
    tiers[0].rewards = {bucket};

    daily->PrevEntry = Period(5, 0, 300);
    // Version -1 selects the previous period. It is set before the toggle, which sends the
    // request.
    daily->m_version = -1;
    daily->toggle.Get()->SetState(true);
    ASSERT_FALSE(transport->boardAnswers.empty());
    GetLeaderboardResponse board;
    board.version = -1;
    // Rank 0 is 0 % and falls in the first tier. Rank 299 of 300 is 99.7 %, which no tier covers.
    board.entries = std::vector{PeriodEntry("P2", 0), PeriodEntry("P3", 299)};
    board.totalPlayerCount = 300;
    // The toggle's request is the latest one, so its answer is the last in the list.
    transport->boardAnswers.back()(board);
    ASSERT_EQ(screen->EntrySpawned.size(), 2u);
    // The first place earns the first tier's picture; the last place earns none.
    const auto* first = screen->EntrySpawned[0].Get()->rewardImage.Get();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_NE(first->sprite(), nullptr);
    // A row without a reward hides the image's whole object, so no empty frame is left in its
    // place.
    EXPECT_FALSE(screen->EntrySpawned[1].Get()->rewardImage.Get()->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
