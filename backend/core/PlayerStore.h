#pragma once

// Each player's account, data and inventory, stored whole as records (the same encoding the wire uses)
// in one row per player. Handlers load a player, change the records and save them inside the request's
// transaction, so a request changes a player entirely or not at all. The players last loaded or saved
// are kept decoded, so that most requests neither read nor decode their row; this store writes every
// player row, and a rollback of any kind empties what it keeps.

#include "backend/core/Database.h"
#include "models/PlayerProfileModel.h"
#include "models/UserAccountInfo.h"
#include "models/UserDataModel.h"
#include "models/UserInventoryModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace Lumio::Backend {

struct PlayerRecord {
    Shared::Models::UserAccountInfo account;
    Shared::Models::UserDataModel data;
    Shared::Models::UserInventoryModel inventory;

    const std::string& UserId() const { return account.id; }
    // What other players are shown of this one (friend lists, friend requests).
    Shared::Models::PlayerProfileModel Profile() const;
};

class PlayerStore {
public:
    explicit PlayerStore(Database& db);

    // Null when no such player exists. A stored row that no longer decodes throws DatabaseError.
    std::optional<PlayerRecord> Load(const std::string& userId);
    bool Exists(const std::string& userId);
    // Inserts or replaces the player's row.
    void Save(const PlayerRecord& player);

private:
    // Decoded players kept at most; beyond it one is dropped for each new one.
    static constexpr std::size_t kKeptPlayers = 4096;

    // The kept record, or null after dropping everything when a rollback happened since the last look.
    const PlayerRecord* Kept(const std::string& userId);
    void Keep(const PlayerRecord& player);

    Database& db_;
    std::unordered_map<std::string, PlayerRecord> kept_;
    std::uint64_t rollbacksSeen_ = 0;
};

} // namespace Lumio::Backend
