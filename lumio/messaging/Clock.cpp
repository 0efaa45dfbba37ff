/*
 * Reads engine time through Utility::Time::time(); each DefaultClock call makes a new clock object
 * without state.
 */
#include "lumio/messaging/Clock.h"

#include "models/utility/Time.h"

namespace Lumio::Messaging {

double EngineTimeClock::Now() const {
    return Utility::Time::time();
}

std::shared_ptr<IClock> DefaultClock() {
    return std::make_shared<EngineTimeClock>();
}

} // namespace Lumio::Messaging
