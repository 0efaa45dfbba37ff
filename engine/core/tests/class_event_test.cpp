#include "engine/core/Application.h"
#include "engine/core/ClassEvent.h"

#include <gtest/gtest.h>
#include <memory>

namespace Engine {
namespace {

struct Hub {
    static inline ClassEvent<int> OnScore;
};

TEST(ClassEventTest, TheEnginesShutdownEmptiesEveryClassWideEventAlive) {
    int calls = 0;
    Hub::OnScore.Add([&](int) { ++calls; });
    auto local = std::make_unique<ClassEvent<>>();
    local->Add([&] { ++calls; });
    Hub::OnScore.Invoke(1);
    EXPECT_EQ(calls, 1);

    Application::Shutdown();
    EXPECT_TRUE(Hub::OnScore.IsEmpty());
    EXPECT_TRUE(local->IsEmpty());
    Hub::OnScore.Invoke(2);
    EXPECT_EQ(calls, 1) << "the listener went with the engine it was added under";

    // A destroyed event leaves the list: the next shutdown must not touch it.
    local.reset();
    Hub::OnScore.Add([&](int) { ++calls; });
    Application::Shutdown();
    EXPECT_TRUE(Hub::OnScore.IsEmpty());
}

} // namespace
} // namespace Engine
