// Decodes arbitrary bytes as a picture file: a texture or a logged refusal, never a crash, and a decoded
// texture always holds exactly the data its size, format and mip chain need.

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Debug::SetConsoleOutput(false);
        return true;
    }();
    (void)quiet;
    auto texture = Engine::Texture2D::Create(2, 2);
    if (texture->LoadImage(std::span<const std::uint8_t>(data, size))) {
        const auto expected = Engine::TextureDataSize(texture->format(), texture->width(), texture->height(),
                                                      texture->mipmapCount());
        if (texture->GetRawTextureData().size() != expected) {
            std::abort();
        }
    }
    return 0;
}
