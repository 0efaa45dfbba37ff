// The "Tutorial" scene as a new player meets it: the phone hosts the practice match on its own (no backend
// manager), the match goes straight to Active with the chosen hero on the arena, and a player on the hero's
// on-screen controls only follows the guide line, taps through the greeting and knocks both bots of the
// first fight out, until the line leads to the body to carry; then picks the body up, carries it into the
// kill zone's pit and walks on to the second mark.

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialRegistration.h"
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "missions/tutorial/TutorialTaskSkipTutorial.h"
#include "missions/tutorial/TutorialTaskUseSuperAndKOEnemies.h"
#include "missions/tutorial/tests/TutorialPilot.h"
#include "netcode/NetworkServer.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "ui/UIButton.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Tutorial {
namespace {

using Testing::Describe;
using Testing::Pilot;

class TutorialMatchTest : public Gameplay::Testing::LocalMatchFixture {
protected:
    TutorialMatchTest() {
        UI::RegisterUITypes();
        UI::RegisterLocalizationTypes();
        RegisterTutorialTypes();
        Engine::PlayerPrefs::DeleteAll();
        if (const auto* localization =
                Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization")) {
            Engine::Instantiate(localization);
        }
        Game::GameEvents::OnTutorialStarted.Add([this] { events.push_back("started"); });
        Game::GameEvents::OnTutorialStep.Add(
            [this](std::int32_t step) { events.push_back("step " + std::to_string(step)); });
        Game::GameEvents::OnTutorialFinished.Add([this] { events.push_back("finished"); });
        Game::GameEvents::OnTutorialSkipped.Add([this] { events.push_back("skipped"); });
        Engine::SceneFiles::AddScene("Tutorial", "assets/Scenes/Tutorial/Tutorial.json");
    }
    ~TutorialMatchTest() override {
        Game::GameEvents::OnTutorialStarted.Clear();
        Game::GameEvents::OnTutorialStep.Clear();
        Game::GameEvents::OnTutorialFinished.Clear();
        Game::GameEvents::OnTutorialSkipped.Clear();
        Engine::Time::SetTimeScale(1.0f);
    }

    static PlayerData* Local() {
        for (PlayerData* record : PlayerData::Created) {
            if (record->IsControlledLocally()) {
                return record;
            }
        }
        return nullptr;
    }

    static Character::Hero* LocalHero() { return Testing::LocalHero(); }

    /// What the menu hands on when its first-time steps load the tutorial: the scene loader, its loading
    /// window and the match connector, kept across loads. The menu itself stands in as an empty scene.
    static void KeepTheMenusHandOff() {
        for (const char* name : {"Loader", "Window", "Connector"}) {
            Engine::Object::DontDestroyOnLoad(Engine::GameObject::Create(name));
        }
        Engine::GameObject::Find("Loader")->AddComponent<UI::UISceneLoader>();
        Engine::GameObject::Find("Window")->AddComponent<UI::UILoadingWindow>();
        auto* connector =
            Engine::GameObject::Find("Connector")->AddComponent<Networking::GameServerConnector>();
        connector->networkManagerTemplate =
            Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
        Engine::SceneFiles::AddScene("MainMenu", "missions/tutorial/tests/scenes/MainMenuStandIn.json");
    }

    /// A new player signs in, as before the first-time steps load the tutorial, which then loads.
    void SignInAndLoadTheTutorial() {
        StoreEndpoint();
        Networking::LumioManager* lumio = MakeSigningInManager("tutorial-device");
        ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000)) << Dump();
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        Engine::SceneManager::LoadScene("Tutorial");
    }

    std::vector<std::string> events;
};

TEST_F(TutorialMatchTest, ThePhoneHostsAPracticeMatchThatGoesStraightToActiveWithItsHero) {
    SignInAndLoadTheTutorial();
    ASSERT_TRUE(Play([] { return LocalHero() != nullptr && LocalHero()->IsReady(); }, 200)) << Dump();
    EXPECT_TRUE(Netcode::NetworkServer::active());
    ASSERT_NE(dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst()), nullptr) << Dump();
    EXPECT_EQ(ModeManagerBase::Inst()->GetMatchStatus(), MatchStatus::Active);
    EXPECT_EQ(Local()->HeroId(), "h_shark");
    EXPECT_EQ(Local()->TeamID(), 1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "started");
}

