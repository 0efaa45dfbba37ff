#pragma once
// The football test world with football bots and a nav mesh baked from a floor under the whole field:
// each bot's controller sits on its record beside a stand-in hero and gets the football behaviour from
// the football's factory. The controllers' own loops stay idle; a test runs a bot's behaviour, or calls
// its states, when it chooses, and says where the bot stands by hand.

#include "match/modes/football/tests/FootballWorld.h"

#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/modes/AI_FootballBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "hero/AimDriver.h"
#include "match/Teams.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace Vorn::Gameplay::Testing {

class FootballBotWorld : public FootballWorld {
protected:
    void SetUp() override {
        FootballWorld::SetUp();
        Engine::Random::InitState(31);
        WalkPoint::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        InstallBotBehaviours();
        // Ground whose top is at y 0, under both goals.
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({30.0f, 1.0f, 50.0f});
        ASSERT_TRUE(Engine::NavMesh::Build());
    }
    void TearDown() override {
        FootballModeManager::BotBehaviourFactory = {};
        BrawlModeManager::BotBehaviourFactory = {};
        WalkPoint::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        FootballWorld::TearDown();
        Engine::NavMesh::Clear();
        Engine::Random::InitState(0);
    }

    struct Footballer {
        Player player;
        AI_Controller* bot;
        AI_FootballBehaviour* brain;

        AI_State<AI_FootballBehaviour>* State() const { return brain->State(); }
        /// Where the movement module last saw the hero, as its own run would have it.
        void StandAt(const Engine::Vector3& feet) const {
            player.pelvis->SetPosition(feet + Engine::Vector3(0.0f, 0.9f, 0.0f));
            bot->Movement.Position = feet + Engine::Vector3(0.0f, 0.5f, 0.0f);
        }
    };

    /// A healthy player of `team` standing at `feet`, live among the heroes.
    Player Member(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet, bool bot = false) {
        Player player = Join(controller, team, feet);
        player.record->GetComponent<FixedBackend>()->bot = bot;
        player.record->SetHitpoints(100);
        player.hero->Character()->SetHealth(100.0f);
        for (int i = 0; i < 4 && !player.hero->IsReady(); ++i) {
            Step();
        }
        EXPECT_TRUE(player.hero->IsReady());
        player.hero->Body.Breast.trans = player.pelvis->Find("breast_bone");
        return player;
    }
    /// A bot of `team` at `feet`, bound to its hero, whose behaviour has made its states.
    Footballer BotAt(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        Player player = Member(controller, team, feet, true);
        auto* bot = player.record->gameObject()->AddComponent<AI_Controller>();
        bot->hero = player.hero;
        bot->hasHero = true;
        bot->disableUntil = std::numeric_limits<float>::max();
        bot->settings->randomActionChance = 0;
        auto* brain = dynamic_cast<AI_FootballBehaviour*>(bot->Behaviour.get());
        EXPECT_NE(brain, nullptr) << "the football's factory makes the football behaviour";
        Footballer footballer{player, bot, brain};
        footballer.StandAt(feet);
        return footballer;
    }
    /// Runs the behaviours of `bots` every frame for `seconds`.
    template <class... B>
    void Think(float seconds, B&... bots) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
            (bots.brain->Update(), ...);
        }
    }
    void BallAt(const Engine::Vector3& at) {
        ballRigid->transform()->SetPosition(at);
        ballRigid->SetPosition(at);
    }
};

} // namespace Vorn::Gameplay::Testing
