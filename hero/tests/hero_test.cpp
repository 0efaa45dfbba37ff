// The hero's start-up on the authority: it waits for a ready record with a controller id, grants its
// optional actions and its Super, and only then joins the registry; its ragdoll exists only there.

#include "HeroSandbox.h"
#include "engine/core/Testing.h"
#include "hero/AimDriver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;
using Testing::SandboxRecord;

// Spawns heroes from hand-made records and steps them frame by frame to see when start-up finishes
// and what it leaves behind. The hooks it watches, such as Hero::OnSpawned, Hero::OnDestroyed and
// SuperpowerMaker::spawner, are static and outlive a single hero, so handlers that capture locals
// are cleared from the events before those locals go. Other tests cover a hero created without a
// running server, the clean-up on destruction, and the configuration that heroes of one kind share
// until one of them asks for its own copy.
class HeroStartUpTest : public HeroSandbox {};

TEST_F(HeroStartUpTest, TheHeroJoinsTheRegistryOnceItsRecordIsReady) {
    struct Case {
        const char* name;
        bool ready;
        std::uint8_t controller;
    };
    std::uint8_t next = 1;
    // Each row lacks just one of the two conditions, so either one alone is shown to hold the hero
    // back.
    for (const Case& row : {Case{"not ready", false, 1}, Case{"no controller", true, 0}}) {
        SCOPED_TRACE(row.name);
        SandboxRecord* record = SpawnRecord(row.controller);
        record->ready = row.ready;
        std::vector<Hero*> spawned;
        Hero::OnSpawned.Add([&](Hero* hero) { spawned.push_back(hero); });
        int supers = 0;
        // Returning null counts the grant without making a Super; the hero still joins the
        // registry afterwards.
        SuperpowerMaker::spawner = [&](Hero&) -> Superpower* {
            ++supers;
            return nullptr;
        };
        Hero* hero = SpawnHero(record, false);
        Run(0.5f);
        EXPECT_FALSE(hero->IsReady());
        EXPECT_TRUE(spawned.empty());
        EXPECT_EQ(supers, 0);
        EXPECT_TRUE(hero->Body.IsBuilt()) << "it is simulated while it waits";

        record->ready = true;
        if (row.controller == 0) {
            // The id is 102 in the second row, clear of the 1 used by the first. The record and
            // the character each hold the id, so both are set.
            record->SetControllerId(static_cast<std::uint8_t>(100 + next));
            hero->Character()->SetControllerID(record->controllerId);
        }
        ++next;
        Frame();
        EXPECT_TRUE(spawned.empty()) << "one frame passes after dressing";
        Frame();
        EXPECT_EQ(spawned, (std::vector<Hero*>{hero}));
        EXPECT_EQ(supers, 1);
        // Further frames must not announce the hero a second time.
        Run(0.1f);
        EXPECT_EQ(spawned.size(), 1u);
        // The handler refers to this row's vector, which ends with the loop body.
        Hero::OnSpawned.Clear();
    }
}

TEST_F(HeroStartUpTest, OptionalActionsOfTheRecordArriveAtStartUp) {
    SandboxRecord* record = SpawnRecord(1);
    record->data["ragdoll_actions"] = R"(["warp", "double_jump"])";
    // Has to exist before the spawn, since the error is logged during start-up. The exact
    // comparison also shows that double_jump raised no error.
    Engine::Testing::LogCapture log;
    SpawnHero(record);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Ragdoll Action ID is invalid: warp"}));
}

TEST_F(HeroStartUpTest, OnlyASimulatedHeroIsGrantedASuper) {
    Hero* hero = SpawnHero(1);
    EXPECT_TRUE(hero->IsActive());
    // With the server down, the next hero is created without authority: it stays inactive, with no
    // ragdoll and no aim driver.
    server.Shutdown();
    Hero* puppet = Engine::Instantiate(heroTemplate)->GetComponent<Hero>();
    Frame();
    ASSERT_FALSE(puppet->IsActive());
    EXPECT_FALSE(puppet->Body.IsBuilt());
    EXPECT_EQ(puppet->Targeting, nullptr);
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(SuperpowerMaker::TrySpawn(*puppet));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Super should be spawned on an active hero!"}));
}

