// The paint-weapon screen on a stand-in showcase: stepping through locked and unlocked weapons, what is
// stored, the unlock offers, the skin model that finishes loading after the player moved on, readiness
// clearing stale choices, and the default card of a weapon the inventory does not list.
#include "engine/assets/ContentBundles.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/HeroTypes.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/PaintWeaponManager.h"
#include "menu/collection/tests/StandInShowcase.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "online/containers/Title.h"
#include "online/tests/ScreenFixture.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace Vorn::Game::Menu {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::StoreCurrency;
using Testing::StandInShowcase;

// Reads the game's catalog by a relative path, so the test has to run from the directory that
// holds assets. A parse failure is reported with EXPECT, because the ASSERT macros cannot be used
// in a function that returns a value.
std::vector<CatalogItem> GameCatalog() {
    std::ifstream file("assets/backend/catalog.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<CatalogItem> items;
    EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), items));
    return items;
}

class PaintWeaponScreenTest : public Networking::Testing::ScreenFixture {
protected:
    PaintWeaponScreenTest() : ScreenFixture({}) {
        // The folder is emptied before use as well as afterwards, because an earlier run that
        // ended early may have left files under the same process id.
        std::filesystem::remove_all(cache);
        Engine::ContentBundles::SetContentRoot("assets/Content");
        Engine::ContentBundles::SetCacheRoot(cache.string());
        Engine::ContentBundles::SetRuntimeProperty("Platform", "Android");
        Engine::Resources::SetRoot("assets/Resources");
        RegisterCollectionTypes();
        Character::RegisterHeroTypes();
        Gameplay::Presentation::RegisterPaintPresentationTypes();
        Engine::ComponentType::Of<StandInShowcase>();
        SharedUtility::SecurePrefsSettings::Load();
        MakePopups();
        manager = MakeManager();
        EXPECT_TRUE(SharedCatalog::Update(GameCatalog()));
        Lumio::Shared::Models::PriceBook prices;
        // These gem prices are what the offers are checked against: 120 for a weapon, 60 or 90 for
        // a skin. pw_roller is owned from the start and needs none.
        prices.gem = {{"pw_assault", 120.0f},
                      {"pw_sniper", 120.0f},
                      {"spw_roller_candy", 60.0f},
                      {"spw_roller_gold", 90.0f},
                      {"spw_assault_camo", 60.0f}};
        Networking::Title::PriceBook().UpdateValue(prices);
        Lumio::Shared::Models::AddressablesSettings settings;
        settings.paintWeaponShowcaseSkinAddressPrefix = "PaintWeaponShowcaseSkins/";
        Networking::Title::Settings::Addressables().UpdateValue(settings);
        // Level 0 unlocks the weapon and the hero. The hero is unlocked before it is stored as the
        // player's choice.
        manager->Inventory.PaintWeapons.Find("pw_roller")->lvl = 0;
        manager->Inventory.Heroes.Find("h_panda")->lvl = 0;
        LocalData::SetHero(*manager->Inventory.Heroes.Find("h_panda"));

        showcase = StandInShowcase::Make();
        auto* root = Engine::GameObject::Create("PaintWeapons");
        // The root stays inactive until the showcase, the unlock button and the default card are
        // assigned, so the screen does not become active with empty references.
        root->SetActive(false);
        screen = root->AddComponent<PaintWeaponManager>();
        screen->ragdollReference = showcase;
        screen->unlockButton =
            Engine::GameObject::Create("Unlock", root->transform())->AddComponent<UIPurchaseButton>();
        auto* card = Engine::GameObject::Create("Default", root->transform());
        card->AddComponent<UI::UIButton>();
        screen->defaultVisualizer = card->AddComponent<PaintWeaponVisualizer>();
        root->SetActive(true);
        screen->SetUp(nullptr);
        showcase->Create("h_panda");
    }
    ~PaintWeaponScreenTest() override {
        // The screen is shut down first, then the cache root is reset, and only then is the folder
        // deleted, so nothing still points at it while it goes.
        screen->OnSceneDestroy();
        Engine::ContentBundles::SetCacheRoot("");
        std::filesystem::remove_all(cache);
    }

