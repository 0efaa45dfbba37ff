/*
 * Turns the bytes of a texture file into a texture, and a texture back into the raw file form.
 * ExtractAsync runs Deserialize on a worker and CreateTexture in the continuation. Deserialize
 * splits header from data and checks the claimed size, except for JPG and PNG, which stay whole
 * until CreateTexture decodes them. CreateRaw and Serialize go the other way.
 */
#include "foundation/assets/RawTex.h"

#include "engine/core/Log.h"
#include "engine/render/TextureFormat.h"
#include "engine/storage/WorkerTasks.h"
#include "foundation/assets/TextureConversion.h"
#include "foundation/tools/ToolsInvoke.h"

#include <algorithm>
#include <optional>

namespace SharedUtility::Downloader {

namespace {

using Lumio::Utility::Error;
using Lumio::Utility::ErrorKind;
using TC = TextureConversion;

Error Refused(std::string message) {
    return Error{ErrorKind::InvalidData, {}, std::move(message)};
}

// Low byte first: the bytes 00 02 give 512. The caller must make sure that offset + 1 lies inside
// the vector.
std::uint16_t Low16(const RawTex::Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The data a raw, DDS or PVR file must carry for its header's claims.
std::optional<Error> CheckData(const RawTex& tex) {
    // Checked first, since the code is cast to the enum and used for the size calculation below.
    if (!Engine::IsKnownTextureFormat(tex.format)) {
        return Refused("unknown texture format code " + std::to_string(tex.format));
    }
    if (tex.width == 0 || tex.height == 0) {
        return Refused("texture of size " + std::to_string(tex.width) + "x" + std::to_string(tex.height));
    }
    const auto format = static_cast<Engine::TextureFormat>(tex.format);
    // A file with mips is measured against the full chain, so one carrying only part of it fails
    // the size test.
    const int mips = tex.mipChain ? Engine::FullMipCount(tex.width, tex.height) : 1;
    const std::size_t expected = Engine::TextureDataSize(format, tex.width, tex.height, mips);
    // Crunched data has no fixed size.
    if (expected != 0 && tex.textureData.size() != expected) {
        return Refused(std::to_string(tex.textureData.size()) + " data bytes, " + std::to_string(expected) +
                       " needed for " + std::to_string(tex.width) + "x" + std::to_string(tex.height) +
                       " format " + std::to_string(tex.format) + (tex.mipChain ? " with mips" : ""));
    }
    return std::nullopt;
}

} // namespace

void RawTex::ExtractAsync(std::shared_ptr<const Bytes> data, TextureCallback onComplete,
                          const std::string& extension, const std::string& source,
                          Engine::Action<> onFailed) {
    // The optional starts empty and is filled by the worker, so the continuation can tell a
    // missing result from a refused file.
    auto parsed = std::make_shared<std::optional<Lumio::Utility::Result<RawTex>>>();
    Engine::WorkerTasks::Run(
        [data = std::move(data), extension, parsed] {
            // A null pointer is parsed as an empty file.
            parsed->emplace(Deserialize(data ? *data : Bytes{}, extension));
        },
        [parsed, onComplete, source, onFailed] {
            std::shared_ptr<Engine::Texture2D> texture;
            if (!parsed->has_value()) {
                Engine::Debug::LogError("RawTex: " + source + ": the file could not be parsed");
            } else if (!**parsed) {
                Engine::Debug::LogError("RawTex: " + source + ": " + (*parsed)->GetError().message);
            } else {
                // Textures are created on the main thread, so this waits for the continuation
                // instead of running in the worker.
                texture = (*parsed)->Value().CreateTexture();
            }
            // Every failure above ends here with a null texture, so a request reaches either
            // onFailed or onComplete, not both.
            if (!texture) {
                Tools::SafeInvoke(onFailed);
                return;
            }
            Tools::SafeInvoke(onComplete, std::move(texture));
        });
}

Lumio::Utility::Result<RawTex> RawTex::Deserialize(const Bytes& src, const std::string& fileExtension) {
    RawTex tex;
    tex.fileExtension = fileExtension;
    // These kinds keep the whole file as data with an empty header. Width, height and format are
    // not read here, so do not rely on them for such a value.
    if (fileExtension == TC::JPG_EXTENSION || fileExtension == TC::PNG_EXTENSION) {
        tex.textureData = src;
        return tex;
    }
    const std::int64_t headerSize = TC::HEADER_SIZE(fileExtension, src);
    if (headerSize <= 0) {
        return Refused("not a texture file kind: \"" + fileExtension + "\"");
    }
    // Must come before the split, which would otherwise point past the end of src.
    if (static_cast<std::int64_t>(src.size()) < headerSize) {
        return Refused("file of " + std::to_string(src.size()) + " bytes is shorter than its header of " +
                       std::to_string(headerSize));
    }
    const auto split = src.begin() + static_cast<std::ptrdiff_t>(headerSize);
    tex.headerData.assign(src.begin(), split);
    tex.textureData.assign(split, src.end());
    const Bytes& header = tex.headerData;
    if (fileExtension == TC::PVR_EXTENSION) {
        // PVR is the only kind whose header decides linear; DDS sets it to false and raw files
        // leave the member's default.
        tex.linear = header[16] == 0;
        tex.height = Low16(header, 24);
        tex.width = Low16(header, 28);
        tex.format = TC::FormatFromPVRHeader(header);
        // Only whether there is more than one level is kept, not the count: 10 gives true, 1 gives
        // false.
        tex.mipChain = Low16(header, 44) > 1;
    } else if (fileExtension == TC::DDS_EXTENSION) {
        tex.linear = false;
        tex.height = Low16(header, 12);
        tex.width = Low16(header, 16);
        tex.format = TC::FormatFromDDSHeader(header);
        tex.mipChain = Low16(header, 28) > 1;
    } else {
        // The raw layout has height before width and must match the header that CreateRaw builds.
        tex.height = Low16(header, 0);
        tex.width = Low16(header, 2);
        tex.format = TC::FormatFromRAWHeader(header);
        tex.mipChain = header[6] != 0;
    }
    if (auto error = CheckData(tex)) {
        return *error;
    }
    return tex;
}

std::shared_ptr<Engine::Texture2D> RawTex::CreateTexture() const {
    if (fileExtension == TC::RAW_EXTENSION || fileExtension == TC::DDS_EXTENSION ||
        fileExtension == TC::PVR_EXTENSION) {
        auto texture = Engine::Texture2D::Create(width, height, static_cast<Engine::TextureFormat>(format),
                                                 mipChain, linear);
        if (!texture->LoadRawTextureData(textureData)) {
            return nullptr;
        }
        texture->Apply(false, true);
        return texture;
    }
    // The picture's size is unknown until it is decoded, so the texture starts at 2x2 and
    // LoadImage brings in the real content.
    auto texture = Engine::Texture2D::Create(2, 2);
    if (!texture->LoadImage(textureData)) {
        return nullptr;
    }
    return texture;
}

RawTex RawTex::CreateRaw(const Engine::Texture2D& texture) {
    RawTex tex;
    tex.fileExtension = TC::RAW_EXTENSION;
    tex.linear = false;
    tex.height = static_cast<std::uint16_t>(texture.height());
    tex.width = static_cast<std::uint16_t>(texture.width());
    tex.format = static_cast<std::int32_t>(texture.format());
    tex.mipChain = texture.mipmapCount() > 1;
    tex.textureData = texture.GetRawTextureData();
    // Keeps the low 16 bits of the format code, so -1 is stored as FF FF.
    const auto code = static_cast<std::uint16_t>(static_cast<std::int16_t>(tex.format));
    // Seven bytes, low byte first. A texture 512 wide and 256 high starts with 00 01 for the
    // height, then 00 02 for the width; the format code and the mip flag follow.
    tex.headerData = {
        static_cast<std::uint8_t>(tex.height & 0xFF),   static_cast<std::uint8_t>(tex.height >> 8),
        static_cast<std::uint8_t>(tex.width & 0xFF),    static_cast<std::uint8_t>(tex.width >> 8),
        static_cast<std::uint8_t>(code & 0xFF),         static_cast<std::uint8_t>(code >> 8),
        static_cast<std::uint8_t>(tex.mipChain ? 1 : 0)};
    return tex;
}

// Joins the two parts in file order, so a value from Deserialize gives back the bytes it was read
// from. For JPG and PNG the header part is empty.
RawTex::Bytes RawTex::Serialize() const {
    Bytes bytes;
    bytes.reserve(headerData.size() + textureData.size());
    bytes.insert(bytes.end(), headerData.begin(), headerData.end());
    bytes.insert(bytes.end(), textureData.begin(), textureData.end());
    return bytes;
}

} // namespace SharedUtility::Downloader
