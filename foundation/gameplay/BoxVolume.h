#pragma once
// An axis-aligned box. A ball-shaped target counts as a cube of half-size r: the test is an overlap of two
// boxes.

#include "engine/core/FieldTable.h"
#include "foundation/gameplay/VolumeBase.h"

namespace Vorn::Gameplay {

class BoxVolume : public VolumeBase {
public:
    using VolumeBase::DrawGizmos;
    using VolumeBase::IsInside;
    using VolumeBase::OriginToPosition;

    Engine::Vector3 min{-1.0f, -1.0f, -1.0f};
    Engine::Vector3 max{1.0f, 1.0f, 1.0f};

    Engine::Vector3 Center() const override;
    bool IsInside(const Engine::Vector3& targetPos) const override;
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius) const override;
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius, float volumeThickness) const override;
    void OriginToPosition(const Engine::Vector3& position) override;
    void DrawGizmos(float volumeThickness, float r, float g, float b, float a) const override;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable().Field("min", &BoxVolume::min).Field("max", &BoxVolume::max);
        return table;
    }
};

} // namespace Vorn::Gameplay
