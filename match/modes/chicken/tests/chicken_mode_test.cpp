// The mode's life cycle on the authority: chickens and their food only while the match is active, the
// heroes' flee target, and heroes passing through a base's walls.

#include "ChickenWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "hero/HeroChickenTarget.h"
#include "match/arena/NetworkSceneObjectSpawner.h"
#include "match/modes/chicken/NetworkChickenSpawner.h"
#include "netplay/NetworkSceneObject.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Testing {
namespace {

// Builds a chicken spawner and a food spawner by hand and drives them through the manager's
// status. The manager switches the chicken spawner, and the food follows through that spawner's
// chickenFoodSpawner link, so cutting the link leaves the food off. The last test leaves the
// spawners alone and checks which collider pairs physics ignores around a base's wall.
class ChickenMode : public ChickenWorld {
protected:
    void SetUp() override {
        ChickenWorld::SetUp();
        Engine::GameObject* foodTemplate = Template<Networking::NetworkSceneObject>("food");
        food = Engine::GameObject::Create("food spawner")->AddComponent<NetworkSceneObjectSpawner>();
        food->templates.emplace_back(foodTemplate->GetComponent<Networking::NetworkSceneObject>());
        food->spawnPoints.push_back({});
        // Short intervals let the first spawns arrive well within the 100-step waits.
        food->interval = 0.1f;
        chickens = Engine::GameObject::Create("chicken spawner")->AddComponent<NetworkChickenSpawner>();
        chickens->templates.emplace_back(chickenTemplate->GetComponent<ChickenObject>());
        chickens->spawnPoints.push_back({});
        chickens->interval = 0.1f;
        chickens->chickenFoodSpawner = food;
        // ChickenWorld::SetUp ran before this spawner existed, so the instance is looked up again
        // now.
        NetworkChickenSpawner::FindInstance();
    }
    NetworkChickenSpawner* chickens = nullptr;
    NetworkSceneObjectSpawner* food = nullptr;
};

TEST_F(ChickenMode, ChickensAndFoodExistOnlyWhileActive) {
    manager->SetStatus(MatchStatus::Preparation);
    // Half a second is five spawn intervals of 0.1, enough for a spawner that was wrongly on to
    // show itself.
    StepFor(0.5f);
    EXPECT_TRUE(chickens->AllSpawned.empty());
    EXPECT_FALSE(chickens->m_IsActive);

    manager->SetStatus(MatchStatus::Active);
    // Checked without a step: the status change itself switches both spawners.
    EXPECT_TRUE(chickens->m_IsActive);
    EXPECT_TRUE(food->m_IsActive);
    ASSERT_TRUE(StepUntil([&] { return !chickens->AllSpawned.empty() && !food->AllSpawned.empty(); }, 100));

    manager->SetStatus(MatchStatus::Finished);
    Step();
    EXPECT_FALSE(chickens->m_IsActive);
    EXPECT_FALSE(food->m_IsActive);
    EXPECT_TRUE(chickens->AllSpawned.empty());
    EXPECT_TRUE(food->AllSpawned.empty());
    // The type-wide registries are checked besides the spawners' own lists, so an object dropped
    // from a list but still alive would be noticed.
    EXPECT_TRUE(ChickenObject::Spawned.empty());
    EXPECT_TRUE(Networking::NetworkSceneObject::Spawned.empty());
}

TEST_F(ChickenMode, ASceneWithoutFoodStillSwitchesItsChickens) {
    // The food spawner keeps its template and spawn point. It stays empty below only because
    // nothing switches it on.
    chickens->chickenFoodSpawner = nullptr;
    manager->SetStatus(MatchStatus::Active);
    ASSERT_TRUE(StepUntil([&] { return !chickens->AllSpawned.empty(); }, 100));
    EXPECT_TRUE(food->AllSpawned.empty());
    manager->SetStatus(MatchStatus::Finished);
    // No step in between: the spawner's list is emptied during the status change.
    EXPECT_TRUE(chickens->AllSpawned.empty());
}

TEST_F(ChickenMode, HeroesPassThroughABasesWallsChickensDoNot) {
    // A hero whose body part exists when it joins the live heroes.
    auto heroWithPart = [this](std::uint8_t controller) {
        return Join(controller, Team::BLUE, false, false, [](Character::Hero& hero) {
                   Engine::GameObject* part = Engine::GameObject::Create("part", hero.transform());
                   hero.Body.Pelvis.coll = part->AddComponent<Engine::SphereCollider>();
               }).hero;
    };
    // One hero is ready before the base exists and another joins after it, since the base has to
    // handle heroes already there as well as later arrivals.
    Character::Hero* early = heroWithPart(1);
    StepFor(0.3f);
    ASSERT_TRUE(early->isReady);
    Engine::GameObject* object = Engine::GameObject::Create("base");
    // Kept inactive while it is built, so that the wall is already a child when the base becomes
    // active.
    object->SetActive(false);
    object->AddComponent<ChickenArenaBase>();
    Engine::GameObject* wallObject = Engine::GameObject::Create("wall", object->transform());
    auto* wall = wallObject->AddComponent<Engine::BoxCollider>();
    wallObject->SetActive(false); // inactive walls count too
    object->SetActive(true);
    Character::Hero* late = heroWithPart(2);
    StepFor(0.3f);

    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(early->Body.Pelvis.coll.Get(), wall));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(late->Body.Pelvis.coll.Get(), wall));
    // The counter-check: a chicken's collider must still hit the wall, or chickens could slip
    // through as heroes do.
    auto* chickenBody = Chicken({0.0f, 0.0f, 0.0f})->gameObject()->AddComponent<Engine::SphereCollider>();
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(chickenBody, wall));
}

} // namespace
} // namespace Vorn::Gameplay::Testing
