#pragma once

// Rewarded adverts paid as a price. The backend cannot see an advert being watched, so it holds each
// player to the advert settings' limit of views per window instead.

#include "backend/core/Content.h"
#include "backend/core/Database.h"

#include <cstdint>
#include <string>

namespace Lumio::Backend::Economy {

class AdViews {
public:
    // Creates the table.
    explicit AdViews(Database& db);

    // Records `count` views at `nowMs`; false (and nothing recorded) when they would pass the limit.
    bool TryUse(Database& db, const Content& content, const std::string& userId, std::int32_t count,
                std::int64_t nowMs);
};

} // namespace Lumio::Backend::Economy
