#pragma once
// A designer list of sound identities: play one by index or at random, all of them, or pause and stop
// every instance of each.

#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "ui/sound/SoundGroupReference.h"

#include <optional>
#include <vector>

namespace Vorn::UI {

struct SoundIdentityReferenceArray {
    std::vector<SoundIdentityReference> sounds;

    bool IsEmpty() const { return sounds.empty(); }
    /// An index outside the array is logged and plays nothing.
    void Play(int idx, float overrideVolume, float overridePitch, std::optional<bool> overrideloop,
              std::optional<Engine::Vector3> worldPosition);
    void PlayRandom();
    void PlayRandom(const Engine::Vector3& worldPosition);
    void PlayRandom(float overrideVolume, float overridePitch, std::optional<bool> overrideloop,
                    std::optional<Engine::Vector3> worldPosition);
    void PlayAll();
    void Pause();
    void Stop();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
