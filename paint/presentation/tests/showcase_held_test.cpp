// A showcase weapon in a menu ragdoll's hands: every default model joined to the hero's built ragdoll (the
// roller in both hands before the pelvis), and the pull that brings a hand to a model's grip.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "hero/HumanoidBodyParts.h"
#include "hero/RagdollPreset.h"
#include "hero/tests/RagdollWorld.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponAttachBodyPart.h"
#include "paint/presentation/ShowcaseWeaponCreator.h"
#include "paint/presentation/ShowcaseWeaponRollerPhysics.h"
#include "paint/presentation/ShowcaseWeaponSetUpAligner.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Presentation {
namespace {

using Engine::Vector3;

// Shorter than the fixed physics step of 0.02 seconds, so some frames pass without moving a body.
constexpr float HeldFrame = 1.0f / 60.0f;

/// The menu's hero as the menu fills it in: a ragdoll built from the heroes' preset, its body parts found
/// by name.
class HeldRagdoll : public Menu::ShowcaseRagdollVisualizer {
    ENGINE_TYPE("Tests.HeldShowcaseRagdoll")
public:
    HeldRagdoll() = default;
    /// A copy builds a body of its own.
    HeldRagdoll& operator=(const HeldRagdoll& other) {
        // Only the base's part is copied; body, maker and head of the target stay as they were,
        // since they refer to its own objects.
        ShowcaseRagdollVisualizer::operator=(other);
        return *this;
    }
    // Null until Initialize has found the parts, so callers can tell an unbuilt ragdoll from a
    // finished one.
    Character::HumanoidBodyParts* Body() override { return body.IsBuilt() ? &body : nullptr; }
    Engine::Transform* HeadBone() const override { return head.Get(); }
    Character::RagdollMaker* Maker() const override { return maker.Get(); }
    std::string HeroId() const override { return "h_alien"; }

    // Filled by the fixtures from the physics objects, not by this class.
    Character::HumanoidBodyParts body;
    // Stays unset in the pull test, where the ragdoll is put together by hand and Maker returns
    // null.
    Engine::Ref<Character::RagdollMaker> maker;
    Engine::Ref<Engine::Transform> head;
};

// Builds the complete ragdoll from the preset and lets the default models hang on it for a while,
// one after the other. The order in SetUp matters: the physics objects must exist before the body
// parts can be looked up among them.
class ShowcaseHeldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPaintPresentationTypes();
        Character::RagdollMaker* maker = world.Owner("menu hero");
        ragdoll = maker->gameObject()->AddComponent<HeldRagdoll>();
        ragdoll->maker = maker;
        maker->CreateRagdoll();
        ASSERT_NE(maker->PhysicsRoot(), nullptr);
        ragdoll->body.Initialize(maker->PhysicsRoot());
        // The head is taken from the bones, whereas the body parts come from the physics objects.
        ragdoll->head = Character::RagdollPreset::FindByFragment(maker->BonesRoot(), "head_bone");
        // The menu's hero stands by its own forces; here it hangs from its pelvis.
        ragdoll->body.Pelvis.rigid->SetIsKinematic(true);
        // Models follow this value, so it has to be true before the first one is joined.
        ragdoll->IsVisible.UpdateValue(true);
    }

    // Runs whole frames until at least the given time has passed, about 90 for 1.5 seconds.
    void StepFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += HeldFrame) {
            Engine::Application::Step(HeldFrame);
        }
    }

    Character::Testing::RagdollWorld world;
    // Points to a component on the menu hero's object in the world, which the fixture does not
    // own.
    HeldRagdoll* ragdoll = nullptr;
};

