#pragma once
// Draws part of a designer path as a line: the points between the range's two path times follow the
// path, the rest pile up at the two ends. Redraws when the path changes while live updates are on.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"

#include <vector>

namespace Engine {
class LineRenderer;
class PathCreator;
} // namespace Engine

namespace Vorn::Gameplay {

class PathRenderer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PathRenderer")
public:
    using MinMaxFloat = Lumio::Shared::Models::MinMaxFloat;

    int totalPoints = 100;
    Engine::Ref<Engine::PathCreator> pathCreator;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    std::vector<Engine::Vector3> points;

    bool LiveUpdate() const { return liveUpdate_; }
    void SetLiveUpdate(bool live);
    const MinMaxFloat& Range() const { return range_; }
    /// Clamped to 0..1; a change of at most 0.001 at both ends is ignored.
    void SetRange(const MinMaxFloat& range);
    void Render(float start, float end);
    void Refresh() { Render(range_.min, range_.max); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(bool live);
    void EnsurePoints();

    bool liveUpdate_ = true;
    MinMaxFloat range_{0.0f, 1.0f};
};

class SpringRenderer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.SpringRenderer")
public:
    int pointCount = 30;
    float spiralWidth = 0.5f;
    int numberOfRevolutions = 0;
    Engine::Vector3 StartPoint;
    Engine::Vector3 EndPoint;
    bool useWorldSpace = true;
    std::vector<Engine::Vector3> positions;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    /// The ends in world space, from the last `UpdatePoints`.
    Engine::Vector3 startPoint;
    Engine::Vector3 endPoint;

    void Init();
    void UpdatePoints();
    /// Point i of n sits at i / n of the way, so the last stops one step short of the end.
    void UpdateSpiral();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override { Init(); }
    void Update() override;
};

} // namespace Vorn::Gameplay
