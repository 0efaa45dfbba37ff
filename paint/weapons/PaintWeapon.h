#pragma once
// The paint weapon every hero carries in the paint mode: the weapon with its ink (0..100, synchronised
// as one byte) and its request guards. A request (TrySetState) is refused within 0.25 s of the last
// change, and may not leave Idle while the switch-off time (DisableUntil) lies ahead; direct changes
// (spawning, swimming, the switch-off itself) skip both. Main thread.

#include "engine/core/Routine.h"
#include "paint/weapons/Weapon.h"
#include "supers/IPaintWeapon.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class PaintWeapon : public Weapon, public Super::IPaintWeapon {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.PaintWeapon")
public:
    static constexpr std::uint16_t Idle = Weapon::Idle;
    static constexpr std::uint16_t Active = Weapon::Active;
    /// Swimming in the team's own paint.
    static constexpr std::uint16_t Swim = 2;
    static constexpr std::uint64_t InkBit = 0x4;
    static constexpr float MinInk = 0.0f;
    static constexpr float MaxInk = 100.0f;
    /// Engine seconds a request must wait after the last change.
    static constexpr float StateChangeInterval = 0.25f;

    PaintWeapon() = default;
    PaintWeapon& operator=(const PaintWeapon& other);

    /// Refused (false, nothing changed) within the interval, or when leaving Idle before DisableUntil.
    bool TrySetState(std::uint16_t state) override;

    float Ink() const { return m_inkUncompressed; }
    /// Clamps to 0..100; the byte is synchronised only when its packed value changes.
    void SetInk(float value);
    std::uint8_t InkByte() const { return m_Ink; }
    float PrevStateChange() const { return prevStateChange_; }

    // The view of the Supers' paint-mode switch.
    const Character::Hero* WeaponHero() const override { return Weapon::Hero(); }
    std::uint16_t State() const override { return Weapon::State(); }
    float DisableUntil() const override { return m_disableUntil; }
    /// Stores the time; a weapon not Idle goes Idle at once when the time lies ahead.
    void SetDisableUntil(float time) override;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    /// The custom data of the weapon's catalog entry (found by id), or none when the catalog lacks it.
    std::shared_ptr<const PaintWeaponCustomData> SettingsData() const override;
    Engine::Routine StartUp() override;
    /// The broadcast, then the time of the change for the request guard.
    void OnStateChanged(std::uint16_t state) override;

private:
    void OnInkSync(std::uint8_t value);

    std::uint8_t m_Ink = 254;
    float m_inkUncompressed = MaxInk;
    float prevStateChange_ = 0.0f;
    float m_disableUntil = 0.0f;
};

} // namespace Vorn::Gameplay::Weapons
