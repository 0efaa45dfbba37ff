#pragma once
// One mixer of the sound settings with the names of its master volume and of the parameters it exposes;
// a parameter not listed is left alone on this mixer.

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game {

struct AudioMixerSettings {
    std::shared_ptr<Engine::AudioMixer> mixer;
    std::string MasterVolume;
    std::vector<std::string> exposedParameters;

    bool Exposes(std::string_view name) const {
        return std::find(exposedParameters.begin(), exposedParameters.end(), name) != exposedParameters.end();
    }
    void TrySetFloat(std::string_view name, float value) const {
        if (mixer && Exposes(name)) {
            mixer->SetFloat(name, value);
        }
    }
    void TryClearFloat(std::string_view name) const {
        if (mixer && Exposes(name)) {
            mixer->ClearFloat(name);
        }
    }
};

} // namespace Vorn::Game