    bool Offered() const { return screen->unlockButton->gameObject()->activeSelf(); }
    // The argument asks for inactive children too, so a leftover model that was merely hidden
    // would still be counted.
    std::vector<Gameplay::Presentation::ShowcaseWeapon*> Models() const {
        return showcase->gameObject()->GetComponentsInChildren<Gameplay::Presentation::ShowcaseWeapon>(true);
    }
    /// Frames until the content loads have had time to finish.
    void Settle() { StepFor(0.5f, 0.02f); }

    // The process id in the name keeps test processes that run at the same time out of each
    // other's cache.
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("vorn-paint-weapons-" + std::to_string(::getpid()));
    Networking::LumioManager* manager = nullptr;
    StandInShowcase* showcase = nullptr;
    PaintWeaponManager* screen = nullptr;
};

TEST_F(PaintWeaponScreenTest, WithNothingStoredTheFirstCatalogWeaponOpens) {
    LocalData::SetPaintWeapon(nullptr);
    // The expected weapon is looked up in the catalog's own order and not written down here, so
    // reordering the catalog does not break the test.
    const auto raw = SharedCatalog::RawCatalog();
    std::string first;
    for (const auto& item : *raw) {
        if (item.itemClass == "paint_weapon") {
            first = item.id;
            break;
        }
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(screen->GetPaintWeaponId(), first);
    // Once a weapon has been chosen, that choice wins over the first catalog entry.
    screen->Select("pw_roller", "");
    EXPECT_EQ(screen->GetPaintWeaponId(), "pw_roller");
}

// Next stops at every weapon; a locked one is shown with its gem price but not stored as the player's.
TEST_F(PaintWeaponScreenTest, NextAlsoStopsAtLockedWeaponsWhichAreShownButNotStored) {
    screen->Select("pw_roller", "");
    ASSERT_EQ(LocalData::PaintWeaponId(), std::optional<std::string>("pw_roller"));
    EXPECT_FALSE(Offered()) << "owned";
    const auto& weapons = manager->Inventory.PaintWeapons.Value;
    ASSERT_GE(weapons.size(), 2u);
    std::vector<std::string> seen;
    // Takes as many steps as there are weapons. If each step moves on by exactly one, the last one
    // comes back to pw_roller; a step that skipped the locked weapons would not show them on the
    // way.
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        screen->OnNextClicked();
        seen.push_back(screen->PaintWeaponId);
        if (screen->PaintWeaponId != "pw_roller") {
            // While a locked weapon is on show, the stored choice must still be the owned
            // pw_roller.
            EXPECT_EQ(LocalData::PaintWeaponId(), std::optional<std::string>("pw_roller"))
                << screen->PaintWeaponId;
        }
    }
    EXPECT_EQ(seen.back(), "pw_roller") << "all the way round";
    screen->Select("pw_assault", "");
    ASSERT_TRUE(Offered());
    EXPECT_EQ(screen->unlockButton->Currency(), StoreCurrency::GE);
    EXPECT_EQ(screen->unlockButton->Price(), 120.0f);
    EXPECT_TRUE(screen->unlockButton->IsClickable());
}

TEST_F(PaintWeaponScreenTest, ASkinOfALockedWeaponIsNotClickableAndSaysToUnlockTheWeaponFirst) {
    screen->Select("pw_assault", "spw_assault_camo");
    ASSERT_TRUE(Offered());
    // The offer is for the skin at 60 gems and not for its weapon at 120, even though the weapon
    // has to be bought first.
    EXPECT_EQ(screen->unlockButton->Price(), 60.0f);
    EXPECT_FALSE(screen->unlockButton->IsClickable());
    // Pressing is still answered while the button is not clickable: it opens the notice that names
    // the reason instead of buying.
    screen->unlockButton->Press();
    ASSERT_TRUE(UI::UIPopup::Notification()->IsOpen());
    EXPECT_EQ(Title(UI::UIPopup::Notification()), "Unlock the weapon first");
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_assault"), "");
}

TEST_F(PaintWeaponScreenTest, AnOwnedSkinOfAnOwnedWeaponIsStoredAndAnUnownedOneOffered) {
    screen->Select("pw_roller", "spw_roller_candy");
    // An unowned skin is shown and offered, but it is not written to the player's stored choice.
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "");
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(screen->unlockButton->IsClickable());
    // The skin is granted behind the screen's back. Going to the default look first makes the next
    // Select a real change, which then sees the skin as owned and stores it.
    manager->Inventory.ModifyItemAmountLocally("spw_roller_candy", "paint_weapon_skin", 1, 0);
    screen->Select("pw_roller", "");
    screen->Select("pw_roller", "spw_roller_candy");
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "spw_roller_candy");
    EXPECT_FALSE(Offered());
    screen->Select("", "");
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "");
}

