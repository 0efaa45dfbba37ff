// The "Tutorial" scene as a new player meets it: the phone hosts the practice match on its own (no backend
// manager), the match goes straight to Active with the chosen hero on the arena, and a player on the hero's
// on-screen controls only follows the guide line, taps through the greeting and knocks both bots of the
// first fight out, until the line leads to the body to carry.

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"
#include "hero/InteractableObject.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialRegistration.h"
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "missions/tutorial/TutorialTaskSkipTutorial.h"
#include "missions/tutorial/TutorialTaskUseSuperAndKOEnemies.h"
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

public:
    static Character::Hero* LocalHeroOf() { return LocalHero(); }

protected:
    static Character::Hero* LocalHero() {
        PlayerData* me = Local();
        Networking::NetworkCharacter* character = me != nullptr ? me->Character() : nullptr;
        return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    }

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

/// Plays the tutorial as a player would, on the hero's on-screen controls and taps on the speech boxes:
/// it follows the guide line, holds the control each hint teaches and punches the nearest healthy bot.
class Pilot {
public:
    void Frame(std::int64_t frame) {
        std::set<std::string> press;
        Engine::Vector3 move = Engine::Vector3::zero;
        Character::Hero* me = TutorialMatchTest::LocalHeroOf();
        const std::optional<Engine::Vector3> at = me != nullptr ? me->PelvisPosition() : std::nullopt;
        auto toward = [&](const Engine::Vector3& point) {
            Engine::Vector3 d(point.x - at->x, 0.0f, point.z - at->z);
            if (d.Magnitude() > 0.3f) {
                move = d.Normalized();
            }
            return d.Magnitude();
        };
        bool taught = false;
        for (TutorialFightTask* fight : Engine::FindObjectsOfType<TutorialFightTask>()) {
            const auto* ko = dynamic_cast<TutorialTaskKnockOutAndKillEnemies*>(fight);
            if (fight->beforeAttackMonolog && fight->beforeAttackMonolog->IsStarted()) {
                press.insert(ko != nullptr ? "hit" : "super");
                taught = true;
            }
            if (ko != nullptr && fight->afterKOMonolog && fight->afterKOMonolog->IsStarted()) {
                press.insert("lift");
                taught = true;
            }
        }
        if (!taught && frame % 4 == 0) {
            for (TutorialTaskMonologText* monolog : Engine::FindObjectsOfType<TutorialTaskMonologText>()) {
                TutorialMonolog* box = monolog->IsStarted() ? monolog->Monolog() : nullptr;
                if (box != nullptr && (box->State() == MonologState::WaitingForNext ||
                                       box->State() == MonologState::WaitingToFinish)) {
                    if (auto* next = box->gameObject()->GetComponentInChildren<UI::UIButton>(true)) {
                        next->onClickEvent.Invoke();
                    }
                }
            }
        }
        TutorialPlayerPath* path =
            TutorialPlayerPath::HasInstanceCheck() ? TutorialPlayerPath::Inst() : nullptr;
        if (at && path != nullptr && path->target) {
            toward(path->target->position());
        } else if (at) {
            // Fighting: the nearest healthy bot.
            std::optional<Engine::Vector3> nearest;
            for (TutorialFightTask* fight : Engine::FindObjectsOfType<TutorialFightTask>()) {
                for (const auto& bot : fight->SpawnedAIs()) {
                    PlayerData* record = bot ? bot->GetComponent<PlayerData>() : nullptr;
                    Networking::NetworkCharacter* character =
                        record != nullptr ? record->Character() : nullptr;
                    auto* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
                    if (hero == nullptr || character->GetHealthState() != Character::HealthState::Healthy) {
                        continue;
                    }
                    if (auto pelvis = hero->PelvisPosition();
                        pelvis && (!nearest || (*pelvis - *at).Magnitude() < (*nearest - *at).Magnitude())) {
                        nearest = pelvis;
                    }
                }
            }
            if (nearest && toward(*nearest) < 1.8f && frame % 2 == 0) {
                press.insert("hit");
            }
        }
        Engine::VirtualInput::SetAxis("horizontal", move.x);
        Engine::VirtualInput::SetAxis("vertical", move.z);
        for (const std::string& name : held_) {
            if (!press.contains(name)) {
                Engine::VirtualInput::SetButtonUp(name);
            }
        }
        // Again every frame: a control switched on since holds only from its first press.
        for (const std::string& name : press) {
            Engine::VirtualInput::SetButtonDown(name);
        }
        held_ = std::move(press);
    }

private:
    std::set<std::string> held_;
};

