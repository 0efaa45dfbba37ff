/*
 * Times one region by polling: each Ping call either starts a probe, finds it still pending, or
 * takes its outcome and reports it through OnPingSucsess or OnPingTimeOut. The handle of the
 * running probe is the only state that tells these steps apart, so a null handle means the next
 * call starts a new one. CreatePinger picks the class from the setting's method.
 */
#include "netplay/Pingers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/web/IpEndpoint.h"
#include "engine/web/Ping.h"
#include "engine/web/UdpExchange.h"
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Networking {

const std::vector<std::uint8_t>& PingUDP::Datagram() {
    static const std::vector<std::uint8_t> datagram{0x00, 0x01, 0x00, 0x01};
    return datagram;
}

// Cancelled here as well as by the base, because a base destructor can no longer reach this
// override.
PingUDP::~PingUDP() { CancelPing(); }

void PingUDP::Ping() {
    if (unparsable_) {
        return;
    }
    if (!exchange_) {
        const auto endpoint = Engine::IpEndpoint::Parse(CurrentEndpoint());
        if (!endpoint) {
            Engine::Debug::LogError("Unable to parse IP Endpoint : " + CurrentEndpoint());
            unparsable_ = true;
            attemptsLeft = 0; // ends the loop
            return;
        }
        // A zero wait would mean no time-out at all and hold the region forever.
        exchange_ = Engine::UdpExchange::Start(*endpoint, Datagram(),
                                               std::max(1, static_cast<int>(Settings.timeoutInSeconds * 1000.0F)));
        return;
    }
    if (!exchange_->IsDone()) {
        return;
    }
    // Moving the handle out first leaves exchange_ null, so whatever the report triggers finds no
    // probe in flight.
    const auto done = std::move(exchange_);
    if (done->answered()) {
        OnPingSucsess(done->roundTripSeconds());
    } else {
        OnPingTimeOut();
    }
}

void PingUDP::CancelPing() {
    if (exchange_) {
        exchange_->Cancel();
        exchange_.reset();
    }
}

std::string PingHTTP::RequestUrl(const std::string& endpoint) {
    return endpoint.starts_with("http") ? endpoint : "http://" + endpoint;
}

PingHTTP::~PingHTTP() { CancelPing(); }

void PingHTTP::Ping() {
    if (!request_) {
        request_ = Engine::WebRequest::Get(RequestUrl(CurrentEndpoint()));
        request_->SetTimeout(static_cast<int>(std::nearbyint(Settings.timeoutInSeconds)));
        // The clock starts just before Send, and the round trip ends at the poll that sees the
        // request done, so it includes up to one polling interval.
        startedAt_ = Engine::Time::realtimeSinceStartupAsDouble();
        request_->Send();
        return;
    }
    if (!request_->IsDone()) {
        return;
    }
    const auto done = std::move(request_);
    if (done->result() == Engine::WebRequest::Result::Success) {
        OnPingSucsess(Engine::Time::realtimeSinceStartupAsDouble() - startedAt_);
    } else {
        Engine::Debug::LogError(done->error());
        OnPingTimeOut();
    }
    done->Dispose();
}

void PingHTTP::CancelPing() {
    if (request_) {
        request_->Dispose();
        request_.reset();
    }
}

PingICMP::~PingICMP() { CancelPing(); }

void PingICMP::Ping() {
    if (!ping_) {
        ping_ = Engine::Ping::Start(CurrentEndpoint());
        startedAt_ = Engine::Time::realtimeSinceStartupAsDouble();
        return;
    }
    const bool late = Engine::Time::realtimeSinceStartupAsDouble() - startedAt_ >= Settings.timeoutInSeconds;
    if (!ping_->isDone() && !late) {
        return;
    }
    const auto done = std::move(ping_);
    // A finished echo counts even when it is also late; a time of zero or below is reported as a
    // time-out.
    if (done->isDone() && done->time() > 0) {
        OnPingSucsess(done->time());
    } else {
        OnPingTimeOut();
    }
}

void PingICMP::CancelPing() { ping_.reset(); }

std::unique_ptr<PingBase> CreatePinger(const Lumio::Shared::Models::PingSetting& settings) {
    switch (settings.method) {
    case Lumio::Shared::Models::PingMethod::ENGINE:
        return std::make_unique<PingICMP>(settings);
    case Lumio::Shared::Models::PingMethod::HTTP:
        return std::make_unique<PingHTTP>(settings);
    // A method that is neither ENGINE nor HTTP falls back to UDP.
    default:
        return std::make_unique<PingUDP>(settings);
    }
}

} // namespace Vorn::Networking
