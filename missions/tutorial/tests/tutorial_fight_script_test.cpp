// The knock-out fight played through the on-screen buttons with stand-in heroes: the bots are stilled
// until their lines are over, the game stops at once for the hint and comes back in about 20 frames, and
// once a bot is gone from the kill zone the player gets its two stars and the closing monolog.

#include "TutorialWorld.h"
#include "bots/AI_Controller.h"
#include "bots/AI_Settings.h"
#include "engine/core/Time.h"
#include "engine/input/TouchButton.h"
#include "engine/input/VirtualInput.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/SpawnAIDataProperties.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialMonologManager.h"
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "missions/tutorial/TutorialTaskUseSuperAndKOEnemies.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "ui/UIButton.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace Vorn::Gameplay::Tutorial {
namespace {

using Engine::Vector3;

// Plays two whole tutorial fights against bots built in code. The fixture wires a fight task to
// five named touch buttons, three speech lines and the local player's hero; a test then begins a
// fight and drives it frame by frame with HoldUntil. ScriptBotMaker makes records and controllers
// without bodies, so a test must hand out heroes after the bots are spawned and before it touches
// a bot's Character(). The time scale and the virtual buttons are shared static state: the tests
// follow the fight through the first and act on it through the second, and teardown puts both
// back.
class ScriptBotMaker : public ModeManagerBase {
    ENGINE_TYPE("Tests.TutorialScriptBotMaker")
public:
    PlayerData* SpawnAI(const SpawnAIDataProperties& props) override {
        Engine::GameObject* object = Engine::GameObject::Create("bot");
        object->AddComponent<Netcode::NetworkIdentity>();
        object->AddComponent<PlayerBackendData>();
        auto* record = object->AddComponent<PlayerData>();
        object->AddComponent<AI_Controller>();
        props.ApplyTo(*record);
        return record;
    }
};

class FightScriptTest : public Testing::TutorialWorld {
protected:
    void SetUp() override {
        TutorialWorld::SetUp();
        Engine::VirtualInput::Reset();
        auto* mode = Engine::GameObject::Create("mode");
        // The manager is added and disabled while its object is inactive, so activating the object
        // afterwards does not set it running; only its SpawnAI is wanted here.
        mode->SetActive(false);
        mode->AddComponent<ScriptBotMaker>()->SetEnabled(false);
        mode->SetActive(true);
        local = LocalPlayer();
        HeroFor(local, 1, Vector3(0, 0, 0));
        Engine::GameObject::Create("monologs")->AddComponent<TutorialMonologManager>();
        task = Engine::GameObject::Create("fight")->AddComponent<TutorialTaskKnockOutAndKillEnemies>();
        task->aiHeroIds = {"h_alien"};
        // The order fixes the indices used below: 0 hit, 1 dive, 2 lift, 3 jump, 4 super. Each
        // name is also the virtual button that HoldUntil presses, so "hit" drives the same input
        // as buttons[0].
        for (const char* name : {"hit", "dive", "lift", "jump", "super"}) {
            auto* button = Engine::GameObject::Create(name)->AddComponent<Engine::TouchButton>();
            button->SetButtonName(name);
            buttons.push_back(button);
        }
        task->hitButton = buttons[0];
        task->diveButton = buttons[1];
        task->liftButton = buttons[2];
        task->jumpButton = buttons[3];
        task->superButton = buttons[4];
        task->beforeAttackMonolog = Monolog("before", "bottom");
        task->afterKOMonolog = Monolog("after", "top_right_corner");
        task->finalMonolog = Monolog("final", "top_left_corner");
        task->dropToKillCover = Engine::GameObject::Create("cover")->transform();
        task->dropToKillCover->SetPosition(Vector3(30, 0, 0));
    }
    void TearDown() override {
        Engine::VirtualInput::Reset();
        TutorialWorld::TearDown();
    }
    // Builds a speech of a single text. The box id must be one the monolog manager knows, since
    // the tests fetch that box by the same id to press its button.
    static TutorialTaskMonologText* Monolog(const std::string& name, const std::string& box) {
        auto* monolog = Engine::GameObject::Create(name)->AddComponent<TutorialTaskMonologText>();
        monolog->monologId = box;
        monolog->TextValues = {name};
        return monolog;
    }
    /// Heroes for the bots as the match would spawn them.
    void GiveBotsHeroes() {
        std::uint8_t controller = 10;
        for (const auto& bot : task->SpawnedAIs()) {
            PlayerData* record = bot->GetComponent<PlayerData>();
            if (record->Character() == nullptr) {
                HeroFor(record, controller, Vector3(static_cast<float>(controller), 0, 0));
            }
            // Counted for bots that already have a hero too, so the number and the x position
            // follow the place in the list: the first bot gets 10, the second 11, however often
            // this is called.
            ++controller;
        }
    }
    void GiveBotsHeroesOf(const TutorialFightTask& fight) {
        std::uint8_t controller = 20;
        for (const auto& bot : fight.SpawnedAIs()) {
            PlayerData* record = bot->GetComponent<PlayerData>();
            if (record->Character() == nullptr) {
                HeroFor(record, controller, Vector3(static_cast<float>(controller), 0, 0));
            }
            ++controller;
        }
    }
    static Character::Hero* HeroOf(PlayerData* record) {
        return record->Character()->GetComponent<Character::Hero>();
    }
    /// Frames until `done`, holding `button` down meanwhile (none when empty).
    int HoldUntil(const std::string& button, const std::function<bool()>& done, int limit = 2000) {
        int frames = 0;
        // The condition is tested before each frame, so one that already holds returns 0. Running
        // into the limit returns the limit and fails nothing by itself; the expectation after the
        // call has to catch it.
        while (!done() && frames < limit) {
            if (!button.empty()) {
                Engine::VirtualInput::SetButtonDown(button);
            }
            StepBy(0.02f);
            if (!button.empty()) {
                // Released after each frame, so the button is never left held when the wait ends.
                Engine::VirtualInput::SetButtonUp(button);
            }
            ++frames;
        }
        return frames;
    }

    PlayerData* local = nullptr;
    TutorialTaskKnockOutAndKillEnemies* task = nullptr;
    std::vector<Engine::TouchButton*> buttons;
};

TEST_F(FightScriptTest, TheKnockOutFightRunsFromTheHintToTheClosingMonolog) {
    task->Begin();
    Step();
    ASSERT_EQ(task->SpawnedAIs().size(), 2u);
    for (const auto& bot : task->SpawnedAIs()) {
        EXPECT_FALSE(bot->enabled()) << "a bot acts before its lines";
    }
    GiveBotsHeroes();
    // The hint comes with the game stopped at once.
    HoldUntil("", [&] { return task->beforeAttackMonolog->IsStarted(); });
    // Checked in the very frame the hint is first seen started, so a gradual slow-down would fail
    // here.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), SlowTimeScale);
    for (const auto& bot : task->SpawnedAIs()) {
        EXPECT_TRUE(bot->enabled());
    }
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf()) << "the hit button before the hint was read";
    // Holding "hit" reads the hint; the game then comes back in about 20 frames.
    HoldUntil("hit", [&] { return !task->beforeAttackMonolog->IsStarted(); });
    // Counting starts with the frame in which the hint closed; 20 frames of 0.02 s make 0.4 s of
    // stepped time.
    const int back = HoldUntil("", [] { return Engine::Time::timeScale() == 1.0f; });
    EXPECT_NEAR(back, 20, 2);
    EXPECT_TRUE(buttons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf()) << "lift before the bots are down";

    for (const auto& bot : task->SpawnedAIs()) {
        // Setting the health state directly stands in for the punches. Both bots go down, which is
        // what the lifting hint waits for.
        bot->GetComponent<PlayerData>()->Character()->SetHealthState(Character::HealthState::Unconscious);
    }
    HoldUntil("", [&] { return task->afterKOMonolog->IsStarted(); });
    EXPECT_FALSE(buttons[0]->gameObject()->activeSelf()) << "hit stays on while lifting is taught";
    HoldUntil("lift", [&] { return !task->afterKOMonolog->IsStarted(); });
    Step();
    // The nearer bot is kept for the kill zone, the other leaves the match.
    std::vector<PlayerData*> left;
    for (PlayerData* record : PlayerData::Spawned) {
        if (record != local) {
            left.push_back(record);
        }
    }
    ASSERT_EQ(left.size(), 1u);
    // Nearer means nearer to the player: bot 1 stands at x = 10 and bot 2 at x = 11, with the
    // player at 0. Measured from the kill zone's cover at x = 30, bot 2 would be the nearer one.
    EXPECT_EQ(left[0]->PlayerID(), "1");
    // Read after the knock-outs and before the body goes, so the difference of 2 belongs to the
    // kill alone.
    const float before = local->Score();
    Engine::Object::Destroy(left[0]->Character()->gameObject());
    HoldUntil("", [&] { return task->finalMonolog->IsStarted(); });
    EXPECT_FLOAT_EQ(local->Score(), before + 2.0f);
    TutorialMonolog* box = TutorialMonologManager::Get("top_left_corner");
    // The condition itself clicks the box's button before each frame, until the closing line is
    // through and the task ends.
    HoldUntil("", [&] {
        box->gameObject()->GetComponentInChildren<UI::UIButton>(true)->onClickEvent.Invoke();
        return !task->IsStarted();
    });
    EXPECT_FALSE(task->IsStarted());
}

TEST_F(FightScriptTest, TheSuperFightPlacesItsBotsAroundThePlayerSlowsGraduallyAndRemovesItself) {
    auto* super = Engine::GameObject::Create("super")->AddComponent<TutorialTaskUseSuperAndKOEnemies>();
    super->aiHeroIds = {"h_alien"};
    super->superButton = buttons[4];
    super->beforeAttackMonolog = Monolog("charge", "bottom");
    super->afterKOMonolog = Monolog("done", "top_right_corner");
    // Moved off the origin, so a circle laid around the world's centre or the hero's root object
    // would not pass.
    MovePelvis(HeroOf(local), Vector3(1, 0, 2));
    for (int i = 0; i < 3; ++i) {
        auto* point = Engine::GameObject::Create("spawn")->AddComponent<Networking::NetworkSpawnPoint>();
        point->transform()->SetPosition(Vector3(0, 0.5f, 0));
        super->spawnArroundPlayer.emplace_back(point);
    }
    // The raw pointer cannot tell that the task is gone; this reference turns false once it is
    // destroyed.
    const Engine::Ref<TutorialTaskUseSuperAndKOEnemies> alive(super);
    super->Begin();
    StepFor(0.6f);
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 at = super->spawnArroundPlayer[i]->transform()->position();
        // Three points 120 degrees apart on a circle of 4.5 around the pelvis at (1, 2): point 0
        // lands at (5.5, 2), point 1 at about (-1.25, 5.90), point 2 at about (-1.25, -1.90). The
        // height stays the point's own 0.5, not the pelvis's 0.
        const float angle = static_cast<float>(i) * 120.0f * 3.14159265f / 180.0f;
        EXPECT_NEAR(at.x, 1.0f + 4.5f * std::cos(angle), 1e-3f) << i;
        EXPECT_NEAR(at.z, 2.0f + 4.5f * std::sin(angle), 1e-3f) << i;
        EXPECT_FLOAT_EQ(at.y, 0.5f);
    }
    GiveBotsHeroesOf(*super);
    HoldUntil("", [] { return Engine::Time::timeScale() < 1.0f; });
    // The wait before this one ended on the first slowed frame, which is therefore not counted: 19
    // here against 20 on the way back. The exact comparison needs the slow-down to end on
    // SlowTimeScale itself.
    const int slowing = HoldUntil("", [] { return Engine::Time::timeScale() == SlowTimeScale; });
    EXPECT_NEAR(slowing, 19, 2) << "the slow-down is gradual";
    HoldUntil("", [&] { return buttons[4]->gameObject()->activeSelf(); });
    EXPECT_FLOAT_EQ(local->Character()->Energy(), 100.0f);
    HoldUntil("super", [&] { return !super->beforeAttackMonolog->IsStarted(); });
    const int back = HoldUntil("", [] { return Engine::Time::timeScale() == 1.0f; });
    EXPECT_NEAR(back, 20, 2);
    // The list belongs to the fight, so it is read here, while the fight is still there.
    for (const auto& bot : super->SpawnedAIs()) {
        bot->GetComponent<PlayerData>()->Character()->SetHealthState(Character::HealthState::Unconscious);
    }
    TutorialMonolog* box = TutorialMonologManager::Get("top_right_corner");
    HoldUntil("", [&] {
        // The fight removes itself: nothing of it is read once it has gone.
        if (alive && super->afterKOMonolog->IsStarted()) {
            // Pressed only while the closing line is open; finishing that line is what lets the
            // fight end and remove itself.
            box->gameObject()->GetComponentInChildren<UI::UIButton>(true)->onClickEvent.Invoke();
        }
        return !alive;
    });
    EXPECT_FALSE(alive) << "the Super fight stayed after it finished";
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
