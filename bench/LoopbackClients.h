#pragma once
// Shared by the replication benchmarks: a listening server and clients over loopback, stepped until
// every connection is ready.

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace BenchLoopback {

template <class F>
void StepUntil(F&& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
        Engine::Application::Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

/// Starts `server` and `count` clients (each given to `prepare` before it connects) and waits until all
/// are ready.
inline void Connect(Netcode::NetworkServer& server,
                    std::vector<std::unique_ptr<Netcode::NetworkClient>>& clients, int count,
                    const Engine::Action<Netcode::NetworkClient&>& prepare = {}) {
    server.Listen(0);
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<Netcode::NetworkClient>());
        if (prepare) {
            prepare(*clients.back());
        }
        clients.back()->Connect("127.0.0.1", server.Port());
    }
    StepUntil([&] {
        int ready = 0;
        for (auto* c : server.Connections()) {
            ready += c->isReady() ? 1 : 0;
        }
        return ready == count;
    });
}

} // namespace BenchLoopback
