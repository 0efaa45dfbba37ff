// The daily and MVP boards' rewards: the tier a place earns, how tiers read, when the previous period
// offers a claim and what the claim sends, and the guard against offering one period twice at once.
#include "LeaderboardFixture.h"
#include "engine/core/Application.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/SpriteContainer.h"
#include "menu/SpriteProvider.h"
#include "progression/leaderboards/LeaderboardRewardVisualizer.h"
#include "progression/leaderboards/LeaderboardUtility.h"
#include "progression/leaderboards/PeriodRewards.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Tier = PeriodRewards::Tier;
using Lumio::Shared::Queries::GetLeaderboardResponse;
using Lumio::Shared::Queries::LeaderboardEntry;

// Follows a place on a finished period's board to its reward. The rank becomes a percentage,
// FindTier picks a tier from it, ClaimOffer builds the claim if the period's version is still
// unclaimed, and PeriodClaimGuard holds back a second offer for that version.
// LeaderboardRewardVisualizer then draws a tier's range and picture. Neighbouring tiers in this
// table share their limits at 1 and 5, so the order of the table decides who gets a place that
// falls exactly on one.
const std::vector<Tier> kDaily{{0, 1}, {1, 5}, {5, 10}};

// A previous period as the claim code reads it: the player's place comes from the search result,
// and the board's own entries are left unset. Ranks count from 0.
GetLeaderboardResponse Previous(std::int32_t version, std::optional<std::int32_t> rank,
                                std::uint32_t players) {
    GetLeaderboardResponse board;
    board.version = version;
    board.totalPlayerCount = players;
    LeaderboardEntry entry;
    entry.entityId = "P1";
    entry.rank = rank;
    board.searchResult = std::vector<LeaderboardEntry>{entry};
    return board;
}

TEST(PeriodRewardsTest, TheFirstQualifyingTierInTitleOrder) {
    struct Case {
        std::int32_t rank;
        std::uint32_t players;
        int tier; // -1: none
    };
    // Places on a limit go to the earlier tier: rank 3 of 300 is 1 % and gets the first, rank 15
    // is 5 % and gets the second. Rank 30 is exactly 10 % and still in, while rank 31 is 10.33 %
    // and past the last tier. These tiers leave topRank at its default, which sets no limit.
    for (const Case& c : {Case{7, 300, 1}, Case{0, 300, 0}, Case{3, 300, 0}, Case{15, 300, 1},
                          Case{16, 300, 2}, Case{29, 300, 2}, Case{30, 300, 2}, Case{31, 300, -1}}) {
        const float percentage = LeaderboardUtility::GetRankPercentage(c.rank, c.players, false);
        const Tier* tier = PeriodRewards::FindTier(kDaily, c.rank, percentage);
        // Rank 15 of 300 is 5 %, the upper end of the second tier and the lower end of the third.
        EXPECT_EQ(tier == nullptr ? -1 : static_cast<int>(tier - kDaily.data()), c.tier) << c.rank;
    }
    // The rank range counts too.
    std::vector<Tier> topTen{{0, 100}};
    // Both ends of the rank range are included, so 9 is in and 10 is out. The percentage of 1 fits
    // the tier both times, which leaves the rank to decide.
    topTen[0].topRank = {0, 9};
    EXPECT_EQ(PeriodRewards::FindTier(topTen, 10, 1.0f), nullptr);
    EXPECT_NE(PeriodRewards::FindTier(topTen, 9, 1.0f), nullptr);
}

TEST(PeriodRewardsTest, TierTexts) {
    struct Case {
        float min, max;
        const char* text;
    };
    // A lower limit of 0 or less is left out and the upper one stands alone. Decimals stop at two,
    // so 0.125 reads 0.12, and whole numbers show none.
    for (const Case& c : {Case{0, 1, "%1"}, Case{1, 5, "%1-5"}, Case{0.125f, 2, "%0.12-2"},
                          Case{-1, 0.5f, "%0.5"}, Case{10, 30, "%10-30"}}) {
        EXPECT_EQ(PeriodRewards::TierText(Tier{c.min, c.max}), c.text);
    }
}

