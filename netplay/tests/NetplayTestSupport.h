#pragma once
// Shared helpers of the netplay tests: the networking tests' frame stepping, and a connection that goes
// nowhere for handler tests.

#include "netcode/NetworkConnection.h"
#include "netcode/tests/NetTestSupport.h"

#include <string>

namespace Vorn::Networking::Testing {

using Netcode::Testing::StepFrames;
using Netcode::Testing::StepUntil;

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
