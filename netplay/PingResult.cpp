/*
 * Holds the arithmetic and storage of one region's result: the average of its samples, its age,
 * and a JSON copy in the secure preferences under a key derived from the region. The age is based
 * on wall-clock time, so it stays meaningful after a restart.
 */
#include "netplay/PingResult.h"

#include "engine/core/Log.h"
#include "foundation/storage/SecurePlayerPrefs.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace Vorn::Networking {

std::int64_t UtcNowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int PingResult::TimesAverage() const {
    if (Times.empty()) {
        // No samples count as 1000 ms, the same value a failed measurement records.
        return 1000;
    }
    std::int64_t sum = 0;
    for (int time : Times) {
        sum += time;
    }
    // The division drops the fraction: 40, 41 and 43 sum to 124 and give 41.
    return static_cast<int>(sum / static_cast<std::int64_t>(Times.size()));
}

// Only full minutes count, so 119999 ms is 1.
int PingResult::MinutesElapsedSince() const { return static_cast<int>((UtcNowMilliseconds() - Timestamp) / 60000); }

std::string PingResult::ToJson() const {
    return nlohmann::json{{"Region", Region}, {"Timestamp", Timestamp}, {"Times", Times}}.dump();
}

void PingResult::Save() const {
    SharedUtility::SecurePlayerPrefs::SetString(StoreKey(Region), ToJson());
    SharedUtility::SecurePlayerPrefs::Save();
}

bool PingResult::TryLoad(const Lumio::Shared::Models::PingSetting& setting, PingResult& result) {
    const std::string key = StoreKey(setting.region);
    if (!SharedUtility::SecurePlayerPrefs::HasKey(key)) {
        return false;
    }
    try {
        const auto json = nlohmann::json::parse(SharedUtility::SecurePlayerPrefs::GetString(key));
        // The fields go into a local first, so a missing or mistyped one throws and leaves result
        // untouched; the caller then sees the region as not stored.
        PingResult loaded;
        loaded.Region = json.at("Region").get<std::string>();
        loaded.Timestamp = json.at("Timestamp").get<std::int64_t>();
        loaded.Times = json.at("Times").get<std::vector<int>>();
        result = std::move(loaded);
        return true;
    } catch (const std::exception& failure) {
        Engine::Debug::LogException(failure);
        return false;
    }
}

} // namespace Vorn::Networking