std::string Describe() {
    std::string line = " ts " + std::to_string(Engine::Time::timeScale());
    auto where = [](const Character::Hero* hero) {
        const auto p = hero != nullptr ? hero->PelvisPosition() : std::nullopt;
        return p ? std::to_string(p->x) + "," + std::to_string(p->y) + "," + std::to_string(p->z)
                 : std::string("-");
    };
    line += " me " + where(TutorialMatchTest::LocalHeroOf());
    if (auto* me = TutorialMatchTest::LocalHeroOf(); me != nullptr && me->Character() != nullptr) {
        line += " hs " + std::to_string(static_cast<int>(me->Character()->GetHealthState()));
        auto* aim = me->Targeting.Get();
        auto* target = aim != nullptr ? aim->Target() : nullptr;
        line += " aim " + (target != nullptr ? target->gameObject()->name() : std::string("-"));
        line += " grab " + std::to_string(me->Body.leftGrabObject.Get() != nullptr) +
                std::to_string(me->Body.rightGrabObject.Get() != nullptr);
    }
    line += " ax " + std::to_string(Engine::VirtualInput::GetAxis("horizontal")) + "," +
            std::to_string(Engine::VirtualInput::GetAxis("vertical")) + " lift " +
            std::to_string(Engine::VirtualInput::GetButton("lift"));
    for (auto* f : Engine::FindObjectsOfType<TutorialFightTask>()) {
        line += " [" + f->gameObject()->name() + " " + std::to_string(f->IsStarted()) + " before " +
                std::to_string(f->beforeAttackMonolog && f->beforeAttackMonolog->IsStarted()) + " after " +
                std::to_string(f->afterKOMonolog && f->afterKOMonolog->IsStarted());
        for (const auto& bot : f->SpawnedAIs()) {
            PlayerData* r = bot ? bot->GetComponent<PlayerData>() : nullptr;
            auto* c = r != nullptr ? r->Character() : nullptr;
            line += " bot " + (c != nullptr ? std::to_string(static_cast<int>(c->GetHealthState())) : "-") +
                    "@" + where(c != nullptr ? c->GetComponent<Character::Hero>() : nullptr);
        }
        line += "]";
    }
    if (TutorialPlayerPath::HasInstanceCheck() && TutorialPlayerPath::Inst()->target) {
        line += " path " + TutorialPlayerPath::Inst()->target->gameObject()->name();
    }
    return line;
}

TEST_F(TutorialMatchTest, ANewPlayerWalksTheLineAndKnocksBothBotsOutOnTheHerosControls) {
    SignInAndLoadTheTutorial();
    Pilot pilot;
    std::int64_t frame = 0;
    // The carrying phase: the hints are over and the line leads to the one bot left lying.
    auto carrying = [] {
        const auto kos = Engine::FindObjectsOfType<TutorialTaskKnockOutAndKillEnemies>();
        TutorialPlayerPath* path =
            TutorialPlayerPath::HasInstanceCheck() ? TutorialPlayerPath::Inst() : nullptr;
        return !kos.empty() && kos.front()->IsStarted() && !kos.front()->afterKOMonolog->IsStarted() &&
               path != nullptr && path->target && path->target->gameObject()->name() == "pelvis_bone";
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
    EXPECT_EQ(TutorialPlayerPath::Inst()->target.Get(), left[0]->PelvisBone())
        << "the line leads to the body";
    EXPECT_EQ(TutorialPlayerPath::Inst()->targetRadius, 1.1f);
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

} // namespace
} // namespace Vorn::Gameplay::Tutorial
