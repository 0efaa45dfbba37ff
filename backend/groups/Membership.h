#pragma once

// The membership changes that several requests share (and a member's disconnect): joining, leaving or
// being kicked (the lead passes to the longest-standing member, a room spot is freed, an emptied group is
// removed), handing over the lead and removing a group with everyone told. Each gathers its pushes in
// the caller's outbox.

#include "backend/groups/GroupStore.h"
#include "backend/groups/Outbox.h"
#include "backend/groups/RoomStore.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace Lumio::Backend::Groups {

class Membership {
public:
    Membership(GroupStore& groups, RoomStore& rooms) : groups_(groups), rooms_(rooms) {}

    // The others hear of the new member.
    void Join(const GroupRow& group, const std::string& userId, Outbox& outbox);
    // Every member before the change hears of it (the leaving one too, on all its connections): as a
    // leave, or as a kick by `kickedBy`.
    void Remove(const GroupRow& group, const std::string& userId, const std::optional<std::string>& kickedBy,
                Outbox& outbox, std::int64_t nowUtcMs);
    void ChangeLeader(const GroupRow& group, const std::string& leader, Outbox& outbox);
    // Each member is told it left, so every mirror of the group goes.
    void Destroy(const GroupRow& group, Outbox& outbox);

    // Stamps and stores the room, and pushes it to its members but `exceptUser`.
    void SaveRoom(Shared::Models::RoomModel& room, const std::string& exceptUser, Outbox& outbox,
                  std::int64_t nowUtcMs);

private:
    GroupStore& groups_;
    RoomStore& rooms_;
};

// The backend clock as a room's change time.
std::chrono::system_clock::time_point RoomTime(std::int64_t utcMs);

} // namespace Lumio::Backend::Groups
