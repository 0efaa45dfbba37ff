// The reveal stage: one item per tap on the view of its class, the counter badge, the rarity background and
// sound, a level-up's tap lock, and a locked hero handed to the present-box scene.
#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "menu/scenes/PresentBoxScene.h"
#include "progression/rewards/RewardItemAnimation.h"
#include "progression/rewards/TheoreticalHeroVisualizer.h"
#include "ui/UIAutonomeElement.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Models::Rarity;

class RewardRevealTest : public RewardsFixture {
protected:
    /// Scripted chest, bonus and summary around the real reveal stage, with a general view (currency, card)
    /// and a hero view, and the five backgrounds.
    void MakeRevealMenu() {
        auto* menu = Engine::GameObject::Create("Menu");
        // The tree is built under an inactive menu and switched on last, so activation finds the
        // stages, views and backgrounds already assigned.
        menu->SetActive(false);
        shell = menu->AddComponent<MenuManager>();
        rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        rewards->chest = chest = AddStage("chest");
        rewards->bonus = bonus = AddStage("bonus");
        // The bonus holds the presentation, so that the reveal's end can be seen.
        bonus->taps = 2;
        rewards->summary = summary = AddStage("summary");
        reveal =
            Engine::GameObject::Create("Reveal", rewards->transform())->AddComponent<RewardItemAnimation>();
        rewards->item = reveal;
        general = View<TheoreticalVisualizer>("General");
        general->itemClasses = {"currency", "card"};
        hero = View<TheoreticalHeroVisualizer>("Hero");
        reveal->theoreticalVisualizers = {general, hero};
        // The label sits on a child of the badge, because showing and hiding apply to the parent;
        // Badge() reads the two separately.
        auto* badge = Engine::GameObject::Create("Badge", rewards->transform());
        auto* count = Engine::GameObject::Create("Count", badge->transform());
        auto* label = count->AddComponent<UI::LocalizedTextMesh>();
        label->textMesh = count->AddComponent<Engine::UI::Text>();
        reveal->remainingItemsCount = label;
        rewards->uiElement = Element("Screen");
        auto* backgrounds = Engine::GameObject::Create("Backgrounds", rewards->transform())
                                ->AddComponent<RewardBackgroundAnimation>();
        backgrounds->commonBackground = Element("Common", backgrounds);
        backgrounds->rareBackground = Element("Rare", backgrounds);
        backgrounds->epicBackground = Element("Epic", backgrounds);
        backgrounds->legendaryBackground = Element("Legendary", backgrounds);
        backgrounds->finalBackground = Element("Final", backgrounds);
        rewards->background = backgrounds;
        shell->rewardManager = rewards;
        menu->SetActive(true);
    }

    template <class T>
    T* View(const std::string& name) {
        auto* view = Engine::GameObject::Create(name, rewards->transform())->AddComponent<T>();
        view->uiElement = Element(name + "Panel", view);
        return view;
    }

    // Without a parent the element goes under rewards, so rewards must be set before the first
    // call.
    UI::UIAutonomeElement* Element(const std::string& name, Engine::Component* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, (parent != nullptr ? parent : rewards)->transform());
        // Switched off before the component is added, so the element starts hidden and a later
        // visible state comes from the code under test.
        object->SetActive(false);
        return object->AddComponent<UI::UIAutonomeElement>();
    }

    /// The id each view shows ("" for none).
    std::pair<std::string, std::string> Shown() const {
        return {general->ItemId().value_or(""), hero->ItemId().value_or("")};
    }

    // Gives the counter's text, or "hidden" when the label's parent is switched off, whatever text
    // the label still holds.
    std::string Badge() const {
        const auto* count = reveal->remainingItemsCount.Get();
        return count->transform()->parent()->gameObject()->activeSelf() ? count->GetTextValue() : "hidden";
    }

    // The last child is drawn on top, so the top background is the last one in the list. Before
    // anything is shown that child is inactive and the answer is "none".
    std::string TopBackground() const {
        const Engine::Transform* list = rewards->background->transform();
        const Engine::GameObject* top = list->GetChild(list->childCount() - 1)->gameObject();
        return top->activeSelf() ? top->name() : "none";
    }

    // Shortcuts to components that live on their game objects. They are null until MakeRevealMenu
    // has run.
    RewardItemAnimation* reveal = nullptr;
    TheoreticalVisualizer* general = nullptr;
    TheoreticalHeroVisualizer* hero = nullptr;
};

