// The new player's road through the first-time steps, end to end: the game's own boot and menu scenes on
// the stand-in backend (in this process), a player who owns no hero, driven by taps only.
#include "apps/common/GameTypes.h"
#include "apps/vorn-client/BootScene.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SystemInfo.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/PersistentBool.h"
#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/CombinedDataParams.h"
#include "match/MatchBackendManager.h"
#include "match/ModeManagerBase.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/scenes/PickHeroScene.h"
#include "menu/scenes/PresentBoxCanvas.h"
#include "menu/scenes/PresentBoxScene.h"
#include "missions/ftue/FTUEDisableElements.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEScenarioTutorial.h"
#include "missions/ftue/UITutorialManager.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "missions/tutorial/tests/TutorialPilot.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/GameServerConnector.h"
#include "netplay/MatchHandoffSeams.h"
#include "netplay/PingRegionManager.h"
#include "online/LumioTime.h"
#include "online/containers/ServerClock.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/effects/EffectTypes.h"
#include "presentation/hud/FinalResultUI.h"
#include "presentation/hud/MatchRewardResultUI.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/rewards/RewardManager.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/matchmaking/SelectGameModeVisualizer.h"
#include "ui/UIButton.h"
#include "ui/UIButtonBase.h"
#include "ui/UILoadingWindow.h"
#include "ui/UIPopUpInputFieldBase.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupButton.h"
#include "ui/UISceneLoader.h"
#include "ui/UIToggle.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Gameplay::FTUE {
namespace {

class FtueRoadTest : public Networking::Testing::EndToEndFixture {
protected:
    FtueRoadTest() {
        Engine::PlayerPrefs::DeleteAll();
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
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::ChooseInitialHeroRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::ChooseInitialHeroRequest& request) {
                picks.push_back(request.heroId.value_or(""));
            });
        SharedUtility::InstallEngineSeams();
        SharedUtility::SecurePrefsSettings::Load();
        RegisterEffectTypes();
        Apps::RegisterGameTypes();
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        Game::Social::EventsUI::ResetStatics();
    }
    ~FtueRoadTest() override {
        if (HasFailure()) {
            // What the game logged on the way, for the failure's reader.
            for (const std::string& line : lines) {
                std::cerr << line << "\n";
            }
        }
        Engine::Application::Shutdown();
        Engine::Debug::RemoveListener(keepLine);
        Game::GameEvents::OnFTUE_StepFinished.Remove(onStepFinished);
        Game::Social::EventsUI::ResetStatics();
        Netcode::NetworkTime::SetLocalClock({});
        Networking::ResetMatchHandoffSeams();
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
        Game::LocalData::MatchID.reset();
        MatchBackendManager::LatestSetMatchFinishedResponse.Destroy();
        Engine::Time::SetTimeScale(1.0f);
        Engine::PlayerPrefs::DeleteAll();
        // The boot scene names the phone's platform for the whole process.
        Game::LocalData::Sources().platform = platform;
    }

    /// The client as it starts on the phone: the boot scene signs in by device id, then the menu loads.
    void StartClient() {
        // The engine's reset drops the log's listeners: the road's lines are kept over restarts here.
        Engine::Debug::RemoveListener(keepLine);
        Engine::Debug::AddListener(keepLine);
        // So do the class-wide events' listeners.
        Game::GameEvents::OnFTUE_StepFinished.Remove(onStepFinished);
        Game::GameEvents::OnFTUE_StepFinished.Add(onStepFinished);
        MakePopups();
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Popups/Dark"));
        for (UI::UIPopup* popup : Engine::FindObjectsOfType<UI::UIPopup>(true)) {
            Engine::Object::DontDestroyOnLoad(popup->transform()->root()->gameObject());
        }
        StoreEndpoint();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("ftue-road-device");
        Client::RegisterBootScene();
        Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
        Engine::SceneFiles::AddScene("Tutorial", "assets/Scenes/Tutorial/Tutorial.json");
        Engine::SceneFiles::AddBuildList();
        // A free port for the phone's host: other test programs may be hosting on the default one.
        Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager")
            ->GetComponent<Netcode::NetworkManager>()
            ->settings.defaultPort = 0;
        Engine::SceneManager::LoadScene("Boot");
        // The region ping has no region servers to reach here; one answered region lets Play through, as
        // the menu's own tests have it.
        auto* pings = Engine::GameObject::Create("Pings");
        Engine::Object::DontDestroyOnLoad(pings);
        pings->AddComponent<Networking::PingRegionManager>()->Results["eu"] = {};
        ASSERT_TRUE(Play([] {
            auto* lumio = Networking::LumioManager::Inst();
            return lumio != nullptr && lumio->IsReady.Value;
        }));
        if (!nameCleared) {
            ASSERT_NO_FATAL_FAILURE(ClearTheDefaultName());
        }
        Engine::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(Play([] { return Game::Menu::MenuManager::IsReady().Value; }));
        StepFor(0.2f);
    }

    /// The stand-in backend names a new device account after its id; the player this road is about has
    /// no name until the name step asks for one.
    void ClearTheDefaultName() {
        nameCleared = true;
        Administer(Lumio()->Client.Auth.UserId(), [](Lumio::Admin::UserExport& user) {
            ASSERT_TRUE(user.data);
            user.data->displayName.clear();
        });
        bool fetched = false;
        Lumio()->User.FetchCombinedData(
            Lumio::Shared::Queries::CombinedDataParams(true),
            [&fetched](const Lumio::Shared::Queries::GetCombinedDataResponse&) { fetched = true; });
        ASSERT_TRUE(Play([&] { return fetched && Lumio()->User.Data.Value->displayName.empty(); }));
    }

    /// A player whose phone the road left after the first match: the shark picked, the name saved, the
    /// road's first item's trophies, the season's first tier's keys and the shark's first upgrade's cards
    /// (an idle hero's matches earn none of them), "ftue_index" at the first claim and one match counted.
    void PlayerAfterTheFirstMatch() {
        const auto& road = Networking::Title::TrophyRoad().Value;
        ASSERT_FALSE(road.items.empty());
        const std::int32_t trophies = road.items.front().requiredTrophies;
        const auto& seasons = Networking::Title::BattlePasses().Value;
        ASSERT_TRUE(!seasons.empty() && !seasons.front().tires.empty());
        const std::int32_t keys = seasons.front().tires.front().keys;
        bool picked = false;
        Lumio::Shared::Queries::ChooseInitialHeroRequest pick;
        pick.heroId = "h_shark";
        Lumio()->Client.Inventory.ChooseInitialHero.Execute(
            pick, [&picked](const Lumio::Shared::Queries::ChooseInitialHeroResponse&) { picked = true; });
        ASSERT_TRUE(Play([&] { return picked; }));
        Administer(Lumio()->Client.Auth.UserId(), [&](Lumio::Admin::UserExport& user) {
            ASSERT_TRUE(user.data);
            user.data->displayName = "Road Runner";
            for (auto& hero : user.inventory->heroes) {
                if (hero.id == "h_shark") {
                    hero.trophy = std::max(hero.trophy, trophies);
                }
            }
            user.inventory->currency["KE"] = std::max(user.inventory->currency["KE"], keys);
            // The stand-in backend enters a player in the running season only at a claim.
            auto& pass = user.data->playerInfo.battlePass;
            pass.battlePassId = seasons.front().id;
            pass.utcValidUntil = 1900000000000;
            pass.claimedFreeIdx = -1;
            pass.claimedPremiumIdx = -1;
            Lumio::Shared::Models::InventoryItem cards;
            cards.id = "card_shark";
            cards.count = 10;
            user.inventory->cards.push_back(cards);
        });
        SharedUtility::PersistentInt::Set("ftue_index", 6);
        SharedUtility::PersistentInt::Set("matches_finished_count", 1);
        SharedUtility::PersistentBool::Set("tutorial_finished", true);
        nameCleared = true;
    }

    /// The app closed and opened again: every object goes, what the phone stored stays.
    void RestartClient() {
        // Closing the app raises its quit, which writes what the phone keeps, in the phone's data folder.
        const std::string dataFolder = Engine::Application::persistentDataPath();
        Engine::Application::Quit();
        Engine::Application::Shutdown();
        Engine::Application::SetPersistentDataPath(dataFolder);
        Engine::Web::Reset();
        Game::LocalData::ResetCache();
        Networking::Title::Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
        Lumio::Shared::Models::GD::IDs::ResetCatalogValues();
        Networking::LumioTime::serverUtcDelta = 0;
        Networking::ServerClock::SetSource({});
        Networking::GameServerConnector::LocalGamePreferredSceneIds.clear();
        Engine::PlayerPrefs::Reload();
        ASSERT_NO_FATAL_FAILURE(StartClient());
    }

    /// Frames of `Delta` on the scripted network clock, the backend pumped before each, until `done` holds
    /// or `seconds` of game time pass.
    bool Play(const std::function<bool()>& done, float seconds = 30.0f) {
        for (int frame = 0; frame * Delta < seconds && !done(); ++frame) {
            Tick();
        }
        return done();
    }
    void StepFor(float seconds) {
        for (float passed = 0; passed < seconds - 1e-4f; passed += Delta) {
            Tick();
        }
    }
    void Tick() {
        clock += Delta;
        Frame(Delta);
        // The backend's and the client's network threads get real time now and then.
        if (++ticks % 4 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    /// A tap anywhere on the screen (the reveal advances on any tap).
    void Tap() {
        Engine::Input::SimulateMouseButton(0, true);
        Tick();
        Engine::Input::SimulateMouseButton(0, false);
        Tick();
    }

    /// The player's tap on the overlay's highlight while it shows stop `step` of the scenario `id`.
    void TapHighlight(const std::string& id, std::int32_t step) {
        ASSERT_TRUE(Play(
            [&] {
                const UITutorialManager* overlay = UITutorialManager::Inst();
                return overlay != nullptr && overlay->IsPlaying() && overlay->CurrentScenario() != nullptr &&
                       overlay->CurrentScenario()->id == id && overlay->CurrentStep() == step &&
                       overlay->CurrentClickedStep() < step;
            },
            10.0f))
            << "the overlay shows stop " << step << " of " << id << OverlayState();
        StepFor(0.5f);
        UITutorialManager* overlay = UITutorialManager::Inst();
        auto* highlight = overlay->tutorialLayer->gameObject()->GetComponentInChildren<UI::UIButton>(true);
        ASSERT_NE(highlight, nullptr);
        highlight->Press();
        StepFor(0.1f);
    }

    /// The guide's bubble at `anchor` has typed its text (more to come, or the last); the player taps its
    /// next button.
    void TapBubbleNext(const std::string& anchor) {
        Tutorial::TutorialMonolog* bubble = nullptr;
        ASSERT_TRUE(Play(
            [&] {
                bubble = Tutorial::TutorialMonologManager::HasInstanceCheck()
                             ? Tutorial::TutorialMonologManager::Get(anchor)
                             : nullptr;
                return bubble != nullptr && (bubble->State() == Tutorial::MonologState::WaitingForNext ||
                                             bubble->State() == Tutorial::MonologState::WaitingToFinish);
            },
            15.0f))
            << "the bubble at " << anchor << " waits for the player" << State() << " bubble "
            << (bubble != nullptr
                    ? std::to_string(static_cast<int>(bubble->State())) + " '" + bubble->ShownText() + "'"
                    : std::string("none"));
        auto* next = bubble->gameObject()->GetComponentInChildren<UI::UIButton>(true);
        ASSERT_NE(next, nullptr);
        next->Press();
        StepFor(0.2f);
    }

    static std::string State() {
        return " [scene " + ActiveScene() + ", step " + std::to_string(Index()) + ", time scale " +
               std::to_string(Engine::Time::timeScale()) + ", menu ready " +
               std::to_string(Game::Menu::MenuManager::IsReady().Value) + "]";
    }

    static std::string PlayState() {
        auto* play = Engine::FindObjectOfType<Game::Social::PlayButton>();
        std::string text = " play " + std::string(play ? "yes" : "no");
        if (play) {
            text += " local " + std::to_string(play->CreateLocalMatch()) + " interactable " +
                    std::to_string(play->gameObject()->GetComponent<UI::UIButton>()->Interactable()) +
                    " handlers " +
                    std::to_string(play->gameObject()->GetComponent<UI::UIButton>()->onClickEvent.Count());
        }
        for (auto* w : Engine::FindObjectsOfType<UI::UILoadingWindow>(true)) {
            text += " w[" + w->gameObject()->name() + " " +
                    std::to_string(w->gameObject()->activeInHierarchy()) + " " +
                    std::to_string(w->enabled()) + "]";
        }
        text += " window " + std::to_string(UI::UILoadingWindow::HasInstanceCheck()) + " loading " +
                std::to_string(UI::UISceneLoader::IsLoading()) + " match " +
                Game::LocalData::MatchID.value_or("-");
        text += " connector " + std::to_string(Networking::GameServerConnector::HasInstanceCheck());
        text +=
            " scenes " + std::to_string(Networking::GameServerConnector::LocalGamePreferredSceneIds.size());
        if (UI::UIPopup::Notification() && UI::UIPopup::Notification()->IsOpen()) {
            text += " notice " + Title(UI::UIPopup::Notification());
        }
        if (UI::UIPopup::Toast() && UI::UIPopup::Toast()->IsOpen()) {
            text += " toast " + Title(UI::UIPopup::Toast());
        }
        if (UI::UIPopup::Main() && UI::UIPopup::Main()->IsOpen()) {
            text += " main " + Title(UI::UIPopup::Main());
        }
        return text;
    }

    static std::string OverlayState() {
        const UITutorialManager* overlay = UITutorialManager::Inst();
        if (overlay == nullptr) {
            return " [no overlay]";
        }
        return " [overlay " + std::string(overlay->CurrentScenario() ? overlay->CurrentScenario()->id : "-") +
               " playing " + std::to_string(overlay->IsPlaying()) + " step " +
               std::to_string(overlay->CurrentStep()) + " tapped " +
               std::to_string(overlay->CurrentClickedStep()) + " queued " +
               std::to_string(overlay->ScheduledCount()) + "]";
    }

    static Networking::LumioManager* Lumio() { return Networking::LumioManager::Inst(); }
    static std::int32_t Index() { return FTUEManager::Index().Value(); }
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }

    static void PressPlay() {
        auto* play = Engine::FindObjectOfType<Game::Social::PlayButton>();
        ASSERT_NE(play, nullptr);
        play->gameObject()->GetComponent<UI::UIButton>()->Press();
    }

    /// Play's tap started a local match that the phone hosts in `arena`: the player idles through it while
    /// the bots play, then taps on through the result and reward screens and is back in the menu with
    /// `finished` matches counted on the phone. The match runs to its time limit, shortened from the
    /// arena's five minutes to half a minute to keep the road's test time to seconds.
    void PlayTheMatch(const std::string& arena, std::int32_t finished) {
        ASSERT_TRUE(Play([&] {
            return ActiveScene() == arena && Netcode::NetworkServer::active() &&
                   ModeManagerBase::Inst() != nullptr;
        })) << "the phone hosts a match in "
            << arena << ", not in " << ActiveScene() << PlayState();
        EXPECT_TRUE(Networking::GameServerConnector::LocalGamePreferredSceneIds.empty()) << "used once";
        ModeManagerBase::Inst()->MatchMaxDuration = 30.0;
        const auto shown = [](const Engine::Ref<UI::UIButtonBase>& button) {
            return button && button->gameObject()->activeInHierarchy();
        };
        const auto result = [] { return Engine::FindObjectOfType<Gameplay::Hud::FinalResultUI>(); };
        ASSERT_TRUE(Play([&] { return result() != nullptr && shown(result()->continueButton); }, 90.0f))
            << "the match in " << arena << " ends" << PlayState();
        result()->continueButton->Press();
        const auto reward = [] { return Engine::FindObjectOfType<Gameplay::Hud::MatchRewardResultUI>(); };
        ASSERT_TRUE(Play([&] { return reward() != nullptr && shown(reward()->exitButton); }, 10.0f))
            << "the reward screen's exit" << State();
        reward()->exitButton->Press();
        ASSERT_TRUE(Play([] {
            return ActiveScene() == "MainMenu" && Game::Menu::MenuManager::IsReady().Value;
        })) << "back to the menu"
            << State();
        EXPECT_EQ(SharedUtility::PersistentInt("matches_finished_count").Value(), finished);
        StepFor(0.5f);
    }

    /// The reward presentation waits for the player's taps on its continue button; then the items join
    /// the inventory.
    void TapThroughTheReward() {
        ASSERT_TRUE(Play([] { return Rewards() != nullptr && Rewards()->Current() != nullptr; }, 10.0f))
            << "the reward is presented" << State();
        for (int tap = 0; tap < 200 && Rewards()->Current() != nullptr; ++tap) {
            if (UI::UIButton* next = Rewards()->nextButton.Get()) {
                next->Press();
            }
            StepFor(0.3f);
        }
        EXPECT_EQ(Rewards()->Current(), nullptr) << "the presentation ends";
    }
    static Game::Menu::RewardManager* Rewards() {
        return Game::Menu::MenuManager::HasInstanceCheck()
                   ? dynamic_cast<Game::Menu::RewardManager*>(
                         Game::Menu::MenuManager::Inst()->rewardManager.Get())
                   : nullptr;
    }

    /// Nothing of the steps runs: no step machine, every arena button the steps hid shown, no placeholder.
    static void ExpectTheFullMenu() {
        EXPECT_EQ(Index(), FTUEManager::FTUE_FINISHED_INDEX);
        EXPECT_EQ(Engine::FindObjectOfType<FTUEManager>(true), nullptr);
        UI::UIElement* arena = Game::Menu::MenuNavigation::Inst()->arenaUI.Get();
        ASSERT_NE(arena, nullptr);
        EXPECT_TRUE(arena->IsVisible());
        for (const char* name : {"HeroesButton", "SkinsButton", "CostumesButton", "EmotesButton",
                                 "PaintWeaponsButton", "FriendsButton", "TeamButton", "WheelspinButton"}) {
            Engine::Transform* button = arena->transform()->Find(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << name;
            if (const auto* placeholders = Engine::FindObjectOfType<FTUEDisableElements>(true)) {
                EXPECT_EQ(placeholders->PlaceholderOf(
                              button->gameObject()->GetComponent<Engine::UI::RectTransform>()),
                          nullptr)
                    << name;
            }
        }
    }

    /// The `index`th labelled button of an open popup, as the player taps it.
    static void PressPopupButton(UI::UIPopup* popup, std::size_t index) {
        std::vector<UI::UIPopupButton*> buttons;
        for (const auto& spawned : popup->spawnedObjects) {
            if (auto* button = dynamic_cast<UI::UIPopupButton*>(spawned.Get()); button && button->labelText) {
                buttons.push_back(button);
            }
        }
        ASSERT_LT(index, buttons.size());
        buttons[index]->Press();
    }

    /// The player keeps to the brawl on the modes screen: a local match draws its mode among the selected
    /// ones, and a guided match's arena is a brawl arena.
    static void SelectOnlyTheBrawl() {
        auto* events = Engine::FindObjectOfType<Game::Social::EventsUI>(true);
        ASSERT_NE(events, nullptr);
        for (const auto& visualizer : events->visualizers) {
            if (visualizer && visualizer->toggle &&
                (visualizer->gameModeId == "brawl") != visualizer->toggle->IsOn()) {
                visualizer->toggle->Press();
            }
        }
        EXPECT_EQ(Game::Social::EventsUI::SelectedGameEvents, std::set<std::string>{"brawl"});
    }

    /// Step 1: the pick scene offers the title's heroes; the player picks the shark.
    void PickTheShark() {
        ASSERT_TRUE(Play([] {
            auto* scene = Game::Menu::PickHeroScene::Inst();
            return scene != nullptr && !scene->IsBeingDestroyed() && !scene->HeroIds().empty();
        })) << "the pick scene opens";
        Game::Menu::PickHeroScene* scene = Game::Menu::PickHeroScene::Inst();
        const auto& ids = scene->HeroIds();
        const auto at = std::find(ids.begin(), ids.end(), "h_shark");
        ASSERT_NE(at, ids.end());
        StepFor(0.1f);
        scene->buttons[static_cast<std::size_t>(at - ids.begin())]->Press();
        Tick();
        scene->pickButton->Press();
    }

    /// Step 2: the tutorial played to its end on the hero's controls by the tutorial's scripted player
    /// (the guide line, the knock-outs, the carry into the kill zone, the Super, the scattered stars); its
    /// closing line loads the menu again.
    void PlayTheTutorial() {
        ASSERT_TRUE(Play([] { return ActiveScene() == "Tutorial"; })) << "the pick loads the tutorial";
        Tutorial::Testing::Pilot pilot;
        std::int64_t frame = 0;
        bool finished = false;
        // The whole tutorial takes the scripted player 60 to 130 s of game time; a trajectory the loopback's
        // timing moved on a loaded machine once needed more than 150 (the Super fight still going).
        for (float passed = 0; passed < 300.0f && !finished; passed += Delta) {
            pilot.Frame(frame++);
            Tick();
            finished = ActiveScene() == "MainMenu" && Game::Menu::MenuManager::IsReady().Value;
        }
        ASSERT_TRUE(finished) << "the tutorial ends in the menu" << Tutorial::Testing::Describe() << State();
        Engine::VirtualInput::SetAxis("horizontal", 0.0f);
        Engine::VirtualInput::SetAxis("vertical", 0.0f);
    }

    /// Step 3: the picked hero's box opens on taps until its button leaves the reveal.
    void WatchTheReveal() {
        ASSERT_TRUE(Play([] { return Game::Menu::PresentBoxScene::Inst() != nullptr; }))
            << "the reveal shows";
        // The box bursts under quick taps; then the hero shows and its button leaves.
        for (int i = 0; i < 600 && Index() == 3; ++i) {
            Game::Menu::PresentBoxScene* reveal = Game::Menu::PresentBoxScene::Inst();
            UI::UIButton* leave = reveal != nullptr && reveal->Canvas() != nullptr
                                      ? reveal->Canvas()->bottomRightButton.Get()
                                      : nullptr;
            if (leave != nullptr && leave->gameObject()->activeInHierarchy()) {
                leave->Press();
                StepFor(0.2f);
            } else {
                Tap();
            }
        }
        ASSERT_EQ(Index(), 4);
    }

    /// Step 4: the guide asks for a name; the dialog opens and the player saves one.
    void SaveAName() {
        ASSERT_NO_FATAL_FAILURE(TapBubbleNext("bottom"));
        ASSERT_TRUE(Play([] { return UI::UIPopup::Dark() != nullptr && UI::UIPopup::Dark()->IsOpen(); }))
            << "the name dialog opens";
        UI::UIPopup* dialog = UI::UIPopup::Dark();
        ASSERT_NE(dialog->inputField, nullptr);
        dialog->inputField->SetText("Road Runner");
        ASSERT_NO_FATAL_FAILURE(PressPopupButton(dialog, 0));
        ASSERT_TRUE(Play([] { return Index() == 5; })) << "the name moves the steps on";
        EXPECT_EQ(Lumio()->User.Data.Value->displayName, "Road Runner");
    }

    const std::string platform = Game::LocalData::Sources().platform;
    static constexpr float Delta = 0.05f;
    double clock = 10.0;
    int ticks = 0;
    bool nameCleared = false;
    std::vector<std::string> lines;
    Engine::Debug::Listener keepLine{[this](const Engine::LogEntry& entry) {
        if (entry.type != Engine::LogType::Log &&
            entry.message.find("SharedCatalog does not contain") == std::string::npos) {
            lines.push_back(entry.message);
        }
    }};
    std::vector<std::string> picks;
    std::vector<std::int32_t> finishedSteps;
    Engine::Action<std::int32_t, std::string> onStepFinished{
        [this](std::int32_t step, std::string) { finishedSteps.push_back(step); }};
};

TEST_F(FtueRoadTest, ANewPlayerPicksPlaysTheTutorialSeesTheRevealNamesItselfAndResumesAtTheFirstMatch) {
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_TRUE(Play([] { return Index() == 1; })) << "a new player starts at the pick";

    ASSERT_NO_FATAL_FAILURE(PickTheShark());
    ASSERT_NO_FATAL_FAILURE(PlayTheTutorial());
    EXPECT_EQ(picks, std::vector<std::string>{"h_shark"});
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("tutorial_finished"));
    ASSERT_NO_FATAL_FAILURE(WatchTheReveal());
    ASSERT_NO_FATAL_FAILURE(SaveAName());
    EXPECT_EQ(finishedSteps, (std::vector<std::int32_t>{1, 2, 3, 4}));

    // Closed after the name and opened again: the road goes on at the first match.
    ASSERT_NO_FATAL_FAILURE(RestartClient());
    EXPECT_EQ(Index(), 5);
    StepFor(1.0f);
    EXPECT_EQ(Game::Menu::PickHeroScene::Inst(), nullptr) << "no second pick";
    EXPECT_EQ(Game::Menu::PresentBoxScene::Inst(), nullptr) << "no second reveal";
    EXPECT_EQ(ActiveScene(), "MainMenu") << "no second tutorial";
    EXPECT_FALSE(UI::UIPopup::Dark()->IsOpen()) << "no second name";
    EXPECT_EQ(picks.size(), 1u);

    ASSERT_NO_FATAL_FAILURE(SelectOnlyTheBrawl());
    // Step 5: the guide points at Play, whose guided tap starts the first local match on the phone.
    ASSERT_NO_FATAL_FAILURE(TapBubbleNext("top_right_corner"));
    ASSERT_NO_FATAL_FAILURE(TapHighlight("play_first_match", 0));
    ASSERT_TRUE(Play([] { return ActiveScene() == "Rooftop" && Netcode::NetworkServer::active(); }))
        << "the phone hosts the first match in Rooftop, not in " << ActiveScene() << PlayState();
    EXPECT_TRUE(Game::LocalData::MatchID.value_or("").starts_with("L."));
    // Played to its end against its bots, who once read the tutorial's freed heroes here (the first grab
    // after about 20 s). An idle player's match wins no trophies, so the first claim has no reward ready
    // and is passed over; the next test starts there with the trophies granted.
    ASSERT_NO_FATAL_FAILURE(PlayTheMatch("Rooftop", 1));
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_EQ(Index(), 7);
}

