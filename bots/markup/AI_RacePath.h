#pragma once
// A hand-placed line of points that race bots follow towards the finish. Every live line is in the
// class-wide registry; each point's race progress is measured once, when the line is created, so the
// course's progress tracker must already be in the scene then. Placed by the course's designers.

#include "bots/NavigationPath.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"

#include <vector>

namespace Vorn::Gameplay {

class AI_RacePath : public SharedUtility::MonoSpawnable<AI_RacePath> {
    ENGINE_TYPE("Vorn.Gameplay.AI_RacePath")
public:
    AI_RacePath() = default;
    /// A copy takes the designer's points; its progress is measured when it is created.
    AI_RacePath& operator=(const AI_RacePath& other);
    static const Engine::FieldTable& DesignerFields();

    /// World positions.
    std::vector<Engine::Vector3> points{{0.0f, 1.0f, 0.0f}, {-3.0f, 1.0f, 0.0f}, {3.0f, 1.0f, 0.0f}};
    /// The race progress of each point, in point order.
    std::vector<float> progressValues;

    /// The point nearest `target` (the first of equally near ones); -1 without points.
    int GetNearestPointIndex(const Engine::Vector3& target) const;
    /// That point; `target` itself without points.
    Engine::Vector3 GetNearestPoint(const Engine::Vector3& target) const;
    /// The segment nearest `worldPoint` (the first of equally near ones) and the share of it walked at
    /// the closest point; {0, 0, 0} for a line under two points.
    TimeOnPath CalculateClosestPointOnPathData(const Engine::Vector3& worldPoint) const;
    /// Measures every point's progress again.
    void UpdateProgressValues();

    /// The live line whose nearest point is closest to `target` (registry order breaks ties); null when
    /// there is none or no line has points.
    static AI_RacePath* GetNearestPath(const Engine::Vector3& target);

protected:
    void OnInitialized() override;
};

} // namespace Vorn::Gameplay
