// The practice room end to end on a phone without a window: signed in to the stand-in backend, the menu
// sends the player into the room, the room hosts the practice, the selected hero and the dummies spawn,
// a Rage Super brings a friendly dummy, and leaving returns to the menu and runs the menu's callback.

#include "PracticeTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "match/PlayerData.h"
#include "match/modes/ModeTypes.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkCharacter.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/tests/LocalMatchWorld.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>

namespace Vorn::Gameplay {
namespace {

// Sets up everything the menu and room scenes need in the constructor and takes it down in the
// destructor. The network clock is the fixture's own, so match time advances by Delta per frame
// whatever the real speed.
class PracticeEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    PracticeEndToEndTest() {
        Testing::PrepareLocalMatch();
        Testing::RegisterPracticeTestTypes();
        Engine::SceneFiles::AddScene("PracticeRoom", "assets/Scenes/PracticeRoom.json");
        menuFile =
            std::filesystem::temp_directory_path() /
            ("practice_menu_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
        // The temporary stream closes at the end of the statement, so the menu file is complete
        // before its scene is registered.
        std::ofstream(menuFile) << R"({"objects": [{"id": 1, "name": "Menu"}]})";
        Engine::SceneFiles::AddScene("MainMenu", menuFile.string());
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
    }
    ~PracticeEndToEndTest() override {
        // The engine shuts down while the clock still works. The clock is cleared next because its
        // lambda captures this fixture.
        Engine::Application::Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
        Networking::ResetMatchHandoffSeams();
        Testing::ResetLocalMatchStatics();
        std::filesystem::remove(menuFile);
    }
    // Runs frames until done() holds or the limit is reached, then asks once more so that the last
    // frame counts. At 0.05 s a frame, 2000 frames are 100 simulated seconds and 400 are 20.
    bool Play(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            clock += Delta;
            Frame(Delta);
            // Every twentieth frame yields real time to other threads; 2000 frames add 100 sleeps,
            // at least 50 ms in total.
            if (i % 20 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return done();
    }
    static PlayerData* Human() {
        for (PlayerData* record : PlayerData::Created) {
            if (!record->IsBot()) {
                return record;
            }
        }
        return nullptr;
    }
    // Bots without a character are left out, so once the expected number is reached, the test can
    // use each counted dummy's Character() without a null check.
    static long Dummies() {
        return std::count_if(PlayerData::Created.begin(), PlayerData::Created.end(),
                             [](PlayerData* record) { return record->IsBot() && record->HasCharacter(); });
    }

    static constexpr float Delta = 0.05f;
    double clock = 10.0;
    std::filesystem::path menuFile;
};

TEST_F(PracticeEndToEndTest, TheRoomHostsTheSelectedHeroWithDummiesAndExitReturnsToTheMenu) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("practice-device");
    // The room hosts nothing unless the backend is ready, so sign-in has to finish before the room
    // is loaded.
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    // The loader and the window must survive the change to the room and back, like the backend
    // above.
    for (auto* keeper : {Engine::GameObject::Create("Loader"), Engine::GameObject::Create("Window")}) {
        Engine::Object::DontDestroyOnLoad(keeper);
    }
    Engine::GameObject::Find("Loader")->AddComponent<UI::UISceneLoader>();
    Engine::GameObject::Find("Window")->AddComponent<UI::UILoadingWindow>();

    // Set before LoadScene because the room reads the selection when the mode is announced; left
    // empty, it would be replaced by a random hero.
    PracticeRoomManager::SelectedHeroId = "h_bunny";
    int finished = 0;
    PracticeRoomManager::LoadScene([&finished] { ++finished; });
    ASSERT_TRUE(Play(
        [] {
            PlayerData* human = Human();
            return human != nullptr && human->HasCharacter() && Dummies() == 2;
        },
        2000));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "PracticeRoom");
    ASSERT_NE(dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst()), nullptr);
    PlayerData* human = Human();
    EXPECT_EQ(human->HeroId(), "h_bunny");
    EXPECT_EQ(human->Character()->gameObject()->name(), "h_bunny");
    EXPECT_EQ(human->TeamID(), 1);
    for (PlayerData* record : PlayerData::Created) {
        if (record->IsBot()) {
            EXPECT_EQ(record->TeamID(), 2);
            EXPECT_FALSE(record->Character()->GetComponent<Character::Hero>()->SpawnSuperpower);
        }
    }

    // The player's Rage Super starting brings a friendly dummy.
    struct EverySuperIsRage : PracticeRoomServices {
        bool IsRage(const Character::Superpower&) override { return true; }
    };
    // Static, so the installed pointer stays valid after the test body, through the fixture's
    // teardown.
    static EverySuperIsRage services;
    IPracticeRoomServices::Install(&services);
    auto* hero = human->Character()->GetComponent<Character::Hero>();
    ASSERT_NE(hero, nullptr);
    auto* rage = hero->gameObject()->AddComponent<Character::Superpower>();
    rage->hero = hero;
    // Raised by hand, with hero set first because the room ignores a superpower without one. The
    // player controls this hero locally and IsRage says yes, so the handler asks for a dummy on
    // team 1.
    Character::Superpower::OnInitialized.Invoke(rage);
    ASSERT_TRUE(Play([] { return Dummies() == 3; }, 400));
    std::map<int, int> perTeam;
    for (PlayerData* record : PlayerData::Created) {
        if (record->IsBot()) {
            ++perTeam[record->TeamID()];
        }
    }
    // Two dummies from the red points plus the friendly one make the three awaited above; the
    // player is not counted.
    EXPECT_EQ(perTeam, (std::map<int, int>{{1, 1}, {2, 2}}));

    ASSERT_NE(PracticeRoomManager::Inst(), nullptr);
    PracticeRoomManager::Inst()->Exit();
    // The callback runs two frames after the menu has loaded, so frames must be played before
    // finished can change.
    ASSERT_TRUE(Play([&finished] { return finished == 1; }, 400));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_FALSE(PracticeRoomManager::SelectedHeroId.has_value());
    EXPECT_FALSE(Netcode::NetworkServer::active());
}

} // namespace
} // namespace Vorn::Gameplay
