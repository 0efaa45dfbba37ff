#include "bots/WalkPoint.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

TEST(WalkPointRegistry, ResetLeavesAnEmptyListForEachKind) {
    WalkPoint::Reset();
    EXPECT_TRUE(WalkPoint::All.empty());
    EXPECT_EQ(WalkPoint::Filtered.size(), 2u);
}

} // namespace
} // namespace Vorn::Gameplay
