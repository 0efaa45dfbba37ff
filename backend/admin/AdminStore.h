#pragma once

// What the administration keeps beside the player rows: each user's analytics record, the user segments
// (a key and its filter text) and which users belong to which segment. Players themselves are read from
// the players table and written through the PlayerStore, user events through the backend's event log.
// Everything runs in the calling request's transaction.

#include "backend/core/Database.h"
#include "backend/core/PlayerStore.h"
#include "models/UserAnalyticsModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Lumio::Backend::Admin {

class AdminStore {
public:
    explicit AdminStore(Database& db);

    // Every player, in user-id order.
    std::vector<PlayerRecord> AllPlayers();

    std::optional<Shared::Models::UserAnalyticsModel> LoadAnalytics(const std::string& userId);
    std::map<std::string, Shared::Models::UserAnalyticsModel> AllAnalytics();
    void SaveAnalytics(const std::string& userId, const Shared::Models::UserAnalyticsModel& analytics);

    std::map<std::string, std::string> Segments();
    // Empty text removes the segment (and its memberships); true when something changed.
    bool SetSegment(const std::string& key, const std::string& filter);

    std::map<std::string, std::set<std::string>> AllMemberships();
    std::set<std::string> MembershipsOf(const std::string& userId);
    void SetMemberships(const std::string& userId, const std::set<std::string>& segments);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Admin
