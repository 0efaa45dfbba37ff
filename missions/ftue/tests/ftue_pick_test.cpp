#include "apps/common/GameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"
#include "menu/collection/CollectionRequests.h"
#include "menu/collection/tests/HeroScreens.h"
#include "menu/scenes/PickHeroScene.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxScene.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEScenarioPickHero.h"
#include "missions/ftue/FTUEUnlockFirstHero.h"
#include "missions/ftue/FTUEUnlockUI.h"
#include "missions/ftue/FTUEUpgradeFirstCharacter.h"
#include "missions/ftue/FtueRegistration.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Vorn::Gameplay::FTUE {
namespace {

// The first hero's pick against the stand-in backend.
class PickHeroEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    PickHeroEndToEndTest() {
        Engine::PlayerPrefs::DeleteAll();
        Engine::Physics::ResetForTests();
        Apps::RegisterGameTypes();
        MakePopups();
        // A new player owns no hero until the first pick.
        StopBackend();
        contentDir = folder.Path() + "/content";
        std::filesystem::copy("assets/backend", contentDir, std::filesystem::copy_options::recursive);
        std::ifstream in(contentDir + "/new_player.json");
        auto newPlayer = nlohmann::json::parse(in);
        in.close();
        newPlayer["heroes"] = nlohmann::json::array();
        std::ofstream(contentDir + "/new_player.json") << newPlayer.dump();
        StartBackend(0);
        StoreEndpoint();
        lumio = MakeSigningInManager("ftue-pick-device");
        EXPECT_TRUE(StepUntil([this] { return lumio->IsReady.Value; }));
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::ChooseInitialHeroRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::ChooseInitialHeroRequest& request) {
                picks.push_back(request.heroId.value_or(""));
            });
    }
    ~PickHeroEndToEndTest() override { Engine::PlayerPrefs::DeleteAll(); }

    /// The pick step and a step that finishes at once, so a pick that goes through ends the steps.
    FTUEScenarioPickHero* MakeSteps() {
        auto* object = Engine::GameObject::Create("FTUE");
        object->SetActive(false);
        auto* pick = object->AddComponent<FTUEScenarioPickHero>();
        auto* unlock = object->AddComponent<FTUEUnlockUI>();
        auto* manager = object->AddComponent<FTUEManager>();
        manager->Scenarios = {Engine::Ref<FTUEScenario>(pick), Engine::Ref<FTUEScenario>(unlock)};
        object->SetActive(true);
        return pick;
    }

    /// The phone's view of the heroes: none unlocked (a new player, or an answer that never arrived).
    void ForgetUnlockedHeroes() {
        auto locked = std::make_shared<Lumio::Shared::Models::InventoryHero>();
        locked->id = "h_shark";
        locked->lvl = -1;
        lumio->Inventory.Heroes.UpdateValue({locked});
    }

    /// The pick, the reveal and a step that finishes at once.
    FTUEManager* MakePickAndReveal() {
        auto* object = Engine::GameObject::Create("FTUE");
        object->SetActive(false);
        auto* pick = object->AddComponent<FTUEScenarioPickHero>();
        auto* reveal = object->AddComponent<FTUEUnlockFirstHero>();
        auto* unlock = object->AddComponent<FTUEUnlockUI>();
        auto* manager = object->AddComponent<FTUEManager>();
        manager->Scenarios = {Engine::Ref<FTUEScenario>(pick), Engine::Ref<FTUEScenario>(reveal),
                              Engine::Ref<FTUEScenario>(unlock)};
        object->SetActive(true);
        return manager;
    }

    /// The shown pick scene's choice of `heroId`, tapped as the player would.
    void PickInScene(const std::string& heroId) {
        Game::Menu::PickHeroScene* scene = Game::Menu::PickHeroScene::Inst();
        ASSERT_NE(scene, nullptr);
        const auto& ids = scene->HeroIds();
        const auto at = std::find(ids.begin(), ids.end(), heroId);
        ASSERT_NE(at, ids.end()) << heroId << " is offered";
        Frame(0.02f);
        scene->buttons[static_cast<std::size_t>(at - ids.begin())]->Press();
        Frame(0.02f);
        scene->pickButton->Press();
    }

    static bool PickShown() {
        Game::Menu::PickHeroScene* scene = Game::Menu::PickHeroScene::Inst();
        return scene != nullptr && !scene->IsBeingDestroyed() &&
               scene->HeroIds() == Networking::Title::Settings::Inventory().Value.chooseInitialHero.value_or(
                                       std::vector<std::string>{});
    }

    void Tap() {
        Engine::Input::SimulateMouseButton(0, true);
        Frame(0.02f);
        Engine::Input::SimulateMouseButton(0, false);
        Frame(0.02f);
    }

    /// The first hero chosen straight through the backend, its answer awaited.
    void ChooseTheShark() {
        bool answered = false;
        Lumio::Shared::Queries::ChooseInitialHeroRequest first;
        first.heroId = "h_shark";
        lumio->Client.Inventory.ChooseInitialHero.Execute(
            first,
            [&answered](const Lumio::Shared::Queries::ChooseInitialHeroResponse&) { answered = true; });
        ASSERT_TRUE(StepUntil([&answered] { return answered; }));
    }

    /// The step machine at step 9 with the upgrade step and the step after it, checked once; the upgrade
    /// step.
    FTUEUpgradeFirstCharacter* AtTheUpgradeStep() {
        FTUEManager::Index().SetValue(9);
        auto* object = Engine::GameObject::Create("FTUE");
        object->SetActive(false);
        auto* upgrade = object->AddComponent<FTUEUpgradeFirstCharacter>();
        auto* unlock = object->AddComponent<FTUEUnlockUI>();
        auto* manager = object->AddComponent<FTUEManager>();
        manager->Scenarios = {Engine::Ref<FTUEScenario>(upgrade), Engine::Ref<FTUEScenario>(unlock)};
        upgrade->scenario.steps.resize(3);
        object->SetActive(true);
        Frame(0.02f);
        manager->Check();
        return upgrade;
    }

    Networking::LumioManager* lumio = nullptr;
    std::vector<std::string> picks;
};

