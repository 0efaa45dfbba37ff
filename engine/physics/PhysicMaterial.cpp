#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace Engine {

namespace {
int Priority(PhysicMaterialCombine mode) {
    switch (mode) {
    case PhysicMaterialCombine::Average:
        return 0;
    case PhysicMaterialCombine::Minimum:
        return 1;
    case PhysicMaterialCombine::Multiply:
        return 2;
    case PhysicMaterialCombine::Maximum:
        return 3;
    }
    return 0;
}
} // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
    const PhysicMaterialCombine mode = Priority(modeA) >= Priority(modeB) ? modeA : modeB;
    switch (mode) {
    case PhysicMaterialCombine::Average:
        return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum:
        return std::min(a, b);
    case PhysicMaterialCombine::Multiply:
        return a * b;
    case PhysicMaterialCombine::Maximum:
        return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace Engine
