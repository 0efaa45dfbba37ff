// The dash: how long it lasts, where it leaves the moved part, the velocity scaling when it stops, a
// loss of control, a moving end point, and the kick it holds back.

#include "HeroSandbox.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ActionLinker.h"
#include "hero/BodyPart.h"
#include "hero/DashAction.h"
#include "hero/JumpKickAction.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using SharedUtility::Easing;
using Testing::HeroSandbox;

class DashTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        hero = SpawnHero(1);
        auto action = std::make_unique<DashAction>(*hero);
        dash = action.get();
        hero->Movement.AddAction(std::move(action));
    }

    BodyPart& Pelvis() { return hero->Body.Pelvis; }
    Vector3 PelvisAt() { return Pelvis().rigid->position(); }

    /// Steps until the dash ends (or the limit) and returns the game time it took.
    float RunUntilStopped(float limit) {
        const float start = Engine::Time::time();
        while (dash->IsDashing.Value() && Engine::Time::time() - start < limit) {
            Frame();
        }
        return Engine::Time::time() - start;
    }

    void SetAllVelocities(const Vector3& velocity) {
        for (BodyPart* part : hero->Body.All) {
            part->rigid->SetVelocity(velocity);
        }
    }

    Hero* hero = nullptr;
    DashAction* dash = nullptr;
};

TEST_F(DashTest, LastsItsDurationPlusAFifthOfAStepMargin) {
    struct Case {
        const char* name;
        float distance;
        float speed; // 0: a time dash of `duration`
        float duration;
        float length;
    };
    for (const Case& row :
         {Case{"zero duration", 1.0f, 0.0f, 0.0f, 0.06f}, Case{"negative", 1.0f, 0.0f, -2.0f, 0.06f},
          Case{"timed", 1.0f, 0.0f, 0.5f, 0.55f}, Case{"6 units at 3", 6.0f, 3.0f, 0.0f, 2.05f}}) {
        const Vector3 end = PelvisAt() + Vector3{row.distance, 0.0f, 0.0f};
        if (row.speed > 0.0f) {
            dash->SpeedDash(Pelvis(), end, row.speed);
        } else {
            dash->TimeDash(Pelvis(), end, row.duration, {1.0f, 1.0f, 1.0f}, Easing::Linear);
        }
        ASSERT_TRUE(dash->IsDashing.Value()) << row.name;
        EXPECT_NEAR(dash->Timeline().max - dash->Timeline().min, row.length, 1e-4f) << row.name;
        // It stops in the first physics step after the end of its window.
        EXPECT_NEAR(RunUntilStopped(5.0f), row.length, Step + 1e-3f) << row.name;
        EXPECT_EQ(dash->GetBodyPart(), nullptr) << row.name;
    }
}

TEST_F(DashTest, ASpeedDashWithoutAPositiveSpeedIsRefused) {
    for (const float speed : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Engine::Testing::LogCapture log;
        dash->SpeedDash(Pelvis(), PelvisAt(), speed);
        EXPECT_FALSE(dash->IsDashing.Value()) << speed;
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  (std::vector<std::string>{"A speed dash needs a positive speed"}));
    }
}

TEST_F(DashTest, AimsThePartAtTheEasedPathPointOneStepAhead) {
    const Vector3 start = PelvisAt();
    const Vector3 end = start + Vector3{3.0f, 1.0f, 0.0f};
    dash->TimeDash(Pelvis(), end, 1.0f, {1.0f, 1.0f, 1.0f}, Easing::InQuad);
    for (const float at : {0.1f, 0.5f, 1.0f}) {
        Run(at - (Engine::Time::time() - dash->Timeline().min));
        const float u = (Engine::Time::time() - dash->Timeline().min) / 1.05f;
        const Vector3 point = Vector3::Lerp(start, end, u * u);
        dash->FixedUpdate();
        const Vector3 expected = (point - PelvisAt()) / Step;
        EXPECT_LT(Vector3::Distance(Pelvis().rigid->velocity(), expected), 1e-2f) << at;
    }
    // The body follows: most of the way is done near the end.
    EXPECT_GT((PelvisAt().x - start.x) / 3.0f, 0.6f);
}

