#pragma once

#include "models/utility/RecordFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Shared::Models {

// One spot of a room team. Null or empty id: free; "m." prefix: a placeholder that may be replaced
// (automatic balancing); "i." prefix: a placeholder that stays; anything else: the player's user id.
struct RoomMember {
    static constexpr std::string_view MUTABLE_PREFIX = "m.";
    static constexpr std::string_view IMMUTABLE_PREFIX = "i.";

    std::optional<std::string> id;

    void Set(std::string memberId) { id = std::move(memberId); }
    void Clear() { id.reset(); }
    void CopyTo(RoomMember& target) const { target.id = id; }

    bool IsFree() const { return !id || id->empty(); }
    bool IsMutablePlaceholder() const { return id && id->starts_with(MUTABLE_PREFIX); }
    bool IsImmutablePlaceholder() const { return id && id->starts_with(IMMUTABLE_PREFIX); }
    bool IsUser() const { return !IsFree() && !IsMutablePlaceholder() && !IsImmutablePlaceholder(); }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id, Lumio::Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
