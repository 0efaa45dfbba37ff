// The authored menu scene: it reads with the game's types, and its hub is wired to its screens.
#include "apps/common/GameTypes.h"
#include "apps/vorn-client/BootScene.h"
#include "engine/assets/EngineTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SystemInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/core/EngineSeams.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/storage/LocalData.h"
#include "foundation/storage/PersistentInt.h"
#include "foundation/storage/SecurePrefsSettings.h"
#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/CombinedDataParams.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "match/MatchBackendManager.h"
#include "menu/DisableButtonsWhileMatchmaking.h"
#include "menu/MenuManager.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuReferences.h"
#include "menu/MenuRegistration.h"
#include "menu/NetworkErrorIndicatorUI.h"
#include "menu/SettingsGraphicsUI.h"
#include "menu/SettingsManager.h"
#include "menu/SoundSliderUI.h"
#include "menu/SpriteProvider.h"
#include "menu/VideoClipProvider.h"
#include "menu/collection/HeroListSorter.h"
#include "menu/collection/HeroManager.h"
#include "menu/collection/NewlyUnlockedLabelManager.h"
#include "menu/scenes/MenuScenesRegistration.h"
#include "netcode/NetworkManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/GameServerConnector.h"
#include "netplay/PingRegionManager.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/effects/EffectTypes.h"
#include "progression/battlepass/BattlePassKeyParticles.h"
#include "progression/battlepass/UIRewardsParticlesFlowController.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/store/ShopManager.h"
#include "progression/store/StoreShelfHandler.h"
#include "progression/store/TicketLimitReachedUI.h"
#include "progression/store/TicketsVisualizer.h"
#include "progression/store/UIPurchasePopup.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadTrophyParticles.h"
#include "progression/wheelspin/Wheelspin3DScene.h"
#include "progression/wheelspin/WheelspinController.h"
#include "services/RewardedAdvert.h"
#include "social/friends/AddFriendsUI.h"
#include "social/friends/FriendInviteList.h"
#include "social/friends/FriendList.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/MatchmakingUI.h"
#include "social/matchmaking/PlayButton.h"
#include "social/rooms/LockRoomUIButton.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomListUI.h"
#include "social/rooms/RoomUI.h"
#include "social/team/CreateTeamsUI.h"
#include "social/team/LocalTeamMemberVisualizer.h"
#include "social/team/PotentialTeammateList.h"
#include "social/team/RemoteTeamMemberVisualizer.h"
#include "social/team/SelectedGameModeTeamController.h"
#include "social/team/TeamChatUI.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"
#include "ui/UIToggle.h"
#include "ui/UITypes.h"
#include "ui/UIVibration.h"
#include "ui/localization/LocalizationTypes.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace Vorn::Game::Menu {
namespace {

// The scene names the types of every screen the menu carries, as the client registers them.
void RegisterTheGamesTypes() {
    // Both registrations have to come before LoadScene, because the scene file is read by type
    // name.
    Gameplay::RegisterEffectTypes();
    Apps::RegisterGameTypes();
}

template <typename T>
T* OnlyOne() {
    // None and several both count as a failure and return null, so a caller never goes on with an
    // arbitrary match. The EXPECT records the count but does not end the test, which is why
    // callers follow with an ASSERT on the pointer.
    const auto found = Engine::FindObjectsOfType<T>();
    EXPECT_EQ(found.size(), 1u);
    return found.size() == 1 ? found[0] : nullptr;
}

TEST(MenuSceneTest, TheMainMenuSceneLoadsWithItsShellHubAndProviders) {
    Engine::Testing::EngineScope engine;
    // Capturing starts before the types are registered and the scene is read, so the check at the
    // end of the test also covers errors raised during loading.
    Engine::Testing::LogCapture log;
    RegisterTheGamesTypes();
    Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
    Engine::SceneManager::LoadScene("MainMenu");
    Engine::Application::Step(0.02f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    // The instances are checked with ASSERT before Inst is used, so a scene without its hub ends
    // the test here and not at a null pointer.
    ASSERT_TRUE(MenuManager::HasInstanceCheck());
    ASSERT_TRUE(MenuNavigation::HasInstanceCheck());
    const MenuNavigation* navigation = MenuNavigation::Inst();
    EXPECT_NE(navigation->raycaster.Get(), nullptr);
    ASSERT_NE(navigation->arenaUI.Get(), nullptr);
    EXPECT_NE(navigation->processingUI.Get(), nullptr);
    EXPECT_TRUE(navigation->arenaUI->IsVisible());
    EXPECT_FALSE(navigation->raycaster->enabled()); // no backend: the menu never becomes ready
    EXPECT_TRUE(SpriteProvider::HasInstanceCheck());
    EXPECT_TRUE(VideoClipProvider::HasInstanceCheck());
    // The loading placeholder is a picture of the built-in sprite list; the sliders carry both icons.
    const auto placeholder = SpriteProvider::Inst()->GetSprite("LOADING_MED");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->rect().width, 64.0f);
    for (const SoundSliderUI* slider : Engine::FindObjectsOfType<SoundSliderUI>()) {
        // The parameter name in the message tells which slider failed. The two icons must also
        // differ, or a muted slider would look like one that is on.
        EXPECT_NE(slider->enabledIcon, nullptr) << slider->exposedParam;
        EXPECT_NE(slider->disabledIcon, nullptr) << slider->exposedParam;
        EXPECT_NE(slider->enabledIcon, slider->disabledIcon) << slider->exposedParam;
    }
    const auto indicators = Engine::FindObjectsOfType<NetworkErrorIndicatorUI>();
    ASSERT_EQ(indicators.size(), 1u);
    ASSERT_NE(indicators[0]->uiElement.Get(), nullptr);
    // Nothing has reported a network error yet, so the indicator is present but hidden.
    EXPECT_FALSE(indicators[0]->uiElement->IsVisible());
    const auto locks = Engine::FindObjectsOfType<DisableButtonsWhileMatchmaking>();
    ASSERT_EQ(locks.size(), 1u);
    ASSERT_EQ(locks[0]->buttons.size(), 1u);
    EXPECT_NE(locks[0]->buttons[0].Get(), nullptr);

    // The lobby: the Play button with the mode button, the mode toggles, the searching panel, the ticket
    // counter and gate, and the purchase popup, each wired to the others.
    auto* play = OnlyOne<Social::PlayButton>();
    ASSERT_NE(play, nullptr);
    EXPECT_NE(play->gameObject()->GetComponent<UI::UIButton>(), nullptr);
    EXPECT_NE(play->label.Get(), nullptr);
    ASSERT_NE(play->selectModeButton.Get(), nullptr);
    auto* events = OnlyOne<Social::EventsUI>();
    ASSERT_NE(events, nullptr);
    // Comparing pointers, and not just testing for null, shows that the button leads to the very
    // objects found in this scene and to the hub's own arena.
    EXPECT_EQ(play->selectModeButton->eventsUI.Get(), events);
    EXPECT_EQ(play->selectModeButton->arenaScreen.Get(), navigation->arenaUI.Get());
    ASSERT_NE(events->toggleGroup.Get(), nullptr);
    std::vector<std::string> modes;
    for (const auto& visualizer : events->visualizers) {
        ASSERT_NE(visualizer.Get(), nullptr);
        ASSERT_NE(visualizer->toggle.Get(), nullptr);
        // The toggles have to share the group that EventsUI holds, otherwise the modes would not
        // be one set of choices.
        EXPECT_EQ(visualizer->toggle->toggleGroup.Get(), events->toggleGroup.Get());
        modes.push_back(visualizer->gameModeId);
    }
    // The comparison covers order as well as content, so moving a mode in the scene's list changes
    // the result.
    EXPECT_EQ(modes, (std::vector<std::string>{"brawl", "race", "paint"}));
    auto* searching = OnlyOne<Social::MatchmakingUI>();
    ASSERT_NE(searching, nullptr);
    EXPECT_EQ(searching->playButton.Get(), play);
    ASSERT_NE(searching->uiElement.Get(), nullptr);
    EXPECT_NE(searching->cancelButton.Get(), nullptr);
    EXPECT_NE(searching->searchingText.Get(), nullptr);
    EXPECT_NE(searching->modeSelectionScreen.Get(), nullptr);
    auto* tickets = OnlyOne<TicketsVisualizer>();
    ASSERT_NE(tickets, nullptr);
    EXPECT_NE(tickets->ticketsText.Get(), nullptr);
    auto* gate = OnlyOne<TicketLimitReachedUI>();
    ASSERT_NE(gate, nullptr);
    EXPECT_NE(gate->uiElement.Get(), nullptr);
    EXPECT_NE(gate->adButton.Get(), nullptr);
    EXPECT_NE(gate->purchaseButton.Get(), nullptr);
    EXPECT_NE(gate->closeButton.Get(), nullptr);
    EXPECT_NE(gate->continueButton.Get(), nullptr);
    auto* popup = OnlyOne<UIPurchasePopup>();
    ASSERT_NE(popup, nullptr);
    // The popup is reachable in two ways, as the main popup and as the installed
    // IPurchaseConfirmation. Both have to give the object of this scene, or a purchase would be
    // confirmed somewhere else.
    EXPECT_EQ(UIPurchasePopup::Main(), popup);
    EXPECT_EQ(IPurchaseConfirmation::Installed(), popup);
    ASSERT_EQ(popup->popupPurchaseButtons.size(), 1u);
    EXPECT_NE(popup->popupPurchaseButtons[0].Get(), nullptr);

    // The friends lists and the team panel with its three slots, under the mode button's paint control.
    for (const FriendList* list : Engine::FindObjectsOfType<FriendList>()) {
        EXPECT_NE(list->templateRow.Get(), nullptr);
        EXPECT_NE(list->parentElement.Get(), nullptr);
    }
    EXPECT_EQ(Engine::FindObjectsOfType<FriendList>().size(), 1u);
    ASSERT_NE(OnlyOne<FriendInviteList>(), nullptr);
    EXPECT_NE(OnlyOne<FriendInviteList>()->templateRow.Get(), nullptr);
    ASSERT_NE(OnlyOne<AddFriendsUI>(), nullptr);
    auto* team = OnlyOne<CreateTeamsUI>();
    ASSERT_NE(team, nullptr);
    EXPECT_NE(team->teamCodeLabel.Get(), nullptr);
    EXPECT_NE(team->createButton.Get(), nullptr);
    ASSERT_NE(OnlyOne<PotentialTeammateList>(), nullptr);
    EXPECT_NE(OnlyOne<PotentialTeammateList>()->templateRow.Get(), nullptr);
    ASSERT_NE(OnlyOne<TeamChatUI>(), nullptr);
    EXPECT_NE(OnlyOne<TeamChatUI>()->localBubble.Get(), nullptr);
    auto* paintSlots = OnlyOne<SelectedGameModeTeamController>();
    ASSERT_NE(paintSlots, nullptr);
    // The slots' controller sits on the same object as the mode button, so the button has to be
    // wired before this can hold.
    EXPECT_EQ(paintSlots->gameObject(), play->selectModeButton->gameObject());
    ASSERT_EQ(paintSlots->visualizers.size(), 3u);
    // The first slot belongs to the local player and the others to remote members. A remote index
    // leaves the local player out: slot 1 has memberIndex 0 and slot 2 has memberIndex 1.
    EXPECT_NE(dynamic_cast<LocalTeamMemberVisualizer*>(paintSlots->visualizers[0].Get()), nullptr);
    std::vector<int> remoteIndices;
    for (std::size_t i = 1; i < paintSlots->visualizers.size(); ++i) {
        auto* remote = dynamic_cast<RemoteTeamMemberVisualizer*>(paintSlots->visualizers[i].Get());
        ASSERT_NE(remote, nullptr);
        remoteIndices.push_back(remote->memberIndex);
    }
    EXPECT_EQ(remoteIndices, (std::vector<int>{0, 1}));
    const MenuReferences* references = MenuReferences::Inst();
    ASSERT_EQ(references->teamLeaveButtons.size(), 1u);
    EXPECT_NE(references->teamLeaveButtons[0].Get(), nullptr);
    ASSERT_EQ(references->teamCodeText.size(), 1u);
    // The shared reference and the team panel name the same label, so a code written through
    // MenuReferences appears on the panel.
    EXPECT_EQ(references->teamCodeText[0].Get(), team->teamCodeLabel.Get());
    // Checked last, so that it covers the load, the first frame and the lookups above.
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

// The settings screen of the scene, driven through its controls; what they stored is there after the
// client starts again over the same data folder.
TEST(MenuSceneTest, TheSettingsControlsStoreWhatTheNextStartShows) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorn-menu-scene-" + std::to_string(::getpid()));
    // Leftovers of an earlier run with the same process id would change the defaults that the
    // first start is checked against.
    std::filesystem::remove_all(folder);
    // Stands for closing and opening the client. Shutdown drops the objects; the path is set
    // before Reload so that the preferences are read from this folder; ResetCache makes LocalData
    // read again as well. What the new menu shows therefore comes from storage and not from
    // memory. The returned pointer is good until the next call.
    const auto start = [&folder] {
        Engine::Application::Shutdown();
        Engine::Application::SetPersistentDataPath(folder.string());
        Engine::PlayerPrefs::Reload();
        LocalData::ResetCache();
        RegisterTheGamesTypes();
        Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
        Engine::SceneManager::LoadScene("MainMenu");
        Engine::Application::Step(0.02f);
        Engine::Application::Step(0.02f);
        return MenuManager::Inst()->settingsManager.Get();
    };
    SettingsManager* settings = start();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->musicToggle.Get(), nullptr);
    // Both toggles are on in an empty folder. That is the starting point for the presses below,
    // each of which turns one off.
    EXPECT_TRUE(settings->musicToggle->IsOn());
    EXPECT_TRUE(settings->vibrationToggle->IsOn());
    settings->musicToggle->Press();
    settings->vibrationToggle->Press();
    // The scene has a slider for each of several sound parameters, so the right one is found by
    // its parameter name; null means that none carries it. It is looked up again after the
    // restart, because the earlier slider went with the old scene.
    const auto sfxSlider = [](const std::string& parameter) -> Engine::UI::Slider* {
        for (SoundSliderUI* slider : Engine::FindObjectsOfType<SoundSliderUI>()) {
            if (slider->exposedParam == parameter) {
                return slider->Slider();
            }
        }
        return nullptr;
    };
    ASSERT_NE(sfxSlider(settings->sfxVolumeExposed), nullptr);
    sfxSlider(settings->sfxVolumeExposed)->SetValue(0.1f);
    // One frame passes between the changes and the save, as it would in the running client.
    Engine::Application::Step(0.02f);
    Engine::PlayerPrefs::Save(); // as the device settings do when the app ends

