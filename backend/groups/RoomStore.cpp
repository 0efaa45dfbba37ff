/*
 * Keeps each room as one encoded blob in a SQL table, and copies privacy, state and change time
 * into columns at every save so that the public list can be filtered and sorted without decoding.
 * Reads go the other way: the blob is copied out of its row and then decoded. A blob that does not
 * decode throws a DatabaseError, so damaged data is not mistaken for an absent room. The
 * constructor creates the table that the statements of the other methods rely on.
 */
#include "backend/groups/RoomStore.h"

#include "lumio/schema/RecordCodec.h"

#include <chrono>

namespace Lumio::Backend::Groups {

namespace {

using Shared::Models::RoomModel;

RoomModel DecodeRoom(const std::vector<std::uint8_t>& blob) {
    auto room = Messaging::Decode<RoomModel>(blob);
    if (!room) {
        throw DatabaseError("a stored room does not decode: " + room.GetError().message);
    }
    return std::move(room).Value();
}

} // namespace

RoomStore::RoomStore(Database& db) : db_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS grp_rooms ("
                " id TEXT PRIMARY KEY, privacy INTEGER NOT NULL, state INTEGER NOT NULL,"
                " last_modified INTEGER NOT NULL, model BLOB NOT NULL);"
                "CREATE INDEX IF NOT EXISTS grp_rooms_listed ON grp_rooms (privacy, last_modified);");
}

std::optional<RoomModel> RoomStore::Find(const std::string& roomId) {
    Statement& select = db_.Prepare("SELECT model FROM grp_rooms WHERE id = ?1");
    select.Bind(1, roomId);
    if (!select.Step()) {
        return std::nullopt;
    }
    // Copied out and the statement reset before decoding, so a decode that throws does not leave
    // the query standing on its row.
    std::vector<std::uint8_t> blob = select.Blob(0);
    select.Reset();
    return DecodeRoom(blob);
}

bool RoomStore::Exists(const std::string& roomId) {
    Statement& select = db_.Prepare("SELECT 1 FROM grp_rooms WHERE id = ?1");
    select.Bind(1, roomId);
    const bool found = select.Step();
    select.Reset();
    return found;
}

void RoomStore::Save(const RoomModel& room) {
    auto bytes = Messaging::Encode(room);
    if (!bytes) {
        throw DatabaseError("a room does not encode: " + bytes.GetError().message);
    }
    // Whole milliseconds; finer parts are cut off, so rooms changed within the same millisecond
    // tie and Listed orders them by id.
    const auto modified =
        std::chrono::duration_cast<std::chrono::milliseconds>(room.lastModified.time_since_epoch()).count();
    db_.Prepare("INSERT OR REPLACE INTO grp_rooms (id, privacy, state, last_modified, model)"
                " VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, room.id.value_or(""))
        .Bind(2, static_cast<std::int64_t>(room.privacy))
        .Bind(3, static_cast<std::int64_t>(room.state))
        .Bind(4, static_cast<std::int64_t>(modified))
        .Bind(5, bytes.Value())
        .Run();
}

void RoomStore::Delete(const std::string& roomId) {
    db_.Prepare("DELETE FROM grp_rooms WHERE id = ?1").Bind(1, roomId).Run();
}

std::vector<RoomModel> RoomStore::Listed() {
    Statement& select =
        db_.Prepare("SELECT model FROM grp_rooms WHERE privacy = ?1 ORDER BY last_modified DESC, id");
    select.Bind(1, static_cast<std::int64_t>(Shared::Models::RoomPrivacy::Public));
    // Every row is read before the first is decoded, so a throwing decode cannot interrupt the
    // query halfway. One undecodable public room still fails the whole list.
    std::vector<std::vector<std::uint8_t>> blobs;
    while (select.Step()) {
        blobs.push_back(select.Blob(0));
    }
    std::vector<RoomModel> rooms;
    rooms.reserve(blobs.size());
    for (const auto& blob : blobs) {
        rooms.push_back(DecodeRoom(blob));
    }
    return rooms;
}

} // namespace Lumio::Backend::Groups