// The skin's model is still loading when the default card is tapped: it is dropped when it arrives.
TEST_F(PaintWeaponScreenTest, SkinThenDefaultBeforeTheSkinLoadedLeavesOnlyTheDefaultModel) {
    screen->Select("pw_roller", "");
    Settle();
    ASSERT_EQ(Models().size(), 1u);
    screen->Select("pw_roller", "spw_roller_candy");
    // No frame runs between the two calls, so the skin's load cannot finish before the default
    // look is chosen again.
    screen->Select("pw_roller", "");
    Settle();
    const auto models = Models();
    ASSERT_EQ(models.size(), 1u);
    // The one model left must also be the one the screen holds as Current. Counting alone would
    // not notice a Current that points elsewhere.
    EXPECT_EQ(models.front(), screen->Current.Get());
    EXPECT_EQ(models.front()->gameObject()->name().find("candy"), std::string::npos);

    // Left alone, the skin's model replaces the default one.
    screen->Select("pw_roller", "spw_roller_candy");
    Settle();
    ASSERT_EQ(Models().size(), 1u);
    ASSERT_NE(screen->Current.Get(), nullptr);
    EXPECT_NE(screen->Current->gameObject()->name().find("candy"), std::string::npos);
}

// Hidden while the skin still loads: the model is dropped when it arrives, and the next show puts a weapon
// on the showcase again.
TEST_F(PaintWeaponScreenTest, HiddenWhileTheSkinLoadsTheModelIsDroppedAndTheNextShowSelectsAfresh) {
    screen->Select("pw_roller", "spw_roller_candy");
    // Hiding comes before any frame has run, so the load is still open. Afterwards neither the
    // skin's model nor a default one may be on the showcase.
    screen->OnHide();
    Settle();
    EXPECT_TRUE(Models().empty());
    EXPECT_EQ(screen->Current.Get(), nullptr);
    screen->Select("pw_roller", "");
    Settle();
    EXPECT_EQ(Models().size(), 1u);
}

TEST_F(PaintWeaponScreenTest, ReadinessClearsALockedStoredWeaponWithItsSkinAndUnownedSkins) {
    // The weapon is unlocked only while the choice is stored and is locked again below. This
    // leaves a stored weapon that the player no longer owns, which is the stale state that
    // OnMenuReady has to clear.
    manager->Inventory.PaintWeapons.Find("pw_sniper")->lvl = 0;
    LocalData::SetPaintWeapon(manager->Inventory.PaintWeapons.Find("pw_sniper").get());
    LocalData::SetPaintWeaponSkin("pw_sniper", "spw_sniper_neon");
    // The weapon of this skin is owned but the skin is not, so the skin has to go for its own sake
    // and not because its weapon is locked.
    LocalData::SetPaintWeaponSkin("pw_roller", "spw_roller_gold");
    manager->Inventory.PaintWeapons.Find("pw_sniper")->lvl = -1;
    screen->OnMenuReady(true);
    EXPECT_FALSE(LocalData::PaintWeaponId().has_value());
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_sniper"), "");
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "");

    // The same skin is stored again, now owned, and the same call leaves it alone. This shows that
    // readiness removes only what is not owned.
    manager->Inventory.ModifyItemAmountLocally("spw_roller_gold", "paint_weapon_skin", 1, 0);
    LocalData::SetPaintWeaponSkin("pw_roller", "spw_roller_gold");
    screen->OnMenuReady(true);
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "spw_roller_gold");
}

TEST_F(PaintWeaponScreenTest, AWeaponTheInventoryDoesNotListHidesTheDefaultCard) {
    // An owned weapon first turns the default card on, so the check after the next Select sees a
    // real change.
    screen->Select("pw_roller", "");
    EXPECT_TRUE(screen->defaultVisualizer->gameObject()->activeSelf());
    // This id is not in the inventory, so there is nothing to draw on the card and nothing to sell
    // either.
    screen->Select("pw_flamethrower", "");
    EXPECT_FALSE(screen->defaultVisualizer->gameObject()->activeSelf());
    EXPECT_FALSE(Offered());
}

