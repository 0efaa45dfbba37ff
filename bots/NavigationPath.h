#pragma once
// A path over the nav mesh measured by distance: its corners in fixed arrays (sized once, filled without
// allocating), the length from the start to each corner, and the places and points along it that a
// path follower steers by. Main thread.

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

#include <optional>
#include <vector>

namespace Vorn::Gameplay {

/// A place on a path: the segment from corner prevIdx to corner nextIdx and the fraction along it.
struct TimeOnPath {
    int prevIdx = 0;
    int nextIdx = 0;
    float percentageBetween = 0.0f;
};

/// Whether path lengths count the height.
enum class Dimension { XYZ = 0, XZ = 1 };

class NavigationPath {
public:
    /// Allocates room for `maxCorners` corners; longer paths are cut there.
    explicit NavigationPath(int maxCorners);

    /// The engine's last computed path; made by the first Calculate.
    std::optional<Engine::NavMeshPath> navPath;
    std::vector<Engine::Vector3> Corners;
    std::vector<float> cumulativeDistances;
    int CornersLength = 0;
    float TotalDistance = 0.0f;
    Dimension distanceDimension = Dimension::XYZ;

    /// Plans from `position` to `destination`; when no path reaches it, to the mesh point within 3 m of
    /// it. Loads whatever the engine answered; true unless that is Invalid.
    bool Calculate(const Engine::Vector3& position, const Engine::Vector3& destination, int areaMask);
    void LoadPath(const Engine::NavMeshPath& path);
    void Clear();

    /// The fraction of the path's length at corner i; 0 on a path without length.
    float GetTime(int i) const;
    TimeOnPath CalculatePercentOnPathData(float t) const;
    /// The point at fraction t; the only corner of a one-corner path, zero without corners.
    Engine::Vector3 GetPointAtTime(float t) const;
    Engine::Vector3 GetPointAtDistance(float distance) const;
    Engine::Vector3 GetLookForwardPoint(const Engine::Vector3& position, float lookForwardDistance) const;
    /// The segment nearest the point (the first of equally near ones); {0, 0, 0} under two corners.
    TimeOnPath CalculateClosestPointOnPathData(const Engine::Vector3& worldPoint) const;
    /// The distance from the start to the path point nearest the point; 0 under two corners.
    float GetClosestDistanceAlongPath(const Engine::Vector3& worldPoint) const;
    static Engine::Vector3 ClosestPointOnLineSegment(const Engine::Vector3& point, const Engine::Vector3& a,
                                                     const Engine::Vector3& b);

    /// The search's first probe: t times the last corner index, rounded half to even.
    static int FirstProbe(float t, int lastIndex);

private:
    float SegmentLength(const Engine::Vector3& a, const Engine::Vector3& b) const;
    /// Distance over length; 0 on a path without length, so such a path never reads as undefined.
    float TimeAtDistance(float distance) const;
};

} // namespace Vorn::Gameplay
