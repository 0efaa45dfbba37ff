// The hero screens against the stand-in backend: a new player's collection, the gem unlock pressed and
// confirmed in the screens, its charge seen at once and after the answer, and the selection.
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "hero/HeroTypes.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/AdminMessages.h"
#include "menu/collection/CollectionRegistration.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/EmoteManager.h"
#include "menu/collection/SkinManager.h"
#include "menu/collection/tests/HeroScreens.h"
#include "menu/collection/tests/StandInShowcase.h"
#include "menu/scenes/PickHeroScene.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxScene.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"
#include "ui/UIButton.h"
#include "ui/localization/LocalizedText.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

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
    // The event is static and outlives the fixture, while countUnlocked captures this. Without the
    // removal a later test's unlock would call into a destroyed object.
    ~CollectionEndToEndTest() override { GameEvents::OnHeroUnlocked.Remove(countUnlocked); }

    Networking::LumioManager* SignIn(const std::string& deviceId) {
        StoreEndpoint();
        Networking::LumioManager* manager = MakeSigningInManager(deviceId);
        // An EXPECT, because ASSERT macros cannot be used in a function that returns a value. A
        // sign-in that times out is recorded as a failure, yet the manager is still returned and
        // the test goes on.
        EXPECT_TRUE(StepUntil([manager] { return manager->IsReady.Value; }));
        return manager;
    }
    void MakeScreens() {
        Engine::GameObject* canvas = screens.Build();
        made.push_back(canvas);
        canvas->SetActive(true);
        // Gives the screens one frame while active before two of them are hidden; the second frame
        // lets the hiding settle.
        Frame(0.02f);
        screens.detailsScreen->Hide();
        screens.paintWeaponsScreen->Hide();
        Frame(0.02f);
    }
    // Sets the amount rather than adding to it: the old entry is erased before one new entry goes
    // in, so calling it with 10 and later with 0 leaves a single entry of 0. It edits only the
    // export, so it belongs inside an Administer callback.
    static void SetCards(Lumio::Admin::UserExport& user, std::int32_t count) {
        auto& cards = user.inventory->cards;
        std::erase_if(cards, [](const auto& card) { return card.id == "card_alien"; });
        Lumio::Shared::Models::InventoryItem card;
        card.id = "card_alien";
        card.count = count;
        cards.push_back(card);
    }

    /// The client goes and comes back on the same device: its stores stay, its memory does not.
    Networking::LumioManager* Restart(Networking::LumioManager* manager, const std::string& deviceId) {
        Engine::Object::DestroyImmediate(manager->gameObject());
        for (Engine::GameObject* object : made) {
            Engine::Object::DestroyImmediate(object);
        }
        // Emptied so that a second restart does not destroy the same objects twice.
        made.clear();
        Frame(0.02f);
        // With the cache dropped, later reads have to come from what was stored. The disabled
        // emotes are a separate static set and need their own clearing; they come back only
        // through a load.
        LocalData::ResetCache();
        LocalData::DisabledEmotes.clear();
        return SignIn(deviceId);
    }

    /// The paint-weapon screen shown on the roller, its candy skin's card found.
    PaintWeaponSkinVisualizer* CandyRollerCard() {
        // Builds the screens itself, so a test calls this in place of MakeScreens. That step
        // leaves the paint-weapon screen hidden, which is why it is shown before the roller is
        // selected. The result may be null, and callers check it before use.
        MakeScreens();
        PaintWeaponManager* screen = screens.paintWeapons;
        screens.paintWeaponsScreen->Show();
        screen->Select("pw_roller", "");
        screen->RefreshItems();
        return screen->FindCard("spw_roller_candy");
    }

    // Root objects in order of creation. Whoever destroys them must also clear the list.
    std::vector<Engine::GameObject*> made;

    std::string HeroesLabel() const { return screens.heroes->heroesLabel->GetTextValue(); }

    Testing::HeroScreens screens;
    int unlocked = 0;
    // A member rather than a temporary, so that the same action can be handed to both Add and
    // Remove. Unlocks of other heroes are ignored.
    Engine::Action<std::string> countUnlocked{
        [this](std::string id) { unlocked += id == "h_alien" ? 1 : 0; }};
};

