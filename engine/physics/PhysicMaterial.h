#pragma once
// Surface properties shared by colliders: friction, bounciness and how two surfaces combine them.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// How the values of two touching surfaces combine; when they differ the one listed later wins.
enum class PhysicMaterialCombine : std::int32_t { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

struct PhysicMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    /// The value two surfaces use together.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);
};

/// Colliders share materials: a change to a shared material reaches every collider that uses it.
using SharedPhysicMaterial = std::shared_ptr<PhysicMaterial>;

} // namespace Engine
