#pragma once
// Charges a paid reroll or bonus mission on the backend: the local balances are replaced by the answer's,
// and the draw runs only when the backend took the amount; a refusal shows "#OutOfCurrency". Main thread.

#include "engine/core/Delegate.h"

#include <cstdint>
#include <string>

namespace Vorn::Gameplay::Missions {

class MissionPayment {
public:
    MissionPayment() = delete;

    /// Gems cost `adToGemsRate`, an advert counts as one "AD". False when nothing could be sent.
    static bool Charge(const std::string& currency, std::int32_t amount, Engine::Action<> onPaid);
};

} // namespace Vorn::Gameplay::Missions
