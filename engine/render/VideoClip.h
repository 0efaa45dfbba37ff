#pragma once
// A video's description: size, frame count and rate, and the path of its source file. The null backend
// decodes nothing; a clip made in code plays as time running over its frames. A plain shared value.

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct VideoClip {
    std::string name;
    std::string originalPath;
    int width = 0;
    int height = 0;
    std::int64_t frameCount = 0;
    double frameRate = 30.0;

    /// Seconds.
    double length() const { return frameRate > 0.0 ? static_cast<double>(frameCount) / frameRate : 0.0; }
};

} // namespace Engine