// Follows one purchase from the offer to the selection, checking the gem balance twice: right
// after the confirmation and again after the backend's answer.
TEST_F(CollectionEndToEndTest, ANewPlayerUnlocksTheAlienWithGemsAndSelectsIt) {
    Networking::LumioManager* manager = SignIn("collection-e2e-unlock");
    ASSERT_NE(manager, nullptr);
    MakeScreens();
    // Added after sign-in, so only unlocks from here on are counted.
    GameEvents::OnHeroUnlocked.Add(countUnlocked);
    EXPECT_EQ(HeroesLabel(), "Heroes 1/19");
    const int gems = manager->Inventory.Gems.Value;

    screens.details->Show("h_alien");
    UIPurchaseButton* button = screens.details->upgradeButton.Get();
    // The same button serves unlocks and upgrades; its label and currency tell which one is on
    // offer.
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(screens.details->upgradeButtonLabel->GetTextValue(), "Unlock");
    EXPECT_EQ(button->Currency(), Lumio::Shared::Models::StoreCurrency::GE);
    EXPECT_EQ(button->Price(), 100.0f);

    button->Press();
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    ASSERT_TRUE(Testing::HeroScreens::PressLabel(UI::UIPopup::Main(), "Confirm"));
    // No frame has been stepped since the confirmation, so this is the client's own charge, made
    // ahead of the answer.
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 100);

    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.Heroes.Find("h_alien")->IsUnlocked(); }));
    // The answer must not charge a second time: a player with 250 gems would read 150 at the first
    // check and 150 again here, not 50.
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 100);
    EXPECT_EQ(HeroesLabel(), "Heroes 2/19");
    // Counts the event as well as the state: a second notice for the same unlock would make this
    // 2.
    EXPECT_EQ(unlocked, 1);

    screens.details->OnSelectClicked();
    EXPECT_EQ(screens.details->selectButtonLabel->GetTextValue(), "Selected");
}

// The client believes it holds ten cards while the backend holds none. The press therefore passes
// on the screen, is charged locally and is then refused, which has to undo the charge.
TEST_F(CollectionEndToEndTest, AnUpgradeTheBackendRefusesGetsTheCoinsBack) {
    Networking::LumioManager* manager = SignIn("collection-e2e-refused");
    ASSERT_NE(manager, nullptr);
    const std::string userId = manager->Client.Auth.UserId();
    Administer(userId, [](Lumio::Admin::UserExport& user) {
        auto& heroes = user.inventory->heroes;
        // Any existing alien entry is removed first, so that the inventory holds exactly one.
        std::erase_if(heroes, [](const auto& hero) { return hero.id == "h_alien"; });
        Lumio::Shared::Models::InventoryHeroItem alien;
        alien.id = "h_alien";
        // Levels are stored from zero: 0 is an unlocked hero at its first level, so the screen
        // offers "Lv.2 Upgrade", and buying that stores 1.
        alien.lvl = 0;
        heroes.push_back(alien);
        SetCards(user, 10);
    });
    // An edit made on the backend has to be fetched by the running client. Waiting for the ten
    // cards shows that the new inventory has arrived before the screens are built from it.
    CollectionRequests::RefetchInventory();
    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.ContainsCards("card_alien", 10); }));
    MakeScreens();
    const int coins = manager->Inventory.Coins.Value;

    screens.details->Show("h_alien");
    EXPECT_EQ(screens.details->upgradeButtonLabel->GetTextValue(), "Lv.2 Upgrade");
    ASSERT_EQ(screens.details->upgradeButton->Price(), 20.0f);
    // Spent elsewhere before the press: the screen still offers the upgrade.
    Administer(userId, [](Lumio::Admin::UserExport& user) { SetCards(user, 0); });

    screens.details->upgradeButton->Press();
    ASSERT_TRUE(Testing::HeroScreens::PressLabel(UI::UIPopup::Main(), "Confirm"));
    // The 20 coins leave at once, before the backend has been heard.
    EXPECT_EQ(manager->Inventory.Coins.Value, coins - 20);
    // Waits for the exact starting balance, so a partial or doubled refund would time out here.
    ASSERT_TRUE(StepUntil([manager, coins] { return manager->Inventory.Coins.Value == coins; }));
    // Either popup will do: the test asks that the player is told something, not by which window.
    EXPECT_TRUE(UI::UIPopup::Main()->IsOpen() || UI::UIPopup::Notification()->IsOpen());
    // The refusal leaves the hero at its stored level as well as returning the coins.
    EXPECT_EQ(manager->Inventory.Heroes.Find("h_alien")->lvl, 0);
}

