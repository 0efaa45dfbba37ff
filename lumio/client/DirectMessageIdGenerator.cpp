/*
 * Builds ids from a replaceable clock and a locked counter, and turns an id back into its sending
 * time.
 */
#include "lumio/client/DirectMessageIdGenerator.h"

#include "models/utility/Time.h"

#include <utility>

namespace Lumio::Client {

DirectMessageIdGenerator::DirectMessageIdGenerator() : utcNow_(&Utility::Time::UtcNow) {}

// Calling an empty std::function throws, so a null clock is replaced before Next can use it.
DirectMessageIdGenerator::DirectMessageIdGenerator(UtcClock utcNow) : utcNow_(std::move(utcNow)) {
    if (!utcNow_) {
        utcNow_ = &Utility::Time::UtcNow;
    }
}

void DirectMessageIdGenerator::SetClock(UtcClock utcNow) {
    utcNow_ = utcNow ? std::move(utcNow) : UtcClock(&Utility::Time::UtcNow);
}

std::int64_t DirectMessageIdGenerator::Next() {
    // Integer division truncates toward zero, as dropping the fraction of the elapsed seconds does.
    const std::int64_t seconds = (utcNow_() - START_UTC) / 1000;
    std::int64_t counter = 0;
    {
        std::lock_guard lock(_lock);
        // After 998 comes 999, then 1; 0 is never issued.
        lastMsgId = lastMsgId + 1 >= 1000 ? 1 : lastMsgId + 1;
        counter = lastMsgId;
    }
    return seconds * 1000 + counter;
}

// Dividing first drops the counter: id 86400007 becomes 86400000, one day after START_UTC.
std::int64_t DirectMessageIdGenerator::GetMessageUTCTime(std::int64_t messageId) {
    return messageId / 1000 * 1000 + START_UTC;
}

} // namespace Lumio::Client
