/*
 * Packs the changed parts of one node's pose into a buffer: a 16-bit flags word, then the axes it
 * names. Serialize samples the node, compares each synchronised axis with its last sent value and
 * fills in the flags once it knows what was written. The order of position, rotation and scale
 * must match TransformSyncProcessor::Deserialize, which finds the axes by the flags alone.
 * MaxSerializedSize must follow the same layout.
 */
#include "netplay/TransformSyncSettings.h"

#include "models/binary/FastConverter.h"
#include "netplay/NetworkCompression.h"

#include <cmath>

namespace Vorn::Networking {

CompressionSettings TransformSyncSettings::Of(const std::optional<CompressionSettings>& axis) {
    return axis.value_or(CompressionSettings(CompressionMethod::None, 0.0f, 0.0f));
}

namespace {
struct Axis {
    bool synced;
    const std::optional<CompressionSettings>* compress;
    TransformFlags flag;
};

// Writes each synchronised axis that changed by at least the threshold (all of them when initial).
void WriteAxes(const Axis (&axes)[3], const Engine::Vector3& current, Engine::Vector3& lastSent,
               float threshold, bool initial, bool record, std::span<std::uint8_t> buffer,
               std::int32_t& position, TransformFlags& flags) {
    for (int i = 0; i < 3; ++i) {
        // Compared with the last sent value, not the last sample, so slow drift adds up: at a
        // threshold of 0.01, steps of 0.004 are sent on the third, when the difference is 0.012.
        if (!axes[i].synced || (!initial && std::fabs(lastSent[i] - current[i]) < threshold)) {
            continue;
        }
        NetworkCompression::WriteCompressed(buffer, position, TransformSyncSettings::Of(*axes[i].compress),
                                            current[i]);
        flags |= axes[i].flag;
        // Only an axis that was written is recorded; the others keep their accumulated difference.
        if (record) {
            lastSent[i] = current[i];
        }
    }
}

int Width(bool synced, const std::optional<CompressionSettings>& axis) {
    return synced ? NetworkCompression::EncodedSize(TransformSyncSettings::Of(axis).method()) : 0;
}
} // namespace

int TransformSyncSettings::MaxSerializedSize() const {
    const auto p = positionSynchMode;
    const auto r = rotationSynchMode;
    const auto s = scaleSynchMode;
    // Starts with the two flag bytes. The default modes without compression add six 4-byte floats,
    // 26 bytes in all.
    int size = 2 + Width(Helpers::HasX(p), posXCompress) + Width(Helpers::HasY(p), posYCompress) +
               Width(Helpers::HasZ(p), posZCompress) + Width(Helpers::HasX(r), rotXCompress) +
               Width(Helpers::HasY(r), rotYCompress) + Width(Helpers::HasZ(r), rotZCompress);
    if (s == ScaleSyncMode::UNIFORM) {
        size += Width(true, scaleXCompress);
    } else {
        size += Width(Helpers::HasX(s), scaleXCompress) + Width(Helpers::HasY(s), scaleYCompress) +
                Width(Helpers::HasZ(s), scaleZCompress);
    }
    return size;
}

bool TransformSyncSettings::Serialize(std::span<std::uint8_t> buffer, std::int32_t& position, bool initial,
                                      bool record) {
    const std::int32_t flagsAt = position;
    // Leaves a gap for the flags, which are known only after the axes are written.
    position += 2;
    // A full state tells the receiver to snap to it instead of blending from older poses.
    TransformFlags flags = initial ? TransformFlags::Teleport : TransformFlags::Idle;
    // Without a node no axis is written, and the part consists of the flags alone.
    Engine::Transform* node = target.Get();

    if (positionSynchMode != PositionSyncMode::NONE && node != nullptr) {
        pos = positionSpace == TransformSpace::Global ? node->position() : node->localPosition();
        const Axis axes[3] = {{Helpers::HasX(positionSynchMode), &posXCompress, TransformFlags::PosX},
                              {Helpers::HasY(positionSynchMode), &posYCompress, TransformFlags::PosY},
                              {Helpers::HasZ(positionSynchMode), &posZCompress, TransformFlags::PosZ}};
        WriteAxes(axes, pos, lastSentPos, positionThreshold, initial, record, buffer, position, flags);
    }
    if (rotationSynchMode != RotationSyncMode::NONE && node != nullptr) {
        rot = rotationSpace == TransformSpace::Global ? node->eulerAngles() : node->localEulerAngles();
        const Axis axes[3] = {{Helpers::HasX(rotationSynchMode), &rotXCompress, TransformFlags::RotX},
                              {Helpers::HasY(rotationSynchMode), &rotYCompress, TransformFlags::RotY},
                              {Helpers::HasZ(rotationSynchMode), &rotZCompress, TransformFlags::RotZ}};
        WriteAxes(axes, rot, lastSentRot, rotationThreshold, initial, record, buffer, position, flags);
    }
    if (scaleSynchMode != ScaleSyncMode::NONE && node != nullptr) {
        scale = node->localScale();
        if (scaleSynchMode == ScaleSyncMode::UNIFORM) {
            // Only x is compared, so a change in y or z alone sends nothing in this mode.
            if (initial || std::fabs(lastSentScale.x - scale.x) >= scaleThreshold) {
                NetworkCompression::WriteCompressed(buffer, position, Of(scaleXCompress), scale.x);
                flags |= TransformFlags::ScaleUnified;
                if (record) {
                    lastSentScale = scale;
                }
            }
        } else {
            const Axis axes[3] = {{Helpers::HasX(scaleSynchMode), &scaleXCompress, TransformFlags::ScaleX},
                                  {Helpers::HasY(scaleSynchMode), &scaleYCompress, TransformFlags::ScaleY},
                                  {Helpers::HasZ(scaleSynchMode), &scaleZCompress, TransformFlags::ScaleZ}};
            WriteAxes(axes, scale, lastSentScale, scaleThreshold, initial, record, buffer, position, flags);
        }
    }

    // A separate cursor goes back to the gap, so position stays behind the last axis.
    std::int32_t at = flagsAt;
    FastIO::FastConverter::Write(static_cast<std::uint16_t>(flags), buffer, at);
    // Must be read before lastSentPayload is replaced below. One change followed by rest returns
    // true, true, then false. On false, position has still moved past the flags.
    const bool any = flags != TransformFlags::Idle || lastSentPayload != TransformFlags::Idle;
    if (record) {
        lastSentPayload = flags;
    }
    return any;
}

} // namespace Vorn::Networking
