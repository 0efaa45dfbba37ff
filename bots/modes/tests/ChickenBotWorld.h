#pragma once
// The chicken test world with chicken bots: each bot's controller sits on its record beside a stand-in
// hero and gets its behaviour from the chicken mode's factory. The controllers' own loops stay idle; a
// test runs a bot's behaviour, or calls its states, when it chooses.

#include "match/modes/chicken/tests/ChickenWorld.h"

#include "bots/AI_Controller.h"
#include "bots/modes/AI_ChickenBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/crown/CrownBotFactory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace Vorn::Gameplay::Testing {

class ChickenBotWorld : public ChickenWorld {
protected:
    void SetUp() override {
        ChickenWorld::SetUp();
        Engine::Random::InitState(31);
        Character::AimDriver::IgnoredHeroes.clear();
        InstallBotBehaviours();
    }
    void TearDown() override {
        BrawlModeManager::BotBehaviourFactory = {};
        ChickenModeManager::BotBehaviourFactory = {};
        CrownBotFactory::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        ChickenWorld::TearDown();
        Engine::Random::InitState(0);
    }

    struct Player {
        PlayerData* record;
        Character::Hero* hero;
        Engine::Transform* pelvis;
    };
    struct Bot {
        Player player;
        AI_Controller* bot;
        AI_ChickenBehaviour* brain;

        AI_State<AI_ChickenBehaviour>* State() const { return brain->State(); }
    };

    /// A hero of `team` standing at `feet`, whose anchor is its pelvis (0.9 m up) and breast 1.3 m up.
    Player PlayerAt(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet, bool bot = false) {
        const StandIn body = StandInHero(controller, feet);
        body.hero->gameObject()->AddComponent<Networking::NetworkCharacter>()->SetControllerID(controller);
        Engine::GameObject* recordObject = Engine::Instantiate(recordTemplate);
        recordObject->GetComponent<FixedBackend>()->bot = bot;
        auto* record = recordObject->GetComponent<PlayerData>();
        record->SetTeamID(team);
        record->SetControllerID(controller);
        record->SetIsReady(true);
        for (int i = 0; i < 4 && !body.hero->IsReady(); ++i) {
            Step();
        }
        EXPECT_TRUE(body.hero->IsReady());
        body.hero->Body.Pelvis.trans = body.pelvis;
        body.hero->Body.Anchor.trans = body.pelvis;
        body.hero->Body.Breast.trans = body.pelvis->Find("breast_bone");
        EXPECT_NE(body.hero->Body.Breast.trans, nullptr);
        return {record, body.hero, body.pelvis};
    }
    Bot BotAt(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        Player player = PlayerAt(controller, team, feet, true);
        auto* bot = player.record->gameObject()->AddComponent<AI_Controller>();
        bot->hero = player.hero;
        bot->hasHero = true;
        bot->disableUntil = std::numeric_limits<float>::max();
        bot->settings->randomActionChance = 0;
        auto* brain = dynamic_cast<AI_ChickenBehaviour*>(bot->Behaviour.get());
        EXPECT_NE(brain, nullptr) << "the chicken mode's factory makes the chicken behaviour";
        return {player, bot, brain};
    }
    /// Moves a hero so that its pelvis (its anchor) is at `feet` plus 0.9 m.
    static void MoveTo(const Player& player, const Engine::Vector3& feet) {
        player.pelvis->SetPosition(feet + Engine::Vector3(0.0f, 0.9f, 0.0f));
    }
    static void Carry(ChickenObject* chicken, const Player& carrier) {
        chicken->LiftedBy.SetPickedUpBy(carrier.hero, Character::HandSide::Left);
    }
    /// One idle decision of the bot.
    void Decide(const Bot& bot) {
        bot.brain->SetState(nullptr);
        bot.brain->idle->OnUpdate();
    }
};

} // namespace Vorn::Gameplay::Testing