    // The pointer is replaced at once, since the old settings object was destroyed by the shutdown
    // inside start.
    settings = start();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->musicToggle->IsOn());
    EXPECT_FALSE(settings->vibrationToggle->IsOn());
    // The toggle's state is also the state of the vibration helper, which has no object in the
    // scene and takes its value from what was stored.
    EXPECT_FALSE(UI::UIVibration::IsEnabled());
    ASSERT_NE(sfxSlider(settings->sfxVolumeExposed), nullptr);
    // A small tolerance allows for rounding on the way through storage.
    EXPECT_NEAR(sfxSlider(settings->sfxVolumeExposed)->value(), 0.1f, 1e-6f);
    // The engine stops before its folder is deleted, so nothing still running uses the files.
    Engine::Application::Shutdown();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Vorn::Game::Menu

namespace Vorn::Game::Menu {
namespace {

// The game's road into the menu: the boot scene signs a new player in on the stand-in backend by device
// id (the backend runs in this process), then the authored menu loads as the client loads it.
class MenuSceneEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    // The order matters. Statics and seams are settled first, then the types, then the endpoint
    // and the device id that the boot scene signs in with. After sign-in the ticket listener is
    // attached, and the menu is loaded last. When the constructor returns, the menu is ready and a
    // test can press its buttons.
    MenuSceneEndToEndTest() {
        // EventsUI keeps its selected and locked modes in statics, which would otherwise pass from
        // one test to the next.
        Social::EventsUI::ResetStatics();
        SharedUtility::InstallEngineSeams();
        SharedUtility::SecurePrefsSettings::Load();
        RegisterTheGamesTypes();
        MakePopups();
        StoreEndpoint();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("menu-scene-device");
        Client::RegisterBootScene();
        Engine::SceneManager::LoadScene("Boot");
        // The manager is looked up anew in each step, because the boot scene creates it while the
        // steps run; the null test therefore comes first. EXPECT is used since GoogleTest's ASSERT
        // macros cannot be used in a constructor.
        EXPECT_TRUE(StepUntil([&] {
            manager = Networking::LumioManager::Inst();
            return manager != nullptr && SignedIn(manager) && manager->IsReady.Value;
        }));
        // Requests are recorded where the server receives them. The tests can then count what
        // really left the client, for example exactly one request for one press of Play.
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::CreateTicketRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::CreateTicketRequest& r) {
                sent.push_back(r);
            });
        // A player past the first-time steps: these tests meet the whole menu.
        SharedUtility::PersistentInt::Set("ftue_index", 99);
        // The menu is loaded after the first-time index is stored, so it already starts with that
        // index.
        Engine::SceneFiles::AddScene("MainMenu", "assets/Scenes/Menu/MainMenu.json");
        Engine::SceneManager::LoadScene("MainMenu");
        EXPECT_TRUE(StepUntil([] { return MenuManager::IsReady().Value; }));
        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    }
    // The boot scene names the phone's platform for the whole process.
    ~MenuSceneEndToEndTest() override {
        // Tests change these statics too, for instance by clearing the locked modes, so they are
        // reset on the way out as well.
        Social::EventsUI::ResetStatics();
        LocalData::Sources().platform = platform;
    }

    /// Selects the mode on the scene's toggles and presses the scene's Play button, then waits for the
    /// ticket.
    void PlayBrawl() {
        // A failed ASSERT inside the helper returns from the helper alone. The wrapper ends this
        // method too, where it would otherwise go on waiting for a ticket nobody asked for.
        ASSERT_NO_FATAL_FAILURE(PressPlayOnBrawl());
        ASSERT_TRUE(StepUntil([&] { return manager->Client.Matchmaker.GetTicket().has_value(); }));
    }
    /// Selects the mode on the scene's toggles and presses the scene's Play button.
    void PressPlayOnBrawl() {
        auto* events = OnlyOne<Social::EventsUI>();
        ASSERT_NE(events, nullptr);
        for (const auto& visualizer : events->visualizers) {
            // A press flips a toggle, so it is pressed when it is off; pressing one already on
            // could deselect the mode.
            if (visualizer->gameModeId == "brawl" && !visualizer->toggle->IsOn()) {
                visualizer->toggle->Press();
            }
        }
        // The frame lets the toggle's change reach SelectedGameEvents, which is checked before
        // Play is pressed.
        Frame(0.02f);
        ASSERT_TRUE(Social::EventsUI::SelectedGameEvents.contains("brawl"));
        auto* play = OnlyOne<Social::PlayButton>();
        ASSERT_NE(play, nullptr);
        play->gameObject()->GetComponent<UI::UIButton>()->Press();
    }

    // Filled by the member initialiser, which runs before the constructor body starts the boot
    // scene, so it holds the platform from before the test.
    const std::string platform = LocalData::Sources().platform;
    Networking::LumioManager* manager = nullptr;
    std::vector<Lumio::Shared::Queries::CreateTicketRequest> sent;
};

