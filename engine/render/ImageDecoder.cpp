#include "engine/render/ImageDecoder.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
// No single allocation of the decoder beyond what the largest picture allowed needs (16-bit channels
// included): a damaged file cannot make it ask for gigabytes.
constexpr std::size_t kMaxAllocation = 4096u * 4096u * 4u * 2u + (1u << 20);

// Zeroed, because the JPEG decoder reads Huffman tables that a damaged file never defined: left as they
// come from the heap they index far outside their arrays; zeroed they decode nothing but zeros.
void* BoundedMalloc(std::size_t size) {
    return size <= kMaxAllocation ? std::calloc(1, size) : nullptr;
}
void* BoundedRealloc(void* pointer, std::size_t size) {
    return size <= kMaxAllocation ? std::realloc(pointer, size) : nullptr;
}
} // namespace

// Only the two formats pictures come in, decoded from memory; stb's own dimension check as well as ours.
#define STBI_MALLOC(size) BoundedMalloc(size)
#define STBI_REALLOC(pointer, size) BoundedRealloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
// The allocator macros expand inside stb's own C-style casts, which the warning then blames on this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Engine::Detail {

namespace {

std::uint32_t BigEndian32(std::span<const std::uint8_t> data, std::size_t offset) {
    return (static_cast<std::uint32_t>(data[offset]) << 24) |
           (static_cast<std::uint32_t>(data[offset + 1]) << 16) |
           (static_cast<std::uint32_t>(data[offset + 2]) << 8) | static_cast<std::uint32_t>(data[offset + 3]);
}

// Every chunk of a PNG file lies within the file: the decoder sizes its buffers by the lengths the chunks
// claim before it reads them.
bool PngChunksFit(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, data.begin())) {
        return true; // not a PNG: the JPEG decoder's buffers follow the picture's checked size
    }
    std::size_t offset = 8;
    while (offset + 12 <= data.size()) {
        const std::uint64_t length = BigEndian32(data, offset);
        if (length > data.size() - offset - 12) {
            return false;
        }
        const bool end = data[offset + 4] == 'I' && data[offset + 5] == 'E' && data[offset + 6] == 'N' &&
                         data[offset + 7] == 'D';
        offset += 12 + static_cast<std::size_t>(length);
        if (end) {
            return true;
        }
    }
    return false;
}

// No Huffman table of a JPEG file holds more than the 256 symbols a table has room for: the decoder
// writes the code lengths it is given without bounding them. The walk finds markers as the decoder does
// (bytes between segments skipped, bytes past the end read as 0) and looks only at the tables.
bool JpegTablesFit(std::span<const std::uint8_t> data) {
    const auto at = [&data](std::size_t i) -> std::uint32_t { return i < data.size() ? data[i] : 0; };
    std::size_t offset = 0;
    while (at(offset) == 0xFF) {
        ++offset; // the start marker may follow fill bytes too
    }
    if (offset == 0 || at(offset) != 0xD8) {
        return true; // not a JPEG
    }
    ++offset;
    while (offset + 1 < data.size()) {
        const std::uint32_t marker = at(offset + 1);
        if (at(offset) != 0xFF || marker == 0xFF || marker == 0x00 || marker == 0x01 ||
            (marker >= 0xD0 && marker <= 0xD8)) {
            ++offset; // not the start of a segment
            continue;
        }
        if (marker == 0xD9) {
            return true;
        }
        const std::size_t end = offset + 2 + ((at(offset + 2) << 8) | at(offset + 3));
        if (marker == 0xC4) {
            std::size_t table = offset + 4;
            while (table < end) {
                std::size_t symbols = 0;
                for (std::size_t i = 1; i <= 16; ++i) {
                    symbols += at(table + i);
                }
                if (symbols > 256) {
                    return false;
                }
                table += 17 + symbols;
            }
        }
        offset = std::max(end, offset + 2);
    }
    return true;
}

} // namespace

std::optional<DecodedImage> DecodeImage(std::span<const std::uint8_t> data, std::string& error) {
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture data";
        return std::nullopt;
    }
    const auto length = static_cast<int>(data.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!PngChunksFit(data)) {
        error = "damaged PNG: a chunk runs past the end of the file";
        return std::nullopt;
    }
    if (!JpegTablesFit(data)) {
        error = "damaged JPEG: a Huffman table holds more than 256 symbols";
        return std::nullopt;
    }
    if (stbi_info_from_memory(data.data(), length, &width, &height, &channels) == 0) {
        error = "not a PNG or JPEG picture";
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<std::int64_t>(width) * height > kMaxImagePixels) {
        error = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " is too large";
        return std::nullopt;
    }
    DecodedImage image;
    image.hasAlpha = channels == 2 || channels == 4;
    const int wanted = image.hasAlpha ? 4 : 3;
    stbi_uc* pixels = stbi_load_from_memory(data.data(), length, &width, &height, &channels, wanted);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        error = reason != nullptr ? reason : "damaged picture";
        return std::nullopt;
    }
    image.width = width;
    image.height = height;
    const auto size =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(wanted);
    image.pixels.assign(pixels, pixels + size);
    stbi_image_free(pixels);
    return image;
}

} // namespace Engine::Detail
