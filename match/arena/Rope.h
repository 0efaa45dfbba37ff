#pragma once
// Hanging ropes drawn as lines: a chain of points moved by a few Verlet steps each frame and pulled back
// to their rest length in one pass. Purely visual; runs on whichever side draws the scene.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class LineRenderer;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay {

struct RopeSegment {
    Engine::Vector3 posNow;
    Engine::Vector3 posOld;

    explicit RopeSegment(const Engine::Vector3& position) : posNow(position), posOld(position) {}
};

class RopeBase : public Engine::Behaviour {
public:
    float segmentDistance = 1.0f;
    int segmentCount = 10;
    Engine::Vector3 gravity{0.0f, -0.5f, 0.0f};
    std::vector<RopeSegment> segments;
    std::vector<Engine::Vector3> positions;
    Engine::Ref<Engine::LineRenderer> lineRenderer;

    virtual Engine::Vector3 StartPoint() const = 0;
    virtual void SetStartPoint(const Engine::Vector3& point) = 0;
    virtual Engine::Vector3 EndPoint() const = 0;
    virtual void SetEndPoint(const Engine::Vector3& point) = 0;

    /// Hangs `segmentCount` points straight down from the start, `segmentDistance` apart.
    virtual void Build();
    /// One Verlet step for every point but the first, then one constraint pass.
    virtual void Simulate();
    virtual void DrawRope();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ApplyConstraints();
};

class RopeWithPositions : public RopeBase {
    ENGINE_TYPE("Vorn.Gameplay.RopeWithPositions")
public:
    bool useWorldSpace = false;
    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;
    Engine::Ref<Engine::Transform> trans;

    /// The stored points, from the object's local space unless `useWorldSpace`.
    Engine::Vector3 StartPoint() const override;
    void SetStartPoint(const Engine::Vector3& point) override { startPoint = point; }
    Engine::Vector3 EndPoint() const override;
    void SetEndPoint(const Engine::Vector3& point) override { endPoint = point; }
    void Build() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;

private:
    Engine::Vector3 ToWorld(const Engine::Vector3& point) const;
};

class RopeWithTransforms : public RopeBase {
    ENGINE_TYPE("Vorn.Gameplay.RopeWithTransforms")
public:
    Engine::Ref<Engine::Transform> start;
    Engine::Ref<Engine::Transform> end;

    Engine::Vector3 StartPoint() const override;
    void SetStartPoint(const Engine::Vector3& point) override;
    Engine::Vector3 EndPoint() const override;
    void SetEndPoint(const Engine::Vector3& point) override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
