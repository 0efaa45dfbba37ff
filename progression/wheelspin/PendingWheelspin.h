#pragma once
// A bought spin not yet turned, kept on the device so that a menu reload between buying and turning does
// not lose what the player paid for: the backend has already granted the prize, the wheel only still has
// to land on it and present it. Stored under "wspin_pending" as "<utcValidUntil>:<result position>".

#include "models/WheelspinDrop.h"

#include <cstdint>
#include <optional>

namespace Vorn::Game::Menu {

class PendingWheelspin {
public:
    static constexpr const char* Key = "wspin_pending";

    /// Remembers the spin at `resultPosition` of the drop as bought and not yet turned.
    static void Store(const Lumio::Shared::Models::WheelspinDrop& drop, std::int32_t resultPosition);
    /// The slot of the stored spin when it belongs to this drop and was bought (it lies before
    /// `resultIndex`) and names a slot of the drop; otherwise none, and a stale record is dropped.
    static std::optional<std::int32_t> SlotFor(const Lumio::Shared::Models::WheelspinDrop& drop);
    /// The spin was turned and handed to the reward presentation.
    static void Clear();
};

} // namespace Vorn::Game::Menu