TEST_F(DashTest, ScalesEveryPartsVelocityWhenItStops) {
    struct Case {
        Vector3 scale;
        Vector3 after;
    };
    const Vector3 moving{2.0f, -3.0f, 4.0f};
    for (const Case& row : {Case{{0.0f, 1.0f, 0.0f}, {0.0f, -3.0f, 0.0f}}, Case{{1.0f, 1.0f, 1.0f}, moving},
                            Case{{0.5f, 0.0f, 2.0f}, {1.0f, 0.0f, 8.0f}}}) {
        dash->TimeDash(Pelvis(), PelvisAt(), 1.0f, row.scale, Easing::Linear);
        SetAllVelocities(moving);
        dash->Stop();
        for (BodyPart* part : hero->Body.All) {
            EXPECT_LT(Vector3::Distance(part->rigid->velocity(), row.after), 1e-4f) << row.scale.x;
        }
    }
    // A stop without a running dash scales nothing.
    SetAllVelocities(moving);
    dash->scaleVelocityOnStop = {0.0f, 0.0f, 0.0f};
    dash->Stop();
    EXPECT_LT(Vector3::Distance(Pelvis().rigid->velocity(), moving), 1e-4f);
}

TEST_F(DashTest, ALossOfControlStopsItWithItsScaling) {
    dash->TimeDash(Pelvis(), PelvisAt() + Vector3{5.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 1.0f, 0.0f},
                   Easing::Linear);
    Run(0.2f);
    ASSERT_GT(Pelvis().rigid->velocity().x, 1.0f);
    hero->Movement.DisableUntil(Engine::Time::time() + 1.0f);
    Frame();
    EXPECT_FALSE(dash->IsDashing.Value());
    EXPECT_EQ(dash->GetBodyPart(), nullptr);
    EXPECT_EQ(dash->endTrans, nullptr);
}

TEST_F(DashTest, FollowsAMovingEndPointWithItsOffset) {
    // Wherever the end point is moved to mid-dash (further on, back or aside, a little earlier or later),
    // the pelvis is carried there, lifted by the offset. In the dash's last step the joints still hold the
    // pelvis back towards the rest of the body, by more the later and further the end point jumped and the
    // stiffer the solver holds them; a dash that kept the old end point, or dropped the offset, ends a metre
    // or more away. So the pelvis must end nearer the goal than half the smallest such miss.
    constexpr float Reach = 0.5f;
    const Vector3 offset{0.0f, 1.0f, 0.0f};
    const Vector3 moves[] = {{0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, -2.0f}, {1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}};
    const float movedAt[] = {0.16f, 0.2f, 0.24f}; // seconds into the 0.55 s dash
    for (const Vector3& move : moves) {
        for (const float at : movedAt) {
            SCOPED_TRACE(testing::Message()
                         << "moved by " << move.x << ", " << move.z << " after " << at << " s");
            Engine::GameObject* marker = Engine::GameObject::Create("marker");
            marker->transform()->SetPosition(PelvisAt() + Vector3{1.0f, 0.0f, 0.0f});
            dash->SpeedDash(Pelvis(), *marker->transform(), offset, 2.0f);
            EXPECT_NEAR(dash->Timeline().max - dash->Timeline().min, 0.55f, 1e-4f);
            Run(at);
            marker->transform()->SetPosition(marker->transform()->position() + move);
            const Vector3 goal = marker->transform()->position() + offset;
            // The last step of the dash.
            Run(0.54f - at);
            ASSERT_TRUE(dash->IsDashing.Value());
            EXPECT_EQ(dash->endPos, goal);
            EXPECT_LT(Vector3::Distance(PelvisAt(), goal), Reach);
            Run(0.1f);
            EXPECT_FALSE(dash->IsDashing.Value());
            EXPECT_EQ(dash->endTransOffset, Vector3{});
            Engine::GameObject::Destroy(marker);
            // The next dash starts from a hero standing again.
            Run(1.5f);
        }
    }
}

TEST_F(DashTest, AStartingDashHoldsAPresentKickBackUntilItsEnd) {
    auto action = std::make_unique<JumpKickAction>(*hero);
    JumpKickAction* kick = action.get();
    hero->Movement.AddAction(std::move(action));
    ASSERT_EQ(hero->Movement.linker->kicking, kick);
    ASSERT_EQ(hero->Movement.linker->dashing, dash);
    dash->TimeDash(Pelvis(), PelvisAt(), 2.0f, {1.0f, 1.0f, 1.0f}, Easing::Linear);
    EXPECT_EQ(kick->delayUntil, dash->Timeline().max);
    // A delay is only ever extended, and a stop delays nothing.
    kick->delayUntil = 100.0f;
    dash->Stop();
    dash->TimeDash(Pelvis(), PelvisAt(), 0.0f, {1.0f, 1.0f, 1.0f}, Easing::Linear);
    EXPECT_EQ(kick->delayUntil, 100.0f);
    // Once the kick leaves the list the dash holds nothing back.
    hero->Movement.RemoveAction(kick);
    EXPECT_EQ(hero->Movement.linker->kicking, nullptr);
    dash->TimeDash(Pelvis(), PelvisAt(), 0.0f, {1.0f, 1.0f, 1.0f}, Easing::Linear);
}

} // namespace
} // namespace Vorn::Character