TEST(PeriodRewardsTest, ThePreviousPeriodOffersOneClaimPerVersion) {
    // The last claimed version is one below this period's, so it is open. Rank 7 of 300 is 2.33 %,
    // inside the second tier.
    const auto offer = PeriodRewards::ClaimOffer(Previous(20450, 7, 300), 20449, kDaily);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->version, 20450);
    EXPECT_EQ(offer->topRank, 7);
    // Compared exactly, so the code must divide first and multiply by 100 afterwards, as here;
    // another order may differ in the last bit.
    EXPECT_EQ(offer->topPercentage, 7.0f / 300.0f * 100.0f) << "unrounded";

    struct Case {
        const char* name;
        GetLeaderboardResponse previous;
        std::int32_t lastClaimed;
    };
    GetLeaderboardResponse noSearch = Previous(20450, 7, 300);
    noSearch.searchResult.reset();
    // Each case fails for its named reason alone. Rank 200 of 300 is 66.7 %, far past the last
    // tier's 10, and in the empty period even rank 0 earns nothing.
    for (const Case& c :
         {Case{"claimed that version", Previous(20450, 7, 300), 20450},
          Case{"unranked", Previous(20450, std::nullopt, 300), 0},
          Case{"no tier", Previous(20450, 200, 300), 0}, Case{"empty period", Previous(20450, 0, 0), 0},
          Case{"no search result", noSearch, 0}}) {
        EXPECT_FALSE(PeriodRewards::ClaimOffer(c.previous, c.lastClaimed, kDaily).has_value()) << c.name;
    }
}

TEST(PeriodRewardsTest, TheOfferIsNotRebuiltWhileOpenOrClaiming) {
    PeriodClaimGuard guard;
    EXPECT_TRUE(guard.MayOffer(5, false));
    EXPECT_FALSE(guard.MayOffer(5, true)) << "another popup is open";
    // Begin blocks this version and no other, until End is called with the same number.
    guard.Begin(5);
    EXPECT_FALSE(guard.MayOffer(5, false)) << "offer up or claim in flight";
    EXPECT_TRUE(guard.MayOffer(6, false)) << "another period";
    guard.End(5);
    EXPECT_TRUE(guard.MayOffer(5, false));
}

TEST(PeriodRewardsTest, ATiersPictureIsItsFirstDrop) {
    // The picture is looked up in steps, tier, first reward, first drop, and each missing step
    // must give an empty id instead of reading from an empty list.
    Tier tier{0, 1};
    EXPECT_EQ(PeriodRewards::PictureOf(tier), "");
    tier.rewards.emplace_back();
    EXPECT_EQ(PeriodRewards::PictureOf(tier), "");
    tier.rewards.front().drops.emplace_back();
    tier.rewards.front().drops.front().id = "c_golden";
    EXPECT_EQ(PeriodRewards::PictureOf(tier), "c_golden");
}

class TierViewTest : public LeaderboardFixture {};

TEST_F(TierViewTest, ATierShowsItsRangeAndASlotWithoutOneHides) {
    auto* sprites = Engine::ScriptableObject::CreateInstance<SpriteContainer>();
    auto chest = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
    // This id is the link between the two sides: the tier's first drop names it and the provider
    // finds the sprite by it.
    sprites->spriteList.push_back(SpriteIdPair{"c_golden", chest});
    auto* provider = Engine::GameObject::Create("Providers")->AddComponent<SpriteProvider>();
    provider->containers.emplace_back(sprites);
    auto* view = Engine::GameObject::Create("Tier")->AddComponent<LeaderboardRewardVisualizer>();
    view->picture = view->gameObject()->AddComponent<Engine::UI::Image>();
    auto* text = Engine::GameObject::Create("Text", view->transform())->AddComponent<UI::LocalizedUIText>();
    text->text = text->gameObject()->AddComponent<Engine::UI::Label>();
    view->topPercentageText = text;
    // One frame lets the provider and the view start before Visualize needs them.
    Engine::Application::Step(0.02f);

    Tier tier{1, 5};
    tier.rewards.emplace_back();
    tier.rewards.front().drops.emplace_back();
    tier.rewards.front().drops.front().id = "c_golden";
    view->Visualize(tier);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(text->GetTextValue(), "%1-5");
    EXPECT_EQ(view->picture.Get()->sprite(), chest);
    EXPECT_TRUE(view->picture.Get()->enabled());

    // The same view is used again while it still holds the chest, so the image has to be switched
    // off explicitly or the previous tier's picture would stay.
    view->Visualize(Tier{0, 1});
    EXPECT_EQ(text->GetTextValue(), "%1");
    EXPECT_FALSE(view->picture.Get()->enabled()) << "a tier without a drop has no picture";
    // Without a tier the whole object is hidden, not just its picture.
    view->Visualize(std::nullopt);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
