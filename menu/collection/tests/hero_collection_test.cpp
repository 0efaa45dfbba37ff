// The hero collection and details screens: the upgrade and unlock offers, the level cap, stepping through
// the list, the collection's elements and its count.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/GameEvents.h"
#include "menu/MenuNavigation.h"
#include "menu/UIPurchaseButton.h"
#include "menu/VideoDescriptionTrigger.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/HeroDescriptionUI.h"
#include "menu/collection/HeroListSorter.h"
#include "menu/collection/HeroManager.h"
#include "menu/collection/HeroVisualizers.h"
#include "menu/collection/tests/HeroScreens.h"
#include "menu/collection/tests/StandInShowcase.h"
#include "models/SharedCatalog.h"
#include "online/containers/Title.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::StoreCurrency;
using ::testing::ElementsAre;

// Shared ground for the screen tests. The constructor registers the types, makes the popups and
// the manager and sets one gem price, but builds no screens: a test that needs them calls MakeMenu
// first, since heroes, details and showcase stay null until then. A test that needs only one
// component, such as the details card, creates it alone.
class HeroCollectionTest : public Networking::Testing::ScreenFixture {
protected:
    HeroCollectionTest() : ScreenFixture({}) {
        RegisterCollectionTypes();
        Engine::ComponentType::Of<Testing::StandInShowcase>();
        MakePopups();
        lumio = MakeManager();
        Lumio::Shared::Models::PriceBook prices;
        // Only h_panda has a gem price. That alone separates the two locked heroes in the offers
        // test: h_panda gets an unlock button at 100 gems, h_wolf gets no button.
        prices.gem = {{"h_panda", 100.0f}};
        Networking::Title::PriceBook().UpdateValue(prices);
    }

    // Builds a hero whose numbers the tests below rely on. There are ten damage and hitpoint
    // values for levels 0 to 9, but only nine coin and card costs, one for each step between two
    // levels. Going from level 0 to 1 costs coins[0] = 20 and cards[0] = 10 and lifts damage from
    // 10 to 12. The JSON must end in the closing brace of its outer object, because withSuper
    // inserts before that last character.
    static CatalogItem Hero(const std::string& id, const std::string& rarity) {
        return {
            id, "hero", id, id + "_description",
            R"({"stats": {"rarity": ")" + rarity +
                R"(", "damage": [10, 12, 15, 18, 22, 26, 30, 35, 40, 46], "hitpoints": [100, 110, 120, 130, 140, 150, 160, 170, 180, 190]},
                    "requirements": {"coins": [20, 50, 100, 200, 400, 800, 1600, 3200, 6400], "cards": [10, 20, 50, 100, 160, 250, 400, 650, 1000]}})"};
    }
    // An ASSERT in a helper returns from the helper only. If the update fails, the failure is
    // recorded but the calling test carries on.
    void Catalog(std::vector<CatalogItem> items) { ASSERT_TRUE(SharedCatalog::Update(std::move(items))); }
    // Levels count from 0, and -1 means locked. Assigning lvl notifies nobody, so the update is
    // raised by hand for the screens to follow. The id must already be in the inventory, because
    // the result of Find is used without a check.
    void SetLevel(const std::string& id, int lvl) {
        lumio->Inventory.Heroes.Find(id)->lvl = lvl;
        lumio->Inventory.Heroes.RaiseOnUpdated();
    }

    /// The menu with its collection and details screens; three catalog heroes, h_alien unlocked.
    void MakeMenu() {
        Catalog({Hero("h_alien", "Common"), Hero("h_panda", "Rare"), Hero("h_wolf", "Epic")});
        SetLevel("h_alien", 0);
        Engine::GameObject* canvasObject = screens.Build();
        heroes = screens.heroes;
        details = screens.details;
        UI::UIElement* screen = screens.detailsScreen;
        showcase = Testing::StandInShowcase::Make();
        // The showcase is handed over before the canvas is activated and the first frame runs, so
        // the details screen has it from its first active frame.
        details->ragdollReference = showcase;
        canvasObject->SetActive(true);
        Frame(0.02f);
        // The details screen starts hidden, as in the menu.
        screen->Hide();
        Frame(0.02f);
        // Tests read heroes->List straight after MakeMenu, so the list is brought up to date here
        // as the last step.
        heroes->RefreshPredefinedItems();
    }

    std::string Text(const Engine::Ref<UI::LocalizedTextMesh>& label) const { return label->GetTextValue(); }
    // Reads the button object's own active flag, so the answer tells what the details screen did
    // to the button and not whether a parent is hidden.
    bool ButtonShown() const { return details->upgradeButton->gameObject()->activeSelf(); }

    Testing::HeroScreens screens;
    Networking::LumioManager* lumio = nullptr;
    HeroManager* heroes = nullptr;
    HeroDescriptionUI* details = nullptr;
    Testing::StandInShowcase* showcase = nullptr;
};