TEST_F(MenuSceneEndToEndTest, PlayWithTheNewPlayersTicketsQueuesTheChosenModeAndShowsTheSearch) {
    // A search costs tickets, and the new player holds enough: the gate lets the press through.
    ASSERT_GT(TicketLimitReachedUI::GetTicketConsumption(), 0);
    // The precondition of the test: with fewer tickets than a search costs, the press would end at
    // the gate and the checks below would describe another path.
    EXPECT_GE(manager->Inventory.Tickets.Value, TicketLimitReachedUI::GetTicketConsumption());
    // An entry for "eu" is written straight into the results before the press, so the search has a
    // region without waiting for a measurement.
    Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>()->Results["eu"] = {};

    auto* searching = OnlyOne<Social::MatchmakingUI>();
    ASSERT_NE(searching, nullptr);
    EXPECT_FALSE(searching->uiElement->IsVisible());
    ASSERT_NO_FATAL_FAILURE(PlayBrawl());
    Frame(0.02f);
    ASSERT_EQ(sent.size(), 1u);
    // Both searchFields and tags are optional. They are asserted before the dereference below, so
    // a request without them fails cleanly.
    ASSERT_TRUE(sent[0].searchFields && sent[0].searchFields->tags);
    const auto& tags = *sent[0].searchFields->tags;
    EXPECT_NE(std::find(tags.begin(), tags.end(), "brawl"), tags.end());
    // The gate stays hidden because the tickets were enough, and the searching panel has taken
    // over instead.
    EXPECT_FALSE(OnlyOne<TicketLimitReachedUI>()->uiElement->IsVisible());
    EXPECT_TRUE(searching->uiElement->IsVisible());
}

