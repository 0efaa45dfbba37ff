// Heroes on the tuned preset in the physics sandbox: standing still, walking and turning with the stick,
// walking up a ramp, and getting up from lying on the back and from a knock-out. Each outcome must hold at
// every placement of its table: another spot on the floor, another draw of the random stream.

#include "BodyWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;

/// Where a case's hero stands and the seed its random stream starts at.
struct WalkPlacement {
    Vector3 at;
    std::int32_t seed;
};

class WalkSandboxTest : public Testing::BodyWorld {
protected:
    void SetUp() override {
        BodyWorld::SetUp();
        rules.selfReviveDuration = 4.0f;
    }

    /// A ready hero at the placement, standing at rest height.
    void Place(const WalkPlacement& placement) {
        Engine::Random::InitState(placement.seed);
        hero = HeroAt(nextId++, 1, placement.at);
        restHeight = PelvisPosition().y;
    }
    /// The next case gets the floor to itself.
    void Remove() {
        Engine::GameObject::Destroy(hero->gameObject());
        Frame();
        hero = nullptr;
    }

    Vector3 PelvisPosition() const { return hero->Body.Pelvis.rigid->position(); }
    Vector3 Flat(const Vector3& v) const { return {v.x, 0.0f, v.z}; }
    /// Degrees between the breast's horizontal forward and the wanted heading.
    float HeadingError(const Vector3& wanted) const {
        return Vector3::Angle(Flat(hero->Body.Breast.Forward()), Flat(wanted));
    }
    bool Upright() const {
        return PelvisPosition().y > 0.8f * restHeight &&
               hero->Body.Breast.rigid->position().y > PelvisPosition().y;
    }
    /// Steps until the hero stands upright; the seconds it took, or a negative value.
    float SecondsUntilStanding(float limit) {
        for (float t = 0.0f; t < limit; t += Step) {
            if (StateOf(hero) == HeroState::Stand && Upright()) {
                return t;
            }
            Frame();
        }
        return -1.0f;
    }
    /// Turns the whole ragdoll about the point under the pelvis and lets go of it at rest.
    void TurnBody(const Engine::Quaternion& turn, float height) {
        const Vector3 pelvis = PelvisPosition();
        const Vector3 pivot(pelvis.x, height, pelvis.z);
        for (BodyPart* part : hero->Body.All) {
            Engine::Rigidbody* body = part->rigid.Get();
            const Vector3 offset = body->position() - Vector3(pelvis.x, 0.0f, pelvis.z);
            body->SetPosition(pivot + turn * (offset - Vector3(0.0f, pelvis.y, 0.0f)));
            body->SetRotation(turn * body->rotation());
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
    }

    Hero* hero = nullptr;
    float restHeight = 0.0f;
    std::uint8_t nextId = 1;
};

// Spots apart on the floor, each with its own draw.
constexpr WalkPlacement WalkPlacements[] = {{{0.0f, 0.0f, 0.0f}, 1},
                                            {{-12.0f, 0.0f, -12.0f}, 2},
                                            {{12.0f, 0.0f, -6.0f}, 3},
                                            {{6.0f, 0.0f, 12.0f}, 4}};

testing::Message WalkTrace(const WalkPlacement& p) {
    return testing::Message() << "at (" << p.at.x << ", " << p.at.z << "), seed " << p.seed;
}

TEST_F(WalkSandboxTest, WithoutInputAHeroStandsThirtySeconds) {
    for (const WalkPlacement& placement : WalkPlacements) {
        SCOPED_TRACE(WalkTrace(placement));
        Place(placement);
        const Vector3 start = PelvisPosition();
        float lowest = restHeight;
        float drift = 0.0f;
        bool breastAbove = true;
        for (int i = 0; i < static_cast<int>(30.0f / Step); ++i) {
            Frame();
            lowest = std::min(lowest, PelvisPosition().y);
            drift = std::max(drift, (Flat(PelvisPosition()) - Flat(start)).Magnitude());
            breastAbove = breastAbove && hero->Body.Breast.rigid->position().y > PelvisPosition().y;
        }
        EXPECT_GT(lowest, 0.8f * restHeight) << "rest " << restHeight;
        EXPECT_TRUE(breastAbove);
        EXPECT_LT(drift, 0.5f);
        EXPECT_EQ(StateOf(hero), HeroState::Stand);
        Remove();
    }
}

TEST_F(WalkSandboxTest, WithTheStickHeldAHeroWalksAlongItAndTurnsWithIt) {
    // Starting towards +z (the way the hero faces) and then turning a right angle either way.
    const Vector3 north(0.0f, 0.0f, 1.0f);
    struct Turn {
        const char* name;
        Vector3 to;
    };
    const Turn turns[] = {{"to the east", {1.0f, 0.0f, 0.0f}}, {"to the west", {-1.0f, 0.0f, 0.0f}}};
    for (const Turn& turn : turns) {
        for (const WalkPlacement& placement : WalkPlacements) {
            SCOPED_TRACE(WalkTrace(placement) << ", turning " << turn.name);
            // Room to walk: each start is 10 m south of its spot.
            Place({placement.at - Vector3(0.0f, 0.0f, 10.0f), placement.seed});
            Run(1.0f);
            const Vector3 start = PelvisPosition();
            hero->Input().move = {0.0f, 1.0f};
            Run(3.0f);
            const Vector3 walked = Flat(PelvisPosition()) - Flat(start);
            EXPECT_GE(walked.Magnitude(), 5.0f);
            EXPECT_LT(Vector3::Angle(walked, north), 20.0f);
            EXPECT_LT(HeadingError(north), 20.0f);
            EXPECT_TRUE(Upright()) << "pelvis " << PelvisPosition().y;

            hero->Input().move = {turn.to.x, turn.to.z};
            Run(1.5f);
            const Vector3 turnStart = PelvisPosition();
            Run(1.0f);
            EXPECT_LT(Vector3::Angle(Flat(PelvisPosition()) - Flat(turnStart), turn.to), 20.0f);
            EXPECT_LT(HeadingError(turn.to), 20.0f);
            EXPECT_TRUE(Upright()) << "pelvis " << PelvisPosition().y;
            hero->Input().move = {0.0f, 0.0f};
            Remove();
        }
    }
}

TEST_F(WalkSandboxTest, AHeroWalksUpATenDegreeRamp) {
    // 8 m long and 4 m wide, rising towards +z from z = 2; the hero starts on its middle line or off it.
    Engine::GameObject* ramp = Engine::GameObject::Create("ramp");
    ramp->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    const Engine::Quaternion tilt = Engine::Quaternion::Euler(-10.0f, 0.0f, 0.0f);
    ramp->transform()->SetRotation(tilt);
    ramp->transform()->SetPosition(tilt * Vector3(0.0f, -0.1f, 4.0f) + Vector3(0.0f, 0.0f, 2.0f));
    ramp->AddComponent<Engine::BoxCollider>()->SetSize({4.0f, 0.2f, 8.0f});
    const WalkPlacement starts[] = {
        {{0.0f, 0.0f, 0.0f}, 1}, {{-0.8f, 0.0f, 0.0f}, 2}, {{0.8f, 0.0f, 0.0f}, 3}, {{0.4f, 0.0f, 0.0f}, 4}};
    for (const WalkPlacement& placement : starts) {
        SCOPED_TRACE(WalkTrace(placement));
        Place(placement);
        Run(1.0f);
        const float startHeight = PelvisPosition().y;
        hero->Input().move = {0.0f, 1.0f};
        float highest = startHeight;
        for (int i = 0; i < static_cast<int>(5.0f / Step) && PelvisPosition().z < 8.0f; ++i) {
            Frame();
            highest = std::max(highest, PelvisPosition().y);
        }
        EXPECT_GE(PelvisPosition().z, 8.0f);
        EXPECT_GT(highest - startHeight, 0.9f) << "6 m up a 10 degree ramp rises about 1 m";
        EXPECT_GT(hero->Body.Breast.rigid->position().y, PelvisPosition().y);
        hero->Input().move = {0.0f, 0.0f};
        Remove();
    }
}

TEST_F(WalkSandboxTest, LaidOnItsBackAHeroStandsWithinThreeSeconds) {
    // On its back with the head towards each side.
    for (const float heading : {0.0f, 90.0f, 180.0f, -90.0f}) {
        for (const WalkPlacement& placement : WalkPlacements) {
            SCOPED_TRACE(WalkTrace(placement) << ", heading " << heading);
            Place(placement);
            Run(1.0f);
            TurnBody(Engine::Quaternion::AngleAxis(heading, Vector3::up) *
                         Engine::Quaternion::AngleAxis(-90.0f, Vector3::right),
                     0.15f);
            Frame();
            ASSERT_LT(PelvisPosition().y, 0.5f * restHeight);
            ASSERT_LT(std::abs(hero->Body.Breast.rigid->position().y - PelvisPosition().y), 0.15f)
                << "lying flat";
            const float seconds = SecondsUntilStanding(3.0f);
            EXPECT_GE(seconds, 0.0f) << "pelvis " << PelvisPosition().y << ", breast "
                                     << hero->Body.Breast.rigid->position().y;
            Remove();
        }
    }
}

TEST_F(WalkSandboxTest, KnockedOutAndRevivedByHoldingJumpAHeroStandsWithinThreeSeconds) {
    for (const WalkPlacement& placement : WalkPlacements) {
        SCOPED_TRACE(WalkTrace(placement));
        Place(placement);
        Run(1.0f);
        StatusHandler* status = hero->Status();
        status->KnockOut(DamageInfo(nullptr, DamageType::KnockOutCollider, DamageFlags::None, 0.0f));
        ASSERT_EQ(StateOf(hero), HeroState::Unconscious);
        Run(1.5f);
        for (int i = 0; i < 300 && StateOf(hero) == HeroState::Unconscious; ++i) {
            hero->Input().Jump.Set(true);
            Frame();
        }
        hero->Input().Jump.Set(false);
        ASSERT_NE(StateOf(hero), HeroState::Unconscious);
        const float seconds = SecondsUntilStanding(3.0f);
        EXPECT_GE(seconds, 0.0f) << "pelvis " << PelvisPosition().y << ", breast "
                                 << hero->Body.Breast.rigid->position().y;
        Remove();
    }
}

} // namespace
} // namespace Vorn::Character
