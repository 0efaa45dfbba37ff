/*
 * Recognises texture files by their ending and pulls the header length and pixel format out of
 * their bytes. HEADER_SIZE tells a caller where the data begins, and one of the three format
 * readers then turns the header into an engine code. Nothing is kept between calls, and the format
 * readers do no length check of their own.
 */
#include "foundation/assets/TextureConversion.h"

#include <stdexcept>

namespace SharedUtility::Downloader {

namespace {

// Little-endian: bytes 10 02 00 00 (hex) give 528. The bytes are widened to unsigned before
// shifting, because a top byte of 0x80 or more would not fit a signed int. The caller must have
// offset + 4 bytes.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

// The result is signed, so FF FF reads as -1; callers have to expect negative values.
std::int16_t ReadS16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8)));
}

// PVR version 3 pixel-format numbers 0..40 to texture-format codes; 32 for the rest.
constexpr std::int32_t kPvrFormats[41] = {
    30, 31, 32, 33, 32, 32, 34, 10, 32, 32, // 0-9
    32, 12, 26, 27, 24, 25, 32, 21, 32, 22, // 10-19
    32, 32, 45, 47, 46, 41, 43, 48, 32, 49, // 20-29
    32, 50, 32, 32, 51, 32, 32, 32, 52, 32, // 30-39
    53,                                     // 40
};

} // namespace

std::optional<std::string> TextureConversion::GetTextureExtension(std::string_view fileName,
                                                                  bool throwException) {
    for (const char* extension :
         {PVR_EXTENSION, JPG_EXTENSION, PNG_EXTENSION, DDS_EXTENSION, RAW_EXTENSION}) {
        if (fileName.ends_with(extension)) {
            return std::string(extension);
        }
    }
    if (throwException) {
        throw std::runtime_error("Unknown texture format");
    }
    return std::nullopt;
}

std::int64_t TextureConversion::HEADER_SIZE(std::string_view fileExtension,
                                            std::span<const std::uint8_t> fileData) {
    if (fileExtension == PVR_EXTENSION) {
        if (fileData.size() < static_cast<std::size_t>(PVR_HEADER_SIZE)) {
            // Stops short data from being read at offset 48, which needs bytes 48 to 51. The
            // caller still gets a length greater than the data it has.
            return PVR_HEADER_SIZE;
        }
        // Added in 64 bits: a claimed metadata size of 4294967295 gives 4294967347, where 32 bits
        // would wrap to 51 and look like a valid short header.
        return PVR_HEADER_SIZE + static_cast<std::int64_t>(ReadU32(fileData, 48));
    }
    if (fileExtension == DDS_EXTENSION) {
        return DDS_HEADER_SIZE;
    }
    if (fileExtension == RAW_EXTENSION) {
        return RAW_HEADER_SIZE;
    }
    // PNG, JPEG and unknown endings have no header to split off.
    return 0;
}

std::int32_t TextureConversion::FormatFromPVRHeader(std::span<const std::uint8_t> header) {
    const std::int16_t value = ReadS16(header, 8);
    // The range test guards the 41-entry table: 7 maps to 10 and 23 to 47, while -1 or 41 falls
    // back to 32.
    return value >= 0 && value <= 40 ? kPvrFormats[value] : 32;
}

std::int32_t TextureConversion::FormatFromDDSHeader(std::span<const std::uint8_t> header) {
    // Four characters at offset 84, so the header needs at least 88 bytes. The comparison is
    // case-sensitive.
    const std::string fourCC(header.begin() + 84, header.begin() + 88);
    if (fourCC == "DXT1") {
        return 10;
    }
    if (fourCC == "DXT5") {
        return 12;
    }
    if (fourCC == "BC4U" || fourCC == "BC4S") {
        return 26;
    }
    if (fourCC == "BC5S") {
        return 27;
    }
    if (fourCC == "YUY2") {
        return 21;
    }
    return 4;
}

std::int32_t TextureConversion::FormatFromRAWHeader(std::span<const std::uint8_t> header) {
    // Follows the two 16-bit sizes at offsets 0 and 2. The code is passed on unchecked, so judging
    // an unknown one is up to the caller.
    return ReadS16(header, 4);
}

} // namespace SharedUtility::Downloader