// A rewarded advert ready before the boot scene starts, as the advert manager would have it, so that the
// menu's advert buttons find it when they are made.
struct InstalledAdvert {
    // What is installed is a pointer to this object's own member. The member exists before the
    // constructor body runs, and the destructor body removes the pointer before the member is
    // destroyed.
    InstalledAdvert() { Services::RewardedAdvert::Install(&advert); }
    ~InstalledAdvert() { Services::RewardedAdvert::Install(nullptr); }
    // A copy would have its own advert while the installed pointer still led to the first object,
    // and its destructor would uninstall that one early.
    InstalledAdvert(const InstalledAdvert&) = delete;
    InstalledAdvert& operator=(const InstalledAdvert&) = delete;
    Services::ScriptedRewardedAdvert advert;
};

// Bases are constructed in the order written. The advert is therefore installed before the second
// base boots the client and loads the menu, and it is removed after that base is gone. Swapping
// the two would build the advert buttons first.
class MenuSceneWithAdvertTest : protected InstalledAdvert, public MenuSceneEndToEndTest {};

// Without tickets, the menu's own gate holds the press back, sells the ticket for the one advert the price
// book asks, and the queueing goes on with the ticket bought.
TEST_F(MenuSceneWithAdvertTest, PlayWithoutTicketsGoesThroughTheMenusGateAndOneAdvertToTheQueue) {
    // This changes the account on the backend alone; the client still shows its old inventory
    // until the fetch below. With all three entries at 0 the player has none of them to spend,
    // which leaves the advert as the way to a ticket.
    Administer(manager->Client.Auth.UserId(), [](Lumio::Admin::UserExport& user) {
        user.inventory->currency["TI"] = 0;
        user.inventory->currency["GE"] = 0;
        user.inventory->currency["CO"] = 0;
    });
    Lumio::Shared::Queries::CombinedDataParams inventory;
    // The inventory is the one part asked for, which is enough to bring the new amounts to the
    // client.
    inventory.userInventory = true;
    bool fetched = false;
    manager->User.FetchCombinedData(inventory, [&](const auto&) { fetched = true; });
    // The callback writes to a local variable by reference, so the test waits for the answer
    // before it goes on.
    ASSERT_TRUE(StepUntil([&] { return fetched; }));
    ASSERT_EQ(manager->Inventory.Tickets.Value, 0);
    Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>()->Results["eu"] = {};

    ASSERT_NO_FATAL_FAILURE(PressPlayOnBrawl());
    auto* gate = OnlyOne<TicketLimitReachedUI>();
    ASSERT_NE(gate, nullptr);
    // The gate keeps the interrupted press as a continuation. Once it has one, the press has
    // reached the gate and waits there.
    ASSERT_TRUE(StepUntil([&] { return gate->HasContinuation(); }));
    EXPECT_TRUE(gate->uiElement->IsVisible());
    // That something does not happen cannot be waited for, so ten more frames give a wrongly sent
    // request the time to arrive.
    StepFor(0.2f, 0.02f);
    EXPECT_TRUE(sent.empty()) << "no ticket before the missing one is bought";

    ASSERT_NE(gate->adButton.Get(), nullptr);
    gate->adButton->Press();
    // A ticket here means that the whole chain has run: advert shown, ticket bought, continuation
    // called, request answered.
    ASSERT_TRUE(StepUntil([&] { return manager->Client.Matchmaker.GetTicket().has_value(); }, 0.05f));
    EXPECT_EQ(advert.shownPlacements.size(), 1u);
    // From 0 the one advert brings the count to 1, and it still stands at 1 once the search is
    // queued.
    EXPECT_EQ(manager->Inventory.Tickets.Value, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(gate->uiElement->IsVisible());
}

// The menu's own buttons open each collection screen, the friends and the team screen over the arena; its
// back button returns. The hero list shows the new player's one hero of all.
TEST_F(MenuSceneEndToEndTest, TheCollectionFriendsAndTeamScreensOpenFromTheMenusButtonsAndGoBack) {
    const MenuManager* menu = MenuManager::Inst();
    // A module added to the shell or dropped from it changes this count.
    EXPECT_EQ(menu->Modules().size(), 16u);
    UI::UIElement* arena = MenuNavigation::Inst()->arenaUI.Get();
    ASSERT_NE(arena, nullptr);
    // Inactive objects are searched too, since a closed screen may be inactive. The first match
    // wins, so this suits names that occur once in the scene, and null means that there is none.
    // Searching by RectTransform limits it to interface objects.
    const auto named = [](const std::string& name) -> Engine::GameObject* {
        for (Engine::UI::RectTransform* rect : Engine::FindObjectsOfType<Engine::UI::RectTransform>(true)) {
            if (rect->gameObject()->name() == name) {
                return rect->gameObject();
            }
        }
        return nullptr;
    };
    const struct {
        const char* button;
        const char* screen;
    } rows[] = {
        {"HeroesButton", "HeroesUI"},
        {"SkinsButton", "SkinsUI"},
        {"CostumesButton", "CostumesUI"},
        {"EmotesButton", "EmotesUI"},
        {"PaintWeaponsButton", "PaintWeaponsUI"},
        {"FriendsButton", "FriendsUI"},
        {"TeamButton", "TeamUI"},
    };
    // Each pass starts from the visible arena with the screen closed and returns to that state, so
    // the rows do not depend on one another.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        Engine::GameObject* button = named(row.button);
        Engine::GameObject* screen = named(row.screen);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(screen, nullptr);
        auto* element = screen->GetComponent<UI::UIElement>();
        ASSERT_NE(element, nullptr);
        EXPECT_FALSE(element->IsVisible());
        button->GetComponent<UI::UIButton>()->Press();
        // 25 frames of 0.02 s leave time for the change of screens to finish before visibility is
        // read.
        StepFor(0.5f, 0.02f);
        EXPECT_TRUE(element->IsVisible());
        EXPECT_FALSE(arena->IsVisible());
        Engine::GameObject* back = nullptr;
        // Each screen has a BackButton of its own, so the name is looked for among this screen's
        // direct children. The search over the whole scene could return another screen's button.
        for (int i = 0; i < screen->transform()->childCount(); ++i) {
            if (Engine::GameObject* child = screen->transform()->GetChild(i)->gameObject();
                child->name() == "BackButton") {
                back = child;
            }
        }
        ASSERT_NE(back, nullptr);
        back->GetComponent<UI::UIButton>()->Press();
        StepFor(0.5f, 0.02f);
        EXPECT_FALSE(element->IsVisible());
        EXPECT_TRUE(arena->IsVisible());
    }
    // The shell holds the module by a base type; the cast shows that the scene placed a
    // HeroManager there and gives access to its label.
    auto* heroes = dynamic_cast<HeroManager*>(menu->heroManager.Get());
    ASSERT_NE(heroes, nullptr);
    ASSERT_NE(heroes->heroesLabel.Get(), nullptr);
    EXPECT_EQ(heroes->heroesLabel->GetTextValue(), "Heroes 1/19");
    // The hero list's tabs sort it: the trophy tab takes over from the level tab.
    named("HeroesButton")->GetComponent<UI::UIButton>()->Press();
    StepFor(0.5f, 0.02f);
    auto* sorter = OnlyOne<HeroListSorter>();
    ASSERT_NE(sorter, nullptr);
    // The list starts sorted by level, so the press below has to cause the change and cannot just
    // confirm a default.
    EXPECT_EQ(sorter->sortBy, SortBy::ByLevel);
    sorter->sortByTrophyButton->Press();
    StepFor(0.2f, 0.02f);
    EXPECT_EQ(sorter->sortBy, SortBy::ByTrophy);
    EXPECT_TRUE(NewlyUnlockedLabelManager::HasInstanceCheck());
    // Each message becomes a failure of its own, so the report quotes the text and not merely a
    // count. The log covers the boot as well as the steps of this test.
    for (const auto& message : log.Messages(Engine::LogType::Error)) {
        ADD_FAILURE() << message;
    }
    for (const auto& message : log.Messages(Engine::LogType::Exception)) {
        ADD_FAILURE() << message;
    }
}

