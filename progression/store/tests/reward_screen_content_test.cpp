// The authored reward screen: every stage wired, a reveal view for every class an item can be granted in,
// and the bonus and summary panels in one exclusive group. Its bonus pays with the store's advert button,
// so the screen is checked where the store's types are registered.
#include "StoreFixture.h"
#include "engine/assets/Resources.h"
#include "engine/core/Instantiate.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "progression/rewards/RewardBonusAnimation.h"
#include "progression/rewards/RewardChestAnimation.h"
#include "progression/rewards/RewardItemAnimation.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/RewardSummaryAnimation.h"
#include "progression/store/UIWatchAdButton.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIAutonomeElementGroup.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace Vorn::Game::Menu::Testing {
namespace {

TEST_F(StoreFixture, TheAuthoredRewardScreenIsWired) {
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Rewards/RewardScreen");
    ASSERT_NE(prefab, nullptr) << ::testing::PrintToString(log.Messages(Engine::LogType::Error));
    auto* copy = Engine::Instantiate(prefab);
    auto* rewards = copy->GetComponent<RewardManager>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_NE(rewards->uiElement.Get(), nullptr);
    EXPECT_NE(rewards->nextButton.Get(), nullptr);
    EXPECT_NE(rewards->chest.Get(), nullptr);
    ASSERT_NE(rewards->background.Get(), nullptr);
    EXPECT_NE(rewards->background->finalBackground.Get(), nullptr);
    EXPECT_FALSE(rewards->uiElement->IsVisible());

    auto* reveal = dynamic_cast<RewardItemAnimation*>(rewards->item.Get());
    ASSERT_NE(reveal, nullptr);
    EXPECT_NE(reveal->remainingItemsCount.Get(), nullptr);
    auto* bonus = dynamic_cast<RewardBonusAnimation*>(rewards->bonus.Get());
    ASSERT_NE(bonus, nullptr);
    EXPECT_NE(bonus->visualizerTemplate.Get(), nullptr);
    EXPECT_NE(bonus->purchaseButton.Get(), nullptr);
    EXPECT_NE(dynamic_cast<UIWatchAdButton*>(bonus->watchAdButton.Get()), nullptr);
    EXPECT_NE(bonus->skipButon.Get(), nullptr);
    auto* summary = dynamic_cast<RewardSummaryAnimation*>(rewards->summary.Get());
    ASSERT_NE(summary, nullptr);
    EXPECT_NE(summary->itemsTemplate.Get(), nullptr);
    EXPECT_NE(summary->bonusTemplate.Get(), nullptr);

    // The bonus and summary panels hide each other.
    auto* bonusPanel = dynamic_cast<UI::UIAutonomeElement*>(bonus->uiElement.Get());
    auto* summaryPanel = dynamic_cast<UI::UIAutonomeElement*>(summary->uiElement.Get());
    ASSERT_NE(bonusPanel, nullptr);
    ASSERT_NE(summaryPanel, nullptr);
    EXPECT_NE(bonusPanel->elementGroup.Get(), nullptr);
    EXPECT_EQ(bonusPanel->elementGroup.Get(), summaryPanel->elementGroup.Get());

    // Every class the catalog grants, and currencies, has a reveal view.
    std::ifstream file("assets/backend/catalog.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Lumio::Shared::Models::CatalogItem> catalog;
    ASSERT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), catalog));
    std::set<std::string> classes{"currency"};
    for (const auto& item : catalog) {
        classes.insert(item.itemClass);
    }
    for (const std::string& itemClass : classes) {
        const Lumio::Shared::Models::TheoreticalItem item("x", itemClass, 1);
        const bool viewed =
            std::any_of(reveal->theoreticalVisualizers.begin(), reveal->theoreticalVisualizers.end(),
                        [&item](const auto& view) { return view && view->CanVisualize(item); });
        EXPECT_TRUE(viewed) << itemClass;
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
