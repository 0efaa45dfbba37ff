// The edge bubble of the track: it points at the nearest ready slot beyond its edge and hides once the
// slot has scrolled past it into view.
#include "progression/battlepass/OffscreenIndicatorPick.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu {
namespace {

using Engine::Vector3;

TEST(OffscreenIndicatorTest, RightBubbleFollowsTheNearestReadySlotBeyondItsEdge) {
    const Vector3 bubble(500, 0, 0);
    // Scrolling moves the slots; the bubble stays at the right edge.
    struct Case {
        std::vector<Vector3> slots;
        std::optional<std::size_t> shown;
    };
    const Case cases[] = {
        {{{700, 0, 0}}, 0},              // off screen to the right
        {{{499, 0, 0}}, std::nullopt},   // scrolled into view
        {{{900, 0, 0}, {600, 0, 0}}, 1}, // the nearer of two
        {{{450, 0, 0}, {800, 0, 0}}, 1}, // the nearer one is already in view
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PickOffscreenSlot(bubble, c.slots, false, true), c.shown);
    }
    EXPECT_EQ(PickOffscreenSlot(bubble, {{100, 0, 0}}, true, false), std::size_t{0});
    EXPECT_EQ(PickOffscreenSlot(bubble, {{100, 0, 0}}, false, true), std::nullopt);
}

} // namespace
} // namespace Vorn::Game::Menu
