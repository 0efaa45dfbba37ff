#pragma once

// Writing one user as the administration tool sent it: the parts it carries replace the stored ones
// (account, data with its bans, inventory with its currencies, analytics, segment memberships) after
// they are checked; an unknown user id creates the player. Exported-only members (address, session
// counts, third-party tokens) and events are not written.

#include "backend/admin/AdminStore.h"
#include "backend/core/Failure.h"
#include "backend/core/RequestContext.h"
#include "lumio/schema/AdminRecords.h"

#include <string>
#include <variant>

namespace Lumio::Backend::Admin {

struct WriteOutcome {
    bool created = false;
    // The written data holds a ban in force now.
    bool bannedNow = false;
};

std::variant<WriteOutcome, Failure> WriteUser(RequestContext& ctx, AdminStore& store, const std::string& userId,
                                              const Lumio::Admin::UserExport& user);

} // namespace Lumio::Backend::Admin
