#pragma once

// When each user was last active: set at sign-in and when a session ends. Online users count as active
// now; this covers the time since they left.

#include "backend/core/Database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Backend::Accounts {

class SessionHistory {
public:
    // Creates the table when missing.
    explicit SessionHistory(Database& db);

    void Touch(const std::string& userId, std::int64_t utcMs);
    // Null when the user was never seen.
    std::optional<std::int64_t> LastActive(const std::string& userId);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Accounts
