/*
 * Holds the canopy's health and state as two synchronised values that change through their
 * setters, which compare, synchronise and then raise the event. On a client a received value
 * reaches a hook that calls the same setter. For the event to be raised there, the field must
 * still hold the old value when the hook runs, since the setter returns on an equal one.
 */
#include "paint/kinds/UmbrellaPaintWeapon.h"

namespace Vorn::Gameplay::Weapons {

// Assigns the values directly, so copying neither marks them for sending nor raises events;
// listeners are not copied.
UmbrellaPaintWeapon& UmbrellaPaintWeapon::operator=(const UmbrellaPaintWeapon& other) {
    PaintWeapon::operator=(other);
    m_CanopyHealth = other.m_CanopyHealth;
    m_CanopyHealthState = other.m_CanopyHealthState;
    return *this;
}

// Extends the paint weapon's table, pairing each value with its bit and hook.
const Netcode::SyncClass& UmbrellaPaintWeapon::Fields() {
    static const auto table = Netcode::SyncClass(&PaintWeapon::Fields())
                                  .Field(&UmbrellaPaintWeapon::m_CanopyHealth, CanopyHealthBit,
                                         &UmbrellaPaintWeapon::OnCanopyHealthSync)
                                  .Field(&UmbrellaPaintWeapon::m_CanopyHealthState, CanopyHealthStateBit,
                                         &UmbrellaPaintWeapon::OnCanopyHealthStateSync);
    return table;
}

void UmbrellaPaintWeapon::SetCanopyHealth(std::uint16_t value) {
    // Read before SetSyncVar overwrites the field. Going from 100 to 80 raises the event with
    // (100, 80), and setting 80 again does nothing.
    const std::uint16_t old = m_CanopyHealth;
    if (value == old) {
        return;
    }
    SetSyncVar<UmbrellaPaintWeapon>(m_CanopyHealth, value, CanopyHealthBit,
                                    &UmbrellaPaintWeapon::OnCanopyHealthSync);
    OnCanopyHealthChanged.Invoke(old, value);
}

void UmbrellaPaintWeapon::SetCanopyHealthState(std::uint8_t value) {
    const std::uint8_t old = m_CanopyHealthState;
    if (value == old) {
        return;
    }
    // The value is stored before the event, so a listener that reads CanopyHealthState sees the
    // new one.
    SetSyncVar<UmbrellaPaintWeapon>(m_CanopyHealthState, value, CanopyHealthStateBit,
                                    &UmbrellaPaintWeapon::OnCanopyHealthStateSync);
    OnCanopyHealthStateChanged.Invoke(old, value);
}

void UmbrellaPaintWeapon::OnCanopyHealthSync(std::uint16_t value) {
    // The authority (a host's too) raised the event in its setter.
    if (!isServer()) {
        SetCanopyHealth(value);
    }
}

// Follows the same rule as the health hook, so a host does not raise the event twice.
void UmbrellaPaintWeapon::OnCanopyHealthStateSync(std::uint8_t value) {
    if (!isServer()) {
        SetCanopyHealthState(value);
    }
}

} // namespace Vorn::Gameplay::Weapons
