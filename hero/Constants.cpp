/*
 * Looks up physics layers by name and turns them into bit masks. Each lookup runs on the first
 * call and stays in a function-local static, so the layer names must be in place before anything
 * here is called.
 */
#include "hero/Constants.h"

#include "engine/physics/LayerMask.h"

namespace Vorn::Character::Constants {

namespace {

// Layer 3 gives 8. A negative layer gives an empty mask, as a shift by a negative count is
// undefined. Layer 31 gives a negative number, so compare masks with != 0, not > 0.
std::int32_t Shifted(std::int32_t layer) {
    return layer >= 0 ? 1 << layer : 0;
}

} // namespace

std::int32_t Layers::Hero() {
    static const std::int32_t layer = Engine::LayerMask::NameToLayer("Hero");
    return layer;
}

std::int32_t Layers::IgnoreHero() {
    static const std::int32_t layer = Engine::LayerMask::NameToLayer("Ignore Hero");
    return layer;
}

std::int32_t Layers::IgnoreAll() {
    static const std::int32_t layer = Engine::LayerMask::NameToLayer("Ignore All");
    return layer;
}

std::int32_t Layers::Water() {
    static const std::int32_t layer = Engine::LayerMask::NameToLayer("Water");
    return layer;
}

std::int32_t Layers::HeroShifted() {
    return Shifted(Hero());
}

std::int32_t Layers::DynamicShifted() {
    static const std::int32_t mask = Shifted(Engine::LayerMask::NameToLayer("Dynamic"));
    return mask;
}

std::int32_t Layers::DynamicOnlyShifted() {
    static const std::int32_t mask = Shifted(Engine::LayerMask::NameToLayer("Dynamic Only"));
    return mask;
}

std::int32_t Layers::EnvironmentShifted() {
    static const std::int32_t mask = Shifted(Engine::LayerMask::NameToLayer("Environment"));
    return mask;
}

std::int32_t Layers::WaterShifted() {
    return Shifted(Water());
}

std::int32_t Layers::WalkableShifted() {
    // A layer with a negative index adds no bits and leaves the other two in force. Layers 8, 9
    // and 10 would give 256 | 512 | 1024 = 1792.
    return DynamicShifted() | DynamicOnlyShifted() | EnvironmentShifted();
}

} // namespace Vorn::Character::Constants
