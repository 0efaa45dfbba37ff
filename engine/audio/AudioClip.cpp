#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {

namespace {
std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

AudioClip::FileLoader& TheFileLoader() {
    static AudioClip::FileLoader loader = nullptr;
    return loader;
}
} // namespace

AudioClip::AudioClip(std::string name, std::int32_t lengthSamples, std::int32_t channels,
                     std::int32_t frequency)
    : name_(std::move(name)), samples_(std::max(0, lengthSamples)), channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::int32_t lengthSamples,
                                             std::int32_t channels, std::int32_t frequency) {
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float seconds) {
    constexpr std::int32_t kRate = 44100;
    const auto samples = static_cast<std::int32_t>(std::lround(std::max(0.0f, seconds) * kRate));
    return Create(std::move(name), samples, 1, kRate);
}

float AudioClip::length() const {
    return static_cast<float>(samples_) / static_cast<float>(frequency_);
}

bool AudioClip::SetSampleData(std::vector<float> interleaved) {
    if (interleaved.size() != static_cast<std::size_t>(samples_) * static_cast<std::size_t>(channels_)) {
        return false;
    }
    data_ = std::make_shared<const std::vector<float>>(std::move(interleaved));
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    auto& registry = Registry();
    if (auto found = registry.find(path); found != registry.end()) {
        return found->second;
    }
    const FileLoader loader = TheFileLoader();
    auto clip = loader != nullptr ? loader(path) : nullptr;
    if (clip) {
        registry.emplace(std::string(path), clip);
    }
    return clip;
}

void AudioClip::SetFileLoader(FileLoader loader) {
    TheFileLoader() = loader;
}

void AudioClip::Register(std::string path, std::shared_ptr<AudioClip> clip) {
    Registry()[std::move(path)] = std::move(clip);
}

void AudioClip::ClearRegistry() {
    Registry().clear();
}

} // namespace Engine
