#pragma once
// What a bot reads of its hero's Super beyond the Super base: its configuration (for the energy cost) and
// the kinds of its energy consumer. A consumer class counts as every kind it derives from (an activated
// per-usage consumer is also a per-usage one; the body-override consumer is also a per-second one). The
// Supers implement it.

#include <cstdint>
#include <memory>

namespace Lumio::Shared::Models {
struct SuperpowerConfig;
}

namespace Vorn::Gameplay {

enum class EnergyConsumerKind : std::uint8_t {
    None = 0,
    PerUsage = 1,
    PerSecond = 2,
    ActivatedPerUsage = 4,
    OverrideBody = 8,
};

constexpr EnergyConsumerKind operator|(EnergyConsumerKind a, EnergyConsumerKind b) {
    return static_cast<EnergyConsumerKind>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasKind(EnergyConsumerKind kinds, EnergyConsumerKind kind) {
    return (static_cast<std::uint8_t>(kinds) & static_cast<std::uint8_t>(kind)) != 0;
}

class IBotSuperpower {
public:
    virtual ~IBotSuperpower() = default;
    /// The kinds of the Super's energy consumer; None without one.
    virtual EnergyConsumerKind EnergyConsumerKinds() const = 0;
    /// The Super's configuration; none before it has one.
    virtual std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig> Config() const = 0;
};

} // namespace Vorn::Gameplay