// Runs the client three times on one device. The first run only receives the grants, the second
// uses them, and the third checks what was kept by the backend (level, coins, cards) and on the
// device (skin, disabled emote).
TEST_F(CollectionEndToEndTest, GrantedCardsSkinAndEmoteAreUsedAndHoldAcrossRestarts) {
    Character::RegisterHeroTypes();
    Engine::ComponentType::Of<Testing::StandInShowcase>();
    const std::string device = "collection-e2e-restarts";
    Networking::LumioManager* manager = SignIn(device);
    ASSERT_NE(manager, nullptr);
    const std::string userId = manager->Client.Auth.UserId();
    Administer(userId, [](Lumio::Admin::UserExport& user) {
        auto& heroes = user.inventory->heroes;
        std::erase_if(heroes, [](const auto& hero) { return hero.id == "h_alien"; });
        Lumio::Shared::Models::InventoryHeroItem alien;
        alien.id = "h_alien";
        alien.lvl = 0;
        heroes.push_back(alien);
        SetCards(user, 10);
        Lumio::Shared::Models::InventoryItem hat;
        hat.id = "s_top_hat";
        hat.count = 1;
        user.inventory->skins.push_back(hat);
        Lumio::Shared::Models::InventoryItem dance;
        dance.id = "e_panda_dance";
        dance.count = 1;
        user.inventory->emotes.push_back(dance);
    });
    // A restart in place of a refetch: the new sign-in has to bring the granted items by itself.
    manager = Restart(manager, device);
    ASSERT_NE(manager, nullptr);
    MakeScreens();
    // Read after the first restart and compared again after the second, so the one charge of 20
    // has to hold across both.
    const int coins = manager->Inventory.Coins.Value;
    screens.details->Show("h_alien");
    EXPECT_EQ(screens.details->upgradeButtonLabel->GetTextValue(), "Lv.2 Upgrade");
    EXPECT_EQ(screens.details->upgradeButton->Price(), 20.0f);
    screens.details->upgradeButton->Press();
    ASSERT_TRUE(Testing::HeroScreens::PressLabel(UI::UIPopup::Main(), "Confirm"));
    EXPECT_EQ(manager->Inventory.Coins.Value, coins - 20);
    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.Heroes.Find("h_alien")->lvl == 1; }));
    // Still a single charge once the new level has arrived.
    EXPECT_EQ(manager->Inventory.Coins.Value, coins - 20);
    // Makes the upgraded alien the locally stored hero before a skin is chosen; the choice is
    // looked up under "h_alien" below.
    LocalData::SetHero(*manager->Inventory.Heroes.Find("h_alien"));

    auto* showcase = Testing::StandInShowcase::Make();
    made.push_back(showcase->gameObject());
    showcase->Create("h_alien");
    auto* cosmetics = Engine::GameObject::Create("Cosmetics");
    made.push_back(cosmetics);
    auto* skins = cosmetics->AddComponent<SkinManager>();
    // The showcase already has its hero and is handed over before SetUp and the selection.
    skins->ragdollReference = showcase;
    skins->SetUp(nullptr);
    skins->SelectSkin("s_top_hat");
    auto* emotes = cosmetics->AddComponent<EmoteManager>();
    emotes->SetUp(nullptr);
    // This emote manager has no cards or template; disabling works by id alone.
    emotes->DisableEmote("e_panda_dance");
    EXPECT_EQ(LocalData::GetSkins("h_alien"), std::vector<std::string>{"s_top_hat"});
    EXPECT_TRUE(LocalData::DisabledEmotes.contains("e_panda_dance"));
    // Called by hand while both managers still exist, since Restart destroys their object next.
    skins->OnSceneDestroy();
    emotes->OnSceneDestroy();

    // From here on nothing can come from memory: the manager is new and the local cache was reset.
    manager = Restart(manager, device);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Inventory.Heroes.Find("h_alien")->lvl, 1);
    EXPECT_EQ(manager->Inventory.Coins.Value, coins - 20);
    // The upgrade used up all ten granted cards.
    EXPECT_EQ(manager->Inventory.GetItemAmount("card_alien", "card"), 0);
    EXPECT_EQ(LocalData::GetSkins("h_alien"), std::vector<std::string>{"s_top_hat"});
    // Restart emptied the set, so it is loaded explicitly to show that the switch was saved.
    LocalData::LoadDisabledEmotes();
    EXPECT_TRUE(LocalData::DisabledEmotes.contains("e_panda_dance"));
    // The set is static, so it is emptied to keep the disabled emote out of later tests.
    LocalData::DisabledEmotes.clear();
}

