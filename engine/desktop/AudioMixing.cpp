#include "engine/desktop/AudioMixing.h"

#include <algorithm>
#include <cmath>

namespace Engine::Desktop {

void MixVoices(std::vector<Voice>& voices, std::span<float> stereo, int deviceRate) {
    const std::size_t frames = stereo.size() / 2;
    for (Voice& voice : voices) {
        if (voice.ended || voice.length <= 0) {
            voice.ended = true;
            continue;
        }
        const double step = static_cast<double>(voice.pitch) * voice.frequency / std::max(deviceRate, 1);
        const bool audible =
            voice.samples != nullptr && voice.volume > 0.0f &&
            voice.samples->size() >= static_cast<std::size_t>(voice.length) *
                                         static_cast<std::size_t>(std::max(voice.channels, 1));
        for (std::size_t frame = 0; frame < frames; ++frame) {
            if (voice.position >= voice.length) {
                if (!voice.loop) {
                    voice.ended = true;
                    break;
                }
                voice.position = std::fmod(voice.position, static_cast<double>(voice.length));
            }
            if (audible) {
                const auto at =
                    static_cast<std::size_t>(voice.position) * static_cast<std::size_t>(voice.channels);
                const float left = (*voice.samples)[at];
                const float right = voice.channels > 1 ? (*voice.samples)[at + 1] : left;
                stereo[frame * 2] += left * voice.volume;
                stereo[frame * 2 + 1] += right * voice.volume;
            }
            voice.position += step;
        }
        voice.ended = voice.ended || (!voice.loop && voice.position >= voice.length);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.ended; });
}

void CarryPositions(const std::vector<Voice>& playing, std::vector<Voice>& next) {
    for (Voice& voice : next) {
        const auto same = std::find_if(playing.begin(), playing.end(), [&](const Voice& old) {
            return old.source == voice.source && old.shot == voice.shot && old.samples == voice.samples &&
                   old.length == voice.length;
        });
        if (same != playing.end() && std::abs(same->position - voice.position) < 0.1 * voice.frequency) {
            voice.position = same->position;
        }
    }
}

} // namespace Engine::Desktop