TEST_F(ShowcaseHeldTest, EveryDefaultModelStaysInTheRagdollsHandsAndHidesWithIt) {
    for (const char* id :
         {"pw_assault", "pw_bazooka", "pw_dual_uzi", "pw_roller", "pw_shotgun", "pw_sniper", "pw_umbrella"}) {
        SCOPED_TRACE(id);
        ShowcaseWeapon* model = ShowcaseWeaponCreator::InstantiateDefault(ragdoll->maker->transform(), id);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject()->name(), id);
        EXPECT_TRUE(model->IsEqual(id, "")) << "a default model has an empty skin";
        model->Init(*ragdoll);
        // Time for the joints to pull the hands into place and for the swinging to calm down.
        StepFor(1.5f);
        Character::HumanoidBodyParts& body = ragdoll->body;
        // The way of holding is told by the component and not by the id: a roller has a joint for
        // each hand, while the others are aligned to the right hand alone.
        if (auto* roller = model->GetComponent<ShowcaseWeaponRollerPhysics>()) {
            ASSERT_NE(roller->leftJoint, nullptr);
            ASSERT_NE(roller->rightJoint, nullptr);
            EXPECT_EQ(roller->leftJoint->connectedBody(), body.LeftHand.rigid.Get());
            EXPECT_EQ(roller->rightJoint->connectedBody(), body.RightHand.rigid.Get());
            const Engine::Transform* held = roller->rigid->transform();
            // The offset is given in the pelvis's space and has to be turned into a world position
            // first. The tolerance is wide because the roller floats between two moving hands; a
            // model in one hand has to be within 0.05.
            EXPECT_LT(
                Vector3::Distance(held->position(), body.Pelvis.trans->TransformPoint(roller->organLocalPos)),
                0.3f)
                << "before the pelvis";
            EXPECT_LT(Vector3::Angle(held->up(), Vector3::up), 30.0f) << "kept upright";
        } else {
            auto* aligner = model->GetComponent<ShowcaseWeaponSetUpAligner>();
            ASSERT_NE(aligner, nullptr);
            ASSERT_NE(aligner->joint, nullptr);
            EXPECT_EQ(aligner->joint->connectedBody(), body.RightHand.rigid.Get());
            EXPECT_LT(Vector3::Distance(model->transform()->position(),
                                        body.RightHand.trans->TransformPoint(aligner->organLocalPos)),
                      0.05f)
                << "in the right hand";
        }
        ragdoll->IsVisible.UpdateValue(false);
        // Passing true includes renderers on inactive children, which would otherwise go
        // unchecked.
        for (const auto* renderer :
             model->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
            EXPECT_FALSE(renderer->enabled());
        }
        // Shown again before the next model is joined, so that every row starts from the same
        // state.
        ragdoll->IsVisible.UpdateValue(true);
        // Gone at once, with its joints, so that the next model finds free hands.
        Engine::Object::DestroyImmediate(model->gameObject());
    }
}

/// A lone right hand without gravity, and a model whose grip is `distance` ahead of it, turned `angle`.
class ShowcasePullTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPaintPresentationTypes();
        Engine::GameObject* root = Engine::GameObject::Create("ragdoll");
        ragdoll = root->AddComponent<HeldRagdoll>();
        Engine::GameObject* physics = Engine::GameObject::Create("physics", root->transform());
        // The part is found by this name, both when the body is initialized and through the
        // bodyOrgan of the pull.
        Engine::GameObject* part = Engine::GameObject::Create("right_hand_physics", physics->transform());
        hand = part->AddComponent<Engine::Rigidbody>();
        part->AddComponent<Engine::BoxCollider>();
        ragdoll->body.Initialize(physics->transform());
        // Nothing but the pull moves it: no arm holds it up here.
        hand->SetUseGravity(false);
        // Without drag the hand keeps the speed it is given, which the expected times rely on.
        hand->SetDrag(0.0f);
        ragdoll->IsVisible.UpdateValue(true);
    }

    Character::Testing::RagdollWorld world;
    HeldRagdoll* ragdoll = nullptr;
    Engine::Rigidbody* hand = nullptr;
};

