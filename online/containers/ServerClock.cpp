/*
 * Holds one time source for the process in a function-local static and tests it on every read, so
 * SetSource takes effect at the next call.
 */
#include "online/containers/ServerClock.h"

#include "engine/core/Time.h"

#include <utility>

namespace Vorn::Networking {
namespace {

ServerClock::Source& CurrentSource() {
    static ServerClock::Source source;
    return source;
}

} // namespace

std::int64_t ServerClock::ServerUtc() {
    const Source& source = CurrentSource();
    return source ? source() : Engine::Time::UtcNowMilliseconds();
}

void ServerClock::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

} // namespace Vorn::Networking
