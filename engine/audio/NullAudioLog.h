#pragma once
// The silent backend's journal: what would have been heard, one line per event ("play Hit on Player",
// "stop Music on Jukebox", "one-shot Swoosh on Hero", "mixer MusicVolume -20 on Master").
//
// Process-wide, so that tests can read it; Clear it between tests. Main thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NullAudioLog {
public:
    static void Record(std::string line);
    static const std::vector<std::string>& Events();
    static bool Contains(std::string_view line);
    static int Count(std::string_view line);
    static void Clear();
    /// The most lines kept: a long run without a window drops its oldest lines rather than grow.
    static std::size_t Capacity();
    static void SetCapacity(std::size_t lines);
};

} // namespace Engine
