/*
 * Checks that a newly made joint component starts with a projection angle of 180.
 */
#include "hero/ConfigurableJointComponent.h"

#include <gtest/gtest.h>

namespace {

TEST(RecipeTests, Placeholder) {
    Vorn::PhysicsUtility::ConfigurableJointComponent recipe;
    EXPECT_EQ(recipe.projectionAngle, 180.0f);
}

} // namespace