TEST_F(RewardRevealTest, EachTapRevealsTheNextItemOnTheViewOfItsClass) {
    MakeRevealMenu();
    // An owned hero gets a level-up on the hero view; a locked one would go to the present-box
    // scene instead.
    lumio->Inventory.Heroes.Find("h_axolotl")->lvl = 2;
    // Sorted: the currency, the card, then the hero.
    RewardDescription::Create({{"h_axolotl", "hero", 1}, {"card_alien", "card", 5}, {"CO", "currency", 40}})
        .Reward();
    ASSERT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"CO", ""}));
    // The badge counts the items still to come, not the one on show: of three items it reads 2,
    // then 1, and is hidden at the last.
    EXPECT_EQ(Badge(), "2");
    EXPECT_TRUE(rewards->uiElement->IsVisible());
    EXPECT_EQ(TopBackground(), "Common");

    rewards->Next();
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"card_alien", ""}));
    EXPECT_EQ(Badge(), "1");

    rewards->Next();
    // The general view keeps its last item until the summary cleans the views.
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"card_alien", "h_axolotl"}));
    EXPECT_EQ(Badge(), "hidden");
    EXPECT_EQ(TopBackground(), "Rare") << "h_axolotl is Rare";

    // The level-up keeps the tap locked a while.
    StepFor(2.6f);
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);
    // The index is back at 0 when the stage is left, so the next presentation starts from its
    // first item.
    EXPECT_EQ(reveal->itemIndex, 0);
    // Only the scripted stages write their names here, so the real reveal stage is missing from
    // the list although it ran.
    EXPECT_EQ(stages, (std::vector<std::string>{"chest", "bonus"}));
    // Other warnings may be logged; the check fails only on one saying that an item found no view.
    for (const auto& warning : log.Messages(Engine::LogType::Warning)) {
        EXPECT_EQ(warning.find("No reward view"), std::string::npos) << warning;
    }
}

TEST_F(RewardRevealTest, AnOwnedHerosLevelUpLocksTheTapForTwoAndAHalfSeconds) {
    MakeRevealMenu();
    // Level 0 is the lowest owned level, so this hero counts as a level-up and not as an unlock.
    lumio->Inventory.Heroes.Find("h_alien")->lvl = 0;
    RewardDescription::Create({{"h_alien", "hero", 1}}).Reward();
    ASSERT_EQ(Shown().second, "h_alien");
    // The tap at 2.0 s falls inside the lock and is dropped, not remembered: after 0.6 s more, at
    // 2.6 s, the stage still needs a new tap to move on.
    StepFor(2.0f);
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item) << "tap within 2.5 s";
    StepFor(0.6f);
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);
}

TEST_F(RewardRevealTest, ALockedHeroIsRevealedByThePresentBoxSceneAndTheStageGoesOnByItself) {
    MakeRevealMenu();
    // A bare scene stands for the authored one, whose loading would register the scene types for every
    // later test of the program.
    Engine::GameObject::Create("PresentBoxScene")->AddComponent<PresentBoxScene>();
    ASSERT_LT(lumio->Inventory.Heroes.Find("h_panda")->lvl, 0);
    // The hero is handed over first, but sorting puts the currency ahead of it, so the first
    // reveal is CO and the hero comes with the next tap.
    RewardDescription::Create({{"h_panda", "hero", 1}, {"CO", "currency", 40}}).Reward();
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"CO", ""}));
    rewards->Next();
    // The scene is checked before Inst() is used below, so a missing scene ends the test here.
    ASSERT_TRUE(PresentBoxScene::HasInstanceCheck());
    EXPECT_TRUE(PresentBoxScene::Inst()->gameObject()->activeSelf()) << "the scene is shown";
    EXPECT_EQ(Shown().second, "") << "no item view for a hero being unlocked";
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Item);
    EXPECT_EQ(rewards->NextStepTimelock(), 0.0f) << "the unlock does not lock the tap";
    PresentBoxScene::Inst()->Finish();
    // The scene's end is the stage's own Next: past the last item, on to the bonus.
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);
}

TEST_F(RewardRevealTest, AnItemNoViewTakesIsLoggedAndPassed) {
    MakeRevealMenu();
    // The general view takes currency and card only, and the hero view does not take emotes
    // either, so no view is left for this item.
    RewardDescription::Create({{"e_panda_wave", "emote", 1}}).Reward();
    EXPECT_EQ(Shown(), (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              std::vector<std::string>{"No reward view takes items of class emote (e_panda_wave)"});
    // The stage does not skip an item without a view; it waits for a tap as it does for others.
    rewards->Next();
    EXPECT_EQ(rewards->CurrentStageId(), RewardManager::StageId::Bonus);
}

TEST_F(RewardRevealTest, EachRarityHasItsSound) {
    // RaritySound needs only the stage's own fields, so no menu or running presentation is built.
    auto* stage = Engine::GameObject::Create("Reveal")->AddComponent<RewardItemAnimation>();
    // The sounds are compared by address, so each rarity must return its own field and not merely
    // an equal sound. None has a sound of its own, while a value outside the enum gives null,
    // which callers have to expect.
    const std::pair<Rarity, UI::SoundClipAction*> cases[] = {
        {Rarity::None, &stage->rarityUnsetSfx},    {Rarity::Common, &stage->commonSfx},
        {Rarity::Rare, &stage->rareSfx},           {Rarity::Epic, &stage->epicSfx},
        {Rarity::Legendary, &stage->legendarySfx}, {static_cast<Rarity>(7), nullptr},
    };
    for (const auto& [rarity, sound] : cases) {
        EXPECT_EQ(stage->RaritySound(rarity), sound) << static_cast<int>(rarity);
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
