/*
 * Packs a weapon's shooting status into a compact network record and unpacks it so that both ends
 * reach the same shot seed. The sender sets the bits and points, calls PrepareToSend and then
 * Serialize; on the other side Deserialize rebuilds the points and the seed from the integers it
 * reads. Bits 0 and 1 of the status decide, through HasOrigin, whether the origin is written, read
 * and mixed into the seed, so those three steps have to agree.
 */
#include "paint/weapons/AssaultWeaponStatusMessage.h"

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/ShortCompression.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Weapons {
namespace {

using Networking::ShortCompression;
using Range = AssaultWeaponStatusMessage;

void Quantise(const Engine::Vector3& v, std::int16_t (&out)[3]) {
    out[0] = ShortCompression::Compress(v.x, -Range::PositionRange, Range::PositionRange);
    out[1] = ShortCompression::Compress(v.y, -Range::PositionRange, Range::PositionRange);
    out[2] = ShortCompression::Compress(v.z, -Range::PositionRange, Range::PositionRange);
}

Engine::Vector3 Restore(const std::int16_t (&in)[3]) {
    return {ShortCompression::Decompress(in[0], -Range::PositionRange, Range::PositionRange),
            ShortCompression::Decompress(in[1], -Range::PositionRange, Range::PositionRange),
            ShortCompression::Decompress(in[2], -Range::PositionRange, Range::PositionRange)};
}

bool Finite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The compression wraps outside its range: out-of-range points are pulled to its edge first.
Engine::Vector3 Clamped(const Engine::Vector3& v) {
    // std::clamp hands NaN back unchanged, so a point must pass Finite before it comes here. An x
    // of 620 becomes 500.
    return {std::clamp(v.x, -Range::PositionRange, Range::PositionRange),
            std::clamp(v.y, -Range::PositionRange, Range::PositionRange),
            std::clamp(v.z, -Range::PositionRange, Range::PositionRange)};
}

} // namespace

AssaultWeaponStatusMessage& AssaultWeaponStatusMessage::SetWeaponBit(int i) {
    status = static_cast<std::uint8_t>(status | (1u << i));
    return *this;
}

AssaultWeaponStatusMessage& AssaultWeaponStatusMessage::UnsetWeaponBit(int i) {
    // Clears the one bit and leaves the focus bit alone: 0x83 without bit 1 is 0x81.
    status = static_cast<std::uint8_t>(status & ~(1u << i));
    return *this;
}

AssaultWeaponStatusMessage& AssaultWeaponStatusMessage::SetFocusBit() {
    status = static_cast<std::uint8_t>(status | FocusBit);
    return *this;
}

AssaultWeaponStatusMessage& AssaultWeaponStatusMessage::UnsetFocusBit() {
    status = static_cast<std::uint8_t>(status & ~FocusBit);
    return *this;
}

AssaultWeaponStatusMessage& AssaultWeaponStatusMessage::UnsetAllBits() {
    status = 0;
    return *this;
}

void AssaultWeaponStatusMessage::CopyTo(AssaultWeaponStatusMessage& other) const {
    other.controllerId = controllerId;
    other.status = status;
    other.position = position;
    other.origin = origin;
    other.Seed = Seed;
}

std::int32_t AssaultWeaponStatusMessage::SeedOf(const std::int16_t (&p)[3], const std::int16_t* o) {
    // 32-bit wrap-around, computed unsigned so that it is defined.
    std::uint32_t seed = 23u;
    for (const std::int16_t value : p) {
        // Widening through int32 keeps the sign, so a value of -1 takes one off the sum. Position
        // (1, 0, 0) without an origin runs 714, 22134, 686154.
        seed = seed * 31u + static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    }
    if (o != nullptr) {
        for (int i = 0; i < 3; ++i) {
            seed = seed * 31u + static_cast<std::uint32_t>(static_cast<std::int32_t>(o[i]));
        }
    }
    return static_cast<std::int32_t>(seed);
}

void AssaultWeaponStatusMessage::PrepareToSend(const Engine::Vector3& muzzle) {
    const Engine::Vector3 fallback = Finite(muzzle) ? muzzle : Engine::Vector3{};
    position = Clamped(Finite(position) ? position : fallback);
    origin = Clamped(Finite(origin) ? origin : fallback);
    std::int16_t p[3];
    std::int16_t o[3];
    Quantise(position, p);
    Quantise(origin, o);
    // HasOrigin is read here, so the status bits must be final by now: changing bit 0 or 1
    // afterwards would leave Seed different from the one the readers compute.
    Seed = SeedOf(p, HasOrigin() ? o : nullptr);
}

void AssaultWeaponStatusMessage::Serialize(Netcode::NetworkWriter& writer) const {
    writer.WriteByte(controllerId);
    writer.WriteByte(status);
    std::int16_t p[3];
    Quantise(position, p);
    for (const std::int16_t value : p) {
        writer.WriteInt16(value);
    }
    // No separate flag announces the origin; the status byte, already written, tells the reader.
    // The record is 8 bytes without it and 14 with it.
    if (HasOrigin()) {
        std::int16_t o[3];
        Quantise(origin, o);
        for (const std::int16_t value : o) {
            writer.WriteInt16(value);
        }
    }
}

void AssaultWeaponStatusMessage::Deserialize(Netcode::NetworkReader& reader) {
    controllerId = reader.ReadByte();
    status = reader.ReadByte();
    std::int16_t p[3];
    for (std::int16_t& value : p) {
        value = reader.ReadInt16();
    }
    position = Restore(p);
    if (HasOrigin()) {
        std::int16_t o[3];
        for (std::int16_t& value : o) {
            value = reader.ReadInt16();
        }
        origin = Restore(o);
        // Seeded from the integers as read, not from the restored floats, because quantising those
        // again could round to a neighbouring value.
        Seed = SeedOf(p, o);
    } else {
        // A reused message must not keep the muzzle point of an earlier shot.
        origin = {};
        Seed = SeedOf(p, nullptr);
    }
}

void AssaultWeaponStatusMessage::Reset() {
    controllerId = 0;
    status = 0;
    position = {};
    origin = {};
    Seed = 0;
}

} // namespace Vorn::Gameplay::Weapons