TEST_F(PickHeroEndToEndTest, ARefusedPickWithNoHeroReopensThePickAndTheNextPickIsRevealed) {
    FTUEManager::Index().SetValue(1);
    FTUEManager* manager = MakePickAndReveal();
    manager->Check();
    ASSERT_TRUE(PickShown());
    // A choice the backend refuses (not offered), arriving as the scene goes after a pick.
    Engine::Object::DestroyImmediate(Game::Menu::PickHeroScene::Inst()->gameObject());
    manager->GetScenario<FTUEScenarioPickHero>()->OnHeroPicked("h_nobody");
    ASSERT_TRUE(StepUntil([] { return PickShown(); })) << "the pick opens again";
    EXPECT_EQ(FTUEManager::Index().Value(), 1);

    PickInScene("h_shark");
    ASSERT_TRUE(StepUntil([] { return FTUEManager::Index().Value() == 3; }));
    EXPECT_EQ(picks, (std::vector<std::string>{"h_nobody", "h_shark"}));

    // The reveal of the picked hero ends the step at its last tap.
    Game::Menu::PresentBoxScene* reveal = Game::Menu::PresentBoxScene::Inst();
    ASSERT_NE(reveal, nullptr);
    StepFor(0.6f, 0.02f);
    for (int i = 0; i < 6; ++i) {
        Tap();
    }
    StepFor(3.0f, 0.02f);
    Tap();
    StepFor(3.6f, 0.02f);
    EXPECT_EQ(FTUEManager::Index().Value(), 3) << "the reveal is still shown";
    ASSERT_TRUE(reveal->Canvas()->bottomRightButton->gameObject()->activeSelf());
    reveal->Canvas()->bottomRightButton->Press();
    EXPECT_EQ(FTUEManager::Index().Value(), FTUEManager::FTUE_FINISHED_INDEX);
}

TEST_F(PickHeroEndToEndTest, APickWhileTheBackendIsDownReopensThePick) {
    FTUEManager::Index().SetValue(1);
    FTUEManager* manager = MakePickAndReveal();
    manager->Check();
    ASSERT_TRUE(PickShown());
    StopBackend();
    PickInScene("h_panda");
    // Each request gives up after its time-out and retries.
    for (int frame = 0; frame < 400 && !PickShown(); ++frame) {
        Frame(0.25f);
    }
    EXPECT_TRUE(PickShown()) << "neither the pick nor the inventory came back";
    EXPECT_EQ(FTUEManager::Index().Value(), 1);
}

TEST_F(PickHeroEndToEndTest, ARefusedRetryAfterALostAnswerMovesOnWithTheHeroTheBackendGave) {
    // The first pick reached the backend, but its answer was lost: the phone still sees no hero.
    ASSERT_NO_FATAL_FAILURE(ChooseTheShark());
    ForgetUnlockedHeroes();

    FTUEManager::Index().SetValue(1);
    FTUEScenarioPickHero* pick = MakeSteps();
    ASSERT_FALSE(pick->IsFinished());
    pick->OnHeroPicked("h_shark"); // the retry is refused: the first hero was already chosen
    EXPECT_TRUE(StepUntil([] { return FTUEManager::Index().Value() == FTUEManager::FTUE_FINISHED_INDEX; }))
        << "the pick reopened instead of reading the inventory";
    EXPECT_EQ(picks, (std::vector<std::string>{"h_shark", "h_shark"}));
}

