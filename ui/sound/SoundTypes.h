#pragma once
// The enumerations of the sound layer, as designer data stores them.

#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::UI {

enum class ClipAction : std::int32_t { Play = 0, Pause = 1, Stop = 2, None = 3 };

/// Flags: the moments of a component's life a sound trigger reacts to.
enum class MonoEvents : std::int32_t { None = 0, OnStart = 1, OnEnable = 2, OnDisable = 4, OnDestroy = 8 };

const Engine::EnumTable& DescribeEnum(ClipAction);
const Engine::EnumTable& DescribeEnum(MonoEvents);

/// In a play request: a volume below this stands for the clip's own (callers pass -1)...
inline constexpr float kOwnVolumeBelow = -0.5f;
/// ... and a pitch below this for the clip's own (callers pass -10).
inline constexpr float kOwnPitchBelow = -5.0f;
inline constexpr float kOwnVolume = -1.0f;
inline constexpr float kOwnPitch = -10.0f;
/// An identity id that stands for any sound of the group.
inline constexpr std::int32_t kAnySoundOfGroup = -99;

} // namespace Vorn::UI
