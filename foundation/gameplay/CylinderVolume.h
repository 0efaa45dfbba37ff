#pragma once
// An upright cylinder from origin (the centre of its bottom disc) up by height; distances are taken over X
// and Z.

#include "engine/core/FieldTable.h"
#include "foundation/gameplay/VolumeBase.h"

namespace Vorn::Gameplay {

class CylinderVolume : public VolumeBase {
public:
    using VolumeBase::DrawGizmos;
    using VolumeBase::IsInside;
    using VolumeBase::OriginToPosition;

    float radius = 2.0f;
    float height = 3.0f;
    Engine::Vector3 origin;

    Engine::Vector3 Center() const override;
    bool IsInside(const Engine::Vector3& targetPos) const override;
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius) const override;
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius, float volumeThickness) const override;
    void OriginToPosition(const Engine::Vector3& position) override;
    void DrawGizmos(float volumeThickness, float r, float g, float b, float a) const override;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("radius", &CylinderVolume::radius)
                                      .Field("height", &CylinderVolume::height)
                                      .Field("origin", &CylinderVolume::origin);
        return table;
    }
};

} // namespace Vorn::Gameplay