// From the first claim to the full menu: the second and third guided matches played to their end between
// the steps.
TEST_F(FtueRoadTest, AfterTheFirstMatchTheGuidedClaimsAndUpgradeLeadToTheFullMenu) {
    // The phone as the first match left it, then the app opened again.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(PlayerAfterTheFirstMatch());
    ASSERT_NO_FATAL_FAILURE(RestartClient());
    ASSERT_NO_FATAL_FAILURE(SelectOnlyTheBrawl());
    ASSERT_EQ(Index(), 6);

    // Step 6: Play shows the guided claim: the arena's road bar opens the road, then the ready card.
    const std::int32_t coins = Lumio()->Inventory.Coins.Value;
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_NO_FATAL_FAILURE(TapHighlight("claim_trophy_road_item", 0));
    EXPECT_TRUE(Game::Menu::TrophyRoadManager::Current()->uiElement->IsVisible()) << "the bar opens the road";
    ASSERT_NO_FATAL_FAILURE(TapHighlight("claim_trophy_road_item", 1));
    ASSERT_TRUE(Play([] {
        return Lumio()->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies > 0;
    })) << "the first road item is claimed"
        << State();
    ASSERT_NO_FATAL_FAILURE(TapThroughTheReward());
    EXPECT_GT(Lumio()->Inventory.Coins.Value, coins) << "the claim is presented";
    // After the claim Play moves the steps on and starts the second match.
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_NO_FATAL_FAILURE(PlayTheMatch("JurassicDesert", 2));
    ASSERT_EQ(Index(), 8);

    // Step 8: the guided free claim of the battle pass.
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_NO_FATAL_FAILURE(TapHighlight("claim_battle_pass_item", 0));
    EXPECT_TRUE(Game::Menu::BattlePassManager::FromMenu()->uiElement->IsVisible())
        << "the bar opens the pass";
    ASSERT_NO_FATAL_FAILURE(TapHighlight("claim_battle_pass_item", 1));
    ASSERT_TRUE(Play([] { return Lumio()->User.Data.Value->playerInfo.battlePass.claimedFreeIdx >= 0; }))
        << "the first free reward is claimed" << State();
    ASSERT_NO_FATAL_FAILURE(TapThroughTheReward());
    // After the claim Play moves the steps on to the upgrade, and then searches a match: the player taps
    // Play once more to cancel the search.
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_TRUE(Play([] { return Index() == 9; })) << State();
    ASSERT_TRUE(Play([] { return Lumio()->Client.Matchmaker.GetTicket().has_value(); }, 5.0f))
        << "the pass claim's Play searches a match";
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_TRUE(Play([] { return !Lumio()->Client.Matchmaker.GetTicket().has_value(); }, 5.0f))
        << "the search is cancelled";

    // Step 9: the guide leads through the heroes button and the shark's card to its upgrade.
    ASSERT_NO_FATAL_FAILURE(TapBubbleNext("top_right_corner"));
    for (std::int32_t stop = 0; stop < 3; ++stop) {
        ASSERT_NO_FATAL_FAILURE(TapHighlight("upgrade_first_character", stop));
    }
    ASSERT_TRUE(Play([] { return Lumio()->Inventory.Heroes.Find("h_shark")->lvl > 0; }))
        << "upgraded" << State();
    Game::Menu::MenuNavigation::Inst()->ShowMainMenu();
    ASSERT_TRUE(Play([] { return Index() == 11; }))
        << "the menu is given back and the last match waits" << State();

    // Step 11: the third match, started by Play itself.
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_NO_FATAL_FAILURE(PlayTheMatch("HelipadRooftop", 3));
    EXPECT_EQ(Index(), FTUEManager::FTUE_FINISHED_INDEX);
    EXPECT_EQ(finishedSteps, (std::vector<std::int32_t>{6, 7, 8, 9, 10, 11}));

    // Opened once more: the whole menu, nothing of the steps.
    ASSERT_NO_FATAL_FAILURE(RestartClient());
    StepFor(0.5f);
    ASSERT_NO_FATAL_FAILURE(ExpectTheFullMenu());
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
