#pragma once
// The sound device's mix: the voices that play, each a clip's samples read from a position at a rate
// (its pitch and the clip's rate over the device's), scaled by a volume, summed into stereo frames.
// A voice without samples is silence of its clip's length. Pure: the device's thread calls it with what
// the main thread handed over.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine::Desktop {

struct Voice {
    /// Which source the voice is, so that the next frame's hand-over keeps its position.
    std::int32_t source = 0;
    /// 0 for the source's own clip, else the serial of its one-shot.
    std::uint32_t shot = 0;
    std::shared_ptr<const std::vector<float>> samples;
    int channels = 1;
    int frequency = 44100;
    /// Frames of the clip.
    std::int32_t length = 0;
    /// In frames of the clip.
    double position = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool ended = false;
};

/// Adds the voices into `stereo` (left, right interleaved) at `deviceRate`, advancing each; a voice that
/// does not loop ends at its clip's end.
void MixVoices(std::vector<Voice>& voices, std::span<float> stereo, int deviceRate);

/// The frame's voices `next` take over the device's place in the same voices `playing`, unless a source
/// jumped (a seek, a restart): the frame's clock and the device's run apart by a frame's worth at most.
void CarryPositions(const std::vector<Voice>& playing, std::vector<Voice>& next);

} // namespace Engine::Desktop
