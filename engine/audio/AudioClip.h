#pragma once
// Sound data: a name, a length, a sample rate and a channel count (the silent backend keeps no samples).
// A plain shared value (std::shared_ptr<AudioClip>).
//
// Clips are found by resource path in a process-wide registry (Load); clips made in code are registered
// under their path by Register, and files under assets/ can feed the same registry later. A loaded clip
// stays loaded until the registry is cleared.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

    /// The clip registered under `path` (e.g. "Sounds/Hit"), or null when there is none.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    /// Registers (or replaces) a clip under a resource path.
    static void Register(std::string path, std::shared_ptr<AudioClip> clip);
    static void ClearRegistry();

private:
    std::string name_;
    std::int32_t samples_;
    std::int32_t channels_;
    std::int32_t frequency_;
};

} // namespace Engine
