#pragma once
// Pictures of the frame: the back buffer read before it is shown, and PNG files of them.

#include "engine/math/Color32.h"

#include <string>
#include <vector>

namespace Engine::Desktop {

struct Screenshot {
    int width = 0;
    int height = 0;
    /// Row by row from the bottom, as screen points count.
    std::vector<Color32> pixels;

    /// The pixel at screen point (x, y); transparent black outside.
    Color32 At(int x, int y) const;
    /// Reads the current framebuffer's colour (needs the context current).
    static Screenshot ReadFramebuffer(int width, int height);
    /// Writes a PNG (top row first, as pictures go); false (logged) when the file cannot be written.
    bool WritePng(const std::string& path) const;
};

} // namespace Engine::Desktop
