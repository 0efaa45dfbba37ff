#pragma once

// What players report about themselves: how the game was installed (the store's install referrer, the
// Apple attribution token) and their analytics events. Kept for later analysis; the attribution token is
// an outside credential, so only its digest is kept. Events go to the backend's one event log, where the
// administration reads them.

#include "backend/core/Database.h"
#include "backend/core/UserEventLog.h"
#include "lumio/schema/SessionMessages.h"

#include <cstdint>
#include <string>

namespace Lumio::Backend::Accounts {

class PlayerReports {
public:
    // Creates the tables when missing.
    explicit PlayerReports(Database& db);

    // The latest report of each user replaces the earlier one.
    void SaveInstallReferrer(const std::string& userId,
                             const Shared::Queries::ReportGooglePlayInstallReferrerRequest& report,
                             std::int64_t nowUtcMs);
    void SaveAttributionToken(const std::string& userId, const std::string& token, std::int64_t nowUtcMs);
    // `parametersJson` is the event's parameters as one JSON object (anything else keeps none).
    void SaveEvent(const std::string& userId, const std::string& name, const std::string& parametersJson,
                   std::int64_t nowUtcMs);

private:
    Database& db_;
    UserEventLog events_;
};

} // namespace Lumio::Backend::Accounts
