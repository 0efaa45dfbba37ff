#pragma once
// The null graphics backend's journal: every visible state change of the render layer, as one line each
// ("emit 5 on Sparks", "material _Color on Hero (Instance)", "play Sparks", "enabled false on Hero").
//
// Process-wide, so that tests can read what a run would have drawn; Clear it between tests. Main thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NullRenderLog {
public:
    static void Record(std::string line);
    static const std::vector<std::string>& Events();
    /// True when some line equals `line`.
    static bool Contains(std::string_view line);
    /// How many lines equal `line`.
    static int Count(std::string_view line);
    static void Clear();
    /// The most lines kept: a long run without a window drops its oldest lines rather than grow.
    static std::size_t Capacity();
    static void SetCapacity(std::size_t lines);
};

} // namespace Engine
