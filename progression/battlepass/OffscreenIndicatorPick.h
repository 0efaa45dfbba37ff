#pragma once
// Which ready slot an edge bubble of the track points at: the nearest one lying beyond the bubble's edge
// (to its left for a left bubble, to its right for a right one); none once every ready slot is in view.

#include "engine/math/Vector3.h"

#include <optional>
#include <vector>

namespace Vorn::Game::Menu {

/// Index into `claimable` (world positions of the ready slots), or none.
std::optional<std::size_t> PickOffscreenSlot(const Engine::Vector3& indicator,
                                             const std::vector<Engine::Vector3>& claimable,
                                             bool showWhenClaimableOnLeft, bool showWhenClaimableOnRight);

} // namespace Vorn::Game::Menu
