// The costume screen on a stand-in showcase: what is stored per hero, the unlock offer for the shown
// costume or the locked hero, and readiness clearing stale choices.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/HeroTypes.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/CostumeManager.h"
#include "menu/collection/tests/StandInShowcase.h"
#include "models/SharedCatalog.h"
#include "online/containers/Title.h"
#include "online/tests/ScreenFixture.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::StoreCurrency;
using Testing::StandInShowcase;

class CostumeScreenTest : public Networking::Testing::ScreenFixture {
protected:
    CostumeScreenTest() : ScreenFixture({}) {
        RegisterCollectionTypes();
        Character::RegisterHeroTypes();
        Engine::ComponentType::Of<StandInShowcase>();
        SharedUtility::SecurePrefsSettings::Load();
        MakePopups();
        manager = MakeManager();
        std::vector<CatalogItem> items;
        for (const auto& [id, hero] : std::vector<std::pair<std::string, std::string>>{
                 {"cs_alien_astronaut", "h_alien"}, {"cs_panda_chef", "h_panda"}}) {
            items.push_back({id, "costume", id, "", R"({"rarity": "Rare", "heroId": ")" + hero + R"("})"});
        }
        EXPECT_TRUE(SharedCatalog::Update(items));
        Lumio::Shared::Models::PriceBook prices;
        // The hero has a price next to the costumes, because the screen can offer a locked hero as
        // well.
        prices.gem = {{"cs_alien_astronaut", 60.0f}, {"cs_panda_chef", 80.0f}, {"h_panda", 100.0f}};
        Networking::Title::PriceBook().UpdateValue(prices);
        // Level 0 is what makes the alien count as unlocked.
        manager->Inventory.Heroes.Find("h_alien")->lvl = 0;
        LocalData::SetHero(*manager->Inventory.Heroes.Find("h_alien"));

        showcase = StandInShowcase::Make();
        auto* root = Engine::GameObject::Create("Costumes");
        // Inactive while the showcase and the button are attached, so both are in place when the
        // screen wakes.
        root->SetActive(false);
        screen = root->AddComponent<CostumeManager>();
        screen->ragdollReference = showcase;
        screen->unlockButton =
            Engine::GameObject::Create("Unlock", root->transform())->AddComponent<UIPurchaseButton>();
        root->SetActive(true);
        screen->SetUp(nullptr);
        // Sets the hero the costumes are tried on; a test switches hero by calling Create again.
        showcase->Create("h_alien");
    }
    // Pairs with SetUp in the constructor, so a test must not destroy the screen itself.
    ~CostumeScreenTest() override { screen->OnSceneDestroy(); }

    // Tells only whether the button is shown. It may be shown and still not be clickable, as for a
    // locked hero's costume.
    bool Offered() const { return screen->unlockButton->gameObject()->activeSelf(); }

    Networking::LumioManager* manager = nullptr;
    StandInShowcase* showcase = nullptr;
    CostumeManager* screen = nullptr;
};

// Separates the costume on show from the stored one: trying on an unowned costume changes
// CostumeId but not what is kept for the hero.
TEST_F(CostumeScreenTest, AnUnownedCostumeIsOfferedAtItsGemPriceAndLeavesTheStoredOne) {
    LocalData::SetCostume("h_alien", "");
    screen->SelectCostume("cs_alien_astronaut");
    EXPECT_EQ(screen->CostumeId, "cs_alien_astronaut");
    EXPECT_EQ(LocalData::GetCostume("h_alien"), "");
    ASSERT_TRUE(Offered());
    EXPECT_EQ(screen->unlockButton->Currency(), StoreCurrency::GE);
    EXPECT_EQ(screen->unlockButton->Price(), 60.0f);
    EXPECT_TRUE(screen->unlockButton->IsClickable());

    manager->Inventory.ModifyItemAmountLocally("cs_alien_astronaut", "costume", 1, 0);
    // Selecting the same costume again, now that one is held, stores it and takes the offer away.
    screen->SelectCostume("cs_alien_astronaut");
    EXPECT_EQ(LocalData::GetCostume("h_alien"), "cs_alien_astronaut");
    EXPECT_FALSE(Offered());

    // An empty id is the default costume; it needs no ownership and is stored as an empty string.
    screen->SelectCostume("");
    EXPECT_EQ(LocalData::GetCostume("h_alien"), "");
}

