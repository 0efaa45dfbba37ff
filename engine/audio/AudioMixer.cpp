#include "engine/audio/AudioMixer.h"

#include "engine/audio/NullAudioLog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {
std::string Format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
} // namespace

AudioMixer::AudioMixer(std::string name, std::vector<Parameter> exposed) : name_(std::move(name)) {
    for (auto& parameter : exposed) {
        own_.emplace(std::move(parameter.name), parameter.value);
    }
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name, std::vector<Parameter> exposed,
                                               std::string masterVolumeParameter) {
    auto mixer = std::make_shared<AudioMixer>(std::move(name), std::move(exposed));
    mixer->AddGroup("Master", std::move(masterVolumeParameter));
    return mixer;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!IsExposed(name)) {
        return false;
    }
    overrides_[std::string(name)] = value;
    NullAudioLog::Record("mixer " + std::string(name) + " " + Format(value) + " on " + name_);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto own = own_.find(name);
    if (own == own_.end()) {
        return false;
    }
    auto set = overrides_.find(name);
    value = set != overrides_.end() ? set->second : own->second;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!IsExposed(name)) {
        return false;
    }
    if (auto set = overrides_.find(name); set != overrides_.end()) {
        overrides_.erase(set);
    }
    NullAudioLog::Record("mixer clear " + std::string(name) + " on " + name_);
    return true;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string volumeParameter) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->name = std::move(name);
    group->volumeParameter = std::move(volumeParameter);
    group->audioMixer = weak_from_this();
    groups_.push_back(group);
    return group;
}

float AudioMixer::Attenuation(const AudioMixerGroup& group) const {
    if (group.audioMixer.lock().get() != this) {
        return 1.0f;
    }
    float decibels = 0.0f;
    for (const auto& other : groups_) {
        // The group itself and every group whose path is a whole-segment prefix of it.
        const bool onPath =
            other->name == group.name ||
            (group.name.size() > other->name.size() && group.name[other->name.size()] == '/' &&
             group.name.compare(0, other->name.size(), other->name) == 0);
        float value = 0.0f;
        if (onPath && !other->volumeParameter.empty() && GetFloat(other->volumeParameter, value)) {
            if (value <= SilenceDecibels) {
                return 0.0f; // a group at the floor silences what runs through it
            }
            decibels += value;
        }
    }
    if (decibels <= SilenceDecibels) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> result;
    for (const auto& group : groups_) {
        if (group->name.find(subPath) != std::string::npos) {
            result.push_back(group);
        }
    }
    return result;
}

} // namespace Engine
