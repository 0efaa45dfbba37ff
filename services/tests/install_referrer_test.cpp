/*
 * Tests that the scripted referrer service answers each query once, on a thread other than the
 * caller's. The callbacks collect answers under a mutex, and the checks run after the service's
 * scope has closed, when both answers are in.
 */
#include "services/InstallReferrer.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace Services {
namespace {

TEST(ScriptedInstallReferrerTest, EachQueryAnswersOnceOnAThreadOfItsOwn) {
    InstallReferrerData data;
    data.referrer = "utm_source=store";
    data.installBeginTimestampSeconds = 42;
    std::mutex lock;
    std::vector<InstallReferrerData> answers;
    std::vector<std::thread::id> threads;
    {
        // Declared after the mutex and the vectors, in a scope of its own, so that it is gone
        // before they are read without the lock.
        ScriptedInstallReferrer service(data);
        const auto record = [&](InstallReferrerData answer) {
            std::lock_guard guard(lock);
            answers.push_back(std::move(answer));
            threads.push_back(std::this_thread::get_id());
        };
        service.GetReferrer(record);
        // Affects later queries: the first one still answers with data.
        service.ScriptError("FEATURE_NOT_SUPPORTED");
        service.GetReferrer(record);
        EXPECT_EQ(service.Queries(), 2);
    } // waits for both answers

    ASSERT_EQ(answers.size(), 2u);
    for (const auto& thread : threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
    InstallReferrerData failed;
    failed.error = "FEATURE_NOT_SUPPORTED";
    // The two answers may come in either order; each is whole.
    const bool inOrder = answers[0] == data;
    EXPECT_EQ(answers[inOrder ? 0 : 1], data);
    EXPECT_EQ(answers[inOrder ? 1 : 0], failed) << "after a failure only the error is set";
}

} // namespace
} // namespace Services
