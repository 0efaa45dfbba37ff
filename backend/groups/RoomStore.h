#pragma once

// The rooms as stored: the whole room model as one record (the wire encoding), with the columns a room
// search filters on. A room's members are also the members of its group (GroupStore).

#include "backend/core/Database.h"
#include "models/RoomModel.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend::Groups {

class RoomStore {
public:
    explicit RoomStore(Database& db);

    std::optional<Shared::Models::RoomModel> Find(const std::string& roomId);
    bool Exists(const std::string& roomId);
    // Inserts or replaces the room's row.
    void Save(const Shared::Models::RoomModel& room);
    void Delete(const std::string& roomId);
    // The public rooms, the most recently changed first.
    std::vector<Shared::Models::RoomModel> Listed();

private:
    Database& db_;
};

} // namespace Lumio::Backend::Groups
