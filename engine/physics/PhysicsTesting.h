#pragma once
// A test fixture member for anything that simulates: a fresh engine and a fresh physics world (default
// gravity, the project's layers, no ignored pairs) before and after the test.

#include "engine/core/Testing.h"
#include "engine/physics/Physics.h"

namespace Engine::Testing {

class PhysicsScope {
public:
    PhysicsScope() {
        Application::Shutdown();
        Physics::ResetForTests();
    }
    ~PhysicsScope() {
        Application::Shutdown();
        Physics::ResetForTests();
    }
    PhysicsScope(const PhysicsScope&) = delete;
    PhysicsScope& operator=(const PhysicsScope&) = delete;
};

} // namespace Engine::Testing
