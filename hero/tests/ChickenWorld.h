#pragma once
// The hero sandbox with a nav mesh baked from its floor and chickens built the way the chicken template
// is: a root holding the controller and the planning agent, a body on a rolling sphere joined to it, and
// the body carrying the chicken's carry record and interactable.

#include "BodyWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"
#include "hero/ChickenController.h"
#include "hero/ChickenObject.h"
#include "hero/ChickenTarget.h"
#include "hero/HeroChickenTarget.h"

#include <cmath>

namespace Vorn::Character::Testing {

class ChickenWorld : public BodyWorld {
protected:
    static constexpr float SphereRadius = 0.25f;
    static constexpr float BodyHeight = 0.32f;

    void SetUp() override {
        BodyWorld::SetUp();
        ASSERT_TRUE(Engine::NavMesh::Build());
    }

    /// A chicken standing on the floor at the position, its body facing +z.
    ChickenController* MakeChicken(const Engine::Vector3& position, bool still = false) {
        Engine::GameObject* root = Engine::GameObject::Create("chicken");
        root->SetActive(false);
        ChickenController* chicken = BuildChicken(root, position, still);
        root->SetActive(true);
        return chicken;
    }

    /// The chicken's parts under the root. A template's copies cannot carry the joint between the body and
    /// its sphere, so a template has none.
    static ChickenController* BuildChicken(Engine::GameObject* root, const Engine::Vector3& position,
                                           bool still, bool asTemplate = false) {
        const auto child = [&](const char* name) {
            return asTemplate ? Engine::GameObject::CreateTemplate(name, root->transform())
                              : Engine::GameObject::Create(name, root->transform());
        };
        root->transform()->SetPosition(position);
        Engine::GameObject* bones = child("bones");
        Engine::GameObject* physics = child("physics");

        Engine::GameObject* body = child("body");
        body->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        body->transform()->SetPosition(position + Engine::Vector3(0.0f, BodyHeight, 0.0f));
        auto* bodyRigid = body->AddComponent<Engine::Rigidbody>();
        body->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto* interactable = body->AddComponent<PhysicsUtility::InteractableObject>();
        interactable->category = PhysicsUtility::InteractableObject::Category::Prop;
        interactable->priority = PhysicsUtility::InteractableObject::Priority::Medium;
        body->AddComponent<Gameplay::ChickenObject>();

        Engine::GameObject* ball = child("sphere");
        ball->SetLayer(Engine::LayerMask::NameToLayer("Dynamic"));
        ball->transform()->SetPosition(position + Engine::Vector3(0.0f, SphereRadius, 0.0f));
        auto* sphereRigid = ball->AddComponent<Engine::Rigidbody>();
        ball->AddComponent<Engine::SphereCollider>()->SetRadius(SphereRadius);

        if (!asTemplate) {
            auto* joint = body->AddComponent<Engine::ConfigurableJoint>();
            joint->SetConnectedBody(sphereRigid);
            joint->SetAnchor(Engine::Vector3(0.0f, SphereRadius - BodyHeight, 0.0f));
            joint->SetAllMotions(Engine::ConfigurableJointMotion::Free);
            joint->SetXMotion(Engine::ConfigurableJointMotion::Locked);
            joint->SetYMotion(Engine::ConfigurableJointMotion::Locked);
            joint->SetZMotion(Engine::ConfigurableJointMotion::Locked);
        }

        child("agent")->AddComponent<Engine::NavMeshAgent>();

        auto* chicken = root->AddComponent<ChickenController>();
        chicken->physicsParent = physics->transform();
        chicken->bonesRoot = bones->transform();
        chicken->body = bodyRigid;
        chicken->sphere = sphereRigid;
        chicken->walkableLayers = Engine::LayerMask::GetMask({"Environment"});
        if (still) {
            // Placed by the test: it decides, but neither falls nor drives itself.
            chicken->appliedForce = 0.0f;
            bodyRigid->SetIsKinematic(true);
            sphereRigid->SetIsKinematic(true);
        }
        return chicken;
    }

    static Gameplay::ChickenObject* Record(ChickenController* chicken) {
        return chicken->body->GetComponent<Gameplay::ChickenObject>();
    }

    /// Moves a still chicken so that its body is `distance` from the point, on the +x side.
    static void PlaceAt(ChickenController* chicken, const Engine::Vector3& point, float distance) {
        const float height = BodyHeight - point.y;
        const float across = std::sqrt(distance * distance - height * height);
        const Engine::Vector3 foot(point.x + across, 0.0f, point.z);
        chicken->body->transform()->SetPosition(foot + Engine::Vector3(0.0f, BodyHeight, 0.0f));
        chicken->sphere->transform()->SetPosition(foot + Engine::Vector3(0.0f, SphereRadius, 0.0f));
    }

    static HeroChickenTarget* FleeFrom(Hero* hero) {
        auto* target = hero->gameObject()->AddComponent<HeroChickenTarget>();
        target->targetType = ChickenTarget::TargetType::RunFrom;
        target->priority = 10;
        target->innerRadius = 3.0f;
        target->outerRadius = 4.0f;
        return target;
    }

    static ChickenTarget* ArenaTarget(const Engine::Vector3& position, ChickenTarget::TargetType type,
                                      int priority, float inner, float outer) {
        Engine::GameObject* object = Engine::GameObject::Create("target");
        object->transform()->SetPosition(position);
        auto* target = object->AddComponent<ChickenTarget>();
        target->targetType = type;
        target->priority = priority;
        target->innerRadius = inner;
        target->outerRadius = outer;
        return target;
    }

    /// Long enough for one target search and one ground check.
    void Search() { Run(0.12f); }
};

} // namespace Vorn::Character::Testing