// The practice room keeps the choice in its statics; the menu it returns to reopens the screen on it two
// frames later.
TEST_F(PaintWeaponScreenTest, BackFromThePracticeRoomTheScreenOpensOnTheTriedWeaponAndSkin) {
    auto* menu = Engine::GameObject::Create("Menu")->AddComponent<MenuManager>();
    menu->paintWeaponManager = screen;
    // The gold skin is not owned. Trying it out works all the same, because the practice room
    // receives what is on show and not what is stored.
    screen->Select("pw_roller", "spw_roller_gold");
    screen->OnTryClicked();
    using Gameplay::PracticeRoomManager;
    EXPECT_EQ(PracticeRoomManager::SelectedHeroId, std::optional<std::string>("h_panda"));
    EXPECT_EQ(PracticeRoomManager::SelectedPaintWeaponId, std::optional<std::string>("pw_roller"));
    EXPECT_EQ(PracticeRoomManager::SelectedPaintWeaponSkinId, std::optional<std::string>("spw_roller_gold"));
    // The callback is called below, so the test stops here if none was set.
    ASSERT_TRUE(PracticeRoomManager::onPracticeFinished);

    // Moves the screen and the showcase to something else, so that finding the tried weapon, skin
    // and hero afterwards proves they were restored.
    screen->Select("pw_sniper", "");
    showcase->Create("h_shark");
    // The callback is moved out and the static is set to an empty one before the call, so nothing
    // stays behind that could run a second time.
    Engine::Action<> back = std::move(PracticeRoomManager::onPracticeFinished);
    PracticeRoomManager::onPracticeFinished = {};
    back();
    Frame(0.02f);
    EXPECT_EQ(screen->PaintWeaponId, "pw_sniper") << "not before two frames";
    Frame(0.02f);
    Frame(0.02f);
    EXPECT_EQ(showcase->HeroId(), "h_panda");
    EXPECT_EQ(screen->PaintWeaponId, "pw_roller");
    EXPECT_EQ(screen->PaintWeaponSkinId, "spw_roller_gold");
    // These statics outlive the fixture, so they are reset for the tests that run after this one.
    PracticeRoomManager::SelectedHeroId.reset();
    PracticeRoomManager::SelectedCostumeId.reset();
    PracticeRoomManager::SelectedPaintWeaponId.reset();
    PracticeRoomManager::SelectedPaintWeaponSkinId.reset();
}

// The caption once truncated while the button charged the price rounded half to even.
TEST_F(PaintWeaponScreenTest, TheUnlockCaptionShowsThePriceTheButtonCharges) {
    auto* labelObject = Engine::GameObject::Create("UnlockPrice");
    labelObject->AddComponent<Engine::UI::Text>();
    auto* caption = labelObject->AddComponent<UI::LocalizedTextMesh>();
    caption->textMesh = labelObject->GetComponent<Engine::UI::Text>();
    screen->unlockPriceText = caption;
    struct Case {
        float price;
        std::string shown;
    };
    // The prices are picked to tell the rounding rules apart. Truncating would turn 3.5 into 3 and
    // not 4, and rounding halves up would turn 2.5 into 3 and not 2. 120.4 is the ordinary case
    // with no tie.
    for (const Case& c : {Case{3.5f, "4"}, Case{2.5f, "2"}, Case{120.4f, "120"}}) {
        SCOPED_TRACE(c.price);
        Lumio::Shared::Models::PriceBook prices;
        prices.gem = {{"pw_assault", c.price}};
        Networking::Title::PriceBook().UpdateValue(prices);
        // Leaves the locked weapon and returns to it, so that the offer is worked out again with
        // the price set in this round.
        screen->Select("pw_roller", "");
        screen->Select("pw_assault", "");
        ASSERT_TRUE(Offered());
        const std::string text = caption->GetTextValue();
        // Only the end of the caption is compared, so text in front of the number does not matter.
        // A caption shorter than the number would make substr throw.
        EXPECT_EQ(text.substr(text.size() - c.shown.size()), c.shown) << text;
        // The balance is reset to 200 in each round, which covers the highest price of 120. What
        // was charged is then 200 minus what is left: for 3.5 the balance must drop to 196.
        manager->Inventory.Gems.UpdateValue(200);
        screen->unlockButton->confirmPurchase = false;
        screen->unlockButton->Press();
        EXPECT_EQ(200 - manager->Inventory.Gems.Value, std::stoi(c.shown))
            << "the button charges what it shows";
    }
}

} // namespace
} // namespace Vorn::Game::Menu
