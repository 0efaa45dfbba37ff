// The predicted trajectory of the local player's weapon and its renderers: the points, the hits in the
// order met, the eased direction, who keeps the component, and the line and hit markers drawing it.

#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "paint/presentation/feedback/WeaponTrajectoryHitRenderer.h"
#include "paint/presentation/feedback/WeaponTrajectoryLineRenderer.h"
#include "paint/presentation/feedback/tests/FeedbackWorld.h"
#include "paint/weapons/WeaponBulletTrajectory.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

// Puts a trajectory with a line and a hit marker on the weapon template. Values a weapon needs
// from its start are changed on the template before it is readied; values read anew in each
// prediction are changed on the finished component, followed by a frame.
class TrajectoryTest : public Testing::FeedbackWorld {
protected:
    void SetUp() override {
        FeedbackWorld::SetUp();
        trajectory = weaponTemplate->AddComponent<WeaponBulletTrajectory>();
        trajectory->originProvider = muzzle;
        trajectory->settings = bulletSettings;
        // Also the number of points the line renderer is expected to hold.
        trajectory->positionCount = 64;
        // Both kinds are needed, as RendererOf looks for either one among the renderers made from
        // this list.
        trajectory->rendererResources = {
            WeaponTrajectoryRendererResource("Prefabs/Paint/Trajectory/TrajectoryLine"),
            WeaponTrajectoryRendererResource("Prefabs/Paint/Trajectory/TrajectoryHit")};
    }

    /// The trajectory of a ready weapon of the host's own hero standing at `feet`.
    WeaponBulletTrajectory* Predicting(const Vector3& feet, std::uint8_t controller = 1) {
        // Tests call this once per row, but the host may be started only the first time.
        if (!hostClient.isConnected()) {
            BecomeHost();
        }
        Character::Hero* hero = Fighter(controller, 1, feet);
        Host(hero);
        PaintWeapon* weapon = ReadyWeapon(hero);
        // The trajectory starts and predicts in this frame, or removes itself, in which case the
        // result is null.
        Step();
        return weapon->GetController<WeaponBulletTrajectory>();
    }

