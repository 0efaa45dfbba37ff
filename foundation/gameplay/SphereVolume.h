#pragma once
// A ball about origin. A point exactly on its surface is outside by the plain point test, inside once a
// radius (even 0) is given.

#include "engine/core/FieldTable.h"
#include "foundation/gameplay/VolumeBase.h"

namespace Vorn::Gameplay {

class SphereVolume : public VolumeBase {
public:
    using VolumeBase::DrawGizmos;
    using VolumeBase::IsInside;
    using VolumeBase::OriginToPosition;

    float radius = 2.0f;
    Engine::Vector3 origin;

    Engine::Vector3 Center() const override;
    bool IsInside(const Engine::Vector3& targetPos) const override;
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius) const override;
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius, float volumeThickness) const override;
    void OriginToPosition(const Engine::Vector3& position) override;
    void DrawGizmos(float volumeThickness, float r, float g, float b, float a) const override;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("radius", &SphereVolume::radius)
                                      .Field("origin", &SphereVolume::origin);
        return table;
    }
};

} // namespace Vorn::Gameplay
