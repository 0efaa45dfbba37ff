#pragma once

// What a room may be set to: the modes, scenes, hero-level caps, privacy and voice-chat options of the
// title data's room settings. A list the title data leaves empty limits nothing but the value's range.

#include "backend/core/Content.h"
#include "backend/core/Failure.h"
#include "lumio/schema/RoomMessages.h"
#include "models/RoomSettings.h"

#include <cstdint>
#include <optional>

namespace Lumio::Backend::Groups {

class RoomOffer {
public:
    RoomOffer() = default;
    explicit RoomOffer(Shared::Models::RoomSettings settings) : settings_(std::move(settings)) {}

    // The "settings_room" document; the defaults (and a warning) when it cannot be read.
    static RoomOffer FromContent(const Content& content);

    // Every member that is set must be on offer. The room state is the caller's to judge.
    std::optional<Failure> Check(const Shared::Queries::UpdateRoomSettings& settings) const;

    // Rooms per search page when the search names no limit.
    std::int32_t PageSize() const;

private:
    Shared::Models::RoomSettings settings_;
};

} // namespace Lumio::Backend::Groups
