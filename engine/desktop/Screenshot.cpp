/*
 * Copies the bound framebuffer into memory and saves it as a PNG. Rows are kept as OpenGL delivers
 * them, bottom first, so At(0, 0) is the lower left pixel; WritePng turns a copy over.
 */
#include "engine/desktop/Screenshot.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

namespace Engine::Desktop {

Color32 Screenshot::At(int x, int y) const {
    // Outside the image a default Color32 comes back instead of a read past the vector.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {};
    }
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
}

Screenshot Screenshot::ReadFramebuffer(int width, int height) {
    Screenshot shot;
    if (width <= 0 || height <= 0) {
        return shot;
    }
    shot.width = width;
    shot.height = height;
    shot.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // No padding between rows, as the vector has none.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

bool Screenshot::WritePng(const std::string& path) const {
    if (width <= 0 || height <= 0) {
        Debug::LogError("screenshot: nothing to write to " + path);
        return false;
    }
    // PNG rows run from the top.
    std::vector<Color32> flipped(pixels.size());
    const auto w = static_cast<std::size_t>(width);
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        // With a height of 3, row 0 goes to row 2 and row 1 stays.
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * w), w,
                    flipped.begin() +
                        static_cast<std::ptrdiff_t>((static_cast<std::size_t>(height) - 1 - row) * w));
    }
    // Four channels, hence a stride of width * 4 bytes; zero means failure.
    if (stbi_write_png(path.c_str(), width, height, 4, flipped.data(), width * 4) == 0) {
        Debug::LogError("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace Engine::Desktop
