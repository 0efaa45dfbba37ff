#pragma once

#include "lumio/messaging/Clock.h"

#include <atomic>

namespace Lumio::Messaging {

// A clock that moves only when told to: tests script time with it instead of sleeping.
class ScriptedClock final : public IClock {
public:
    explicit ScriptedClock(double start = 0) : now_(start) {}

    double Now() const override { return now_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ = now_ + seconds; }

private:
    std::atomic<double> now_;
};

} // namespace Lumio::Messaging
