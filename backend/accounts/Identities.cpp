/*
 * Maps a sign-in identity to its user through a table keyed by kind and digest. Lookups and writes
 * hash the value the same way, so the table is searched without holding the value itself. Attach
 * builds on Detach to keep one identity of each kind per user, and AccountField picks the matching
 * member of the account record, which these methods do not update.
 */
#include "backend/accounts/Identities.h"

#include "backend/accounts/Digest.h"

namespace Lumio::Backend::Accounts {

namespace {

// This number is stored in the kind column, so changing an existing enumerator's value would
// detach the rows already written from their kind.
std::int64_t KindValue(IdentityKind kind) {
    return static_cast<std::int64_t>(kind);
}

} // namespace

// Returns a reference into `account`, so a caller can read or assign the member in place, but only
// while that account lives.
std::string& AccountField(Shared::Models::UserAccountInfo& account, IdentityKind kind) {
    switch (kind) {
    case IdentityKind::AndroidDevice:
        return account.androidId;
    case IdentityKind::IosDevice:
        return account.iosId;
    case IdentityKind::Custom:
        return account.customId;
    case IdentityKind::Facebook:
        return account.facebookId;
    case IdentityKind::PlayGames:
        return account.playGamesId;
    case IdentityKind::GameCenter:
        return account.gameCenterId;
    }
    // Reached only when `kind` holds a number that is not one of the enumerators; the custom id
    // then serves as the fallback.
    return account.customId;
}

Identities::Identities(Database& db) : db_(db) {
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS account_identities ("
        " kind INTEGER NOT NULL, digest TEXT NOT NULL, user_id TEXT NOT NULL,"
        " PRIMARY KEY (kind, digest));"
        "CREATE INDEX IF NOT EXISTS account_identities_by_user ON account_identities (user_id, kind);");
}

std::optional<std::string> Identities::OwnerOf(const Identity& identity) {
    Statement& select = db_.Prepare("SELECT user_id FROM account_identities WHERE kind = ?1 AND digest = ?2");
    // The exact bytes are hashed, so a value that differs only in letter case finds no owner.
    select.Bind(1, KindValue(identity.kind)).Bind(2, Sha256Hex(identity.value));
    std::optional<std::string> owner;
    if (select.Step()) {
        owner = select.Text(0);
    }
    select.Reset();
    return owner;
}

void Identities::Attach(const Identity& identity, const std::string& userId) {
    // REPLACE drops only a row with the same kind and digest. A user moving from custom id "x" to
    // "y" would keep both rows, as their digests differ, so the old one is deleted first.
    Detach(identity.kind, userId);
    db_.Prepare("INSERT OR REPLACE INTO account_identities (kind, digest, user_id) VALUES (?1, ?2, ?3)")
        .Bind(1, KindValue(identity.kind))
        .Bind(2, Sha256Hex(identity.value))
        .Bind(3, userId)
        .Run();
}

void Identities::Detach(IdentityKind kind, const std::string& userId) {
    db_.Prepare("DELETE FROM account_identities WHERE kind = ?1 AND user_id = ?2")
        .Bind(1, KindValue(kind))
        .Bind(2, userId)
        .Run();
}

std::int64_t Identities::CountOf(const std::string& userId) {
    Statement& count = db_.Prepare("SELECT COUNT(*) FROM account_identities WHERE user_id = ?1");
    count.Bind(1, userId);
    const std::int64_t n = count.Step() ? count.Int64(0) : 0;
    count.Reset();
    return n;
}

} // namespace Lumio::Backend::Accounts
