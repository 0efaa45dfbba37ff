#pragma once
// A weapon's shooting status from the authority: which barrels fired this update (bits 0-6), whether it is
// focused on a target (bit 7), the aim point, and the muzzle point, sent only when barrel 0 or 1 fired.
// Positions travel as 16 bits over -500..500 m; the shot seed is computed from those quantised values, by
// the writer from what it writes and by every reader from what it reads, so all hold the same seed.

#include "engine/math/Vector3.h"
#include "netcode/NetworkMessage.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class AssaultWeaponStatusMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.AssaultWeaponStatusMessage")
public:
    static constexpr float PositionRange = 500.0f;
    static constexpr std::uint8_t FocusBit = 0x80;

    std::uint8_t controllerId = 0;
    std::uint8_t status = 0;
    Engine::Vector3 position;
    Engine::Vector3 origin;
    std::int32_t Seed = 0;

    bool GetWeaponBit(int i) const { return (status & (1u << i)) != 0; }
    AssaultWeaponStatusMessage& SetWeaponBit(int i);
    AssaultWeaponStatusMessage& UnsetWeaponBit(int i);
    bool GetFocusBit() const { return (status & FocusBit) != 0; }
    AssaultWeaponStatusMessage& SetFocusBit();
    AssaultWeaponStatusMessage& UnsetFocusBit();
    AssaultWeaponStatusMessage& UnsetAllBits();
    /// Any of the barrel bits 0-6.
    bool AnyWeaponBit() const { return (status & 0x7f) != 0; }
    /// The origin travels only with barrel 0 or 1.
    bool HasOrigin() const { return (status & 0x03) != 0; }
    void CopyTo(AssaultWeaponStatusMessage& other) const;

    /// Puts both points inside the sent range (a point that is not finite becomes `muzzle`), then sets Seed
    /// from the values the writer will send. The sender calls it once the record is complete.
    void PrepareToSend(const Engine::Vector3& muzzle);
    /// The seed of quantised values: the position's, extended by the origin's when it is sent.
    static std::int32_t SeedOf(const std::int16_t (&position)[3], const std::int16_t* origin);

    void Serialize(Netcode::NetworkWriter& writer) const override;
    void Deserialize(Netcode::NetworkReader& reader) override;
    void Reset() override;
};

} // namespace Vorn::Gameplay::Weapons
