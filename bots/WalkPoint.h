#pragma once
// Level markup for the bots: named spots where a bot finishes a knocked-out enemy or retreats to. The
// static registry is filled by the scene's walk-point list (AI_WalkPoints) and emptied with it; before the
// first fill it holds no lists at all, which readers take as empty.

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"

#include <map>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {

enum class WalkTargetType : int { KillSpot = 0, SafeSpot = 1 };

const Engine::EnumTable& DescribeEnum(WalkTargetType);

struct WalkPoint {
    using List = std::vector<std::shared_ptr<WalkPoint>>;

    WalkTargetType type = WalkTargetType::KillSpot;
    /// World space.
    Engine::Vector3 position;

    /// Every registered point, in the designer's order.
    static inline List All;
    /// The registered points of each kind, in the designer's order.
    static inline std::map<WalkTargetType, List> Filtered;

    /// Empties the registry, leaving an empty list for each kind.
    static void Reset();
    /// The registered points of `type`; empty when the registry holds no list for it.
    static const List& OfType(WalkTargetType type);
    /// The nearest of `points` to `position` (squared 3D distance), skipping `ignore`; the first of equally
    /// near points; none for an empty list.
    static std::shared_ptr<WalkPoint> FindNearest(const List& points, const Engine::Vector3& position,
                                                  const WalkPoint* ignore = nullptr);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
