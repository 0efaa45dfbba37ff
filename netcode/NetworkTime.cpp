#include "netcode/NetworkTime.h"

#include "netcode/NetworkClient.h"

#include <chrono>
#include <cmath>

namespace Netcode {

namespace {
Engine::Func<double>& LocalClock() {
    static Engine::Func<double> clock;
    return clock;
}
} // namespace

double NetworkTime::LocalTime() {
    if (LocalClock()) {
        return LocalClock()();
    }
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

void NetworkTime::SetLocalClock(Engine::Func<double> clock) {
    LocalClock() = std::move(clock);
}

double NetworkTime::time() {
    if (NetworkClient* client = NetworkClient::Active()) {
        return client->Time().ServerTime();
    }
    return LocalTime();
}

double NetworkTime::rtt() {
    NetworkClient* client = NetworkClient::Active();
    return client != nullptr ? client->Time().Rtt() : 0.0;
}

double NetworkTime::rttVariance() {
    NetworkClient* client = NetworkClient::Active();
    return client != nullptr ? client->Time().RttVariance() : 0.0;
}

double NetworkTime::ServerTime() const {
    return LocalTime() + offset_.Value();
}

void NetworkTime::OnPong(double clientTime, double serverTime) {
    const double now = LocalTime();
    const double roundTrip = now - clientTime;
    // Not an answer to a ping of ours, or times that would make the estimate meaningless.
    if (!std::isfinite(clientTime) || !std::isfinite(serverTime) || !std::isfinite(roundTrip) ||
        roundTrip < 0.0) {
        return;
    }
    lastRtt_ = roundTrip;
    rtt_.Add(roundTrip);
    offset_.Add(serverTime + roundTrip * 0.5 - now);
}

bool NetworkTime::PingDue() {
    const double now = LocalTime();
    if (now - lastPingTime_ < PingInterval) {
        return false;
    }
    lastPingTime_ = now;
    return true;
}

void NetworkTime::Reset() {
    *this = NetworkTime();
}

} // namespace Netcode
