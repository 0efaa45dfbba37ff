#include "engine/ui/Shadow.h"

namespace Engine::UI {

void Shadow::SetEffectDistance(const Vector2& distance) {
    constexpr float kMax = 600.0f;
    effectDistance_ = {Mathf::Clamp(distance.x, -kMax, kMax), Mathf::Clamp(distance.y, -kMax, kMax)};
}

} // namespace Engine::UI
