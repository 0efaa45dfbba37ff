#include "engine/core/Log.h"
#include "engine/core/Testing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

TEST(LogTest, EveryTypeReachesListenersWithItsExactText) {
    LogCapture log;
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::Assert(false, "d");
    Debug::Assert(true, "never");
    Debug::LogException(std::runtime_error("e"));
    EXPECT_THAT(log.Lines(), ElementsAre("Log: a", "Warning: b", "Error: c", "Assert: d", "Exception: e"));
    EXPECT_EQ(log.Entries().back().stackTrace, "std::runtime_error");
}

TEST(LogTest, MainThreadListenersHearOnlyMainThreadLines) {
    Debug::SetMainThread();
    LogCapture all;
    std::vector<std::string> mainOnly;
    Debug::Listener listener = [&mainOnly](const LogEntry& entry) { mainOnly.push_back(entry.message); };
    Debug::AddMainThreadListener(listener);
    Debug::Log("main");
    std::thread([] { Debug::Log("worker"); }).join();
    Debug::RemoveMainThreadListener(listener);
    EXPECT_THAT(mainOnly, ElementsAre("main"));
    EXPECT_EQ(all.Entries().size(), 2u);
}

} // namespace
} // namespace Engine::Testing
