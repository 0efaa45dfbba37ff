// One fixed physics step of an arena: 8 hero-like ragdolls (18 bodies with sphere and capsule colliders,
// 17 configurable joints to their parents, 2 hand joints each) and 20 loose boxes on a floor.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace Engine;

struct PartShape {
    const char* name;
    int parent;     // index into the table, -1 for the pelvis
    Vector3 offset; // from the pelvis, metres
    bool sphere;
    float size;   // radius
    float length; // capsule height
};

// Eighteen parts shaped like a small humanoid, listed parents first.
const PartShape kParts[] = {
    {"pelvis", -1, {0, 0, 0}, false, 0.14f, 0.4f},
    {"middle", 0, {0, 0.25f, 0}, false, 0.13f, 0.35f},
    {"breast", 1, {0, 0.5f, 0}, false, 0.15f, 0.4f},
    {"head", 2, {0, 0.85f, 0}, true, 0.15f, 0},
    {"left_shoulder", 2, {-0.25f, 0.6f, 0}, false, 0.06f, 0.25f},
    {"left_arm", 4, {-0.45f, 0.6f, 0}, false, 0.05f, 0.25f},
    {"left_hand", 5, {-0.65f, 0.6f, 0}, true, 0.07f, 0},
    {"right_shoulder", 2, {0.25f, 0.6f, 0}, false, 0.06f, 0.25f},
    {"right_arm", 7, {0.45f, 0.6f, 0}, false, 0.05f, 0.25f},
    {"right_hand", 8, {0.65f, 0.6f, 0}, true, 0.07f, 0},
    {"left_femur", 0, {-0.12f, -0.3f, 0}, false, 0.07f, 0.35f},
    {"left_knee", 10, {-0.12f, -0.6f, 0}, false, 0.06f, 0.3f},
    {"left_foot", 11, {-0.12f, -0.85f, 0.05f}, true, 0.07f, 0},
    {"right_femur", 0, {0.12f, -0.3f, 0}, false, 0.07f, 0.35f},
    {"right_knee", 13, {0.12f, -0.6f, 0}, false, 0.06f, 0.3f},
    {"right_foot", 14, {0.12f, -0.85f, 0.05f}, true, 0.07f, 0},
    {"anchor", 0, {0, -0.2f, 0}, true, 0.05f, 0},
    {"anchor_sphere", 16, {0, -0.6f, 0}, true, 0.3f, 0},
};
constexpr int kRagdolls = 8;
constexpr int kBoxes = 20;
constexpr float kStep = 0.02f;

