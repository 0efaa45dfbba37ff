#include "engine/render/NullRenderLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NullRenderLogTest, KeepsTheLatestLinesWithinItsCapacity) {
    const auto capacity = NullRenderLog::Capacity();
    NullRenderLog::Clear();
    NullRenderLog::SetCapacity(4);
    for (int i = 0; i < 6; ++i) {
        NullRenderLog::Record("line " + std::to_string(i));
    }
    EXPECT_LE(NullRenderLog::Events().size(), 4u);
    EXPECT_EQ(NullRenderLog::Events().back(), "line 5");
    EXPECT_FALSE(NullRenderLog::Contains("line 0"));
    EXPECT_EQ(NullRenderLog::Count("line 5"), 1);
    NullRenderLog::SetCapacity(capacity);
    NullRenderLog::Clear();
}

} // namespace
} // namespace Engine