// The screens placed from templates are modules of the shell, set up by it: the room browser opens from the
// menu's button, a room created from its panel shows the room screen with the code on the arena; the store
// builds its first shelf from the storefront; the leaderboard screen opens on a board the backend answered.
TEST_F(MenuSceneEndToEndTest, ThePlacedScreensAreSetUpByTheShellAndWork) {
    MenuManager* menu = MenuManager::Inst();
    const auto modules = menu->Modules();
    // The field name is kept beside each module, so that the trace can name the one that is
    // missing or not set up.
    const struct {
        const char* field;
        MenuModule* module;
    } placed[] = {
        {"battlePass", menu->battlePass.Get()},   {"battlePassSummary", menu->battlePassSummary.Get()},
        {"trophyRoad", menu->trophyRoad.Get()},   {"rewardManager", menu->rewardManager.Get()},
        {"shopManager", menu->shopManager.Get()}, {"leaderboardManager", menu->leaderboardManager.Get()},
        {"roomListUI", menu->roomListUI.Get()},   {"roomUI", menu->roomUI.Get()},
    };
    for (const auto& row : placed) {
        SCOPED_TRACE(row.field);
        ASSERT_NE(row.module, nullptr);
        // Being placed is not enough. The module has to know this menu as its manager, stand in
        // the shell's list and hang below the menu in the hierarchy.
        EXPECT_EQ(row.module->Manager(), menu);
        EXPECT_NE(std::find(modules.begin(), modules.end(), row.module), modules.end());
        EXPECT_TRUE(row.module->transform()->IsChildOf(menu->transform()));
    }
    const auto named = [](const std::string& name) -> Engine::GameObject* {
        for (Engine::UI::RectTransform* rect : Engine::FindObjectsOfType<Engine::UI::RectTransform>(true)) {
            if (rect->gameObject()->name() == name) {
                return rect->gameObject();
            }
        }
        return nullptr;
    };

    auto* browser = dynamic_cast<Social::RoomListUI*>(menu->roomListUI.Get());
    auto* room = dynamic_cast<Social::RoomUI*>(menu->roomUI.Get());
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(room, nullptr);
    // The rooms button is on the team screen. Rooms stay locked while the new player has modes left to
    // unlock: the button opens nothing.
    ASSERT_NE(named("TeamButton"), nullptr);
    named("TeamButton")->GetComponent<UI::UIButton>()->Press();
    StepFor(0.5f, 0.02f);
    // The precondition for the locked case: with no mode left to unlock, the button would navigate
    // straight away.
    ASSERT_FALSE(Social::EventsUI::LockedGameEvents.empty());
    Engine::GameObject* rooms = named("RoomsButton");
    ASSERT_NE(rooms, nullptr);
    // The button must be active where it stands. Otherwise a press without effect would prove
    // nothing about the lock.
    ASSERT_TRUE(rooms->activeInHierarchy());
    ASSERT_NE(rooms->GetComponent<Social::LockRoomUIButton>(), nullptr);
    rooms->GetComponent<UI::UIButton>()->Press();
    StepFor(0.5f, 0.02f);
    EXPECT_FALSE(browser->uiElement->IsVisible());
    // Once every mode is unlocked the button navigates as the lock was told.
    const Engine::Ref<Engine::GameObject> lockedLayer =
        rooms->GetComponent<Social::LockRoomUIButton>()->lockedLayer;
    ASSERT_TRUE(lockedLayer);
    // Emptying the set stands in for the player unlocking the modes. The lock does not look by
    // itself here, so Check is called to make it decide again.
    Social::EventsUI::LockedGameEvents.clear();
    rooms->GetComponent<Social::LockRoomUIButton>()->Check();
    // The removal takes effect by the end of the frame. The component and its layer are both gone
    // afterwards, which is why the layer was held in a Ref of its own beforehand.
    Frame(0.02f);
    EXPECT_EQ(rooms->GetComponent<Social::LockRoomUIButton>(), nullptr);
    EXPECT_FALSE(lockedLayer);
    // The same button that did nothing before now opens the browser, so the lock was what had held
    // it back.
    rooms->GetComponent<UI::UIButton>()->Press();
    StepFor(0.5f, 0.02f);
    EXPECT_TRUE(browser->uiElement->IsVisible());
    ASSERT_NE(browser->createUI.Get(), nullptr) << "the placement names the creation panel";
    Engine::GameObject* create = browser->transform()->Find("CreateButton")->gameObject();
    create->GetComponent<UI::UIButton>()->Press();
    StepFor(0.5f, 0.02f);
    ASSERT_TRUE(browser->createUI->uiElement->IsVisible());
    // The room screen is still closed here, so its appearance after the next press is the result
    // of creating the room.
    EXPECT_FALSE(room->uiElement->IsVisible());
    browser->createUI->createButton->Press();
    // Creating a room needs the backend's answer, so both the room and its screen are waited for.
    ASSERT_TRUE(StepUntil([&] { return manager->Rooms.Current != nullptr && room->uiElement->IsVisible(); }));
    const MenuReferences* references = MenuReferences::Inst();
    ASSERT_EQ(references->roomCodeText.size(), 1u);
    ASSERT_EQ(references->roomLeaveButtons.size(), 1u);
    EXPECT_TRUE(references->roomLeaveButtons[0]->gameObject()->activeSelf());
    EXPECT_TRUE(references->roomCodeText[0]->gameObject()->activeSelf());
    // The group id is the shown code with "R:" in front: a label reading ABC would belong to the
    // group R:ABC. Players see the code without the prefix.
    EXPECT_EQ("R:" + references->roomCodeText[0]->GetTextValue(), manager->Rooms.Current->GroupId);

    auto* shop = dynamic_cast<ShopManager*>(menu->shopManager.Get());
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->dailyItemsShelf.Get(), nullptr);
    EXPECT_FALSE(shop->dailyItemsShelf->visualizers.empty()) << "built from the storefront of the sign-in";
    // The screen is shown directly through its element, which tests the shop's own work apart from
    // any button leading to it.
    shop->uiElement->Show();
    StepFor(0.2f, 0.02f);
    EXPECT_TRUE(shop->uiElement->IsVisible());

    auto* boards = dynamic_cast<LeaderboardManager*>(menu->leaderboardManager.Get());
    ASSERT_NE(boards, nullptr);
    ASSERT_TRUE(LeaderboardClient::HasInstanceCheck()) << "made by the persistence root of the boot scene";
    // Shared with the backend's listener, which outlives this body.
    const auto asked = std::make_shared<std::vector<Lumio::Shared::Queries::GetLeaderboardRequest>>();
    // The listener is attached before the screen is shown, so that the very first request is
    // caught. It holds its own share of the vector, because a reference to a local would dangle
    // once the test has returned.
    backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::GetLeaderboardRequest>(
        [asked](const std::int32_t&, const Lumio::Shared::Queries::GetLeaderboardRequest& r) {
            asked->push_back(r);
        });
    ASSERT_NE(boards->dailyTop.Get(), nullptr);
    // Empty until the screen is shown, so the board that arrives later was fetched because of the
    // showing.
    EXPECT_FALSE(boards->dailyTop->leaderboard.has_value());
    boards->uiElement->Show();
    EXPECT_TRUE(boards->IsScreenVisible());
    ASSERT_TRUE(StepUntil([&] { return boards->dailyTop->leaderboard.has_value(); }))
        << "the daily board arrives";
    ASSERT_FALSE(asked->empty());
    // The first request asked for is the daily board; requests for other boards may follow it in
    // the list.
    EXPECT_EQ(asked->front().type, "global:daily");
    ASSERT_NE(boards->enableOnLoading.Get(), nullptr);
    // The loading object is switched off again once the board has arrived.
    EXPECT_FALSE(boards->enableOnLoading->activeSelf());

    // Shown, the road lays out one card per item of the title data's road.
    auto* road = dynamic_cast<TrophyRoadManager*>(menu->trophyRoad.Get());
    ASSERT_NE(road, nullptr);
    ASSERT_NE(road->uiElement.Get(), nullptr);
    road->uiElement->Show();
    StepFor(0.2f, 0.02f);
    EXPECT_FALSE(road->Visualizers.empty());

    // The wheel's page opens the 3D wheel over the menu while it shows; its back button closes it.
    road->uiElement->Hide();
    // Inactive objects are included, because the wheel's page has not been opened yet.
    EXPECT_EQ(Engine::FindObjectsOfType<WheelspinController>(true).size(), 1u);
    Engine::GameObject* wheelPage = named("Wheelspin3DPage");
    ASSERT_NE(wheelPage, nullptr);
    wheelPage->GetComponent<UI::UIElement>()->Show();
    StepFor(0.2f, 0.02f);
    // The open state is asked of the 3D scene itself and not of the page, since the page's
    // visibility alone would not show that the wheel was loaded or closed with it.
    EXPECT_TRUE(Wheelspin3DScene::IsOpen());
    wheelPage->transform()->Find("BackButton")->gameObject()->GetComponent<UI::UIButton>()->Press();
    StepFor(0.2f, 0.02f);
    EXPECT_FALSE(Wheelspin3DScene::IsOpen());
    // Read after the last screen, so an error from any of the steps above fails the test with its
    // own text.
    for (const auto& message : log.Messages(Engine::LogType::Error)) {
        ADD_FAILURE() << message;
    }
    for (const auto& message : log.Messages(Engine::LogType::Exception)) {
        ADD_FAILURE() << message;
    }
}

