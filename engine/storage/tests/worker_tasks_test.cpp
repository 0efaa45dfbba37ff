#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/storage/WorkerQueue.h"
#include "engine/storage/WorkerTasks.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

class WorkerTasksTest : public ::testing::Test {
protected:
    Testing::EngineScope engine;
};

TEST_F(WorkerTasksTest, ContinuationRunsOnTheMainThreadFromTheFrameAlsoAfterAFailure) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workThread;
    int continued = 0;
    Testing::LogCapture log;
    WorkerTasks::Run([&] { workThread = std::this_thread::get_id(); },
                     [&] {
                         EXPECT_EQ(std::this_thread::get_id(), mainThread);
                         ++continued;
                     });
    WorkerTasks::Run([] { throw std::runtime_error("work failed"); }, [&] { ++continued; });
    WorkerTasks::WaitIdle();
    EXPECT_EQ(continued, 0);
    Application::Step(0.02F);
    EXPECT_EQ(continued, 2);
    EXPECT_NE(workThread, mainThread);
    EXPECT_EQ(log.Messages(LogType::Exception), std::vector<std::string>{"work failed"});
}

TEST_F(WorkerTasksTest, OneQueueNeverRunsTwoOperationsAtOnce) {
    WorkerQueue queue;
    std::atomic<int> inFlight{0};
    std::atomic<int> overlaps{0};
    std::vector<int> order;
    for (int i = 0; i < 8; ++i) {
        queue.Post(
            [&] {
                if (inFlight.fetch_add(1) != 0) {
                    ++overlaps;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                inFlight.fetch_sub(1);
            },
            [&order, i] { order.push_back(i); });
    }
    WorkerTasks::WaitIdle();
    WorkerTasks::RunContinuations();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(WorkerTasksTest, ShutdownDropsContinuationsNotRunYet) {
    bool continued = false;
    WorkerTasks::Run([] {}, [&] { continued = true; });
    Application::Shutdown();
    WorkerTasks::RunContinuations();
    EXPECT_FALSE(continued);
}

} // namespace
} // namespace Engine