// The caption once truncated while the button charged the price rounded half to even: 3.5 gems read 3 and
// cost 4.
TEST_F(CostumeScreenTest, TheUnlockCaptionShowsThePriceTheButtonCharges) {
    auto* labelObject = Engine::GameObject::Create("UnlockPrice");
    labelObject->AddComponent<Engine::UI::Text>();
    auto* caption = labelObject->AddComponent<UI::LocalizedTextMesh>();
    caption->textMesh = labelObject->GetComponent<Engine::UI::Text>();
    // The caption is optional: the other tests run the screen without one.
    screen->unlockPriceText = caption;
    struct Case {
        float price;
        std::string shown;
    };
    // The two halves round to the even neighbour, 3.5 up to 4 and 2.5 down to 2, while 60.4 and
    // 60.6 go to the nearest whole number, 60 and 61.
    for (const Case& c : {Case{3.5f, "4"}, Case{2.5f, "2"}, Case{60.4f, "60"}, Case{60.6f, "61"}}) {
        SCOPED_TRACE(c.price);
        Lumio::Shared::Models::PriceBook prices;
        prices.gem = {{"cs_alien_astronaut", c.price}};
        Networking::Title::PriceBook().UpdateValue(prices);
        // Selected again in every round, so that the button and the caption take up the new price.
        screen->SelectCostume("cs_alien_astronaut");
        ASSERT_TRUE(Offered());
        const std::string text = caption->GetTextValue();
        EXPECT_EQ(text.substr(text.size() - c.shown.size()), c.shown) << text;
        EXPECT_NE(text.substr(0, text.size() - c.shown.size()).back(), '1') << text;

        // Every round starts from 100 gems, so the charge is what is missing afterwards: at 3.5
        // the balance must drop to 96.
        manager->Inventory.Gems.UpdateValue(100);
        // Without the confirmation step the press charges at once, and the balance can be read on
        // the next line.
        screen->unlockButton->confirmPurchase = false;
        screen->unlockButton->Press();
        EXPECT_EQ(100 - manager->Inventory.Gems.Value, std::stoi(c.shown))
            << "the button charges what it shows";
    }
}

// With a locked hero the costume's button is shown but refuses with a notice, while the default
// costume turns the same button into an offer of the hero at 100 gems.
TEST_F(CostumeScreenTest, ForALockedHeroTheCostumeNeedsTheHeroAndTheDefaultOffersTheHero) {
    showcase->Create("h_panda");
    screen->SelectCostume("cs_panda_chef");
    ASSERT_TRUE(Offered());
    EXPECT_FALSE(screen->unlockButton->IsClickable());
    screen->unlockButton->Press();
    ASSERT_TRUE(UI::UIPopup::Notification()->IsOpen());
    EXPECT_EQ(Title(UI::UIPopup::Notification()), "Unlock the hero first");

    screen->SelectCostume("");
    ASSERT_TRUE(Offered());
    EXPECT_EQ(screen->unlockButton->Price(), 100.0f);
    EXPECT_TRUE(screen->unlockButton->IsClickable());
}

// Both stored choices are stale for different reasons: the panda is locked, and the alien is
// unlocked but does not own its costume. Readiness has to clear both, including that of the hero
// not on show.
TEST_F(CostumeScreenTest, ReadinessClearsALockedHerosCostumeAndOneNoLongerOwned) {
    LocalData::SetCostume("h_panda", "cs_panda_chef");
    LocalData::SetCostume("h_alien", "cs_alien_astronaut");
    screen->OnMenuReady(true);
    EXPECT_EQ(LocalData::GetCostume("h_panda"), "");
    EXPECT_EQ(LocalData::GetCostume("h_alien"), "");
}

// The pulse stretches the root in height and narrows it in width. It is visible after 0.1 seconds
// and has died down by 0.5.
TEST_F(CostumeScreenTest, AChangedCostumePulsesTheShowcaseAndTheSameOneDoesNot) {
    Engine::Transform* root = showcase->transform();
    screen->SelectCostume("cs_alien_astronaut");
    StepFor(0.1f, 0.02f);
    EXPECT_GT(root->localScale().y, 1.01f);
    EXPECT_LT(root->localScale().x, 0.99f);
    StepFor(0.4f, 0.02f);
    EXPECT_NEAR(root->localScale().y, 1.0f, 1e-4f);
    // The same costume once more, measured at the same 0.1 seconds where the first pulse was
    // visible; the height must stay at 1.
    screen->SelectCostume("cs_alien_astronaut");
    StepFor(0.1f, 0.02f);
    EXPECT_NEAR(root->localScale().y, 1.0f, 1e-4f);
}

} // namespace
} // namespace Vorn::Game::Menu
