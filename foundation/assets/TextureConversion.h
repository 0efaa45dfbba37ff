#pragma once
// The kinds of texture file the cache reads (by their ending) and the readers of their headers: PowerVR
// version 3, DDS and the game's own raw format (height, width, format code, mip flag; 7 bytes,
// little-endian, then the data). Codes are the engine's texture-format codes. Any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace SharedUtility::Downloader {

class TextureConversion {
public:
    TextureConversion() = delete;

    static constexpr const char* PVR_EXTENSION = ".pvr";
    static constexpr const char* JPG_EXTENSION = ".jpg";
    static constexpr const char* PNG_EXTENSION = ".png";
    static constexpr const char* DDS_EXTENSION = ".dds";
    static constexpr const char* RAW_EXTENSION = ".rawtex";
    static constexpr std::int32_t RAW_HEADER_SIZE = 7;
    static constexpr std::int32_t DDS_HEADER_SIZE = 128;
    static constexpr std::int32_t PVR_HEADER_SIZE = 52;

    /// The first of the five endings the name ends with, compared exactly (a query string or an
    /// upper-case ending is none). Without one: nothing, or with `throwException` a std::runtime_error
    /// "Unknown texture format".
    static std::optional<std::string> GetTextureExtension(std::string_view fileName,
                                                          bool throwException = true);

    /// The header length of a file: for PVR 52 plus the metadata size at offset 48 (52 without data),
    /// 128 for DDS, 7 for raw, else 0. 64 bits wide: the metadata size is the file's own claim.
    static std::int64_t HEADER_SIZE(std::string_view fileExtension = {},
                                    std::span<const std::uint8_t> fileData = {});

    /// Header bytes in, texture-format code out; the header must hold the field read.
    static std::int32_t FormatFromPVRHeader(std::span<const std::uint8_t> header);
    static std::int32_t FormatFromDDSHeader(std::span<const std::uint8_t> header);
    static std::int32_t FormatFromRAWHeader(std::span<const std::uint8_t> header);
};

} // namespace SharedUtility::Downloader
