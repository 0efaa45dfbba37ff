#pragma once
// The umbrella: a shooting paint weapon with a canopy whose health and health state are synchronised.
// The canopy's fields reuse the dirty bits of the state (2) and the ink (4), so a delta that changes one
// field of such a pair carries both. Every machine raises the change events: the authority from the
// setters, a client from the hooks, which go through the same setters. Main thread.

#include "engine/core/Event.h"
#include "paint/weapons/PaintWeapon.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class UmbrellaPaintWeapon : public PaintWeapon {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.UmbrellaPaintWeapon")
public:
    static constexpr std::uint8_t HealthyCanopy = 0;
    /// Broken: shut until it has regenerated in full.
    static constexpr std::uint8_t UnhealthyCanopy = 1;
    static constexpr std::uint64_t CanopyHealthBit = Weapon::StateBit;
    static constexpr std::uint64_t CanopyHealthStateBit = PaintWeapon::InkBit;

    UmbrellaPaintWeapon& operator=(const UmbrellaPaintWeapon& other);

    std::uint16_t CanopyHealth() const { return m_CanopyHealth; }
    /// A different value is synchronised, then OnCanopyHealthChanged hears the old and the new one.
    void SetCanopyHealth(std::uint16_t value);
    std::uint8_t CanopyHealthState() const { return m_CanopyHealthState; }
    /// A different value is synchronised, then OnCanopyHealthStateChanged hears the old and the new one.
    void SetCanopyHealthState(std::uint8_t value);
    bool IsCanopyAvailable() const { return m_CanopyHealthState == HealthyCanopy && m_CanopyHealth != 0; }

    Engine::Event<std::uint16_t, std::uint16_t> OnCanopyHealthChanged;
    Engine::Event<std::uint8_t, std::uint8_t> OnCanopyHealthStateChanged;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

private:
    void OnCanopyHealthSync(std::uint16_t value);
    void OnCanopyHealthStateSync(std::uint8_t value);

    std::uint16_t m_CanopyHealth = 0;
    std::uint8_t m_CanopyHealthState = HealthyCanopy;
};

} // namespace Vorn::Gameplay::Weapons