// The new player owns pw_roller: its candy skin is offered at 60 gems, bought through the button and its
// confirmation, and a tap on its card then keeps it as the roller's skin.
TEST_F(CollectionEndToEndTest, ANewPlayerBuysTheCandyRollerAndKeepsItForTheRoller) {
    Networking::LumioManager* manager = SignIn("collection-e2e-paint");
    ASSERT_NE(manager, nullptr);
    PaintWeaponSkinVisualizer* candy = CandyRollerCard();
    PaintWeaponManager* screen = screens.paintWeapons;
    EXPECT_EQ(LocalData::PaintWeaponId(), std::optional<std::string>("pw_roller"));
    ASSERT_NE(candy, nullptr);
    auto* tap = candy->gameObject()->GetComponent<UI::UIButton>();
    // Trying on a skin that is not owned changes the screen's choice and brings up the unlock
    // button.
    tap->Press();
    EXPECT_EQ(screen->PaintWeaponSkinId, "spw_roller_candy");
    UIPurchaseButton* button = screen->unlockButton.Get();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->Price(), 60.0f);
    EXPECT_TRUE(button->IsClickable());
    const int gems = manager->Inventory.Gems.Value;

    button->Press();
    ASSERT_TRUE(UI::UIPopup::Main()->IsOpen());
    ASSERT_TRUE(Testing::HeroScreens::PressLabel(UI::UIPopup::Main(), "Confirm"));
    // Charged locally at the confirmation; the same figure has to stand after the answer below.
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 60);
    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.GetItemAmount("spw_roller_candy") > 0; }));
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 60);
    // Buying does not put the skin on: the stored choice stays empty until the owned card is
    // tapped.
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "");

    // The candy skin is still the screen's choice from the first tap, so the default is picked in
    // between to make the next tap a change.
    screen->defaultVisualizer->gameObject()->GetComponent<UI::UIButton>()->Press();
    // This is the button found before the purchase, so the test also relies on its card outliving
    // the unlock.
    tap->Press();
    EXPECT_EQ(LocalData::GetPaintWeaponSkin("pw_roller"), "spw_roller_candy");
}

// The answer to an unlock may come after its screen is gone: the balance still follows the backend's and
// nothing of the screen is touched.
TEST_F(CollectionEndToEndTest, AnUnlockAnsweredAfterItsScreenIsGoneStillSettlesTheBalance) {
    Networking::LumioManager* manager = SignIn("collection-e2e-gone");
    ASSERT_NE(manager, nullptr);
    PaintWeaponSkinVisualizer* candy = CandyRollerCard();
    PaintWeaponManager* screen = screens.paintWeapons;
    ASSERT_NE(candy, nullptr);
    candy->gameObject()->GetComponent<UI::UIButton>()->Press();
    const int gems = manager->Inventory.Gems.Value;
    screen->unlockButton->Press();
    ASSERT_TRUE(Testing::HeroScreens::PressLabel(UI::UIPopup::Main(), "Confirm"));
    // No frame runs between the confirmation and this loop, so the screens go while the request is
    // still open. The screen and candy pointers must not be used past this point, and the wait
    // below captures only the manager.
    for (Engine::GameObject* object : made) {
        Engine::Object::DestroyImmediate(object);
    }
    made.clear();

    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.GetItemAmount("spw_roller_candy") > 0; }));
    // One charge of 60, settled with no screen left to receive the answer.
    EXPECT_EQ(manager->Inventory.Gems.Value, gems - 60);
}

