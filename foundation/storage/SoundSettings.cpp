#include "foundation/storage/SoundSettings.h"

#include "engine/storage/PlayerPrefs.h"

namespace Vorn::Game {

void SoundSettings::SetMasterVolume(float volume) const {
    for (const auto& entry : mixerSettings) {
        entry.TrySetFloat(entry.MasterVolume, volume);
    }
}

void SoundSettings::SetFloat(std::string_view exposedParam, float value, bool save) const {
    for (const auto& entry : mixerSettings) {
        entry.TrySetFloat(exposedParam, value);
    }
    if (save) {
        Engine::PlayerPrefs::SetFloat(exposedParam, value);
    }
}

void SoundSettings::ClearFloat(std::string_view exposedParam, bool save) const {
    for (const auto& entry : mixerSettings) {
        entry.TryClearFloat(exposedParam);
    }
    if (save) {
        Engine::PlayerPrefs::DeleteKey(exposedParam);
    }
}

float SoundSettings::LoadFromDisk(std::string_view exposedParam, float defaultValue) const {
    const float value = Engine::PlayerPrefs::GetFloat(exposedParam, defaultValue);
    SetFloat(exposedParam, value, false);
    return value;
}

} // namespace Vorn::Game
