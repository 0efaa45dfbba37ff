#pragma once
// One texture file's description and bytes: the header split off and read (PVR, DDS, raw), or the
// whole file for PNG and JPEG; and the texture made of it on the main thread.
//
// Deserialize checks a file before any texture is made: a file shorter than its header, an unknown
// format code, a zero size, or data of another length than the format, size and mip flag need are
// refused with the reason. A PNG or JPEG that does not decode makes no texture.

#include "engine/core/Delegate.h"
#include "engine/render/Texture2D.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SharedUtility::Downloader {

class RawTex {
public:
    using Bytes = std::vector<std::uint8_t>;
    using TextureCallback = Engine::Action<std::shared_ptr<Engine::Texture2D>>;

    std::uint16_t height = 0;
    std::uint16_t width = 0;
    std::int32_t format = 0;
    bool mipChain = false;
    bool linear = false;
    std::string fileExtension;
    Bytes headerData;
    Bytes textureData;

    /// Parses `data` on a worker task, then on the main thread makes the texture and gives it to
    /// `onComplete` (a handler's exception is logged). A refused or undecodable file logs one error line
    /// naming `source` and runs `onFailed` instead, when given.
    static void ExtractAsync(std::shared_ptr<const Bytes> data, TextureCallback onComplete,
                             const std::string& extension, const std::string& source = {},
                             Engine::Action<> onFailed = {});

    static Lumio::Utility::Result<RawTex> Deserialize(const Bytes& src, const std::string& fileExtension);
    /// Null when a PNG or JPEG does not decode (logged by the decoder).
    std::shared_ptr<Engine::Texture2D> CreateTexture() const;
    static RawTex CreateRaw(const Engine::Texture2D& texture);
    Bytes Serialize() const;
};

} // namespace SharedUtility::Downloader