TEST_F(ShowcasePullTest, AHandIsPulledAtMoveSpeedUntilNearAndTurnedThenSnapsOntoTheGrip) {
    struct Case {
        const char* name;
        float distance;
        float angle;
        float earliest, latest; // seconds until the joint connects
    };
    // From 1 unit away the hand has 0.5 units to go before it is near enough, which takes 5
    // seconds at 0.1 units a second. At 0.4 it is near from the start and joins within a few
    // frames. Turned by 90 degrees it must wait although it is near: 0.02 seconds is more than one
    // frame.
    for (const Case& c :
         {Case{"1 unit away", 1.0f, 0.0f, 4.8f, 5.3f}, Case{"already near", 0.4f, 0.0f, 0.0f, 0.05f},
          Case{"near but turned 90 degrees", 0.4f, 90.0f, 0.02f, 2.0f}}) {
        SCOPED_TRACE(c.name);
        // The rows share one hand, so the pose and the speeds left by the preceding snap have to
        // be cleared.
        hand->transform()->SetPositionAndRotation({0.0f, 1.0f, 0.0f}, Engine::Quaternion::identity);
        hand->SetVelocity(Vector3::zero);
        hand->SetAngularVelocity(Vector3::zero);
        auto* model =
            Engine::GameObject::Create("model", ragdoll->transform())->AddComponent<ShowcaseWeapon>();
        model->transform()->SetPositionAndRotation({0.0f, 1.0f, c.distance},
                                                   Engine::Quaternion::Euler(0.0f, c.angle, 0.0f));
        auto* body = model->gameObject()->AddComponent<Engine::Rigidbody>();
        // A kinematic model stays where it is, so the hand has to come to the grip and not the
        // other way round.
        body->SetIsKinematic(true);
        auto* pull = model->gameObject()->AddComponent<ShowcaseWeaponAttachBodyPart>();
        pull->weapon = model;
        pull->rigid = body;
        pull->bodyOrgan = "right_hand_physics";
        // Init is called on the model and not on the pull, so the pull has to be listed here
        // beforehand.
        model->components.emplace_back(pull);

        // A joint may exist before it holds anything, so its connected body is what counts.
        const auto joined = [pull] {
            return pull->joint != nullptr && pull->joint->connectedBody() != nullptr;
        };
        model->Init(*ragdoll);
        if (c.earliest > 0.0f) {
            EXPECT_FALSE(joined());
            if (c.angle == 0.0f) {
                // No frame has run yet, so Init itself must have set the hand moving.
                EXPECT_NEAR(hand->velocity().z, 0.1f, 1e-5f) << "one step of moveSpeed towards the grip";
            }
        }
        float elapsed = 0.0f;
        // The limit lies beyond the longest time allowed, so a hand that never arrives fails the
        // check below instead of looping forever.
        while (!joined() && elapsed < 8.0f) {
            // Measured before the frame, because the snap closes the remaining gap within it.
            const float before = Vector3::Distance(hand->position(), model->transform()->position());
            Engine::Application::Step(HeldFrame);
            elapsed += HeldFrame;
            if (joined()) {
                // (one fixed step of 0.02 s moved it before the frame looked)
                EXPECT_LE(before, 0.5f + 0.1f * 0.02f + 1e-4f) << "arrived within 0.5 units";
            }
        }
        ASSERT_TRUE(joined());
        EXPECT_EQ(pull->joint->connectedBody(), hand);
        EXPECT_GE(elapsed, c.earliest);
        EXPECT_LE(elapsed, c.latest);
        EXPECT_LT(Vector3::Distance(hand->position(), model->transform()->position()), 0.01f) << "snapped";
        // The two bodies began with opposite settings, so each must get back its own and not a
        // common value.
        EXPECT_FALSE(hand->isKinematic()) << "the flags are put back";
        EXPECT_TRUE(body->isKinematic());
        Engine::Object::DestroyImmediate(model->gameObject());
    }
}

} // namespace
} // namespace Vorn::Gameplay::Presentation