// Alone in the queue, the new player's ticket is grouped after the stand-in's wait and assigned without a
// match: the menu's connector cancels it and hosts a brawl on the phone.
TEST_F(MenuSceneEndToEndTest, ALoneTicketIsAssignedWithoutAMatchAndTheMenusConnectorHostsIt) {
    // Hosting leaves the menu for an arena scene, so the scenes of the build list have to be known
    // to the loader before the search starts.
    Engine::SceneFiles::AddBuildList();
    Engine::GameObject::Create("Pings")->AddComponent<Networking::PingRegionManager>()->Results["eu"] = {};
    auto* connector = OnlyOne<Networking::GameServerConnector>();
    ASSERT_NE(connector, nullptr);
    ASSERT_NO_FATAL_FAILURE(PlayBrawl());
    // The stand-in's next grouping pass assigns it (within its gathering time).
    ASSERT_TRUE(StepUntil([&] { return connector->startLocalMatchTimestamp >= 1.0f; }, 0.02f,
                          std::chrono::seconds(10)));
    // Read between two waits. The connector has set its local start time but is not hosting yet,
    // so the ticket is still there, assigned to no match. After hosting begins it is gone. Moving
    // these checks below the next wait would find no ticket to look at.
    ASSERT_TRUE(manager->Client.Matchmaker.GetTicket().has_value());
    EXPECT_FALSE(manager->Client.Matchmaker.GetTicket()->assignedMatch.has_value());
    // An active server in this process shows that the phone hosts the match itself. The connector
    // came with the menu scene, so its pointer is not used from here on.
    EXPECT_TRUE(StepUntil([] { return Netcode::NetworkServer::active(); }, 0.05f, std::chrono::seconds(15)));
    EXPECT_FALSE(manager->Client.Matchmaker.GetTicket().has_value()) << "cancelled before hosting";
    // An arena of the brawl, picked at random.
    EXPECT_NE(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    // The id is optional and is dereferenced below, so its presence is asserted first. A match
    // hosted this way has an id that begins with "L.".
    ASSERT_TRUE(LocalData::MatchID.has_value());
    EXPECT_TRUE(LocalData::MatchID->starts_with("L.")) << *LocalData::MatchID;
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    // The host is stopped so that it does not run on into the next test. The singleton may be null
    // if hosting did not get that far.
    if (auto* network = Netcode::NetworkManager::singleton()) {
        network->StopHost();
    }
}

TEST_F(MenuSceneEndToEndTest, AFinishedMatchsKeysAndTrophiesFlyOnceWhenTheMenuComesBack) {
    // The answer lives for the whole process: put back whatever happens here.
    struct ClearFinished {
        // A destructor also runs on the early return of a failed ASSERT, which a line at the end
        // of the test would not.
        ~ClearFinished() { Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.UpdateValue({}); }
    } clearFinished;
    Lumio::Shared::Queries::SetMatchFinishedResponse finished;
    // matchInfo is optional and has to be created before its id can be set. The id matters: it is
    // how a match already played is recognised on the second return.
    finished.matchInfo.emplace();
    finished.matchInfo->id = "menu-scene-match";
    finished.trophyChange = 4;
    // Builds a reward list with a single item, so the amount is the one difference between the
    // match's reward and the bonus.
    const auto keys = [](std::int32_t amount) {
        Lumio::Shared::Models::TheoreticalItem item;
        item.id = "KE";
        item.amount = amount;
        return std::vector<Lumio::Shared::Models::TheoreticalItem>{item};
    };
    finished.rewards = keys(3);
    finished.mvpBonus = keys(2);
    // Published before the scene is loaded, so the returning menu finds the result waiting, as it
    // would after a real match.
    Gameplay::MatchBackendManager::LatestSetMatchFinishedResponse.UpdateValue(finished);

    // The ASSERTs inside end the lambda alone, so its callers wrap it in ASSERT_NO_FATAL_FAILURE.
    // Each call builds a new scene, and pointers taken from the previous one must be fetched
    // again.
    const auto returnToMenu = [&] {
        Engine::SceneManager::LoadScene("MainMenu");
        ASSERT_TRUE(StepUntil([] { return MenuManager::IsReady().Value; }));
        ASSERT_TRUE(MenuReferences::HasInstanceCheck());
    };
    ASSERT_NO_FATAL_FAILURE(returnToMenu());
    const MenuReferences* references = MenuReferences::Inst();
    auto* keyFlow = dynamic_cast<BattlePassKeyParticles*>(references->battlePassKeyParticles.Get());
    auto* trophyFlow = dynamic_cast<TrophyRoadTrophyParticles*>(references->trophyRoadTrophyParticles.Get());
    ASSERT_NE(keyFlow, nullptr);
    ASSERT_NE(trophyFlow, nullptr);
    // A particle moves from scheduled to playing to finished, so the sum stays the same at
    // whatever frame it is read. Five particles might stand at 2, 2 and 1 and still count as 5.
    const auto launched = [](const UICollectItemsParticleFX* flow) {
        return flow->Scheduled.size() + flow->Playing.size() + flow->Finished.size();
    };
    ASSERT_TRUE(StepUntil([&] { return keyFlow->IsRunning(); }, 0.02f, std::chrono::seconds(20)));
    EXPECT_EQ(launched(keyFlow), 5u) << "the match's 3 keys and the MVP's 2 fly as one flow";
    // Leaving the arena screen, where the flows and their bars are, ends a flow at once.
    UI::UIElement* arena = MenuNavigation::Inst()->arenaUI.Get();
    ASSERT_NE(arena, nullptr);
    // Asserted again just before the arena is hidden, so that the stop below is caused by hiding
    // it and not by a flow that had already run out.
    ASSERT_TRUE(keyFlow->IsRunning());
    arena->Hide();
    // No frame passes between hiding and this check: the flow has to stop within the call.
    EXPECT_FALSE(keyFlow->IsRunning());
    EXPECT_TRUE(keyFlow->Scheduled.empty() && keyFlow->Playing.empty());
    // The arena must be visible again for the next flow. The trophies follow the keys, one
    // particle for each of the 4 trophies won.
    arena->Show();
    ASSERT_TRUE(StepUntil([&] { return trophyFlow->IsRunning(); }, 0.02f, std::chrono::seconds(20)));
    EXPECT_EQ(launched(trophyFlow), 4u);
    arena->Hide();
    EXPECT_FALSE(trophyFlow->IsRunning());
    arena->Show();
    // The controller is gone once both flows are done. Waiting for that makes sure the first
    // return is complete before the scene is loaded a second time.
    EXPECT_TRUE(
        StepUntil([] { return Engine::FindObjectsOfType<UIRewardsParticlesFlowController>().empty(); }, 0.02f,
                  std::chrono::seconds(20)));

    // The same response is still published, so the menu meets it again. The match id is now the
    // one thing that can keep the flows from starting.
    ASSERT_NO_FATAL_FAILURE(returnToMenu());
    keyFlow = dynamic_cast<BattlePassKeyParticles*>(MenuReferences::Inst()->battlePassKeyParticles.Get());
    trophyFlow =
        dynamic_cast<TrophyRoadTrophyParticles*>(MenuReferences::Inst()->trophyRoadTrophyParticles.Get());
    ASSERT_NE(keyFlow, nullptr);
    ASSERT_NE(trophyFlow, nullptr);
    // Either component could be destroyed during the frames below. The Refs then turn null and are
    // tested before use, where raw pointers would dangle.
    Engine::Ref<BattlePassKeyParticles> keysAgain(keyFlow);
    Engine::Ref<TrophyRoadTrophyParticles> trophiesAgain(trophyFlow);
    bool played = false;
    // Past both waits (1 s and 3 s of game time).
    for (int frame = 0; frame < 250 && !played; ++frame) {
        // 250 frames of 0.02 s make 5 s of game time, beyond the longer wait of 3 s. The loop ends
        // early as soon as a flow runs, since the test has failed by then.
        Frame(0.02f);
        played = (keysAgain && keysAgain->IsRunning()) || (trophiesAgain && trophiesAgain->IsRunning());
    }
    EXPECT_FALSE(played) << "the same match plays once";
    // The stored id equals that of the response, which is why the second return stayed quiet.
    EXPECT_EQ(UIRewardsParticlesFlowController::LatestRewardMatchId().Value(), "menu-scene-match");
}

} // namespace
} // namespace Vorn::Game::Menu
