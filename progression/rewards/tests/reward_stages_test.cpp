// The chest stage, the rarity backgrounds and the row of delayed tweens.
#include "RewardsFixture.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "progression/rewards/RewardBackgroundAnimation.h"
#include "progression/rewards/RewardChestAnimation.h"
#include "progression/rewards/SequentialDelayTweenManager.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UIElement.h"
#include "ui/UITypes.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::Rarity;

class RewardStagesTest : public RewardsFixture {
protected:
    /// The menu with the real chest stage in front of the scripted ones.
    void MakeMenuWithChest() {
        auto* menu = Engine::GameObject::Create("Menu");
        // Kept inactive until the stages and the screen are assigned, so that activation sees the
        // finished menu.
        menu->SetActive(false);
        shell = menu->AddComponent<MenuManager>();
        rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        rewards->chest =
            Engine::GameObject::Create("Chest", rewards->transform())->AddComponent<RewardChestAnimation>();
        item = AddStage("item");
        // Holds the presentation at the stage after the chest, so the tests can see that the chest
        // stage was left.
        item->taps = 2;
        rewards->item = item;
        auto* screen = Engine::GameObject::Create("Screen", rewards->transform());
        // The screen starts hidden, which lets a test tell whether the chest stage opened it.
        screen->SetActive(false);
        rewards->uiElement = screen->AddComponent<UI::UIAutonomeElement>();
        shell->rewardManager = rewards;
        menu->SetActive(true);
    }
};

TEST_F(RewardStagesTest, WithoutAChestTheChestStagePassesAfterAFifthOfASecond) {
    MakeMenuWithChest();
    RewardDescription::Create({{"CO", "currency", 1}}).Reward();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Chest);
    // At 0.1 s the 0.2 s wait is still running; the next step brings the total to 0.3 s, and the
    // stage passes without a tap.
    StepFor(0.1f);
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Chest);
    StepFor(0.2f);
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
    // The real chest stage does not record itself, so "item" is the only entry.
    EXPECT_EQ(stages, (std::vector<std::string>{"item"}));
}

TEST_F(RewardStagesTest, AChestWaitsForTheBoxSceneOnTheRewardScreen) {
    MakeMenuWithChest();
    ASSERT_FALSE(rewards->uiElement->IsVisible());
    // No box scene can be loaded here: the scene logs and calls back at once.
    RewardDescription::Create({{"CO", "currency", 1}}).SetChestId("c_wooden").Reward();
    // The screen must have been shown by the chest stage, as it was hidden before Reward and the
    // scripted item stage follows directly.
    EXPECT_TRUE(rewards->uiElement->IsVisible());
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
}

TEST_F(RewardStagesTest, TheChosenBackgroundIsDrawnOnTopOfTheEarlierOnes) {
    auto* object = Engine::GameObject::Create("Backgrounds");
    auto* backgrounds = object->AddComponent<RewardBackgroundAnimation>();
    // Pointers to the fields themselves, so one loop can fill them and later ones can check them.
    Engine::Ref<UI::UIElementBase>* fields[] = {
        &backgrounds->commonBackground, &backgrounds->rareBackground, &backgrounds->epicBackground,
        &backgrounds->legendaryBackground, &backgrounds->finalBackground};
    for (auto* field : fields) {
        *field = Engine::GameObject::Create("Background", object->transform())
                     ->AddComponent<UI::UIAutonomeElement>();
    }
    // These elements are created active, unlike the hidden screen above, so Hide has to give the
    // test its starting state.
    backgrounds->Hide();
    for (auto* field : fields) {
        ASSERT_FALSE((*field)->IsVisible());
    }
    // Looks up the last child afresh at each call, since showing a background changes the order of
    // the children.
    const auto top = [object] {
        return object->transform()->GetChild(object->transform()->childCount() - 1);
    };
    backgrounds->Show(Rarity::Epic);
    // None falls back to the common background. The epic one stays visible underneath, so only the
    // child order decides which the player sees.
    backgrounds->Show(Rarity::None);
    EXPECT_TRUE(backgrounds->epicBackground->IsVisible());
    EXPECT_TRUE(backgrounds->commonBackground->IsVisible());
    EXPECT_EQ(top(), backgrounds->commonBackground->transform());
    backgrounds->ShowFinal();
    EXPECT_EQ(top(), backgrounds->finalBackground->transform());
    backgrounds->Hide();
    for (auto* field : fields) {
        EXPECT_FALSE((*field)->IsVisible());
    }
}

TEST_F(RewardStagesTest, TweensStartAStepApartSkippingInactiveOnes) {
    auto* object = Engine::GameObject::Create("Row");
    auto* row = object->AddComponent<SequentialDelayTweenManager>();
    std::vector<Engine::TweenAnimation*> tweens;
    for (int i = 0; i < 3; ++i) {
        auto* tween =
            Engine::GameObject::Create("Tween", object->transform())->AddComponent<Engine::TweenAnimation>();
        // A delay unlike any expected result, so a tween whose delay was left alone can be told
        // from one that was set.
        tween->delay = 0.7f;
        tweens.push_back(tween);
        row->tweens.emplace_back(tween);
    }
    // The first tween's own delay is where the row starts. With the inactive one passed over, the
    // third gets 0.3 + 0.1 = 0.4; had the inactive one used up a step, it would be 0.5.
    tweens[0]->delay = 0.3f;
    tweens[1]->gameObject()->SetActive(false);
    row->Play();
    EXPECT_FLOAT_EQ(tweens[0]->delay, 0.3f);
    EXPECT_FLOAT_EQ(tweens[1]->delay, 0.7f) << "inactive: untouched and no step";
    EXPECT_FLOAT_EQ(tweens[2]->delay, 0.4f);
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
