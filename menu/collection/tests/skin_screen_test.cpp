// The skin screen on a stand-in showcase: putting skins on and off, what is stored per hero, the
// ownership rule and the hero-stepping buttons.
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/HeroTypes.h"
#include "hero/Skin.h"
#include "hero/SkinTarget.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/SkinManager.h"
#include "menu/collection/tests/StandInShowcase.h"
#include "models/SharedCatalog.h"
#include "online/tests/ScreenFixture.h"
#include "ui/UICanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Testing::StandInShowcase;

class SkinScreenTest : public Networking::Testing::ScreenFixture {
protected:
    SkinScreenTest() : ScreenFixture({}) {
        // Both registrations run before a component is created here, so the collection and hero
        // types are known by the time the screen and the showcase are built.
        RegisterCollectionTypes();
        Character::RegisterHeroTypes();
        // The selections are kept enciphered, with the project's settings.
        SharedUtility::SecurePrefsSettings::Load();
        Engine::ComponentType::Of<StandInShowcase>();
        manager = MakeManager();
        std::vector<CatalogItem> items;
        for (const char* id : {"s_top_hat", "s_pirate_hat", "s_sunglasses"}) {
            items.push_back({id, "skin", id, "", R"({"rarity": "Common"})"});
        }
        EXPECT_TRUE(SharedCatalog::Update(items));
        // Level 0 counts as unlocked, and only this hero is raised to it here. He is also made the
        // chosen hero, so the skin lists the tests read and write belong to h_alien.
        manager->Inventory.Heroes.Find("h_alien")->lvl = 0;
        LocalData::SetHero(*manager->Inventory.Heroes.Find("h_alien"));

        showcase = StandInShowcase::Make();

        auto* root = Engine::GameObject::Create("Skins");
        // The object stays inactive while the screen's references are filled in, so the screen is
        // first activated with its showcase and both buttons already set.
        root->SetActive(false);
        screen = root->AddComponent<SkinManager>();
        screen->ragdollReference = showcase;
        screen->nextButton =
            Engine::GameObject::Create("Next", root->transform())->AddComponent<UI::UIButton>();
        screen->prevButton =
            Engine::GameObject::Create("Prev", root->transform())->AddComponent<UI::UIButton>();
        root->SetActive(true);
        screen->SetUp(nullptr);
        // Builds the hero that Worn reads from. A showcase has no skin target until a hero is
        // built, so this must come before a test selects a skin.
        showcase->Create("h_alien");
    }
    ~SkinScreenTest() override { screen->OnSceneDestroy(); }

    // Puts one of the skin into the local inventory. Call it before SelectSkin when the skin
    // should be stored as well as worn.
    void Own(const std::string& id) { manager->Inventory.ModifyItemAmountLocally(id, "skin", 1, 0); }
    // Reads what the shown hero wears, not what is stored. Comparing it with LocalData::GetSkins
    // lets a test tell the two apart.
    std::vector<std::string> Worn() const { return showcase->target->AppliedIds(); }

    Networking::LumioManager* manager = nullptr;
    StandInShowcase* showcase = nullptr;
    SkinManager* screen = nullptr;
};

TEST_F(SkinScreenTest, TappingAWornSkinTakesItOffAndStoresTheListWithoutIt) {
    Own("s_top_hat");
    Own("s_sunglasses");
    screen->SelectSkin("s_top_hat");
    screen->SelectSkin("s_sunglasses");
    EXPECT_THAT(LocalData::GetSkins("h_alien"), ElementsAre("s_top_hat", "s_sunglasses"));
    // A second selection of the same skin takes it off. The worn and the stored list are both
    // checked before a frame runs, so they must change within this call.
    screen->SelectSkin("s_top_hat");
    EXPECT_THAT(Worn(), ElementsAre("s_sunglasses"));
    EXPECT_THAT(LocalData::GetSkins("h_alien"), ElementsAre("s_sunglasses"));
    // The hat squashes away, then goes.
    StepFor(0.6f, 0.05f);
    EXPECT_EQ(Engine::FindObjectsOfType<Character::Skin>().size(), 1u);
}

// Viewing a locked skin puts it on without storing it: the hero ends up with sunglasses and hat,
// while the stored list keeps only the owned sunglasses.
TEST_F(SkinScreenTest, AnUnownedSkinChangesNothingUnlessLockedSkinsMayBeViewed) {
    screen->SelectSkin("s_top_hat");
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(LocalData::GetSkins("h_alien"), IsEmpty());

    screen->viewLockedSkins = true;
    Own("s_sunglasses");
    screen->SelectSkin("s_sunglasses");
    screen->SelectSkin("s_top_hat");
    EXPECT_THAT(Worn(), ElementsAre("s_sunglasses", "s_top_hat"));
    EXPECT_THAT(LocalData::GetSkins("h_alien"), ElementsAre("s_sunglasses"));
}

// Hats exclude each other, both on the hero and in storage, although a hat and sunglasses can be
// worn together as in the first test.
TEST_F(SkinScreenTest, ASecondHatReplacesTheFirst) {
    Own("s_top_hat");
    Own("s_pirate_hat");
    screen->SelectSkin("s_top_hat");
    screen->SelectSkin("s_pirate_hat");
    EXPECT_THAT(Worn(), ElementsAre("s_pirate_hat"));
    EXPECT_THAT(LocalData::GetSkins("h_alien"), ElementsAre("s_pirate_hat"));
}

TEST_F(SkinScreenTest, WithOneUnlockedHeroTheSteppingButtonsAreHidden) {
    screen->CheckActivity();
    EXPECT_FALSE(screen->nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->prevButton->gameObject()->activeSelf());
    // Hiding the buttons is not the only guard: a direct step with one unlocked hero must also
    // leave the choice as it was.
    screen->SwitchHero(1);
    EXPECT_EQ(LocalData::HeroId(), "h_alien");

    manager->Inventory.Heroes.Find("h_panda")->lvl = 0;
    screen->CheckActivity();
    EXPECT_TRUE(screen->nextButton->gameObject()->activeSelf());
    // With a second hero unlocked, one step has to move both the stored choice and the hero in the
    // showcase.
    screen->SwitchHero(1);
    EXPECT_EQ(LocalData::HeroId(), "h_panda");
    EXPECT_EQ(showcase->HeroId(), "h_panda");
}

TEST_F(SkinScreenTest, ReadinessDropsStoredSkinsThePlayerNoLongerOwns) {
    Own("s_top_hat");
    // Writes the list directly, past the ownership rule that SelectSkin applies, so it holds a
    // skin that was never owned. Readiness must then filter it down to the owned hat.
    LocalData::SetSkins("h_alien", {"s_top_hat", "s_pirate_hat"});
    screen->OnMenuReady(true);
    EXPECT_THAT(LocalData::GetSkins("h_alien"), ElementsAre("s_top_hat"));
}

} // namespace
} // namespace Vorn::Game::Menu