TEST_F(TutorialMatchTest, ANewPlayerWalksTheLineAndKnocksBothBotsOutOnTheHerosControls) {
    SignInAndLoadTheTutorial();
    Pilot pilot;
    std::int64_t frame = 0;
    // The carrying phase: the hints are over and the line leads to the one bot left lying, or, when the
    // player's hands took it while "lift" answered the hint, on to the kill zone.
    auto carrying = [] {
        const auto kos = Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>();
        TutorialPlayerPath* path =
            TutorialPlayerPath::HasInstanceCheck() ? TutorialPlayerPath::Inst() : nullptr;
        if (kos.empty() || !kos.front()->IsStarted() || path == nullptr || !path->target) {
            return false;
        }
        // One bot left, lying: the other has gone and the line leads to this one or on with it.
        int left = 0;
        for (const auto& bot : kos.front()->SpawnedAIs()) {
            PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
            left += record != nullptr && record->Character() != nullptr ? 1 : 0;
        }
        return left == 1 && path->target.Get() != nullptr &&
               path->target->gameObject()->name() != "WalkTarget_1";
    };
    ASSERT_TRUE(Play([] { return Engine::GameObject::Find("EnemyLines_KnockOut_2") != nullptr; }, 10));
    ASSERT_TRUE(Play(carrying, 3000, [&] { pilot.Frame(frame++); }))
        << ::testing::PrintToString(events) << Describe();

    EXPECT_EQ(events, (std::vector<std::string>{"started", "step 1", "step 2", "step 3"}));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    const TutorialTaskKnockOutAndKillEnemies* fight =
        Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>().front();
    std::vector<Character::Hero*> left;
    for (const auto& bot : fight->SpawnedAIs()) {
        PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
        Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
        if (character != nullptr) {
            EXPECT_EQ(character->GetHealthState(), Character::HealthState::Unconscious);
            left.push_back(character->GetComponent<Character::Hero>());
        }
    }
    ASSERT_EQ(left.size(), 1u) << "the other bot leaves the match";
    const Character::Hero* me = LocalHero();
    ASSERT_NE(me, nullptr);
    if (me->Body.leftGrabObject.Get() == nullptr && me->Body.rightGrabObject.Get() == nullptr) {
        EXPECT_EQ(TutorialPlayerPath::Inst()->target.Get(), left[0]->PelvisBone())
            << "the line leads to the body";
        EXPECT_EQ(TutorialPlayerPath::Inst()->targetRadius, 1.1f);
    } else {
        EXPECT_EQ(TutorialPlayerPath::Inst()->target.Get(), fight->enableOnDropToKill.Get())
            << "the body in hand: the line leads to the kill zone";
        EXPECT_EQ(TutorialPlayerPath::Inst()->targetRadius, 2.5f);
    }
    EXPECT_FALSE(TutorialManager::IsTutorialFinished().Value());
    // The bots' lines were spoken over them, and their objects went after the last one.
    for (const char* name : {"EnemyLines_KnockOut_1", "EnemyLines_KnockOut_2"}) {
        EXPECT_EQ(Engine::GameObject::Find(name), nullptr) << name;
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Enemy monolog"), std::string::npos) << line;
    }
}

TEST_F(TutorialMatchTest, TheSkipButtonShowsAfterTwentySecondsAndItsTapLeavesForTheMenu) {
    SignInAndLoadTheTutorial();
    KeepTheMenusHandOff();
    auto skipButton = [] {
        const auto skips = Engine::FindObjectsOfType<TutorialTaskSkipTutorial>();
        UI::UIButton* button = skips.empty() ? nullptr : skips.front()->tutorialSkipButton.Get();
        return button != nullptr && button->gameObject()->activeInHierarchy() ? button : nullptr;
    };
    ASSERT_TRUE(Play([] { return LocalHero() != nullptr && LocalHero()->IsReady(); }, 200)) << Dump();
    const float readyAt = Engine::Time::time();
    ASSERT_TRUE(Play([&] { return skipButton() != nullptr; }, 2000)) << Dump();
    EXPECT_NEAR(Engine::Time::time() - readyAt, 20.0f, 1.0f) << "game time until the button shows";

    skipButton()->onClickEvent.Invoke();
    ASSERT_TRUE(Play([] { return Engine::SceneManager::GetActiveScene().name() == "MainMenu"; }, 300))
        << Dump();
    EXPECT_FALSE(Netcode::NetworkServer::active()) << "the host stops with the tutorial";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "skipped"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "finished"), 0);
    Engine::PlayerPrefs::Reload();
    EXPECT_TRUE(TutorialManager::IsTutorialFinished().Value());
}

