#pragma once
// A client's input for its own hero, sent to the authority: button flags, the move vector in world X/Z
// and optional aim data, 4 to 11 bytes. The authority routes it by the sender's controller id.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "netcode/NetworkMessage.h"
#include "netplay/PackedInput.h"

#include <cstdint>

namespace Vorn::Networking {

class InputMessage : public Netcode::NetworkMessage {
    ENGINE_TYPE("Vorn.Game.Networking.InputMessage")
public:
    static constexpr float MinPosition = -500.0f;
    static constexpr float MaxPosition = 500.0f;
    /// Half a step of the byte packing over -1..1.
    static constexpr float MovePrecisionLoss = 0.0019607844f;
    /// Half a step of the 16-bit packing over MinPosition..MaxPosition.
    static constexpr float AimPrecisionLoss = 0.0076295109f;
    /// Every field zero; stored into controllers to release their hero's input.
    static const InputMessage Empty;

    PackedInput PackedDigital = PackedInput::None;
    Engine::Vector2 move;
    Engine::Vector3 aim;
    std::uint8_t aimByte = 0;

    void Serialize(Netcode::NetworkWriter& writer) const override;
    /// Absent parts read as zero; with both aim flags the two-byte form is read.
    void Deserialize(Netcode::NetworkReader& reader) override;
    void Reset() override;

    void SetFlag(PackedInput flag, bool value);
    /// True when any bit of `flag` is set.
    bool HasFlag(PackedInput flag) const;
    void CopyTo(InputMessage& target) const;
    /// Equal flags and aim byte, and every move and aim component within half a packing step.
    bool IsEqualTo(const InputMessage& other) const;

    static std::uint8_t PackByteAnalog(float value);
    static float UnpackByteAnalog(std::uint8_t value);
};

} // namespace Vorn::Networking
