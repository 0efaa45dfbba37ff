#pragma once
// The three ways of timing a region: a UDP datagram answered by the game server, an HTTP GET, and the
// engine's ICMP echo.

#include "netplay/PingBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class UdpExchange;
class WebRequest;
class Ping;
} // namespace Engine

namespace Vorn::Networking {

class PingUDP final : public PingBase {
public:
    static const std::vector<std::uint8_t>& Datagram();
    explicit PingUDP(PingSetting settings) : PingBase(std::move(settings), PingMethod::UDP) {}
    ~PingUDP() override;

protected:
    void Ping() override;
    void CancelPing() override;

private:
    std::shared_ptr<Engine::UdpExchange> exchange_;
    bool unparsable_ = false;
};

class PingHTTP final : public PingBase {
public:
    /// The endpoint as requested: "http://" goes in front of one that does not start with "http".
    static std::string RequestUrl(const std::string& endpoint);
    explicit PingHTTP(PingSetting settings) : PingBase(std::move(settings), PingMethod::HTTP) {}
    ~PingHTTP() override;

protected:
    void Ping() override;
    void CancelPing() override;

private:
    std::shared_ptr<Engine::WebRequest> request_;
    double startedAt_ = 0.0;
};

class PingICMP final : public PingBase {
public:
    explicit PingICMP(PingSetting settings) : PingBase(std::move(settings), PingMethod::ENGINE) {}
    ~PingICMP() override;

protected:
    void Ping() override;
    void CancelPing() override;

private:
    std::shared_ptr<Engine::Ping> ping_;
    double startedAt_ = 0.0;
};

std::unique_ptr<PingBase> CreatePinger(const Lumio::Shared::Models::PingSetting& settings);

} // namespace Vorn::Networking
