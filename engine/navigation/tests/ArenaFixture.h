#pragma once
// The navigation tests' arena: two 6 m square platforms with their tops at y = 0, centred at x = 0 (A) and
// x = 10 (B), so a 4 m gap separates them; a link can join A's edge (2, 0, 0) to B's edge (8, 0, 0).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTesting.h"

#include <gtest/gtest.h>

namespace Engine::NavigationTests {

inline GameObject* MakePlatform(const char* name, const Vector3& topCentre, const Vector3& size = {6, 1, 6}) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(topCentre - Vector3(0, size.y * 0.5f, 0));
    object->AddComponent<BoxCollider>()->SetSize(size);
    return object;
}

inline Transform* MakePoint(const char* name, const Vector3& position, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(position);
    return object->transform();
}

inline bool NearAny(const std::vector<Vector3>& corners, const Vector3& point, float tolerance = 0.3f) {
    for (const Vector3& corner : corners) {
        if (Vector3::Distance(corner, point) <= tolerance) {
            return true;
        }
    }
    return false;
}

class ArenaTest : public ::testing::Test {
protected:
    void MakeArena() {
        platformA = MakePlatform("A", {0, 0, 0});
        platformB = MakePlatform("B", {10, 0, 0});
    }
    OffMeshLink* MakeLink(Transform* endParent = nullptr) {
        GameObject* holder = GameObject::Create("Link", platformA->transform());
        auto* link = holder->AddComponent<OffMeshLink>();
        link->startTransform = MakePoint("Start", {2, 0, 0}, holder->transform());
        link->endTransform =
            MakePoint("End", {8, 0, 0}, endParent != nullptr ? endParent : holder->transform());
        return link;
    }
    static NavMeshPathStatus PathStatus(const Vector3& from, const Vector3& to, NavMeshPath* out = nullptr) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        if (out != nullptr) {
            *out = path;
        }
        return path.status;
    }

    Testing::PhysicsScope scope;
    GameObject* platformA = nullptr;
    GameObject* platformB = nullptr;
    const Vector3 onA{-2, 0, 0};
    const Vector3 onB{12, 0, 0};
};

} // namespace Engine::NavigationTests
