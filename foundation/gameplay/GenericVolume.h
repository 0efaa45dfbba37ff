#pragma once
// One volume whose shape is chosen by data. It keeps a box, a cylinder and a sphere, so switching the
// shape keeps each one's settings; the shape in force changes only through UpdateVolumeType (owners call
// it again after their settings are loaded). With localSpace false the transform and matrix forms ignore
// the transform and test the world point unchanged. It draws nothing itself.

#include "engine/core/FieldTable.h"
#include "foundation/gameplay/BoxVolume.h"
#include "foundation/gameplay/CylinderVolume.h"
#include "foundation/gameplay/SphereVolume.h"
#include "foundation/gameplay/VolumeType.h"

namespace Vorn::Gameplay {

class GenericVolume : public VolumeBase {
public:
    GenericVolume() { UpdateVolumeType(); }

    VolumeType volumeType = VolumeType::Box;
    /// Carried with the settings; the volume never reads it.
    bool debug = false;
    bool localSpace = false;
    BoxVolume box;
    CylinderVolume cylinder;
    SphereVolume sphere;

    VolumeType GetVolumeType() const { return volumeType; }
    void SetVolumeType(VolumeType type) {
        volumeType = type;
        UpdateVolumeType();
    }
    /// The shape in force: the sphere for Sphere, the cylinder for Cylinder, the box for anything else.
    void UpdateVolumeType() { inForce_ = volumeType; }
    const VolumeBase& volume() const;
    VolumeBase& volume();

    Engine::Vector3 Center() const override { return volume().Center(); }
    bool IsInside(const Engine::Vector3& targetPos) const override { return volume().IsInside(targetPos); }
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius) const override {
        return volume().IsInside(targetPos, targetRadius);
    }
    bool IsInside(const Engine::Vector3& targetPos, float targetRadius,
                  float volumeThickness) const override {
        return volume().IsInside(targetPos, targetRadius, volumeThickness);
    }
    void OriginToPosition(const Engine::Vector3& position) override { volume().OriginToPosition(position); }
    void DrawGizmos(float, float, float, float, float) const override {}

    bool IsInside(const Engine::Transform& transform, const Engine::Vector3& targetPos) const override;
    bool IsInside(const Engine::Transform& transform, const Engine::Vector3& targetPos,
                  float targetRadius) const override;
    bool IsInside(const Engine::Transform& transform, const Engine::Vector3& targetPos, float targetRadius,
                  float volumeThickness) const override;
    bool IsInside(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& targetPos) const override;
    bool IsInside(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& targetPos,
                  float targetRadius) const override;
    bool IsInside(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& targetPos, float targetRadius,
                  float volumeThickness) const override;
    void OriginToPosition(const Engine::Transform& space, const Engine::Vector3& position) override;
    void OriginToPosition(const Engine::Matrix4x4& worldToLocal, const Engine::Vector3& position) override;
    void DrawGizmos(const Engine::Matrix4x4&, float, float, float, float, float) const override {}

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("volumeType", &GenericVolume::volumeType)
                                      .Field("debug", &GenericVolume::debug)
                                      .Field("localSpace", &GenericVolume::localSpace)
                                      .Field("box", &GenericVolume::box)
                                      .Field("cylinder", &GenericVolume::cylinder)
                                      .Field("sphere", &GenericVolume::sphere);
        return table;
    }

private:
    // Which member is in force, kept as a choice rather than a pointer so copies stay self-contained.
    VolumeType inForce_ = VolumeType::Box;
};

} // namespace Vorn::Gameplay
