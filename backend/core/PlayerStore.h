#pragma once

// Each player's account, data and inventory, stored whole as records (the same encoding the wire uses)
// in one row per player. Handlers load a player, change the records and save them inside the request's
// transaction, so a request changes a player entirely or not at all.

#include "backend/core/Database.h"
#include "models/PlayerProfileModel.h"
#include "models/UserAccountInfo.h"
#include "models/UserDataModel.h"
#include "models/UserInventoryModel.h"

#include <cstdint>
#include <optional>
#include <string>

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
    Database& db_;
};

} // namespace Lumio::Backend
