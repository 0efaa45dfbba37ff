#pragma once
// A mixer: named groups that sources play into, and exposed float parameters (volumes in dB).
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
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    struct Parameter {
        std::string name;
        float value;
    };

    AudioMixer(std::string name, std::vector<Parameter> exposed);
    static std::shared_ptr<AudioMixer> Create(std::string name, std::vector<Parameter> exposed);

    const std::string& name() const { return name_; }

    bool SetFloat(std::string_view name, float value);
    /// The current value (the override, else the mixer's own); false for a name not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    /// Back to the mixer's own value; false for a name not exposed.
    bool ClearFloat(std::string_view name);
    bool IsExposed(std::string_view name) const { return own_.count(name) != 0; }

    /// Adds a group under the master ("Master/Music" style paths come from the names given).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name);
    /// Groups whose path contains `subPath` (every group for an empty text).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

private:
    std::string name_;
    std::map<std::string, float, std::less<>> own_;
    std::map<std::string, float, std::less<>> overrides_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

} // namespace Engine
