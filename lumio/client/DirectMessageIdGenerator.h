#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

namespace Lumio::Client {

// Ids of the direct messages one client sends: the whole seconds since START_UTC by the device's UTC
// clock, times 1000, plus a counter that runs 1..999 and wraps to 1 over the life of the generator (it does
// not restart with a new second). The pair (sender, id) names a message in the backend's store, so ids are
// unique only while a client sends at most 999 messages within one second.
class DirectMessageIdGenerator {
public:
    // 2020-01-01 00:00:00 UTC in Unix milliseconds: the epoch of message ids.
    static constexpr std::int64_t START_UTC = 1577836800000;

    // UTC now in Unix milliseconds; tests give a fixed clock.
    using UtcClock = std::function<std::int64_t()>;

    // Reads Utility::Time::UtcNow unless given another clock.
    DirectMessageIdGenerator();
    explicit DirectMessageIdGenerator(UtcClock utcNow);

    DirectMessageIdGenerator(const DirectMessageIdGenerator&) = delete;
    DirectMessageIdGenerator& operator=(const DirectMessageIdGenerator&) = delete;

    // The next id. Safe from several threads: the clock is read before the counter's lock is taken, so two
    // concurrent calls may pair a later counter with an earlier second.
    std::int64_t Next();

    // The sending time of a message, in Unix milliseconds to the whole second, by the sender's clock.
    static std::int64_t GetMessageUTCTime(std::int64_t messageId);

    // Replaces the clock (a null one restores UtcNow); not while other threads make ids.
    void SetClock(UtcClock utcNow);

private:
    UtcClock utcNow_;
    std::mutex _lock;
    std::int64_t lastMsgId = 0;
};

} // namespace Lumio::Client
