#pragma once
// Shared helpers of the netplay tests: the networking tests' frame stepping, and a connection that goes
// nowhere for handler tests.

#include "engine/core/Application.h"
#include "netcode/NetworkConnection.h"
#include "netcode/NetworkMessage.h"
#include "netcode/tests/NetTestSupport.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Networking::Testing {

using Netcode::Testing::StepFrames;
using Netcode::Testing::StepUntil;

/// One frame with the library's scripted local clock moved on by the same delta.
inline void StepScripted(double& clock, float frame) {
    clock += frame;
    Engine::Application::Step(frame);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

/// Scripted frames until `done` holds, at most `frames` of them.
template <class F>
bool StepScriptedUntil(double& clock, float frame, F&& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        StepScripted(clock, frame);
    }
    return done();
}

/// A message's payload, without the library's 2-byte id.
template <Netcode::Message T>
std::vector<std::uint8_t> Payload(const T& message) {
    Netcode::NetworkWriter writer;
    message.Serialize(writer);
    return writer.ToArray();
}

/// Reads a whole payload back, expecting every byte used and no failure.
template <Netcode::Message T>
T Read(const std::vector<std::uint8_t>& payload) {
    Netcode::NetworkReader reader(payload);
    T message;
    message.Deserialize(reader);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.Remaining(), 0u);
    return message;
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
