/*
 * Sorts the slot indices by distance and returns the first one on an enabled side.
 */
#include "progression/battlepass/OffscreenIndicatorPick.h"

#include <algorithm>
#include <numeric>

namespace Vorn::Game::Menu {

std::optional<std::size_t> PickOffscreenSlot(const Engine::Vector3& indicator,
                                             const std::vector<Engine::Vector3>& claimable,
                                             bool showWhenClaimableOnLeft, bool showWhenClaimableOnRight) {
    std::vector<std::size_t> order(claimable.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const auto distance = [&](std::size_t i) { return (claimable[i] - indicator).SqrMagnitude(); };
    // Squared distance gives the same order without a root. With the indicator at x 10, slots at
    // 4, 12 and 7 and only left enabled, 12 is nearest but skipped, so index 2 is returned.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
    for (const auto i : order) {
        const auto x = claimable[i].x;
        if ((indicator.x > x && showWhenClaimableOnLeft) || (indicator.x < x && showWhenClaimableOnRight)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace Vorn::Game::Menu
