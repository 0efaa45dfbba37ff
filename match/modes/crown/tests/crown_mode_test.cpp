// The crown mode's rules on the authority: worn crowns score on one clock, the wearer walks slower and a
// human wearer ignores damage for a moment, and crowns exist only while the match is active.

#include "CrownWorld.h"
#include "hero/StatusHandler.h"
#include "hero/WalkAction.h"
#include "netplay/SpawnPoint.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class CrownModeTest : public Testing::CrownWorld {
protected:
    void SetUp() override {
        CrownWorld::SetUp();
        managerTemplate = Template<CrownModeManager>("crown manager");
    }
    CrownModeManager* StartManager() {
        manager = Spawn<CrownModeManager>(managerTemplate);
        return manager;
    }
    /// A manager already in the active match, so no start resets the scores under the test.
    CrownModeManager* StartActiveManager() {
        StartManager()->SetStatus(MatchStatus::Active);
        return manager;
    }
    /// One frame of the active match as the state machine runs it.
    void ActiveFrame() {
        Step();
        manager->OnActive();
    }
    static float WalkFactor(const Body& body) {
        return body.hero->Movement.walking->WalkSpeedMultiplier.Value();
    }

    Engine::GameObject* managerTemplate = nullptr;
    CrownModeManager* manager = nullptr;
};

TEST_F(CrownModeTest, AWornCrownScoresOnTheSharedClock) {
    struct Case {
        const char* name;
        float firstTickAfter; // seconds from the take to the first tick
        float points;         // after 3.5 s of wearing
    };
    const std::vector<Case> cases{
        {"a tick just after the take", 0.1f, 4.0f},
        {"the take just after a tick", 0.8f, 3.0f},
    };
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StartActiveManager();
        Body body = Hero(controller++, -5.0f);
        CrownObject* crown = Crown({0.0f, 3.0f, 0.0f});
        Frames(2);
        crown->SetOwner(body.hero);
        manager->lastScoreUpdateTimestamp = Engine::Time::time() - 1.0f + row.firstTickAfter;
        for (int frame = 0; frame < 70; ++frame) { // 3.5 s
            ActiveFrame();
        }
        EXPECT_FLOAT_EQ(body.record->Score(), row.points);
        crown->NetworkDestroy();
        server.Destroy(manager->gameObject());
        Frames(1);
    }
}

TEST_F(CrownModeTest, EachCrownScoresItsMultiplierPerTick) {
    StartActiveManager();
    Body first = Hero(1, -5.0f);
    Body second = Hero(2, 5.0f);
    CrownObject* doubled = Crown({-8.0f, 3.0f, 0.0f}, 2.0f);
    CrownObject* plain = Crown({8.0f, 3.0f, 0.0f}, 1.0f);
    Frames(2);
    doubled->SetOwner(first.hero);
    plain->SetOwner(second.hero);
    manager->lastScoreUpdateTimestamp = Engine::Time::time() - 2.0f;
    ActiveFrame();
    EXPECT_FLOAT_EQ(first.record->Score(), 2.0f);
    EXPECT_FLOAT_EQ(second.record->Score(), 1.0f);
    // No second tick before the interval has passed.
    ActiveFrame();
    EXPECT_FLOAT_EQ(first.record->Score(), 2.0f);
}

TEST_F(CrownModeTest, TheWearerWalksSlowerAndAHumanWearerIgnoresDamageForASecond) {
    struct Case {
        const char* name;
        bool bot;
        float factor;
        bool grace;
    };
    const std::vector<Case> cases{
        {"a human", false, 0.8f, true},
        {"a bot", true, 0.6f, false},
    };
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        StartActiveManager();
        manager->crownOwnerAISpeedMultiplier = 0.6f;
        Body wearer = Hero(controller++, -5.0f, 0.0f, row.bot);
        Body other = Hero(controller++, 5.0f);
        CrownObject* crown = Crown({0.0f, 3.0f, 0.0f});
        Frames(2);
        ASSERT_NE(wearer.hero->Movement.walking, nullptr);
        crown->SetOwner(wearer.hero);
        EXPECT_FLOAT_EQ(WalkFactor(wearer), row.factor);
        EXPECT_FLOAT_EQ(WalkFactor(other), 1.0f);
        const float until = wearer.hero->Status()->ignoreDamageUntil;
        if (row.grace) {
            EXPECT_FLOAT_EQ(until, Engine::Time::time() + 1.0f);
        } else {
            EXPECT_FLOAT_EQ(until, 0.0f);
        }
        // Dropped, everyone walks at full speed again.
        crown->SetOwner(nullptr);
        EXPECT_FLOAT_EQ(WalkFactor(wearer), 1.0f);
        crown->NetworkDestroy();
        server.Destroy(manager->gameObject());
        Frames(1);
    }
}

TEST_F(CrownModeTest, CrownsExistOnlyWhileTheMatchIsActive) {
    Engine::GameObject* object = Engine::GameObject::Create("crown spawner");
    auto* spawner = object->AddComponent<NetworkCrownSpawner>();
    spawner->templates.emplace_back(crownTemplate->GetComponent<CrownObject>());
    Networking::SpawnPoint point;
    point.position = {0.0f, 3.0f, 0.0f};
    spawner->spawnPoints.push_back(point);
    spawner->initialInterval = 0.0f;
    spawner->interval = 0.5f;
    spawner->maxTotalItemsAmount = 2;
    StartManager();

    manager->SetStatus(MatchStatus::Preparation);
    Frames(20);
    EXPECT_TRUE(CrownObject::Spawned.empty());

    manager->SetStatus(MatchStatus::Active);
    Frames(20);
    EXPECT_EQ(CrownObject::Spawned.size(), 2u);
    EXPECT_EQ(spawner->AllSpawned.size(), 2u);

    manager->SetStatus(MatchStatus::Finished);
    Frames(1);
    EXPECT_TRUE(CrownObject::Spawned.empty());
    Frames(20);
    EXPECT_TRUE(CrownObject::Spawned.empty());

    // Back to active, then the manager goes: its crowns go with it.
    manager->SetStatus(MatchStatus::Active);
    Frames(5);
    ASSERT_FALSE(CrownObject::Spawned.empty());
    server.Destroy(manager->gameObject());
    Frames(2);
    EXPECT_TRUE(CrownObject::Spawned.empty());
    EXPECT_FALSE(spawner->m_IsActive);
}

} // namespace
} // namespace Vorn::Gameplay
