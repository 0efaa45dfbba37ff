#pragma once
// One sound of a clip container: the identity it answers, its group, the audio clip by resource path and
// how it plays.

#include "engine/core/FieldTable.h"
#include "foundation/assets/ResourceKinds.h"

#include <cstdint>

namespace Vorn::UI {

struct SoundClip {
    std::int32_t groupId = 0;
    std::int32_t identityId = 0;
    SharedUtility::AudioClipResource clipResource;
    bool loop = false;
    bool randomizePitch = false;
    float minPitch = 0.9f;
    float maxPitch = 1.1f;
    float pitch = 1.0f;
    float volume = 1.0f;

    /// The audio clip, loaded on first use and kept; none (logged) when the path names nothing.
    Engine::AudioClip* Clip();
    /// A new random pitch in [minPitch, maxPitch] with randomizePitch, else the fixed pitch.
    float GetPitch() const;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