// After the alien's unlock its ceremony opens on six quick taps, reveals it on a further tap, names its
// rarity and ends through "Ok" with the callback.
TEST_F(CollectionEndToEndTest, TheAliensPresentBoxOpensRevealsItAndEndsThroughOk) {
    Engine::Physics::ResetForTests();
    Character::RegisterHeroTypes();
    Networking::LumioManager* manager = SignIn("collection-e2e-present");
    ASSERT_NE(manager, nullptr);
    Administer(manager->Client.Auth.UserId(), [](Lumio::Admin::UserExport& user) {
        auto& heroes = user.inventory->heroes;
        std::erase_if(heroes, [](const auto& hero) { return hero.id == "h_alien"; });
        Lumio::Shared::Models::InventoryHeroItem alien;
        alien.id = "h_alien";
        alien.lvl = 0;
        heroes.push_back(alien);
    });
    CollectionRequests::RefetchInventory();
    // Level 0 is enough to count as unlocked.
    ASSERT_TRUE(StepUntil([manager] { return manager->Inventory.Heroes.Find("h_alien")->IsUnlocked(); }));

    // A counter rather than a flag, so that a callback run twice would be noticed.
    int finished = 0;
    PresentBoxScene::Reward("h_alien", [&finished] { ++finished; });
    PresentBoxScene* scene = PresentBoxScene::Inst();
    ASSERT_NE(scene, nullptr);
    // Press and release fall on separate frames so that each can be seen. One tap takes 0.04
    // seconds, and six take 0.24.
    const auto tapOnce = [this] {
        Engine::Input::SimulateMouseButton(0, true);
        Frame(0.02f);
        Engine::Input::SimulateMouseButton(0, false);
        Frame(0.02f);
    };
    // About thirty frames: the five of waiting use 0.1 seconds and leave 0.5 for the drop. Taps
    // sent earlier would not meet a box that has landed.
    StepFor(0.6f, 0.02f); // five frames' wait and the drop
    for (int i = 0; i < 6; ++i) {
        tapOnce();
    }
    // The revealing tap has to wait until this sequence has played out.
    StepFor(3.0f, 0.02f); // the lid, the pause and the dark
    tapOnce();
    StepFor(3.6f, 0.02f); // the light, then "Select" and "Ok"
    PresentBoxCanvas* canvas = scene->Canvas();
    EXPECT_EQ(canvas->topLeftLabel->GetTextValue(), "Unlocked: Common");
    ASSERT_TRUE(canvas->bottomRightButton->gameObject()->activeSelf());
    // The reveal alone does not finish the ceremony; the callback belongs to the button.
    EXPECT_EQ(finished, 0);
    canvas->bottomRightButton->Press();
    EXPECT_EQ(finished, 1);
    // The scene is gone one frame after the button, so the canvas and scene pointers end here.
    Frame(0.02f);
    EXPECT_EQ(PresentBoxScene::Inst(), nullptr);
}

// Picks the last of the offered heroes, so that a scene which simply returned the first would
// fail.
TEST_F(CollectionEndToEndTest, ThePickHeroSceneHandsThePickedFirstHeroBack) {
    Engine::Physics::ResetForTests();
    Character::RegisterHeroTypes();
    Networking::LumioManager* manager = SignIn("collection-e2e-pick");
    ASSERT_NE(manager, nullptr);
    const auto offered = Networking::Title::Settings::Inventory().Value.chooseInitialHero;
    ASSERT_TRUE(offered.has_value());
    // Guards the index 2 used below, for the offer as well as for the buttons.
    ASSERT_EQ(offered->size(), 3u);
    std::vector<std::string> picked;
    PickHeroScene::Create(*offered, [&picked](std::string id) { picked.push_back(std::move(id)); });
    PickHeroScene* scene = PickHeroScene::Inst();
    ASSERT_NE(scene, nullptr);
    Frame(0.02f);
    scene->buttons[2]->Press();
    Frame(0.02f);
    scene->pickButton->Press();
    // Comparing the whole list checks two things at once: the right id, and that the callback ran
    // exactly once.
    EXPECT_EQ(picked, std::vector<std::string>{(*offered)[2]});
}

} // namespace
} // namespace Vorn::Game::Menu
