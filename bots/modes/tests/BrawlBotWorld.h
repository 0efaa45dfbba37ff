#pragma once
// The brawl test world with brawl bots: each bot's controller sits on its record beside a stand-in hero
// and gets the brawl behaviour from the brawl's factory. The controllers' own loops stay idle; a test
// runs a bot's behaviour, or calls its states, when it chooses.

#include "match/modes/brawl/tests/BrawlWorld.h"

#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace Vorn::Gameplay::Testing {

class BrawlBotWorld : public BrawlWorld {
protected:
    void SetUp() override {
        BrawlWorld::SetUp();
        Engine::Random::InitState(29);
        WalkPoint::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        InstallBotBehaviours();
    }
    void TearDown() override {
        BrawlModeManager::BotBehaviourFactory = {};
        WalkPoint::Reset();
        Character::AimDriver::IgnoredHeroes.clear();
        BrawlWorld::TearDown();
        Engine::Random::InitState(0);
    }

    struct Brawler {
        Fighter fighter;
        AI_Controller* bot;
        AI_BrawlBehaviour* brain;

        AI_State<AI_BrawlBehaviour>* State() const { return brain->State(); }
        Networking::NetworkCharacter* Character() const { return fighter.hero->Character(); }
    };

    /// A player of `team` with 100 hit points standing at `feet`.
    Fighter Player(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet, bool bot = false) {
        Fighter fighter = Join(controller, feet, bot);
        fighter.record->SetTeamID(team);
        fighter.record->SetHitpoints(HitPoints);
        fighter.hero->Character()->SetHealth(static_cast<float>(HitPoints));
        // A few frames of start-up before the hero joins the live heroes.
        for (int i = 0; i < 4 && !fighter.hero->IsReady(); ++i) {
            Step();
        }
        EXPECT_TRUE(fighter.hero->IsReady());
        // A stand-in has no physical body: its bones stand in for the parts the bots measure from.
        fighter.hero->Body.Pelvis.trans = fighter.pelvis;
        fighter.hero->Body.Breast.trans = fighter.pelvis->Find("breast_bone");
        EXPECT_NE(fighter.hero->Body.Breast.trans, nullptr);
        return fighter;
    }
    /// A bot of `team` at `feet`, bound to its hero, whose behaviour has made its states.
    Brawler BotAt(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        Fighter fighter = Player(controller, team, feet, true);
        auto* bot = fighter.record->gameObject()->AddComponent<AI_Controller>();
        bot->hero = fighter.hero;
        bot->hasHero = true;
        bot->disableUntil = std::numeric_limits<float>::max();
        auto* brain = dynamic_cast<AI_BrawlBehaviour*>(bot->Behaviour.get());
        EXPECT_NE(brain, nullptr) << "the brawl's factory makes the brawl behaviour";
        return {fighter, bot, brain};
    }
    /// Takes a table row's bot out of the match, so that it hears no more of the next rows' events.
    void Leave(const Brawler& brawler) {
        Engine::Object::Destroy(brawler.bot->gameObject());
        Engine::Object::Destroy(brawler.fighter.hero->gameObject());
        Step();
    }
    /// A score point made active at `at`.
    BrawlPointObject* PointAt(const Engine::Vector3& at) {
        auto* point = Spawn<BrawlPointObject>(pointTemplate);
        point->Activate(at, at);
        return point;
    }
    static void AddWalkPoint(WalkTargetType type, const Engine::Vector3& at) {
        auto point = std::make_shared<WalkPoint>();
        point->type = type;
        point->position = at;
        WalkPoint::All.push_back(point);
        WalkPoint::Filtered[type].push_back(point);
    }
    static void KnockOut(const Fighter& fighter) {
        fighter.hero->Character()->SetHealthState(Character::HealthState::Unconscious);
        ModeEventsBase::OnPlayerKnockedOut.Invoke(nullptr, fighter.record, 0, 0);
    }
    /// Runs the behaviours of `bots` every frame for `seconds`.
    template <class... B>
    void Think(float seconds, B&... bots) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
            (bots.brain->Update(), ...);
        }
    }

    /// Where the i-th case of a table plays, far enough from the others and inside the arena's bounds.
    static float Row(int i) { return -40.0f + 15.0f * static_cast<float>(i); }

    static constexpr std::uint16_t HitPoints = 100;
};

} // namespace Vorn::Gameplay::Testing
