/*
 * Plays one chosen, one random or all of a list of sound references, leaving the actual request to
 * each reference. An invalid index, or a random pick from an empty list, logs an error and plays
 * nothing. PlayAll, Pause and Stop simply have no work on an empty list.
 */
#include "ui/sound/SoundIdentityReferenceArray.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "ui/sound/SoundTypes.h"

#include <string>

namespace Vorn::UI {

const Engine::FieldTable& SoundIdentityReferenceArray::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("sounds", &SoundIdentityReferenceArray::sounds);
    return table;
}

void SoundIdentityReferenceArray::Play(int idx, float overrideVolume, float overridePitch,
                                       std::optional<bool> overrideloop,
                                       std::optional<Engine::Vector3> worldPosition) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With three sounds, 0 to 2 pass, while -1 and 3 are logged.
    if (idx < 0 || static_cast<std::size_t>(idx) >= sounds.size()) {
        Engine::Debug::LogError("Invalid sound index " + std::to_string(idx));
        return;
    }
    sounds[static_cast<std::size_t>(idx)].Play(overrideVolume, overridePitch, overrideloop, worldPosition);
}

void SoundIdentityReferenceArray::PlayRandom() {
    PlayRandom(kOwnVolume, kOwnPitch, std::nullopt, std::nullopt);
}

void SoundIdentityReferenceArray::PlayRandom(const Engine::Vector3& worldPosition) {
    PlayRandom(kOwnVolume, kOwnPitch, std::nullopt, worldPosition);
}

void SoundIdentityReferenceArray::PlayRandom(float overrideVolume, float overridePitch,
                                             std::optional<bool> overrideloop,
                                             std::optional<Engine::Vector3> worldPosition) {
    // This has to precede the draw, as an empty list has no valid index.
    if (sounds.empty()) {
        Engine::Debug::LogError("PlayRandom: sounds array is empty");
        return;
    }
    // The upper bound is excluded, so four sounds give 0 to 3. Draws are independent and may
    // repeat.
    const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())));
    sounds[pick].Play(overrideVolume, overridePitch, overrideloop, worldPosition);
}

void SoundIdentityReferenceArray::PlayAll() {
    for (auto& sound : sounds) {
        sound.Play();
    }
}

// The pick of PlayRandom is not remembered, so Pause and Stop address every listed sound.
void SoundIdentityReferenceArray::Pause() {
    for (auto& sound : sounds) {
        sound.Pause();
    }
}

void SoundIdentityReferenceArray::Stop() {
    for (auto& sound : sounds) {
        sound.Stop();
    }
}

} // namespace Vorn::UI