// The first upgrade points its guided tap at the list card of the hero that can be upgraded now and lets
// the upgrade go without its confirmation; with nothing affordable it logs and stays put.
TEST_F(PickHeroEndToEndTest, TheUpgradeStepPointsAtTheUpgradableHerosCardAndUpgradesWithoutConfirming) {
    ASSERT_NO_FATAL_FAILURE(ChooseTheShark());
    Game::Menu::Testing::HeroScreens screens;
    Engine::GameObject* canvas = screens.Build();
    // The list card's own tap target, hidden until the card is shown in full.
    auto* open = Engine::GameObject::Create("Open", screens.heroes->templateCommon->transform());
    open->AddComponent<Engine::UI::RectTransform>();
    open->AddComponent<UI::UIButton>();
    open->SetActive(false);
    canvas->SetActive(true);
    Frame(0.02f);
    screens.detailsScreen->Hide();
    Frame(0.02f);

    struct Case {
        const char* name;
        std::int32_t cards; // of the shark, whose first upgrade needs 10 and 20 coins
        bool pointed;
    };
    const Case cases[] = {{"too few cards", 9, false}, {"enough cards", 10, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        log.Clear();
        Administer(lumio->Client.Auth.UserId(), [&row](Lumio::Admin::UserExport& user) {
            auto& cards = user.inventory->cards;
            std::erase_if(cards, [](const auto& card) { return card.id == "card_shark"; });
            Lumio::Shared::Models::InventoryItem card;
            card.id = "card_shark";
            card.count = row.cards;
            cards.push_back(card);
        });
        Game::Menu::CollectionRequests::RefetchInventory();
        ASSERT_TRUE(StepUntil([&] {
            const auto cards = lumio->Inventory.Cards.Find("card_shark");
            return cards && cards->count == row.cards;
        }));

        FTUEUpgradeFirstCharacter* upgrade = AtTheUpgradeStep();
        EXPECT_EQ(FTUEManager::Index().Value(), 9);

        Game::Menu::HeroVisualizerListElement* card = screens.heroes->FindCard("h_shark");
        ASSERT_NE(card, nullptr);
        const auto& pointed = upgrade->scenario.steps[1];
        Game::Menu::UIPurchaseButton* button = screens.details->upgradeButton.Get();
        if (!row.pointed) {
            const auto errors = log.Messages(Engine::LogType::Error);
            EXPECT_NE(std::find(errors.begin(), errors.end(), "FTUE Error: Unable to find a hero to upgrade"),
                      errors.end());
            EXPECT_EQ(pointed.position.Get(), nullptr);
            EXPECT_TRUE(button->confirmPurchase);
            Engine::Object::DestroyImmediate(upgrade->gameObject());
            continue;
        }
        EXPECT_EQ(pointed.position.Get(), card->gameObject()->GetComponent<Engine::UI::RectTransform>());
        EXPECT_EQ(pointed.uiClickTarget.Get(),
                  card->gameObject()->transform()->Find("Open")->gameObject()->GetComponent<UI::UIButton>());
        EXPECT_FALSE(button->confirmPurchase) << "the guided tap upgrades at once";

        screens.details->Show("h_shark");
        Frame(0.02f);
        button->Press();
        EXPECT_FALSE(UI::UIPopup::Main()->IsOpen()) << "no confirmation asked";
        ASSERT_TRUE(StepUntil([&] { return lumio->Inventory.Heroes.Find("h_shark")->lvl > 0; }));
        // The answer's raised level moves the steps on by itself.
        EXPECT_EQ(FTUEManager::Index().Value(), FTUEManager::FTUE_FINISHED_INDEX);
        EXPECT_TRUE(button->confirmPurchase) << "confirmation on again";
    }
}

// The guided upgrade's taps end before the upgrade's answer arrives: the answer itself moves the steps on,
// with no further check from the menu.
TEST_F(PickHeroEndToEndTest, TheUpgradesAnswerMovesTheStepsOnAfterTheGuidedTapsHaveEnded) {
    ASSERT_NO_FATAL_FAILURE(ChooseTheShark());
    Game::Menu::Testing::HeroScreens screens;
    Engine::GameObject* canvas = screens.Build();
    canvas->SetActive(true);
    Frame(0.02f);
    Administer(lumio->Client.Auth.UserId(), [](Lumio::Admin::UserExport& user) {
        Lumio::Shared::Models::InventoryItem card;
        card.id = "card_shark";
        card.count = 10;
        user.inventory->cards.push_back(card);
    });
    Game::Menu::CollectionRequests::RefetchInventory();
    ASSERT_TRUE(StepUntil([&] {
        const auto cards = lumio->Inventory.Cards.Find("card_shark");
        return cards && cards->count == 10;
    }));

    FTUEUpgradeFirstCharacter* upgrade = AtTheUpgradeStep();
    ASSERT_EQ(FTUEManager::Index().Value(), 9);

    // The last guided tap presses the upgrade; the scenario ends at once, the answer later.
    screens.details->Show("h_shark");
    Frame(0.02f);
    screens.details->upgradeButton->Press();
    upgrade->scenario.onFinish.Invoke();
    EXPECT_EQ(FTUEManager::Index().Value(), 9) << "no answer yet";
    EXPECT_TRUE(StepUntil([] { return FTUEManager::Index().Value() == FTUEManager::FTUE_FINISHED_INDEX; }))
        << "the answer's raised level moves the steps on";
    EXPECT_GT(lumio->Inventory.Heroes.Find("h_shark")->lvl, 0);
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
