// A hero holding Lift over something lower than its middle bends its trunk forward over it; over something
// at chest height it stays upright.

#include "FightWorld.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "hero/AimDriver.h"
#include "hero/GrabAction.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

using Engine::Vector3;
using PhysicsUtility::InteractableObject;

class LowGrabSandboxTest : public Testing::FightWorld {
protected:
    InteractableObject* CrateOnFloor(const Vector3& position, float height) {
        Engine::GameObject* object = Engine::GameObject::Create("crate");
        object->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        object->transform()->SetPosition(position + Vector3(0.0f, 0.5f * height, 0.0f));
        object->AddComponent<Engine::Rigidbody>()->SetMass(10.0f);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, height, 0.4f});
        auto* crate = object->AddComponent<InteractableObject>();
        crate->category = InteractableObject::Category::Prop;
        crate->priority = InteractableObject::Priority::Medium;
        crate->radius = 0.3f;
        crate->Initialize();
        return crate;
    }
};

TEST_F(LowGrabSandboxTest, OverSomethingLowTheTrunkBendsForwardAndOverSomethingHighItStaysUpright) {
    struct Case {
        const char* name;
        float height;
        /// Least and most that the breast's forward axis points down (its y, negated) while Lift is held.
        float leastDown;
        float mostDown;
    };
    // Low down the grab turns the trunk's forward axis down while the standing step turns it to the move
    // direction; the two balance at about 50 degrees (sine 0.77). At chest height there is no bend.
    const Case cases[] = {
        {"a crate 0.28 m high", 0.28f, 0.64f, 1.0f},
        {"a crate 0.4 m high", 0.4f, 0.64f, 1.0f},
        {"a crate 1 m high", 1.0f, -1.0f, 0.34f},
    };
    struct Placement {
        float degrees;
        std::int32_t seed;
    };
    const Placement placements[] = {{0.0f, 1}, {25.0f, 2}, {-25.0f, 3}};
    std::uint8_t id = 1;
    float z = -20.0f;
    for (const Case& c : cases) {
        float x = -20.0f;
        for (const Placement& at : placements) {
            SCOPED_TRACE(testing::Message()
                         << c.name << ", " << at.degrees << " degrees aside, seed " << at.seed);
            Engine::Random::InitState(at.seed);
            Hero* hero = HeroAt(id++, 1, {x, 0.0f, z});
            hero->Targeting->nextTargetingTime = 1e9f; // the test names the aim target itself
            Run(1.0f);
            // Within the 1.2 m of the breast at which the hands aim at the target's centre.
            const Vector3 away = Engine::Quaternion::AngleAxis(at.degrees, Vector3::up) * Vector3::forward;
            Vector3 lies = hero->Body.Pelvis.trans->position() + away * 0.3f;
            lies.y = 0.0f;
            InteractableObject* crate = CrateOnFloor(lies, c.height);
            Run(0.2f);
            hero->Targeting->SetTarget(crate);
            hero->Input().Lift.Set(true);
            Run(1.0f);
            float least = 1.0f;
            float most = -1.0f;
            for (int i = 0; i < 25; ++i) {
                Frame();
                const float down = -hero->Body.Breast.trans->forward().y;
                least = std::min(least, down);
                most = std::max(most, down);
            }
            EXPECT_EQ(hero->Movement.grabbing->grabTarget.Get(), crate);
            EXPECT_GE(least, c.leastDown);
            EXPECT_LE(most, c.mostDown);
            hero->Input().Lift.Set(false);
            Engine::Object::DestroyImmediate(hero->gameObject());
            Engine::Object::DestroyImmediate(crate->gameObject());
            x += 5.0f;
        }
        z += 20.0f;
    }
}

} // namespace
} // namespace Vorn::Character
