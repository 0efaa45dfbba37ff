#pragma once
// The fixture of the physics tests: a fresh engine and world, and frames of exactly one fixed step
// (1/64 s is exact in binary, so no frame ever runs zero or two steps).

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTesting.h"

#include <gtest/gtest.h>

namespace Engine::PhysicsTests {

constexpr float kDt = 1.0f / 64.0f;

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { Time::SetFixedDeltaTime(kDt); }

    static void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            Application::Step(kDt);
        }
    }

    static GameObject* Make(const char* name, const Vector3& position, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        object->transform()->SetPosition(position);
        return object;
    }

    Testing::PhysicsScope scope;
};

} // namespace Engine::PhysicsTests
