// Heroes on the tuned preset in the physics sandbox: standing still, walking and turning with the stick,
// walking up a ramp, and getting up from lying on the back and from a knock-out.

#include "HeroSandbox.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "hero/DamageInfo.h"
#include "hero/StatusHandler.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;

class WalkSandboxTest : public Testing::HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        rules.selfReviveDuration = 4.0f;
        hero = SpawnHero(1);
        restHeight = PelvisPosition().y;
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
};

TEST_F(WalkSandboxTest, WithoutInputAHeroStandsThirtySeconds) {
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
}

TEST_F(WalkSandboxTest, WithTheStickHeldAHeroWalksAlongItAndTurnsWithIt) {
    Run(1.0f);
    const Vector3 north(0.0f, 0.0f, 1.0f);
    const Vector3 start = PelvisPosition();
    hero->Input().move = {0.0f, 1.0f};
    Run(3.0f);
    const Vector3 walked = Flat(PelvisPosition()) - Flat(start);
    EXPECT_GE(walked.Magnitude(), 5.0f);
    EXPECT_LT(Vector3::Angle(walked, north), 20.0f);
    EXPECT_LT(HeadingError(north), 20.0f);
    EXPECT_TRUE(Upright()) << "pelvis " << PelvisPosition().y;

    const Vector3 east(1.0f, 0.0f, 0.0f);
    hero->Input().move = {1.0f, 0.0f};
    Run(1.5f);
    const Vector3 turnStart = PelvisPosition();
    Run(1.0f);
    EXPECT_LT(Vector3::Angle(Flat(PelvisPosition()) - Flat(turnStart), east), 20.0f);
    EXPECT_LT(HeadingError(east), 20.0f);
    EXPECT_TRUE(Upright()) << "pelvis " << PelvisPosition().y;
}

TEST_F(WalkSandboxTest, AHeroWalksUpATenDegreeRamp) {
    // 8 m long, rising towards +z from z = 2.
    Engine::GameObject* ramp = Engine::GameObject::Create("ramp");
    ramp->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    const Engine::Quaternion tilt = Engine::Quaternion::Euler(-10.0f, 0.0f, 0.0f);
    ramp->transform()->SetRotation(tilt);
    ramp->transform()->SetPosition(tilt * Vector3(0.0f, -0.1f, 4.0f) + Vector3(0.0f, 0.0f, 2.0f));
    ramp->AddComponent<Engine::BoxCollider>()->SetSize({4.0f, 0.2f, 8.0f});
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
}

TEST_F(WalkSandboxTest, LaidOnItsBackAHeroStandsWithinThreeSeconds) {
    Run(1.0f);
    TurnBody(Engine::Quaternion::AngleAxis(-90.0f, Vector3::right), 0.15f);
    Frame();
    ASSERT_LT(PelvisPosition().y, 0.5f * restHeight);
    ASSERT_LT(std::abs(hero->Body.Breast.rigid->position().y - PelvisPosition().y), 0.15f) << "lying flat";
    const float seconds = SecondsUntilStanding(3.0f);
    EXPECT_GE(seconds, 0.0f) << "pelvis " << PelvisPosition().y << ", breast " << hero->Body.Breast.rigid->position().y;
}

TEST_F(WalkSandboxTest, KnockedOutAndRevivedByHoldingJumpAHeroStandsWithinThreeSeconds) {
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
    EXPECT_GE(seconds, 0.0f) << "pelvis " << PelvisPosition().y << ", breast " << hero->Body.Breast.rigid->position().y;
}

} // namespace
} // namespace Vorn::Character
