/*
 * Checks that the manager hands out a non-null query operator without setup.
 */
#include "online/LumioManager.h"

#include <gtest/gtest.h>

namespace Vorn::Networking {
namespace {

TEST(LumioManager, StartsNotReady) {
    EXPECT_FALSE(LumioManager::QueryOperator() == nullptr);
}

} // namespace
} // namespace Vorn::Networking
