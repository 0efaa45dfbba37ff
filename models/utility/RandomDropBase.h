#pragma once

namespace Lumio::Utility {

// The common base of the weighted tables, so that settings code can recognise any of them.
class RandomDropBase {
protected:
    RandomDropBase() = default;
    ~RandomDropBase() = default;
    RandomDropBase(const RandomDropBase&) = default;
    RandomDropBase& operator=(const RandomDropBase&) = default;
    RandomDropBase(RandomDropBase&&) = default;
    RandomDropBase& operator=(RandomDropBase&&) = default;
};

} // namespace Lumio::Utility
