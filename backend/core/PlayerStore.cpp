/*
 * Reads and writes whole player rows, with a map of decoded players in front of the table. Load
 * and Exists ask the map first and go to SQLite on a miss; Load and Save both put the record they
 * handled into it. Kept and Keep compare the database's rollback count with rollbacksSeen_ before
 * using the map, because it may hold writes that were since undone.
 */
#include "backend/core/PlayerStore.h"

#include "lumio/schema/RecordCodec.h"

namespace Lumio::Backend {

namespace {

template <class T>
std::vector<std::uint8_t> EncodeOrThrow(const T& value) {
    auto bytes = Messaging::Encode(value);
    if (!bytes) {
        throw DatabaseError("cannot encode a player record: " + bytes.GetError().message);
    }
    return std::move(bytes).Value();
}

template <class T>
void DecodeOrThrow(std::span<const std::uint8_t> bytes, T& target) {
    const auto decoded = Messaging::DecodeInto(bytes, target);
    if (!decoded) {
        throw DatabaseError("a stored player record does not decode: " + decoded.GetError().message);
    }
}

} // namespace

Shared::Models::PlayerProfileModel PlayerRecord::Profile() const {
    Shared::Models::PlayerProfileModel profile;
    profile.id = UserId();
    profile.displayName = data.displayName;
    profile.avatarUrl = data.avatarUrl;
    profile.stats = data.stats;
    return profile;
}

PlayerStore::PlayerStore(Database& db) : db_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS players ("
                " user_id TEXT PRIMARY KEY,"
                " account BLOB NOT NULL,"
                " data BLOB NOT NULL,"
                " inventory BLOB NOT NULL)");
}

// The pointer leads into kept_ and is good only until the map next changes, so Load copies the
// record out at once.
const PlayerRecord* PlayerStore::Kept(const std::string& userId) {
    if (db_.Rollbacks() != rollbacksSeen_) {
        kept_.clear();
        rollbacksSeen_ = db_.Rollbacks();
        return nullptr;
    }
    const auto found = kept_.find(userId);
    return found == kept_.end() ? nullptr : &found->second;
}

void PlayerStore::Keep(const PlayerRecord& player) {
    if (db_.Rollbacks() != rollbacksSeen_) {
        kept_.clear();
        rollbacksSeen_ = db_.Rollbacks();
    }
    // Looked up first so that replacing a kept player in a full map evicts nobody.
    if (const auto found = kept_.find(player.UserId()); found != kept_.end()) {
        found->second = player;
        return;
    }
    // With 4096 players kept, a new one pushes out whichever comes first in the map's unspecified
    // order, not the oldest.
    if (kept_.size() >= kKeptPlayers) {
        kept_.erase(kept_.begin());
    }
    kept_.emplace(player.UserId(), player);
}

std::optional<PlayerRecord> PlayerStore::Load(const std::string& userId) {
    if (const PlayerRecord* kept = Kept(userId)) {
        return *kept;
    }
    Statement& select = db_.Prepare("SELECT account, data, inventory FROM players WHERE user_id = ?1");
    select.Bind(1, userId);
    if (!select.Step()) {
        return std::nullopt;
    }
    PlayerRecord player;
    // The views point into the statement's current row, so all three are decoded before Reset.
    DecodeOrThrow(select.BlobView(0), player.account);
    DecodeOrThrow(select.BlobView(1), player.data);
    DecodeOrThrow(select.BlobView(2), player.inventory);
    select.Reset();
    // The row's key decides the id, whatever the account blob held, so the record is kept and
    // later saved under the id it was loaded by.
    player.account.id = userId;
    Keep(player);
    return player;
}

bool PlayerStore::Exists(const std::string& userId) {
    if (Kept(userId) != nullptr) {
        return true;
    }
    Statement& select = db_.Prepare("SELECT 1 FROM players WHERE user_id = ?1");
    select.Bind(1, userId);
    const bool found = select.Step();
    select.Reset();
    return found;
}

void PlayerStore::Save(const PlayerRecord& player) {
    if (player.UserId().empty()) {
        throw DatabaseError("a player record without a user id cannot be saved");
    }
    db_.Prepare("INSERT INTO players (user_id, account, data, inventory) VALUES (?1, ?2, ?3, ?4)"
                " ON CONFLICT(user_id) DO UPDATE SET account = excluded.account, data = excluded.data,"
                " inventory = excluded.inventory")
        .Bind(1, player.UserId())
        .Bind(2, EncodeOrThrow(player.account))
        .Bind(3, EncodeOrThrow(player.data))
        .Bind(4, EncodeOrThrow(player.inventory))
        .Run();
    // Kept only after the write succeeded, so a failed insert leaves no unsaved record in the map.
    Keep(player);
}

} // namespace Lumio::Backend
