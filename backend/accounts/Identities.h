#pragma once

// The sign-in identities of every account (device ids, custom ids, social ids) and the user each belongs
// to. An identity belongs to one user; a user holds at most one identity of each kind. The lookup table
// keeps digests of the values: it is not a list of credentials. The clear value lives only in the owner's
// account record, which is sent to that owner alone.

#include "backend/core/Database.h"
#include "models/UserAccountInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Backend::Accounts {

enum class IdentityKind : std::int32_t {
    AndroidDevice = 0,
    IosDevice = 1,
    Custom = 2,
    Facebook = 3,
    PlayGames = 4,
    GameCenter = 5,
};

struct Identity {
    IdentityKind kind = IdentityKind::Custom;
    std::string value;
};

// The member of the account record that shows this kind of identity.
std::string& AccountField(Shared::Models::UserAccountInfo& account, IdentityKind kind);

class Identities {
public:
    // Creates the table when missing.
    explicit Identities(Database& db);

    std::optional<std::string> OwnerOf(const Identity& identity);
    // Gives the identity to `userId`, dropping whoever held it and the user's previous one of that kind.
    void Attach(const Identity& identity, const std::string& userId);
    // Drops the user's identity of this kind; nothing when there is none.
    void Detach(IdentityKind kind, const std::string& userId);
    std::int64_t CountOf(const std::string& userId);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Accounts
