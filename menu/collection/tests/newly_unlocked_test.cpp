// The newly-unlocked list: marking first copies of cosmetics, the cap of 30, the badges per category and
// clearing a category when its badge is clicked or its screen hides.
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/NewlyUnlockedLabel.h"
#include "menu/collection/NewlyUnlockedLabelManager.h"
#include "menu/collection/OnElementHideRaiseNotificationTag.h"
#include "online/tests/ScreenFixture.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIElement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using ::testing::ElementsAre;
using UI::NotificationTag;
using UI::NotificationTagManager;

// Keeps a live inventory and a label manager that follows it, so a test only has to grant items
// and read the list and the badges.
class NewlyUnlockedTest : public Networking::Testing::ScreenFixture {
protected:
    NewlyUnlockedTest() : ScreenFixture({}) {
        RegisterCollectionTypes();
        manager = MakeManager();
        labels = Engine::GameObject::Create("Labels")->AddComponent<NewlyUnlockedLabelManager>();
        // The scene callbacks are called by hand, here and in the destructor, which runs before
        // the base fixture is torn down.
        labels->OnSceneStart();
    }
    ~NewlyUnlockedTest() override {
        if (labels != nullptr) {
            labels->OnSceneDestroy();
        }
    }

    void Grant(const std::string& id, const std::string& itemClass, int amount = 1) {
        manager->Inventory.ModifyItemAmountLocally(id, itemClass, amount, 0);
    }
    // The list is optional and is emptied by OnSceneDestroy, so it may be read only while the
    // labels are started.
    const std::vector<std::string>& Items() const { return *labels->newlyUnlockedItems; }
    static int Badge(NotificationTag tag) { return NotificationTagManager::GetValue(tag); }

    Networking::LumioManager* manager = nullptr;
    NewlyUnlockedLabelManager* labels = nullptr;
};

TEST_F(NewlyUnlockedTest, AFirstEmoteCopyIsMarkedOnceAndCountedOnItsBadge) {
    Grant("e_panda_dance", "emote");
    EXPECT_THAT(Items(), ElementsAre("e_panda_dance"));
    EXPECT_EQ(Badge(NotificationTag::NewlyUnlocked_Emotes), 1);
    // The list is already stored as a JSON array after the grant, without a save being asked for.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(NewlyUnlockedLabelManager::PrefsKey), "[\"e_panda_dance\"]");

    labels->OnClicked(NotificationTag::NewlyUnlocked_Emotes);
    // The click cleared the list, but the first copy is still owned. This second one raises the
    // amount from 1 to 2 and so must not be marked again.
    Grant("e_panda_dance", "emote");
    EXPECT_TRUE(Items().empty());
}

TEST_F(NewlyUnlockedTest, HeroesConsumablesAndCurrenciesMarkNothing) {
    manager->Inventory.Coins.UpdateValue(0);
    Grant("h_alien", "hero");
    Grant("card_alien", "card", 3);
    Grant("CO", "currency", 50);
    EXPECT_TRUE(Items().empty());
}

TEST_F(NewlyUnlockedTest, TheThirtyFirstIdDropsTheOldest) {
    // Grants the ids 0 to 30, which is 31 in all. The cap of 30 pushes out e_emote_0, so the list
    // runs from 1 to 30 and the badge counts only what is left.
    for (int i = 0; i < 31; ++i) {
        Grant("e_emote_" + std::to_string(i), "emote");
    }
    ASSERT_EQ(Items().size(), 30u);
    EXPECT_EQ(Items().front(), "e_emote_1");
    EXPECT_EQ(Items().back(), "e_emote_30");
    EXPECT_EQ(Badge(NotificationTag::NewlyUnlocked_Emotes), 30);
}

TEST_F(NewlyUnlockedTest, HidingTheEmoteScreenClearsOnlyTheEmotes) {
    Grant("e_panda_dance", "emote");
    Grant("s_alien_headband", "skin");
    EXPECT_EQ(Badge(NotificationTag::NewlyUnlocked_Hats), 1);

    auto* object = Engine::GameObject::Create("Emotes");
    // The object stays inactive while the component gets its element and its tags, so both are set
    // by the time it is activated. The hide event is then invoked directly, with no real screen to
    // close.
    object->SetActive(false);
    auto* element = object->AddComponent<UI::UIElement>();
    auto* hide = object->AddComponent<OnElementHideRaiseNotificationTag>();
    hide->uiElement = element;
    hide->onHideRaiseTags = {NotificationTag::NewlyUnlocked_Emotes};
    object->SetActive(true);
    element->onHideEvents.Invoke();

    EXPECT_THAT(Items(), ElementsAre("s_alien_headband"));
    EXPECT_EQ(Badge(NotificationTag::NewlyUnlocked_Emotes), 0);
    EXPECT_EQ(Badge(NotificationTag::NewlyUnlocked_Hats), 1);
}

TEST_F(NewlyUnlockedTest, TheStoredListSurvivesTheSceneAndABrokenOneLoadsEmpty) {
    Grant("e_panda_dance", "emote");
    labels->OnSceneDestroy();
    EXPECT_FALSE(labels->newlyUnlockedItems.has_value());
    // An empty list is put back before the restart, so the emote found afterwards can only have
    // come from the stored preferences.
    labels->newlyUnlockedItems.emplace();
    labels->OnSceneStart();
    EXPECT_THAT(Items(), ElementsAre("e_panda_dance"));

    // This is valid JSON but not a list. Load throws, and it must leave an empty list behind, not
    // the emote loaded before.
    Engine::PlayerPrefs::SetString(NewlyUnlockedLabelManager::PrefsKey, "{\"not\": \"a list\"}");
    EXPECT_THROW(labels->Load(), std::runtime_error);
    EXPECT_TRUE(Items().empty());
}

} // namespace
} // namespace Vorn::Game::Menu
