#pragma once
// A mixer: named groups that sources play into, and exposed float parameters (volumes in dB).
// A group's volume may be one of the exposed parameters; a source in "Master/Music" is then attenuated by
// the volumes of "Master" and of "Master/Music" (amplitude 10^(dB / 20); -80 dB and below is silence).
//
// Each exposed parameter has the mixer's own value (given when the mixer is made). SetFloat overrides
// it, ClearFloat returns to it; a name the mixer does not expose is refused with false. A plain shared
// value (std::shared_ptr<AudioMixer>); changes are recorded by the silent backend.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

/// A group of a mixer that sources route into.
struct AudioMixerGroup {
    std::string name;
    std::weak_ptr<AudioMixer> audioMixer;
    /// The exposed parameter that is this group's volume in dB; empty for 0 dB.
    std::string volumeParameter;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct Parameter {
        std::string name;
        float value;
    };

    AudioMixer(std::string name, std::vector<Parameter> exposed);
    /// With its "Master" group, whose volume is `masterVolumeParameter` when one is named.
    static std::shared_ptr<AudioMixer> Create(std::string name, std::vector<Parameter> exposed,
                                              std::string masterVolumeParameter = {});

    const std::string& name() const { return name_; }

    bool SetFloat(std::string_view name, float value);
    /// The current value (the override, else the mixer's own); false for a name not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    /// Back to the mixer's own value; false for a name not exposed.
    bool ClearFloat(std::string_view name);
    bool IsExposed(std::string_view name) const { return own_.count(name) != 0; }

    /// Adds a group under the master ("Master/Music" style paths come from the names given), its volume
    /// read from the exposed parameter `volumeParameter` when one is named.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string volumeParameter = {});
    /// The amplitude factor of a source routed into `group`: the group's volume and those of the groups
    /// whose paths lead to it, each in dB. 1 for a group of another mixer.
    float Attenuation(const AudioMixerGroup& group) const;
    /// Sound at or below this many dB is silence.
    static constexpr float SilenceDecibels = -80.0f;
    /// Groups whose path contains `subPath` (every group for an empty text).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> own_;
    std::map<std::string, float, std::less<>> overrides_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

} // namespace Engine
