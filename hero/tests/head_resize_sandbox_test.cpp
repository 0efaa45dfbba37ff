// A head that grows through a headbutt while it rests against a wall keeps its one contact with the wall
// (no second enter) and stays on its joint.

#include "FightWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"
#include "hero/HeadbuttAction.h"
#include "hero/StatusHandler.h"

#include <gtest/gtest.h>

namespace Vorn::Character {
namespace {

/// Counts the contacts that begin and end between its object and one other.
class WallProbe : public Engine::Behaviour {
    ENGINE_TYPE("Tests.WallProbe")
public:
    Engine::GameObject* wall = nullptr;
    int enters = 0;
    int exits = 0;
    int breaks = 0;

protected:
    void OnCollisionEnter(const Engine::Collision& collision) override {
        enters += collision.gameObject == wall;
    }
    void OnCollisionExit(const Engine::Collision& collision) override {
        exits += collision.gameObject == wall;
    }
    void OnJointBreak(float) override { ++breaks; }
};

class HeadResizeSandboxTest : public Testing::FightWorld {};

TEST_F(HeadResizeSandboxTest, AHeadGrowingAgainstAWallKeepsItsContactAndItsJoint) {
    Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Run(1.0f);
    BodyPartExtended& head = hero->Body.Head;
    ASSERT_NE(head.sphereColl, nullptr);
    const float idle = head.sphereColl->radius();
    const Engine::Vector3 at = head.trans->position();

    // Behind the head, level with it and clear of the shoulders: the headbutt draws the head back into it.
    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    wall->transform()->SetPosition({at.x, at.y + 0.4f, at.z - idle - 0.2f + 0.01f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({3.0f, 1.0f, 0.4f});
    auto* probe = head.trans->gameObject()->AddComponent<WallProbe>();
    probe->wall = wall;
    for (int i = 0; i < 50 && probe->enters == probe->exits; ++i) {
        Frame();
    }
    ASSERT_EQ(probe->enters, probe->exits + 1) << "resting against the wall";
    const int enters = probe->enters;
    const int exits = probe->exits;

    HeadbuttAction* headbutt = hero->Movement.headbutting;
    headbutt->HeadbuttStart();
    float grown = idle;
    for (int i = 0; i < 5; ++i) {
        Frame();
        grown = std::max(grown, head.sphereColl->radius());
    }
    EXPECT_FLOAT_EQ(grown, headbutt->headbuttRadius);
    EXPECT_EQ(probe->enters, enters) << "the grown head is the same body touching the same wall";
    EXPECT_EQ(probe->exits, exits);
    EXPECT_EQ(probe->breaks, 0);
    EXPECT_NE(head.trans->gameObject()->GetComponent<Engine::ConfigurableJoint>(), nullptr);

    Run(0.4f);
    EXPECT_FLOAT_EQ(head.sphereColl->radius(), idle);
    EXPECT_EQ(probe->breaks, 0);
    EXPECT_NE(head.trans->gameObject()->GetComponent<Engine::ConfigurableJoint>(), nullptr);
    // The preset's neck is 0.3 m; projection keeps the joint within 0.05 m of it.
    const float neck = (head.trans->position() - hero->Body.Breast.trans->position()).Magnitude();
    EXPECT_NEAR(neck, 0.3f, 0.05f) << "the head stays on its joint";
}

} // namespace
} // namespace Vorn::Character
