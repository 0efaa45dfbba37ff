// The hero screens against the stand-in backend: a new player's collection, the gem unlock pressed and
// confirmed in the screens, its charge seen at once and after the answer, and the selection.
#include "foundation/core/GameEvents.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/tests/HeroScreens.h"
#include "online/tests/EndToEndFixture.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

class CollectionEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    CollectionEndToEndTest() {
        RegisterCollectionTypes();
        MakePopups();
        // The selection is kept enciphered, with the project's settings.
        SharedUtility::SecurePrefsSettings::Load();
    }
    ~CollectionEndToEndTest() override { GameEvents::OnHeroUnlocked.Remove(countUnlocked); }

    Networking::LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        Networking::LumioManager* manager = MakeSigningInManager(deviceId);
        EXPECT_TRUE(StepUntil([manager] { return manager->IsReady.Value; }));
        return manager;
    }
    void MakeScreens() {
        Engine::GameObject* canvas = screens.Build();
        canvas->SetActive(true);
        Frame(0.02f);
        screens.detailsScreen->Hide();
        Frame(0.02f);
    }
    std::string HeroesLabel() const { return screens.heroes->heroesLabel->GetTextValue(); }

    Testing::HeroScreens screens;
    int unlocked = 0;
    Engine::Action<std::string> countUnlocked{
        [this](std::string id) { unlocked += id == "h_alien" ? 1 : 0; }};
};

TEST_F(CollectionEndToEndTest, ANewPlayerUnlocksTheAlienWithGemsAndSelectsIt) {
    Networking::LumioManager* manager = SignIn("collection-e2e-unlock");
    ASSERT_NE(manager, nullptr);
    MakeScreens();
    GameEvents::OnHeroUnlocked.Add(countUnlocked);
    EXPECT_EQ(HeroesLabel(), "Heroes 1/19");
    const int gems = manager->Inventory.Gems.Value;

    screens.details->Show("h_alien");
    UIPurchaseButton* button = screens.details->upgradeButton.Get();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(screens.details->upgradeButtonLabel->GetTextValue(), "Unlock");
    EXPECT_EQ(button->Currency(), Lumio::Shared::Models::StoreCurrency::GE);
    EXPECT_EQ(button->Price(), 100.0f);

    button->Press();
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    ASSERT_TRUE(Testing::HeroScreens::PressLabel(UI::UIPopup::Main(), "Confirm"));
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 100);

    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.Heroes.Find("h_alien")->IsUnlocked(); }));
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 100);
    EXPECT_EQ(HeroesLabel(), "Heroes 2/19");
    EXPECT_EQ(unlocked, 1);

    screens.details->OnSelectClicked();
    EXPECT_EQ(screens.details->selectButtonLabel->GetTextValue(), "Selected");
}

} // namespace
} // namespace Vorn::Game::Menu
