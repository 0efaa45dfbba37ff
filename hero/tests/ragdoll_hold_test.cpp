// The ragdoll built from the heroes' preset holds together: dropped onto the floor with a crate in each
// hand, no joint stretches past its projection distance and nothing flies off or turns into not-a-number.

#include "RagdollWorld.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyParts.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

// Runs 150 frames of 0.02 s, three seconds in all, and after each one measures every connected
// joint under the physics root as the world distance between its two anchor points. The floor,
// ragdoll and crates must be in place before the loop starts.
TEST(RagdollHoldTest, JointsStayClosedThroughAFallWithCratesInHand) {
    Testing::RagdollWorld world;
    // Matches the length passed to Step below, so each frame covers one physics step.
    Engine::Time::SetFixedDeltaTime(0.02f);
    Engine::Physics::SetGravity({0.0f, -21.0f, 0.0f});
    Engine::GameObject* floor = Engine::GameObject::Create("floor");
    floor->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    // A box one unit high centred at -0.5 has its top at y = 0, which is why the final check can
    // read a positive pelvis height as above the floor.
    floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});

    RagdollMaker* maker = world.Owner("hero", {0.0f, 0.5f, 0.0f});
    maker->CreateRagdoll();
    BodyParts body;
    body.Setup(nullptr, maker->PhysicsRoot());
    for (HandSide side : {HandSide::Left, HandSide::Right}) {
        BodyPart& hand = side == HandSide::Left ? body.LeftHand : body.RightHand;
        Engine::GameObject* crate = Engine::GameObject::Create("crate");
        crate->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        // The crate's half size is 0.15, so at 0.25 away its near face starts 0.1 from the hand's
        // origin instead of enclosing it.
        crate->transform()->SetPosition(hand.trans->position() + Engine::Vector3(0.0f, 0.0f, -0.25f));
        crate->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        auto* crateBody = crate->AddComponent<Engine::Rigidbody>();
        crateBody->SetMass(2.0f);
        body.AttachJoint(side, hand.trans->gameObject(), crateBody, nullptr);
    }

    float worst = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        // BodyParts is a plain local object here, so its update is called by hand before the
        // engine steps.
        body.FixedUpdate();
        Engine::Application::Step(0.02f);
        for (Engine::ConfigurableJoint* joint :
             maker->PhysicsRoot()->gameObject()->GetComponentsInChildren<Engine::ConfigurableJoint>(true)) {
            Engine::Rigidbody* other = joint->connectedBody();
            // Without a connected body there is no second transform to measure against.
            if (other == nullptr) {
                continue;
            }
            const Engine::Vector3 own = joint->transform()->TransformPoint(joint->anchor());
            const Engine::Vector3 theirs = other->transform()->TransformPoint(joint->connectedAnchor());
            const float gap = (own - theirs).Magnitude();
            // Checked before the running maximum, because std::max(worst, gap) keeps worst when
            // gap is not a number and would hide it.
            ASSERT_FALSE(std::isnan(gap)) << joint->gameObject()->name();
            // Projection bounds the error; a joint past it would be coming apart.
            EXPECT_LE(gap, joint->projectionDistance() + 1e-3f)
                << joint->gameObject()->name() << " to " << other->gameObject()->name() << " at frame " << frame;
            worst = std::max(worst, gap);
        }
    }
    // An absolute cap on top of the per-joint one, so a joint with a generous projection distance
    // still may not open by 0.1.
    EXPECT_LT(worst, 0.1f);
    const Engine::Vector3 pelvis = body.Pelvis.trans->position();
    EXPECT_LT(pelvis.Magnitude(), 3.0f) << "the body came to rest where it fell";
    EXPECT_GT(pelvis.y, 0.0f) << "on the floor, not through it";
}

} // namespace
} // namespace Vorn::Character
