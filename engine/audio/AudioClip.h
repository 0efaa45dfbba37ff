#pragma once
// Sound data: a name, a length, a sample rate and a channel count, and the samples where the clip came
// from a sound file (a clip without them plays silence of its length). A plain shared value
// (std::shared_ptr<AudioClip>); its samples, once set, are never changed in place, so a sound device may
// keep reading them while the clip is replaced.
//
// Clips are found by resource path in a process-wide registry (Load); clips made in code are registered
// under their path by Register. A path the registry does not hold goes to the file loader the resources
// layer installs (a sound file beside the other resources), and what it loads joins the registry. A
// loaded clip stays loaded until the registry is cleared.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, std::int32_t lengthSamples, std::int32_t channels, std::int32_t frequency);

    /// A clip of `lengthSamples` per channel at `frequency` samples per second.
    static std::shared_ptr<AudioClip> Create(std::string name, std::int32_t lengthSamples,
                                             std::int32_t channels, std::int32_t frequency);
    /// A mono 44.1 kHz clip of `seconds`.
    static std::shared_ptr<AudioClip> Create(std::string name, float seconds);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const;
    std::int32_t samples() const { return samples_; }
    std::int32_t channels() const { return channels_; }
    std::int32_t frequency() const { return frequency_; }

    /// Interleaved samples in -1..1 (frames of `channels`), or null when the clip has none.
    const std::shared_ptr<const std::vector<float>>& sampleData() const { return data_; }
    /// Refused (false) unless there are `samples` x `channels` of them.
    bool SetSampleData(std::vector<float> interleaved);

    /// The clip registered under `path` (e.g. "Sounds/Hit"), else the one the file loader reads from the
    /// path, or null when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    using FileLoader = std::shared_ptr<AudioClip> (*)(std::string_view path);
    /// Installed once by the resources layer; null for none.
    static void SetFileLoader(FileLoader loader);
    /// Registers (or replaces) a clip under a resource path.
    static void Register(std::string path, std::shared_ptr<AudioClip> clip);
    static void ClearRegistry();

private:
    std::string name_;
    std::int32_t samples_;
    std::int32_t channels_;
    std::int32_t frequency_;
    std::shared_ptr<const std::vector<float>> data_;
};

} // namespace Engine