    template <class T>
    static T* RendererOf(WeaponBulletTrajectory* predicted) {
        // The list holds renderers by their base type, so the kind is found by casting. The first
        // match wins, and null means there is none.
        for (const auto& entry : predicted->renderers) {
            if (auto* found = dynamic_cast<T*>(entry.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    // The component on the template, not the one on a weapon; changing it affects only weapons
    // readied later.
    WeaponBulletTrajectory* trajectory = nullptr;
};

TEST_F(TrajectoryTest, HitsAreListedInTheOrderMetAndTheFlightGoesOnPastBounces) {
    struct Case {
        float x;
        float ahead;
        float behind;
    };
    // Points far enough apart that the whole flight fits in them.
    trajectory->minDistanceBetweenPoints = 0.5f;
    // Every row brings a new hero, which needs a controller number of its own.
    std::uint8_t controller = 1;
    // The rows stand 8 units apart along x, so that each flight runs between its own pair of
    // walls. With 64 points at least 0.5 apart the path can cover 31.5 units, while the longest
    // flight here, 4.02 + 6.55 + 6.55, needs about 17.
    for (const Case& row :
         {Case{0.0f, 3.03f, -3.04f}, Case{8.0f, 4.02f, -2.53f}, Case{16.0f, 2.56f, -4.07f}}) {
        SCOPED_TRACE(std::to_string(row.x) + " " + std::to_string(row.ahead) + " " +
                     std::to_string(row.behind));
        if (controller == 1) {
            BecomeHost();
        }
        Character::Hero* hero = Fighter(controller, 1, {row.x, 0.0f, 0.0f});
        ++controller;
        Host(hero);
        Engine::Collider* front = Wall(row.x, row.ahead);
        Engine::Collider* back = Wall(row.x, row.behind);
        PaintWeapon* weapon = ReadyWeapon(hero);
        Step();
        auto* predicted = weapon->GetController<WeaponBulletTrajectory>();
        ASSERT_NE(predicted, nullptr);
        ASSERT_EQ(predicted->Hits.size(), 3U) << "two bounces and the end";
        // The front wall comes twice: the flight bounces off it, then off the back wall, and ends
        // at the front again.
        const Engine::Collider* met[] = {front, back, front};
        for (int i = 0; i < 3; ++i) {
            Engine::RaycastHit hit;
            ASSERT_TRUE(predicted->TryGet(i, hit));
            EXPECT_EQ(hit.collider, met[i]) << i;
        }
        // The hit lies 0.1 nearer to the launch than the number given to Wall: about 2.93 for
        // 3.03, and -2.94 for -3.04.
        EXPECT_NEAR(predicted->Hits[0].point.z, row.ahead - 0.1f, 0.01f);
        EXPECT_NEAR(predicted->Hits[1].point.z, row.behind + 0.1f, 0.01f);
        Engine::RaycastHit none;
        // Filled beforehand to show that a failed TryGet resets the hit instead of leaving old
        // values in it.
        none.distance = 7.0f;
        EXPECT_FALSE(predicted->TryGet(3, none));
        EXPECT_FALSE(predicted->TryGet(-1, none));
        EXPECT_EQ(none.collider, nullptr);
        EXPECT_EQ(none.distance, 0.0f);
        // Removed at once rather than at the end of a frame, so nothing of this row is left when
        // the next one predicts.
        Engine::Object::DestroyImmediate(front->gameObject());
        Engine::Object::DestroyImmediate(back->gameObject());
        Engine::Object::DestroyImmediate(weapon->gameObject());
    }
}

TEST_F(TrajectoryTest, AShortFlightRepeatsItsLastPointToTheEnd) {
    struct Case {
        const char* name;
        float forecast;
        float spacing;
        int moving; // points after the launch position
    };
    // With a spacing of 0.25 the first flight leaves room for one point beyond the launch, so
    // points 2 to 7 repeat point 1. In the last row no point gets 100 units away, and all 8 stay
    // at the launch.
    const Case cases[] = {{"half a metre", 0.045f, 0.25f, 1},
                          {"a metre", 0.095f, 0.25f, 3},
                          {"never farther than the spacing", 2.0f, 100.0f, 0}};
    WeaponBulletTrajectory* predicted = Predicting({0.0f, 0.0f, 0.0f});
    ASSERT_NE(predicted, nullptr);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        predicted->maxForecastTime = row.forecast;
        predicted->minDistanceBetweenPoints = row.spacing;
        predicted->positionCount = 8;
        // The list was sized for the template's 64 points and has to match the new count. Zeroing
        // it also keeps points of the preceding row from passing as new ones.
        predicted->Positions.assign(8, Vector3{});
        Step();
        const std::vector<Vector3>& points = predicted->Positions;
        const Vector3 launch = predicted->originProvider.Get()->GetOriginPosition();
        EXPECT_EQ(points.front(), launch);
        // The gap must be greater than the spacing, not equal to it.
        for (int i = 1; i <= row.moving; ++i) {
            EXPECT_GT((points[i] - points[i - 1]).Magnitude(), row.spacing) << i;
        }
        // The tail is compared exactly, since the points are copies and not computed again.
        for (std::size_t i = static_cast<std::size_t>(row.moving) + 1; i < points.size(); ++i) {
            EXPECT_EQ(points[i], points[static_cast<std::size_t>(row.moving)]) << i;
        }
        EXPECT_EQ(points.back() == launch, row.moving == 0);
    }
}

TEST_F(TrajectoryTest, TheDirectionEasesTowardsTheMuzzleByItsClampedSpeed) {
    struct Case {
        float speed;
        Vector3 after; // with the muzzle turned to +x
    };
    std::uint8_t controller = 1;
    // The speed is held between 0 and 1: -1 acts like 0 and leaves the direction at +z, and 3 acts
    // like 1 and reaches +x in a single frame without overshooting.
    for (const Case& row : {Case{0.0f, {0.0f, 0.0f, 1.0f}}, Case{-1.0f, {0.0f, 0.0f, 1.0f}},
                            Case{1.0f, {1.0f, 0.0f, 0.0f}}, Case{3.0f, {1.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(row.speed);
        // Set on the template, so it has to come before the weapon is made.
        trajectory->directionRotateSpeed = row.speed;
        WeaponBulletTrajectory* predicted = Predicting({6.0f * controller, 0.0f, 0.0f}, controller);
        ++controller;
        ASSERT_NE(predicted, nullptr);
        auto* origin = predicted->originProvider.Get();
        // A yaw of 90 degrees turns the muzzle from +z to +x after the direction has already
        // settled on +z.
        origin->originTransform.Get()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        Step();
        EXPECT_NEAR(predicted->direction.x, row.after.x, 1e-5f);
        EXPECT_NEAR(predicted->direction.y, row.after.y, 1e-5f);
        EXPECT_NEAR(predicted->direction.z, row.after.z, 1e-5f);
        Engine::Object::DestroyImmediate(predicted->weapon.Get()->gameObject());
    }
}

TEST_F(TrajectoryTest, OnlyTheLocalPlayersHeroOnAClientKeepsATrajectory) {
    struct Case {
        const char* name;
        bool host;
        bool ownHero;
        bool localClientOnly;
        bool kept;
    };
    // The server row has to come first: once a later row has become host, the test never goes
    // back.
    const Case cases[] = {{"a dedicated server", false, true, false, false},
                          {"another player's hero", true, false, true, false},
                          {"another player's hero, for everyone", true, false, false, true},
                          {"the own hero", true, true, true, true}};
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.host && !hostClient.isConnected()) {
            BecomeHost();
        }
        trajectory->localClientOnly = row.localClientOnly;
        Character::Hero* hero = Fighter(controller, 1, {6.0f * controller, 0.0f, 0.0f});
        ++controller;
        // Without this call the hero belongs to someone else as far as the local client can tell.
        if (row.host && row.ownHero) {
            Host(hero);
        }
        PaintWeapon* weapon = ReadyWeapon(hero);
        Step();
        EXPECT_EQ(weapon->GetController<WeaponBulletTrajectory>() != nullptr, row.kept);
        // The renderers must share the fate of the trajectory, so none may be left on a weapon
        // that lost it.
        EXPECT_EQ(weapon->GetComponentInChildren<WeaponTrajectoryLineRenderer>() != nullptr, row.kept);
    }
}

TEST_F(TrajectoryTest, AWeaponWithoutRendererTemplatesLosesItsTrajectoryWithALog) {
    trajectory->rendererResources.clear();
    // Capturing starts before the weapon is made, because the error is logged while its trajectory
    // starts.
    Engine::Testing::LogCapture log;
    WeaponBulletTrajectory* predicted = Predicting({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(predicted, nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"No Trajectory Renderer resource is defined: pw_straight"});
}

TEST_F(TrajectoryTest, TheLineCopiesThePointsAndShowsOnlyWhileActive) {
    WeaponBulletTrajectory* predicted = Predicting({0.0f, 0.0f, 0.0f});
    ASSERT_NE(predicted, nullptr);
    auto* line = RendererOf<WeaponTrajectoryLineRenderer>(predicted);
    ASSERT_NE(line, nullptr);
    Engine::LineRenderer* drawn = line->lineRenderer.Get();
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->positionCount(), 64);
    for (int i = 0; i < 64; ++i) {
        // Compared exactly, as the line takes the points over unchanged.
        EXPECT_EQ(drawn->GetPosition(i), predicted->Positions[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_TRUE(drawn->enabled());
    // The line has to switch within SetState, since no frame runs before the check.
    predicted->weapon.Get()->SetState(PaintWeapon::Swim);
    EXPECT_FALSE(drawn->enabled());
    predicted->weapon.Get()->SetState(Weapon::Active);
    EXPECT_TRUE(drawn->enabled());
}

TEST_F(TrajectoryTest, AHitMarkerBeyondThePredictedHitsIsHiddenUntilThePathGainsIt) {
    BecomeHost();
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    Host(hero);
    PaintWeapon* weapon = ReadyWeapon(hero);
    Step();
    auto* predicted = weapon->GetController<WeaponBulletTrajectory>();
    ASSERT_NE(predicted, nullptr);
    auto* marker = RendererOf<WeaponTrajectoryHitRenderer>(predicted);
    ASSERT_NE(marker, nullptr);
    Engine::Renderer* shown = marker->rend.Get();
    ASSERT_NE(shown, nullptr);
    // Index 1 asks for the second hit, so a path with a single hit is not enough to show the
    // marker.
    marker->hitIndex = 1;
    Step();
    EXPECT_TRUE(predicted->Hits.empty());
    EXPECT_FALSE(shown->enabled()) << "no hits at all";

    // With a wall only in front, the flight bounces once and leaves backwards without meeting
    // anything more.
    Wall(0.0f, 3.03f);
    Step();
    ASSERT_EQ(predicted->Hits.size(), 1U) << "a bounce back into the open";
    EXPECT_FALSE(shown->enabled());
    // The wall behind closes the way, which gives the path front, back and front, and so a hit at
    // index 1.
    Wall(0.0f, -3.04f);
    Step();
    ASSERT_EQ(predicted->Hits.size(), 3U);
    EXPECT_TRUE(shown->enabled()) << "the path gained the second hit";
    const Vector3 at = marker->transform()->position();
    EXPECT_NEAR(at.x, predicted->Hits[1].point.x, 1e-4f);
    EXPECT_NEAR(at.z, predicted->Hits[1].point.z, 1e-4f);
    // The hits are still there, so it is the state alone that hides the marker.
    weapon->SetState(Weapon::Idle);
    EXPECT_FALSE(shown->enabled());
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
