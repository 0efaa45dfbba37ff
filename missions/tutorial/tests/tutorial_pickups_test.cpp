// The simulator's pickups in a physics world: a dead player's stars land on the ground around where it
// died, stars over no ground are dropped one by one, deaths far from the walkable boxes lose them, and
// pickups come back from the pool.

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/DeadlyCollider.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "missions/tutorial/TutorialBrawlModeSimulator.h"
#include "missions/tutorial/TutorialRegistration.h"
#include "netplay/NetworkCharacter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace Vorn::Gameplay::Tutorial {
namespace {

using Engine::Vector3;

/// The practice mode as far as the simulator sees it: a running mode manager of no mode of its own.
class QuietMode : public ModeManagerBase {
    ENGINE_TYPE("Tests.TutorialQuietMode")
};

class PickupTest : public Gameplay::Testing::ModeWorld {
protected:
    static constexpr float FloorEndX = 5.0f;

    void SetUp() override {
        ModeWorld::SetUp();
        Gameplay::Testing::RegisterModeTestTypes();
        RegisterTutorialTypes();
        Listen();
        InstallNetplayHooks();
        Gameplay::Testing::ArenaScene(Engine::Bounds({0, 0, 0}, {100, 100, 100}),
                                      {Engine::Bounds({0, 1, 0}, {20, 2, 20})}, false);
        // The ground's top is at y 0 and it ends at x 5, inside the walkable box.
        Engine::GameObject* floor = Engine::GameObject::Create("floor");
        floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        floor->transform()->SetPosition({(FloorEndX - 30.0f) / 2.0f, -0.5f, 0.0f});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({30.0f + FloorEndX, 1.0f, 60.0f});
        // Past the ground's end, from z 4 on, a deadly pit's floor 2.5 m down, as the kill zone's while its
        // cover is off.
        Engine::GameObject* pit = Engine::GameObject::Create("pit");
        pit->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        pit->transform()->SetPosition({FloorEndX + 2.5f, -3.0f, 7.0f});
        pit->AddComponent<Engine::BoxCollider>()->SetSize({5.0f, 1.0f, 6.0f});
        pit->AddComponent<Character::DeadlyCollider>();

        auto* mode = Engine::GameObject::Create("mode");
        mode->SetActive(false);
        mode->AddComponent<QuietMode>()->SetEnabled(false);
        mode->SetActive(true);

        Engine::GameObject* point = Template<BrawlPointObject, Hero_VolumeTrigger>("point");
        auto* volume = point->GetComponent<Hero_VolumeTrigger>();
        volume->volume.SetVolumeType(VolumeType::Sphere);
        volume->volume.sphere.radius = 1.0f;
        volume->volume.localSpace = true;
        simulator = Engine::GameObject::Create("simulator")->AddComponent<TutorialBrawlModeSimulator>();
        simulator->pointObject = point->GetComponent<BrawlPointObject>();
        victim = Record("victim");
        auto body = StandInHero(7, Vector3::zero);
        body.hero->gameObject()->AddComponent<Networking::NetworkCharacter>()->SetControllerID(7);
        victim->SetControllerID(7);
        breast = body.pelvis->Find("breast_bone");
        Step();
    }

    /// The victim, its breast at `death`, dies with `score` stars.
    void Kill(const Vector3& death, float score) {
        breast->SetPosition(death);
        victim->SetScore(score);
        SharedUtility::Tools::SafeInvoke(ModeEventsBase::OnPlayerKilled, static_cast<PlayerData*>(nullptr),
                                         victim, std::uint8_t{0}, std::uint8_t{0});
    }
    static std::size_t Pickups() { return BrawlPointObject::Spawned.size(); }

    TutorialBrawlModeSimulator* simulator = nullptr;
    PlayerData* victim = nullptr;
    Engine::Transform* breast = nullptr;
};

float BearingFrom(const Vector3& center, const Vector3& point) {
    float degrees = std::atan2(point.z - center.z, point.x - center.x) * 180.0f / std::numbers::pi_v<float>;
    return degrees < -0.01f ? degrees + 360.0f : degrees;
}

TEST_F(PickupTest, StarsLandOnTheGroundAroundTheDeathOrAreDroppedWhereThereIsNone) {
    struct Case {
        const char* name;
        Vector3 death;
        float score;
        std::vector<float> degrees; // of the pickups that land, around the death
    };
    const Case cases[] = {
        {"3.7 stars on open ground", {-3, 1.3f, 0}, 3.7f, {0, 120, 240}},
        {"the first star's side has no ground", {4, 1.3f, 0}, 3.7f, {120, 240}},
        {"the only star's side is a deadly pit", {4, 1.3f, 6}, 1.0f, {}},
        {"by the box's edge: clamped in", {-3, 1.3f, 9.5f}, 3.0f, {0, 120, 240}},
        {"over 8 m from the nearest box", {-3, 1.3f, 25}, 3.0f, {}},
        {"below half a star", {-3, 1.3f, 0}, 0.4f, {}},
    };
    for (int seed : {1, 2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            Engine::Random::InitState(seed);
            for (BrawlPointObject* point : BrawlPointObject::Spawned) {
                point->Deactivate();
            }
            ASSERT_TRUE(BrawlPointObject::ActivePoints.empty());
            Kill(c.death, c.score);
            EXPECT_FLOAT_EQ(victim->Score(), c.score < 0.5f ? c.score : 0.0f);
            const std::vector<BrawlPointObject*> landed = BrawlPointObject::ActivePoints;
            ASSERT_EQ(landed.size(), c.degrees.size());
            for (std::size_t i = 0; i < landed.size(); ++i) {
                const Vector3 at = landed[i]->WorldPosition();
                EXPECT_NEAR(at.y, 0.0f, 1e-3f) << "on the ground";
                EXPECT_LE(at.x, FloorEndX + 1e-3f);
                EXPECT_LE(std::abs(at.z), 10.0f + 1e-3f) << "inside the walkable box";
                const float distance = std::hypot(at.x - c.death.x, at.z - c.death.z);
                EXPECT_LE(distance, 3.0f + 1e-3f);
                if (c.death.z < 9.0f) {
                    EXPECT_GE(distance, 1.5f - 1e-3f);
                    EXPECT_NEAR(BearingFrom(c.death, at), c.degrees[i], 0.05f) << "#" << i;
                }
            }
        }
    }
    EXPECT_LE(Pickups(), 3u) << "idle pickups were not taken from the pool";
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
