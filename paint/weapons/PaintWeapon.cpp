/*
 * Adds ink and request guards to the base weapon. OnStateChanged stamps the time of each change,
 * and TrySetState measures the next request against that stamp. Ink is held twice: as a float for
 * use and as a packed byte for the network, with SetInk updating both.
 */
#include "paint/weapons/PaintWeapon.h"

#include "engine/core/Time.h"
#include "models/SharedCatalog.h"
#include "netplay/ByteCompression.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {

PaintWeapon& PaintWeapon::operator=(const PaintWeapon& other) {
    Weapon::operator=(other);
    m_Ink = other.m_Ink;
    m_inkUncompressed = other.m_inkUncompressed;
    return *this;
}

const Netcode::SyncClass& PaintWeapon::Fields() {
    static const auto table =
        Netcode::SyncClass(&Weapon::Fields()).Field(&PaintWeapon::m_Ink, InkBit, &PaintWeapon::OnInkSync);
    return table;
}

bool PaintWeapon::TrySetState(std::uint16_t state) {
    if (!OnAuthority()) {
        // Refused and logged by the base, whatever the guards would say.
        return Weapon::TrySetState(state);
    }
    const float now = Engine::Time::time();
    // After a change at 10.0 s, a request at 10.2 s is refused and one at 10.25 s passes.
    if (now - prevStateChange_ < StateChangeInterval) {
        return false;
    }
    // Idle is exempt, so a switched-off weapon can still be put to rest.
    if (state != Idle && now < m_disableUntil) {
        return false;
    }
    return Weapon::TrySetState(state);
}

void PaintWeapon::SetInk(float value) {
    const float clamped = std::clamp(value, MinInk, MaxInk);
    const std::uint8_t packed = Networking::ByteCompression::Compress254(clamped, MinInk, MaxInk);
    if (packed != m_Ink) {
        SetSyncVar<PaintWeapon>(m_Ink, packed, InkBit, &PaintWeapon::OnInkSync);
    }
    // Kept outside the test, so changes too small to move the byte still add up on the authority.
    m_inkUncompressed = clamped;
}

void PaintWeapon::SetDisableUntil(float time) {
    m_disableUntil = time;
    if (Weapon::State() != Idle && time > Engine::Time::time()) {
        // Goes through SetState because the interval guard in TrySetState could refuse it.
        SetState(Idle);
    }
}

std::shared_ptr<const PaintWeaponCustomData> PaintWeapon::SettingsData() const {
    using Lumio::Shared::Models::CatalogTables;
    const auto catalog = Lumio::Shared::Models::SharedCatalog::Current();
    auto entry = CatalogTables::Find(catalog->PaintWeapons, id);
    if (!entry) {
        return nullptr;
    }
    // Keeps the catalog entry alive for as long as its custom data is read.
    return {entry, &entry->customData};
}

Engine::Routine PaintWeapon::StartUp() {
    co_await BaseStartUp();
    OnReady();
}

void PaintWeapon::OnStateChanged(std::uint16_t state) {
    Weapon::OnStateChanged(state);
    prevStateChange_ = Engine::Time::time();
}

void PaintWeapon::OnInkSync(std::uint8_t value) {
    // The authority (a host's too) set the ink itself.
    if (!isServer()) {
        // Skipped on the server, where the unpacked byte would overwrite the exact float with a
        // rounded one.
        SetInk(Networking::ByteCompression::Decompress254(value, MinInk, MaxInk));
    }
}

} // namespace Vorn::Gameplay::Weapons
