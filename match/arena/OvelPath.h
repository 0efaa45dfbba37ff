#pragma once
// The course path over the engine's Bezier path: the anchors (in the object's space) are smoothed into a
// path on the object's PathCreator at creation, one being added when the object has none. Without
// anchors the PathCreator's own path is used as it stands.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/arena/PathBase.h"

#include <vector>

namespace Engine {
class PathCreator;
}

namespace Vorn::Gameplay {

class OvelPath : public PathBase {
    ENGINE_TYPE("Vorn.Gameplay.OvelPath")
public:
    OvelPath() = default;
    OvelPath& operator=(const OvelPath& other);

    std::vector<Engine::Vector3> anchors;

    float Length() const override;
    Engine::Vector3 GetPositionAtDistance(float distance) const override;
    float GetClosestDistance(const Engine::Vector3& position) const override;
    Engine::Vector3 GetClosestPoint(const Engine::Vector3& position) const override;
    Engine::Quaternion GetRotationAtDistance(float distance) const override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;

private:
    Engine::PathCreator* Creator() const;

    mutable Engine::Ref<Engine::PathCreator> creator_;
};

} // namespace Vorn::Gameplay
