#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vector3::zero);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero;
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<std::size_t>(index)] = position;
    }
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

int LineRenderer::GetPositions(std::span<Vector3> out) const {
    const std::size_t n = std::min(out.size(), positions_.size());
    std::copy_n(positions_.begin(), n, out.begin());
    return static_cast<int>(n);
}

} // namespace Engine
