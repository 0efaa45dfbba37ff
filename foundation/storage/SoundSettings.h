#pragma once
// The audio mixer volumes: applied to every configured mixer that exposes the parameter, and kept in the
// plain key-value store under the parameter's name (in the caller's unit; the screens use decibels).

#include "foundation/core/ModuleBase.h"
#include "foundation/storage/AudioMixerSettings.h"

#include <string_view>
#include <vector>

namespace Vorn::Game {

class GameSettings;

class SoundSettings : public SharedUtility::ModuleBase<GameSettings> {
public:
    /// Designer-set on the settings component.
    std::vector<AudioMixerSettings> mixerSettings;

    /// Each mixer's own master-volume parameter; nothing stored.
    void SetMasterVolume(float volume) const;
    void SetFloat(std::string_view exposedParam, float value, bool save = true) const;
    /// The mixers return to their own values; with save the stored value goes too.
    void ClearFloat(std::string_view exposedParam, bool save = true) const;
    /// The stored value (or the default), applied to the mixers.
    float LoadFromDisk(std::string_view exposedParam, float defaultValue) const;
};

} // namespace Vorn::Game
