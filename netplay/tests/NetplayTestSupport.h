#pragma once
// Shared helpers of the netplay tests: frames stepped until a condition holds, and a connection that
// goes nowhere for handler tests.

#include "engine/core/Application.h"
#include "netcode/NetworkConnection.h"

#include <chrono>
#include <string>
#include <thread>

namespace Vorn::Networking::Testing {

/// Steps frames until `done` is true or the limit is reached; loopback packets need a moment of real time,
/// so each frame yields briefly.
template <class F>
bool StepUntil(F&& done, int maxFrames = 3000, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        Engine::Application::Step(delta);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

inline void StepFrames(int frames, float delta = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
        Engine::Application::Step(delta);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

class NullConnection : public Netcode::NetworkConnection {
public:
    explicit NullConnection(int id = 7, std::string address = "127.0.0.1")
        : NetworkConnection(id), address_(std::move(address)) {}
    std::string address() const override { return address_; }
    bool SendBytes(std::span<const std::uint8_t> /*bytes*/, int /*channel*/) override { return true; }
    void Disconnect() override {}

private:
    std::string address_;
};

} // namespace Vorn::Networking::Testing