std::vector<Rigidbody*> BuildArena() {
    Application::Shutdown();
    Physics::ResetForTests();
    Physics::SetGravity(Vector3(0, -21, 0));
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->SetLayer(LayerMask::NameToLayer("Environment"));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));

    std::vector<Rigidbody*> boxes;
    for (int i = 0; i < kBoxes; ++i) {
        GameObject* box = GameObject::Create("box");
        box->SetLayer(LayerMask::NameToLayer("Dynamic"));
        box->transform()->SetPosition(Vector3(-9.0f + (i % 10) * 2.0f, 0.3f, i < 10 ? -4.0f : 4.0f));
        box->AddComponent<BoxCollider>()->SetSize(Vector3(0.6f, 0.6f, 0.6f));
        auto* body = box->AddComponent<Rigidbody>();
        body->SetMass(5.0f);
        body->SetSleepThreshold(0.0f);
        boxes.push_back(body);
    }

    const int hero = LayerMask::NameToLayer("Hero");
    for (int r = 0; r < kRagdolls; ++r) {
        const Vector3 pelvis(-7.0f + r * 2.0f, 1.6f, 0.0f);
        GameObject* root = GameObject::Create("physics");
        std::vector<Rigidbody*> parts;
        for (const PartShape& shape : kParts) {
            Transform* parent = shape.parent < 0 ? root->transform()
                                                 : parts[static_cast<std::size_t>(shape.parent)]->transform();
            GameObject* part = GameObject::Create(shape.name, parent);
            part->SetLayer(hero);
            part->transform()->SetPosition(pelvis + shape.offset);
            if (shape.sphere) {
                part->AddComponent<SphereCollider>()->SetRadius(shape.size);
            } else {
                auto* capsule = part->AddComponent<CapsuleCollider>();
                capsule->SetRadius(shape.size);
                capsule->SetHeight(shape.length);
                capsule->SetDirection(shape.offset.x == 0.0f || shape.parent == 0 ? 1 : 0);
            }
            auto* body = part->AddComponent<Rigidbody>();
            body->SetMass(2.0f);
            body->SetDrag(1.5f);
            body->SetAngularDrag(1.0f);
            body->SetMaxDepenetrationVelocity(0.01f);
            body->SetMaxAngularVelocity(20.0f);
            body->SetSolverIterations(20);
            body->SetSolverVelocityIterations(20);
            body->SetInertiaTensor(body->inertiaTensor() * 10.0f);
            body->SetSleepThreshold(0.0f); // heroes are driven all the time: measure them awake
            if (shape.parent >= 0) {
                auto* joint = part->AddComponent<ConfigurableJoint>();
                joint->SetXMotion(ConfigurableJointMotion::Locked);
                joint->SetYMotion(ConfigurableJointMotion::Locked);
                joint->SetZMotion(ConfigurableJointMotion::Locked);
                joint->SetAngularXMotion(ConfigurableJointMotion::Limited);
                joint->SetLowAngularXLimit(SoftJointLimit{-60.0f});
                joint->SetHighAngularXLimit(SoftJointLimit{60.0f});
                joint->SetAngularYLimit(SoftJointLimit{40.0f});
                joint->SetAngularZLimit(SoftJointLimit{40.0f});
                joint->SetAngularYMotion(ConfigurableJointMotion::Limited);
                joint->SetAngularZMotion(ConfigurableJointMotion::Limited);
                joint->SetRotationDriveMode(RotationDriveMode::Slerp);
                joint->SetSlerpDrive(JointDrive{800.0f, 40.0f});
                joint->SetConnectedBody(parts[static_cast<std::size_t>(shape.parent)]);
            }
            parts.push_back(body);
        }
        parts[16]->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore All"));
        parts[17]->gameObject()->SetLayer(LayerMask::NameToLayer("Ignore Hero"));
        // The two hand joints: both hands hold a box (or the world when there are no boxes left).
        for (int side = 0; side < 2; ++side) {
            Rigidbody* hand = parts[side == 0 ? 6 : 9];
            auto* grab = hand->gameObject()->AddComponent<ConfigurableJoint>();
            grab->SetAllMotions(ConfigurableJointMotion::Locked);
            grab->SetEnablePreprocessing(false);
            grab->SetBreakForce(530000.0f);
            grab->SetBreakTorque(530000.0f);
            const int boxIndex = r * 2 + side;
            if (boxIndex < kBoxes) {
                boxes[static_cast<std::size_t>(boxIndex)]->transform()->SetPosition(
                    hand->transform()->position() + Vector3(0, 0, 0.4f));
                grab->SetConnectedBody(boxes[static_cast<std::size_t>(boxIndex)]);
            }
        }
    }
    return boxes;
}

void BM_PhysicsStep(benchmark::State& state) {
    BuildArena();
    auto& world = Detail::PhysicsWorld::Get();
    for (int i = 0; i < 25; ++i) {
        world.Step(kStep); // settle the first contacts
    }
    for (auto _ : state) {
        world.Step(kStep);
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["us_per_step"] =
        benchmark::Counter(steps * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["us_per_ragdoll"] = benchmark::Counter(
        steps * 1e-6 * kRagdolls, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Application::Shutdown();
    Physics::ResetForTests();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