// The details card points its Super's trigger at the Super's clip and description, untitled; a Super whose
// config id could reach outside the videos' folder, or no Super, points it at no clip.
TEST_F(HeroCollectionTest, TheDetailsCardExplainsItsHerosSuperThroughItsVideoTrigger) {
    const auto withSuper = [](const std::string& id, const std::string& superId) {
        CatalogItem item = Hero(id, "Common");
        // size() - 1 is the position of the outer closing brace, so the superpower list becomes
        // the last member of the outer object and the JSON stays valid.
        item.customData.insert(item.customData.size() - 1,
                               R"(, "superpower": [{"localizedName": "super_name", "localizedDescription": )"
                               R"("super_description", "config": {"id": ")" +
                                   superId + R"("}}])");
        return item;
    };
    Catalog({withSuper("h_alien", "super_rage"), withSuper("h_panda", "../Secrets/super"),
             Hero("h_wolf", "Epic")});
    auto* card = Engine::GameObject::Create("Card")->AddComponent<HeroVisualizerUpgradeExtended>();
    auto* trigger = card->gameObject()->AddComponent<VideoDescriptionTrigger>();
    // No scene wires the card here, so the trigger is assigned by hand before Visualize writes to
    // it.
    card->videoDescriptionTrigger = trigger;
    struct Row {
        const char* hero;
        const char* clip;
        const char* description;
    };
    // The clip and the description are decided separately. The id with "../" empties the clip of
    // h_panda but its description is still shown, while h_wolf has no superpower entry and so gets
    // neither.
    for (const Row& row : {Row{"h_alien", "Videos/Superpowers/super_rage", "super_description"},
                           Row{"h_panda", "", "super_description"}, Row{"h_wolf", "", ""}}) {
        SCOPED_TRACE(row.hero);
        // The inventory hero is made from its id alone, so the clip and the description can only
        // come from the catalog.
        card->Visualize(std::make_shared<Lumio::Shared::Models::InventoryHero>(row.hero));
        EXPECT_EQ(trigger->videoResource.resourcePath, row.clip);
        EXPECT_EQ(trigger->title.key, "");
        EXPECT_EQ(trigger->description.key, row.description);
    }
}

