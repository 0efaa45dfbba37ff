/*
 * Keeps backend time as an offset: server 10000 at device 9000 stores 1150, so ServerUtc then
 * gives 10150.
 */
#include "online/LumioTime.h"

#include "engine/core/Time.h"

namespace Vorn::Networking {

std::int64_t LumioTime::ServerUtc() {
    return Engine::Time::UtcNowMilliseconds() + serverUtcDelta;
}

void LumioTime::SetServerUtcTime(std::int64_t serverUtc) {
    serverUtcDelta = serverUtc - Engine::Time::UtcNowMilliseconds() + 150;
}

} // namespace Vorn::Networking
