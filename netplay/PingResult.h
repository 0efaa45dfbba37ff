#pragma once
// The measured round trips of one region, kept on the phone so a fresh result is not measured again.

#include "models/PingSetting.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Networking {

struct PingResult {
    std::string Region;
    std::int64_t Timestamp = 0; // UTC Unix milliseconds of completion
    std::vector<int> Times;     // milliseconds

    /// 1000 without samples, so a silent region ranks last.
    int TimesAverage() const;
    int MinutesElapsedSince() const;

    static std::string StoreKey(const std::string& region) { return "ping_" + region; }
    std::string ToJson() const;
    void Save() const;
    /// False when nothing is stored; a stored value that does not read is logged as an exception.
    static bool TryLoad(const Lumio::Shared::Models::PingSetting& setting, PingResult& result);
};

std::int64_t UtcNowMilliseconds();

} // namespace Vorn::Networking