TEST_F(HeroCollectionTest, TheDetailsOfferTheNextLevelTheUnlockOrNothing) {
    MakeMenu();
    struct Case {
        std::string hero;
        int lvl;
        bool shown;
        std::string label;
        StoreCurrency currency;
        float price;
        std::string cards;
        std::string damageUp;
    };
    // The label counts from 1 while lvl counts from 0, so level 0 offers "Lv.2". Its price is
    // coins[0] = 20, its cards 0 of cards[0] = 10, and its damage gain 12 - 10 = 2. Level 9 is the
    // last of the ten, so nothing is left to offer. A locked hero shows "MAX!" for its cards as
    // well, whether or not it can be bought.
    const Case cases[] = {
        {"h_alien", 0, true, "Lv.2 Upgrade", StoreCurrency::CO, 20.0f, "0/10", "+2"},
        {"h_alien", 9, false, "", StoreCurrency::CO, 0.0f, "MAX!", ""},
        {"h_panda", -1, true, "Unlock", StoreCurrency::GE, 100.0f, "MAX!", ""},
        {"h_wolf", -1, false, "", StoreCurrency::CO, 0.0f, "MAX!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero + " at " + std::to_string(c.lvl));
        SetLevel(c.hero, c.lvl);
        // The button is switched on and its label emptied before each Show. Otherwise a state left
        // by the previous case could pass for the result of this one: a hidden button must have
        // been hidden by this call.
        details->upgradeButton->gameObject()->SetActive(true);
        details->upgradeButtonLabel->SetTextValue("");
        details->Show(c.hero);
        EXPECT_EQ(ButtonShown(), c.shown);
        EXPECT_EQ(details->visualizer->cardsRequiredText->GetTextValue(), c.cards);
        EXPECT_EQ(Text(details->visualizer->damageUpgradeValue), c.damageUp);
        // The label, currency and price in the rows without a button are not compared.
        if (c.shown) {
            EXPECT_EQ(Text(details->upgradeButtonLabel), c.label);
            EXPECT_EQ(details->upgradeButton->Currency(), c.currency);
            EXPECT_EQ(details->upgradeButton->Price(), c.price);
        }
    }
}

TEST_F(HeroCollectionTest, WithoutTheCardsTheUpgradeShowsWhyAndChargesNothing) {
    MakeMenu();
    // 1000 coins cover the price of 20 many times over, so the missing cards, 0 of 10, are the
    // only reason left to refuse.
    lumio->Inventory.Coins.UpdateValue(1000);
    // Without the confirmation step a single Press goes straight to the purchase, so the popup
    // checked below is the refusal itself.
    details->upgradeButton->confirmPurchase = false;
    details->Show("h_alien");
    details->upgradeButton->Press();
    ASSERT_TRUE(UI::UIPopup::Notification()->IsOpen());
    EXPECT_EQ(Title(UI::UIPopup::Notification()), "Not enough cards");
    EXPECT_EQ(lumio->Inventory.Coins.Value, 1000);
}

TEST_F(HeroCollectionTest, NextAndPreviousWrapAtBothEnds) {
    MakeMenu();
    // Stops the test here if the list is not complete, because front() and back() are dereferenced
    // next.
    ASSERT_EQ(heroes->List.size(), 3u);
    const std::string first = *heroes->List.front()->ItemId();
    const std::string last = *heroes->List.back()->ItemId();
    details->Show(last);
    details->OnNextClicked();
    EXPECT_EQ(details->HeroId, first);
    details->OnPrevClicked();
    EXPECT_EQ(details->HeroId, last);
    // Stepping must change the model on the showcase too, not just the id held by the details
    // screen.
    EXPECT_EQ(showcase->HeroId(), last);
    EXPECT_TRUE(showcase->visible);
    // With an id that is not in the list the two directions differ: next goes to the first hero,
    // while previous leaves the id as it is. The id is assigned directly, so no Show runs for a
    // hero that does not exist.
    details->HeroId = "h_unknown";
    details->OnNextClicked();
    EXPECT_EQ(details->HeroId, first);
    details->HeroId = "h_unknown";
    details->OnPrevClicked();
    EXPECT_EQ(details->HeroId, "h_unknown");
}

TEST_F(HeroCollectionTest, NewCatalogHeroesAddOnlyTheMissingElementsAndTheLabelCountsTheInventory) {
    MakeMenu();
    // The first number counts unlocked heroes, here only h_alien. The second stays 19 with three
    // heroes in the test catalog and with four, so it does not follow the catalog set here.
    EXPECT_EQ(Text(heroes->heroesLabel), "Heroes 1/19");
    // Kept to compare the pointer after the update: the same address at the front shows that the
    // element was reused and not rebuilt.
    HeroVisualizerListElement* alien = heroes->List.front();
    Catalog({Hero("h_shark", "Legendary")});
    // No refresh is called by hand here. The catalog update and the raise inside SetLevel are
    // enough to add the fourth element.
    SetLevel("h_shark", 2);
    ASSERT_EQ(heroes->List.size(), 4u);
    EXPECT_EQ(heroes->List.front(), alien);
    EXPECT_EQ(heroes->List.back()->ItemId(), "h_shark");
    EXPECT_EQ(Text(heroes->heroesLabel), "Heroes 2/19");
    EXPECT_EQ(heroes->List.back()->gameObject()->name(), "h_shark");
}

TEST_F(HeroCollectionTest, TheUpgradesAnswerRaisesTheNewLevelAndTakesTheCards) {
    MakeMenu();
    std::vector<std::pair<std::string, int>> upgraded;
    GameEvents::OnHeroUpgraded.Add(Engine::Action<std::string, std::int32_t>(
        [&upgraded](std::string id, std::int32_t level) { upgraded.emplace_back(id, level); }));
    // Ten cards are exactly the cost of the first step. OnUpgraded receives the same 10 as its
    // second argument and takes them away, which leaves 0.
    lumio->Inventory.ModifyItemAmountLocally("card_alien", "card", 10, 0);
    Lumio::Shared::Queries::UpgradeHeroResponse response;
    // The answer carries balances, not differences. The test never sets the coins itself, and they
    // must read 980 afterwards.
    response.currency = std::map<std::string, std::int32_t>{{"CO", 980}, {"GE", 100}};
    // The handler is static and is called directly with a prepared answer, so no request is
    // involved. It must raise the level from 0 to 1 before or while telling the listeners, since
    // the event carries the new level.
    HeroDescriptionUI::OnUpgraded("h_alien", 10, response);
    EXPECT_THAT(upgraded, ElementsAre(std::pair<std::string, int>("h_alien", 1)));
    EXPECT_EQ(lumio->Inventory.Coins.Value, 980);
    EXPECT_EQ(lumio->Inventory.GetItemAmount("card_alien", "card"), 0);
    EXPECT_EQ(lumio->Inventory.Heroes.Find("h_alien")->lvl, 1);
    EXPECT_EQ(details->HeroId, "h_alien");
}

TEST_F(HeroCollectionTest, AnUnlockRaisesOnHeroUnlockedOnce) {
    MakeMenu();
    struct Case {
        Lumio::Shared::Models::TheoreticalItem result;
        std::vector<std::string> raised;
    };
    // The answer may name the hero itself or its costume. Both must raise the event once, and with
    // the hero's id, not the costume's.
    const Case cases[] = {
        {{"h_panda", "hero", 1}, {"h_panda"}},
        {{"cs_panda_default", "costume", 1}, {"h_panda"}},
    };
    for (const Case& c : cases) {
        // Locks the hero again, so that the second case does not start from what the first one
        // unlocked.
        SetLevel("h_panda", -1);
        std::vector<std::string> raised;
        // The listener is kept in a variable because Remove needs the same action that was added.
        // It holds a reference to this round's vector, so it has to be removed before the round
        // ends.
        const Engine::Action<std::string> listener([&raised](std::string id) { raised.push_back(id); });
        GameEvents::OnHeroUnlocked.Add(listener);
        Lumio::Shared::Queries::UnlockItemResponse response;
        // The inventory of the answer is optional and must be given a value before its currency
        // can be written.
        response.inventory.emplace();
        response.inventory->currency["GE"] = 0;
        response.result = c.result;
        HeroDescriptionUI::OnUnlocked("h_panda", response);
        GameEvents::OnHeroUnlocked.Remove(listener);
        EXPECT_EQ(raised, c.raised) << c.result.id;
        EXPECT_EQ(lumio->Inventory.Gems.Value, 0);
    }
}

TEST_F(HeroCollectionTest, TheFirstTapOfTheLevelTabSortsAscendingAndLockedHeroesStayLast) {
    MakeMenu();
    SetLevel("h_wolf", 4);
    auto* sorter = Engine::GameObject::Create("Sorter")->AddComponent<HeroListSorter>();
    sorter->uiElement = heroes->uiElement;
    auto* levelTab = Testing::HeroScreens::Under<UI::UIButton>(sorter->transform(), "Level");
    // The arrow is never assigned to a field of the sorter. It has to be in place under the tab,
    // with this name, before OnSceneStart runs.
    auto* arrow = Testing::HeroScreens::Under<Engine::UI::Image>(levelTab->transform(), "Arrow_ico");
    sorter->sortByLevelButton = levelTab;
    sorter->OnSceneStart();

    levelTab->Press();
    EXPECT_EQ(sorter->sortType, SortType::Ascending);
    // Reads the displayed order from the sibling indexes and not from the order of List. The pairs
    // compare by index first, so sorting them gives the ids from first to last.
    const auto order = [this] {
        std::vector<std::pair<int, std::string>> bySibling;
        for (HeroVisualizerListElement* element : heroes->List) {
            bySibling.emplace_back(element->transform()->GetSiblingIndex(), *element->ItemId());
        }
        std::sort(bySibling.begin(), bySibling.end());
        std::vector<std::string> ids;
        for (const auto& entry : bySibling) {
            ids.push_back(entry.second);
        }
        return ids;
    };
    // The levels are h_alien 0, h_wolf 4 and h_panda -1. A plain ascending sort would put h_panda
    // first, so its last place shows that locked heroes are kept apart from the key.
    EXPECT_THAT(order(), ElementsAre("h_alien", "h_wolf", "h_panda"));
    EXPECT_EQ(arrow->transform()->localScale().y, 1.0f);

    levelTab->Press();
    EXPECT_EQ(sorter->sortType, SortType::Descending);
    EXPECT_THAT(order(), ElementsAre("h_wolf", "h_alien", "h_panda"));
    // The direction is shown by the sign of the vertical scale: 1 for ascending, and -1, the arrow
    // turned over, for descending.
    EXPECT_EQ(arrow->transform()->localScale().y, -1.0f);
    // Pairs with the OnSceneStart called by hand above.
    sorter->OnSceneDestroy();
}

TEST_F(HeroCollectionTest, TheCardBarFillsTowardsTheNextLevelAndTurnsGreen) {
    MakeMenu();
    auto* bar = Engine::GameObject::Create("Bar")->AddComponent<HeroVisualizerLvlSlider>();
    bar->lvlBarImage = bar->gameObject()->AddComponent<Engine::UI::Image>();
    bar->lvlSlider = Engine::GameObject::Create("Slider")->AddComponent<Engine::UI::Slider>();
    // The sprites are empty. Only their addresses are compared, which is enough to tell blue from
    // green.
    bar->blueLvlBarSprite = std::make_shared<Engine::Sprite>();
    bar->greenLvlBarSprite = std::make_shared<Engine::Sprite>();
    struct Case {
        int lvl;
        int cards;
        float fill;
        bool green;
    };
    // Level 0 needs 10 cards: 5 fill half, 10 fill the bar and turn it green, and 30 stay at 1
    // instead of reaching 3. At level 9 there is no next step, the divisor is 999999, and 30 cards
    // leave the bar almost empty and blue.
    const Case cases[] = {
        {0, 5, 0.5f, false}, {0, 10, 1.0f, true}, {0, 30, 1.0f, true}, {9, 30, 30.0f / 999999, false}};
    for (const Case& c : cases) {
        SetLevel("h_alien", c.lvl);
        const int held = lumio->Inventory.GetItemAmount("card_alien", "card");
        // The call takes a change, not a total, so the amount held is subtracted first: going from
        // 10 to 30 adds 20, and the last case adds 0.
        lumio->Inventory.ModifyItemAmountLocally("card_alien", "card", c.cards - held, 0);
        bar->UpdateUI(*lumio->Inventory.Heroes.Find("h_alien"));
        SCOPED_TRACE(std::to_string(c.lvl) + " with " + std::to_string(c.cards));
        // The tolerance is well below the smallest expected fill, about 0.00003, so an empty bar
        // would still fail the last case.
        EXPECT_NEAR(bar->lvlSlider->value(), c.fill, 1e-6f);
        EXPECT_EQ(bar->lvlBarImage->sprite(), c.green ? bar->greenLvlBarSprite : bar->blueLvlBarSprite);
    }
}

TEST_F(HeroCollectionTest, TheShowcaseTapOpensTheCollectionOnlyFromTheArenaWithNothingOpen) {
    MakeMenu();
    heroes->uiElement->Hide();
    Frame(0.02f);
    auto* tap = Testing::StandInShowcase::Make();
    heroes->mainRagdoll = tap;
    heroes->OnInitialize();
    // Lets time pass after the hide, so that the refusals below come from the popup alone.
    StepFor(0.2f, 0.05f);

    ASSERT_FALSE(heroes->uiElement->IsVisible());
    UI::UIPopup::Main()->Clear().SetTitle("Ok").Open();
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    tap->tapped.Invoke();
    EXPECT_FALSE(heroes->uiElement->IsVisible());
    UI::UIPopup::Main()->Close();
    // No frame runs between closing the popup and this tap. The tap that closes a popup must not
    // also open the collection behind it, so it is refused until some time has passed.
    tap->tapped.Invoke();
    EXPECT_FALSE(heroes->uiElement->IsVisible()) << "a popup closed just now";
    StepFor(0.2f, 0.05f);
    tap->tapped.Invoke();
    EXPECT_TRUE(heroes->uiElement->IsVisible());
}

} // namespace
} // namespace Vorn::Game::Menu