TEST_F(HeroStartUpTest, ADestroyedHeroLeavesTheRegistryAndStopsListening) {
    Hero* hero = SpawnHero(1);
    // Counted after the spawn, so the hero's own subscription is included and exactly one must go.
    const std::size_t listeners = SandboxMatch::OnPlayerKilled.Count();
    std::vector<Hero*> destroyed;
    Hero::OnDestroyed.Add([&](Hero* gone) { destroyed.push_back(gone); });
    Engine::Object::DestroyImmediate(hero->gameObject());
    EXPECT_EQ(destroyed.size(), 1u);
    EXPECT_TRUE(Hero::Spawned.empty());
    EXPECT_EQ(SandboxMatch::OnPlayerKilled.Count(), listeners - 1);
    Hero::OnDestroyed.Clear();
}

TEST_F(HeroStartUpTest, AHerosOwnConfigurationLeavesItsKindsSharedOneAlone) {
    // Set before the spawn, as the hero picks up its kind's configuration while starting. The
    // address comparison below proves sharing, where equal values would not.
    kindConfig = std::make_shared<Lumio::Shared::Models::HeroConfig>();
    kindConfig->walkSpeed = 20.0f;
    kindConfig->regenerationDelay = 3.0f;
    Hero* other = SpawnHero(1);
    ASSERT_EQ(&other->Config(), kindConfig.get()) << "heroes of a kind read one configuration";

    struct Case {
        const char* name;
        bool beforeStart;
        float walkSpeedCopied;
    };
    std::uint8_t controller = 2;
    // A copy made on a running hero starts from the kind's walk speed of 20. One made before the
    // start begins at 15 instead, and start-up must keep it rather than put the shared one in its
    // place.
    for (const Case& row :
         {Case{"made once the hero runs", false, 20.0f}, Case{"made before its start", true, 15.0f}}) {
        SCOPED_TRACE(row.name);
        SandboxRecord* record = SpawnRecord(controller++);
        Hero* hero = nullptr;
        if (row.beforeStart) {
            Engine::GameObject* object = Engine::Instantiate(heroTemplate);
            object->GetComponent<Networking::NetworkCharacter>()->IgnoreNetworkInput = true;
            server.Spawn(object);
            object->GetComponent<Networking::NetworkCharacter>()->SetControllerID(record->controllerId);
            hero = object->GetComponent<Hero>();
            // No frame has run since the spawn, so start-up is still to come.
            hero->OwnConfig();
            ASSERT_TRUE(FrameUntil([&] { return hero->IsReady(); }, 10));
        } else {
            hero = SpawnHero(record);
            EXPECT_FALSE(hero->HasOwnConfig());
        }
        Lumio::Shared::Models::HeroConfig& own = hero->OwnConfig();
        EXPECT_TRUE(hero->HasOwnConfig());
        EXPECT_NE(&own, kindConfig.get());
        EXPECT_FLOAT_EQ(own.walkSpeed, row.walkSpeedCopied);
        // Gives 13 from 20 and 9.75 from 15. The later checks look for these changes in this
        // hero's Config() and for the old values in the shared one.
        own.walkSpeed *= 0.65f;
        own.regenerationDelay = 999.0f;
        EXPECT_EQ(&hero->OwnConfig(), &own) << "a second call keeps the copy";
        EXPECT_FLOAT_EQ(hero->Config().walkSpeed, row.walkSpeedCopied * 0.65f);
        EXPECT_FLOAT_EQ(hero->Config().regenerationDelay, 999.0f);
        EXPECT_FLOAT_EQ(kindConfig->walkSpeed, 20.0f);
        EXPECT_FLOAT_EQ(kindConfig->regenerationDelay, 3.0f);
        EXPECT_EQ(&other->Config(), kindConfig.get());
    }
}

} // namespace
} // namespace Vorn::Character
