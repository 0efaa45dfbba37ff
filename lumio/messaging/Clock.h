#pragma once

#include <memory>

namespace Lumio::Messaging {

// The monotonic clock, in seconds, that every time-out, keep-alive and flood rule of a network end reads.
// Only differences of its readings matter; a wall-clock step never moves it.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;

protected:
    IClock() = default;
    IClock(const IClock&) = default;
    IClock& operator=(const IClock&) = default;
};

// Utility::Time::time(): the monotonic clock the game installs for the whole backend framework.
class EngineTimeClock final : public IClock {
public:
    double Now() const override;
};

// The clock a network end uses unless given another one.
std::shared_ptr<IClock> DefaultClock();

} // namespace Lumio::Messaging
