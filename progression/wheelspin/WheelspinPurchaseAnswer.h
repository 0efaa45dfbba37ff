#pragma once
// A spin purchase's answer as both wheels read it: the slot the wheel must land on, and what the answer
// leaves behind on the phone (the spin kept until it is turned, the purchase event with the price offered
// before the answer, the new wheel in the user data). Main thread.

#include "lumio/schema/CurrencyMessages.h"
#include "models/WheelspinDrop.h"

#include <cstdint>
#include <optional>

namespace Vorn::Game::Menu {

struct WheelspinPurchaseAnswer {
    /// The won slot, or −1 when the answer names none of the wheel's `slotCount` slots.
    std::int32_t won = -1;
    /// The spin that was on offer before the answer (its price), if one was.
    std::optional<Lumio::Shared::Models::WheelspinResult> paid;

    static WheelspinPurchaseAnswer Read(const Lumio::Shared::Queries::PurchaseWheelspinResponse& response,
                                        std::int32_t slotCount,
                                        const Lumio::Shared::Models::WheelspinDrop* before);

    /// Logs an answer that names no slot; otherwise keeps the spin until it is turned and raises the
    /// purchase. The answer's wheel replaces the user data's either way.
    void Apply(Lumio::Shared::Models::Token token,
               const Lumio::Shared::Queries::PurchaseWheelspinResponse& response) const;
};

} // namespace Vorn::Game::Menu
