/*
 * Four threads add and remove listeners on one container while the main thread keeps raising it.
 * Once they have joined, the sizes of both lists and one last raise must match the additions that
 * were not undone.
 */
#include "online/containers/DataContainerValueType.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace Vorn::Networking {
namespace {

// Threads add and remove listeners while the main thread raises: no entry is lost or doubled.
TEST(ConcurrentStressDataContainer, ListenersChangeOnAnyThreadDuringRaises) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 400;
    DataContainerValueType<int> container;
    std::atomic<int> calls{0};
    std::atomic<int> finished{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            std::vector<Engine::Action<>> kept;
            for (int i = 0; i < kPerThread; ++i) {
                const auto listener =
                    Engine::Action<>([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });
                container.AddListener(listener, ShouldRaise::False);
                const auto valueListener = Engine::Action<const int&>([](const int&) {});
                container.AddListener(valueListener, ShouldRaise::False);
                container.RemoveListener(valueListener);
                // Even steps undo their addition and odd ones leave it, so 200 of 400 remain per
                // thread, 800 in all.
                if (i % 2 == 0) {
                    container.RemoveListener(listener);
                } else {
                    kept.push_back(listener);
                }
            }
            finished.fetch_add(1);
        });
    }
    int raises = 0;
    // At least ten raises run even if the threads finish first.
    while (finished.load() < kThreads || raises < 10) {
        container.UpdateValue(raises++);
    }
    for (auto& thread : threads) {
        thread.join();
    }

    EXPECT_EQ(container.OnUpdated.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));
    EXPECT_EQ(container.OnValueUpdated.Count(), 0U);
    // Calls made during the race depend on timing, so counting starts afresh for one raise with no
    // other thread running.
    calls = 0;
    container.RaiseOnUpdated();
    EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

} // namespace
} // namespace Vorn::Networking
