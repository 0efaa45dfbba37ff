/*
 * Keeps the static registry of walk points and answers lookups in it: Reset prepares an empty list
 * per kind, OfType picks a list, and FindNearest scans whichever list it is given.
 */
#include "bots/WalkPoint.h"

namespace Vorn::Gameplay {

const Engine::EnumTable& DescribeEnum(WalkTargetType) {
    static const Engine::EnumTable table{{{"KillSpot", 0}, {"SafeSpot", 1}}};
    return table;
}

const Engine::FieldTable& WalkPoint::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("type", &WalkPoint::type).Field("position", &WalkPoint::position);
    return table;
}

void WalkPoint::Reset() {
    All.clear();
    Filtered.clear();
    Filtered[WalkTargetType::KillSpot] = {};
    Filtered[WalkTargetType::SafeSpot] = {};
}

const WalkPoint::List& WalkPoint::OfType(WalkTargetType type) {
    // A static list, so the returned reference stays valid; find, unlike operator[], adds no entry
    // for a missing kind.
    static const List none;
    const auto found = Filtered.find(type);
    return found != Filtered.end() ? found->second : none;
}

std::shared_ptr<WalkPoint> WalkPoint::FindNearest(const List& points, const Engine::Vector3& position,
                                                  const WalkPoint* ignore) {
    std::shared_ptr<WalkPoint> best;
    float bestDistance = 0.0f;
    for (const std::shared_ptr<WalkPoint>& point : points) {
        if (point == nullptr || point.get() == ignore) {
            continue;
        }
        const float distance = (point->position - position).SqrMagnitude();
        // The null test admits the first candidate at whatever distance, so bestDistance can start
        // at 0.
        if (best == nullptr || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace Vorn::Gameplay