/// The same player, starting a few frames later or sooner: the carry does not hang on one trajectory.
class TutorialCarryTest : public TutorialMatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialCarryTest, TheLastBotIsCarriedIntoTheKillZoneAndTheTutorialPlaysToItsEndOnTheHerosControls) {
    SignInAndLoadTheTutorial();
    KeepTheMenusHandOff();
    (void)Play([] { return false; }, GetParam()); // standing still a few frames first
    Pilot pilot;
    std::int64_t frame = 0;
    // Whether the body went down through the kill zone's pit (seen below the floor inside its square), or
    // off the arena's edge: a punch can throw the bot onto the rim, where the hero's grab tips it over, and
    // a fall off the arena kills as the pit does.
    bool throughThePit = false;
    bool offTheEdge = false;
    auto watch = [&] {
        pilot.Frame(frame++);
        for (auto* fight : Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>()) {
            if (fight->afterKOMonolog && fight->afterKOMonolog->IsStarted()) {
                continue;
            }
            for (const auto& bot : fight->SpawnedAIs()) {
                PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
                Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
                auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
                if (hero == nullptr || !hero->PelvisPosition() || fight->dropToKillCover == nullptr) {
                    continue;
                }
                const Engine::Vector3 pelvis = *hero->PelvisPosition();
                const Engine::Vector3 pit = fight->dropToKillCover->position();
                const Engine::Vector3 size =
                    fight->dropToKillCover->gameObject()->GetComponent<Engine::BoxCollider>()->size();
                const bool inThePit = std::abs(pelvis.x - pit.x) <= 0.5f * size.x &&
                                      std::abs(pelvis.z - pit.z) <= 0.5f * size.z;
                throughThePit = throughThePit || (inThePit && pelvis.y < -0.5f && pelvis.y > -2.0f);
                offTheEdge = offTheEdge || (!inThePit && pelvis.y < -2.0f);
            }
        }
    };
    const float start = Engine::Time::time();
    // The fight with its hints, a carry of a few attempts, the hero's return after falling in with the body
    // and the second walk: 58 to 74 s of game time over these start frames (96 s once, on a loaded machine,
    // where the loopback's timing moved the trajectory, and 110 s where the carry took more attempts).
    ASSERT_TRUE(Play([&] { return std::count(events.begin(), events.end(), "step 5") == 1; }, 3000, watch))
        << ::testing::PrintToString(events) << Describe();
    EXPECT_EQ(events,
              (std::vector<std::string>{"started", "step 1", "step 2", "step 3", "step 4", "step 5"}));
    EXPECT_TRUE(throughThePit || offTheEdge)
        << "the body went down through the kill zone's pit or off the arena";
    // The carried bot left the match with its body, as the others did: the mode does not bring it back.
    for (const auto* fight : Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>()) {
        for (const auto& bot : fight->SpawnedAIs()) {
            EXPECT_FALSE(bot) << "a bot of the first fight is still in the match";
        }
    }
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(TutorialManager::IsTutorialFinished().Value());

    // The Super fight: the three bots around the player, the Super on its hint, the points they scattered
    // taken; then the closing line ends the tutorial and the menu loads: over 48 start frames 43 to 93 s
    // in all, and 107 to 129 s in the ten slowest (165 s once in the past, on a machine loaded on every
    // core); bounded with margin, as the new player's road bounds it (300 s).
    ASSERT_TRUE(Play([] { return Engine::SceneManager::GetActiveScene().name() == "MainMenu"; }, 3000, watch))
        << ::testing::PrintToString(events) << Describe();
    EXPECT_LT(Engine::Time::time() - start, 240.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "step 1", "step 2", "step 3", "step 4", "step 5",
                                                "step 6", "step 7", "finished"}));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    Engine::PlayerPrefs::Reload();
    EXPECT_TRUE(TutorialManager::IsTutorialFinished().Value()) << "\"tutorial_finished\" is stored";
}

INSTANTIATE_TEST_SUITE_P(StartFrames, TutorialCarryTest, ::testing::Values(0, 3, 7, 13, 21));

} // namespace
} // namespace Vorn::Gameplay::Tutorial
