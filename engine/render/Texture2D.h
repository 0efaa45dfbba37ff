#pragma once
// A 2D texture: size, format, mip chain and its raw bytes, kept in memory by the null backend so that
// code can read back what it wrote. A plain shared value (std::shared_ptr<Texture2D>).
//
// Pixels read back (GetPixels32) exist for the uncompressed 8-bit formats (Alpha8, R8, RGB24, RGBA32,
// ARGB32, BGRA32, RGB565, ARGB4444, RGBA4444); other formats keep their bytes but give no pixels.

#include "engine/math/Color32.h"
#include "engine/render/TextureFormat.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class FilterMode : std::int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : std::int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture2D {
public:
    /// A zero-filled texture; with `mipChain` the full chain down to 1 x 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
              bool linear = false);

    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true, bool linear = false);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipCount_; }
    bool isLinear() const { return linear_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    /// Makes the texture anew at another size and format, zero-filled.
    void Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    /// Decodes a PNG or JPEG file into the texture: RGBA32 for a picture with alpha, else RGB24, at the
    /// picture's size, the mip flag kept. Data that does not decode, or a picture above 8192 on a side or
    /// 4096 x 4096 pixels in all, is refused (logged) and the texture kept.
    bool LoadImage(std::span<const std::uint8_t> data);
    /// Replaces the bytes of every level. Data of another size than the format, size and mip chain
    /// need is refused: logged as an error, the texture unchanged, false returned.
    bool LoadRawTextureData(std::span<const std::uint8_t> data);
    const std::vector<std::uint8_t>& GetRawTextureData() const { return data_; }

    /// The top level's pixels, row by row from the bottom; empty (logged) for formats without read-back.
    std::vector<Color32> GetPixels32() const;
    /// Writes the top level's pixels (width x height of them); refused (logged) otherwise.
    bool SetPixels32(std::span<const Color32> pixels);
    Color32 GetPixel32(int x, int y) const;
    /// Uploads the pixels to the device: recorded by the null backend.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }

private:
    std::string name_;
    int width_;
    int height_;
    TextureFormat format_;
    int mipCount_;
    bool linear_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::vector<std::uint8_t> data_;
    int applyCount_ = 0;
};

} // namespace Engine
