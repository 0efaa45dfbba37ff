/*
 * Packs one hero input into a few bytes and unpacks it again. The flags travel first because they
 * decide which aim parts follow, so Serialize and Deserialize must test the same flags in the same
 * order or the reader falls out of step. Packing rounds move and aim, and IsEqualTo therefore
 * compares them with a tolerance instead of exactly.
 */
#include "netplay/InputMessage.h"

#include "netplay/ByteCompression.h"
#include "netplay/ShortCompression.h"

namespace Vorn::Networking {

const InputMessage InputMessage::Empty;

void InputMessage::Serialize(Netcode::NetworkWriter& writer) const {
    // Flags and move always take 2 + 2 bytes. The aim byte adds 1, the X/Z form 2 and the
    // three-component form 6, so the largest message is 2 + 2 + 1 + 6 = 11 bytes.
    writer.WriteUInt16(static_cast<std::uint16_t>(PackedDigital));
    writer.WriteByte(PackByteAnalog(move.x));
    writer.WriteByte(PackByteAnalog(move.y));
    if (HasFlag(PackedInput::AimByte)) {
        writer.WriteByte(aimByte);
    }
    // The two aim forms exclude each other, and the short one wins when both flags are set. It
    // covers -1 to 1 and drops aim.y, while the longer one covers MinPosition to MaxPosition.
    if (HasFlag(PackedInput::AimByteXZ)) {
        writer.WriteByte(PackByteAnalog(aim.x));
        writer.WriteByte(PackByteAnalog(aim.z));
    } else if (HasFlag(PackedInput::AimShortXYZ)) {
        writer.WriteInt16(ShortCompression::Compress(aim.x, MinPosition, MaxPosition));
        writer.WriteInt16(ShortCompression::Compress(aim.y, MinPosition, MaxPosition));
        writer.WriteInt16(ShortCompression::Compress(aim.z, MinPosition, MaxPosition));
    }
}

void InputMessage::Deserialize(Netcode::NetworkReader& reader) {
    PackedDigital = static_cast<PackedInput>(reader.ReadUInt16());
    move.x = UnpackByteAnalog(reader.ReadByte());
    move.y = UnpackByteAnalog(reader.ReadByte());
    aimByte = HasFlag(PackedInput::AimByte) ? reader.ReadByte() : 0;
    if (HasFlag(PackedInput::AimByteXZ)) {
        aim.x = UnpackByteAnalog(reader.ReadByte());
        aim.y = 0.0f;
        aim.z = UnpackByteAnalog(reader.ReadByte());
    } else if (HasFlag(PackedInput::AimShortXYZ)) {
        aim.x = ShortCompression::Decompress(reader.ReadInt16(), MinPosition, MaxPosition);
        aim.y = ShortCompression::Decompress(reader.ReadInt16(), MinPosition, MaxPosition);
        aim.z = ShortCompression::Decompress(reader.ReadInt16(), MinPosition, MaxPosition);
    } else {
        // Absent parts are overwritten as well, so a message object that is used again keeps no
        // aim from its previous content.
        aim = Engine::Vector3();
    }
}

void InputMessage::Reset() {
    Empty.CopyTo(*this);
}

void InputMessage::SetFlag(PackedInput flag, bool value) {
    const auto bits = static_cast<std::uint16_t>(flag);
    const auto current = static_cast<std::uint16_t>(PackedDigital);
    // The arithmetic runs in int, and the cast drops the high bits that ~ sets. Clearing bit 4
    // from 5 gives 5 & ~4 = 1.
    PackedDigital = static_cast<PackedInput>(value ? current | bits : current & ~bits);
}

bool InputMessage::HasFlag(PackedInput flag) const {
    return (static_cast<std::uint16_t>(PackedDigital) & static_cast<std::uint16_t>(flag)) != 0;
}

void InputMessage::CopyTo(InputMessage& target) const {
    target.PackedDigital = PackedDigital;
    target.move = move;
    target.aim = aim;
    target.aimByte = aimByte;
}

bool InputMessage::IsEqualTo(const InputMessage& other) const {
    // Squaring removes the sign of the difference. For aim, 10.000 and 10.007 count as equal
    // because 0.007 is below 0.00763, while 10.000 and 10.008 do not.
    const auto near = [](float a, float b, float loss) { return (a - b) * (a - b) < loss * loss; };
    return PackedDigital == other.PackedDigital && near(move.x, other.move.x, MovePrecisionLoss) &&
           near(move.y, other.move.y, MovePrecisionLoss) && near(aim.x, other.aim.x, AimPrecisionLoss) &&
           near(aim.y, other.aim.y, AimPrecisionLoss) && near(aim.z, other.aim.z, AimPrecisionLoss) &&
           aimByte == other.aimByte;
}

std::uint8_t InputMessage::PackByteAnalog(float value) {
    return ByteCompression::Compress254(value, -1.0f, 1.0f);
}

float InputMessage::UnpackByteAnalog(std::uint8_t value) {
    return ByteCompression::Decompress254(value, -1.0f, 1.0f);
}

} // namespace Vorn::Networking
