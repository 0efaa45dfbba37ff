#pragma once
// One replicated node of a pose replicator: what is sent of it, how finely, and when a change is worth a
// message; plus the sender's record of what it last sent.
//
// A synchronised axis takes its CompressionSettings; an axis left without one travels as a plain float on
// both ends.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "netplay/CompressionSettings.h"
#include "netplay/TransformSyncTypes.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Vorn::Networking {

class TransformSyncSettings {
public:
    TransformSyncSettings(Engine::Transform* node, TransformSpace position, TransformSpace rotation)
        : target(node), positionSpace(position), rotationSpace(rotation) {}

    Engine::Ref<Engine::Transform> target;
    float interpolationBackTime = 0.002f;
    /// At most 0.001 disables extrapolation.
    float extrapolateLimitTime = 5.0f;
    float lerpSpeed = 0.85f;
    TransformSpace positionSpace;
    TransformSpace rotationSpace;

    PositionSyncMode positionSynchMode = PositionSyncMode::XYZ;
    float positionThreshold = 0.01f;
    std::optional<CompressionSettings> posXCompress, posYCompress, posZCompress;

    /// Degrees, compared as plain differences of Euler angles in [0, 360).
    float rotationThreshold = 0.1f;
    RotationSyncMode rotationSynchMode = RotationSyncMode::XYZ;
    std::optional<CompressionSettings> rotXCompress, rotYCompress, rotZCompress;

    float scaleThreshold = 0.02f;
    /// UNIFORM sends x alone.
    ScaleSyncMode scaleSynchMode = ScaleSyncMode::NONE;
    std::optional<CompressionSettings> scaleXCompress, scaleYCompress, scaleZCompress;

    // Sender state.
    TransformFlags lastSentPayload = TransformFlags::Idle;
    Engine::Vector3 lastSentPos, lastSentRot, lastSentScale;
    Engine::Vector3 pos, rot, scale;

    /// Writes the flags and the changed (with `initial`: all synchronised) axes into `buffer` at
    /// `position`; true when anything is set or the previous message of this node had a change (so one
    /// idle message follows the last change). With `record` false the last-sent values stay as they were
    /// (a full state for one connection must not hide a change from the others).
    bool Serialize(std::span<std::uint8_t> buffer, std::int32_t& position, bool initial, bool record = true);
    /// The most bytes Serialize can write for this node.
    int MaxSerializedSize() const;

    /// The compression of a position, rotation or scale axis (0 x, 1 y, 2 z); None when not set.
    static CompressionSettings Of(const std::optional<CompressionSettings>& axis);
};

} // namespace Vorn::Networking
