#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/NullRenderLog.h"

#include <algorithm>

namespace Engine {

namespace {
std::uint8_t Expand4(int value) {
    return static_cast<std::uint8_t>(value * 17);
}
std::uint8_t Expand5(int value) {
    return static_cast<std::uint8_t>((value << 3) | (value >> 2));
}
std::uint8_t Expand6(int value) {
    return static_cast<std::uint8_t>((value << 2) | (value >> 4));
}

bool Readable(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8:
    case TextureFormat::RGB24:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RGB565:
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
        return true;
    default:
        return false;
    }
}

Color32 Decode(TextureFormat format, const std::uint8_t* p) {
    switch (format) {
    case TextureFormat::Alpha8:
        return {255, 255, 255, p[0]};
    case TextureFormat::R8:
        return {p[0], 0, 0, 255};
    case TextureFormat::RGB24:
        return {p[0], p[1], p[2], 255};
    case TextureFormat::RGBA32:
        return {p[0], p[1], p[2], p[3]};
    case TextureFormat::ARGB32:
        return {p[1], p[2], p[3], p[0]};
    case TextureFormat::BGRA32:
        return {p[2], p[1], p[0], p[3]};
    case TextureFormat::RGB565: {
        const int v = p[0] | (p[1] << 8);
        return {Expand5((v >> 11) & 31), Expand6((v >> 5) & 63), Expand5(v & 31), 255};
    }
    case TextureFormat::ARGB4444: {
        const int v = p[0] | (p[1] << 8);
        return {Expand4((v >> 8) & 15), Expand4((v >> 4) & 15), Expand4(v & 15), Expand4((v >> 12) & 15)};
    }
    case TextureFormat::RGBA4444: {
        const int v = p[0] | (p[1] << 8);
        return {Expand4((v >> 12) & 15), Expand4((v >> 8) & 15), Expand4((v >> 4) & 15), Expand4(v & 15)};
    }
    default:
        return {};
    }
}

void Encode(TextureFormat format, const Color32& c, std::uint8_t* p) {
    switch (format) {
    case TextureFormat::Alpha8:
        p[0] = c.a;
        break;
    case TextureFormat::R8:
        p[0] = c.r;
        break;
    case TextureFormat::RGB24:
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
        break;
    case TextureFormat::RGBA32:
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        break;
    case TextureFormat::ARGB32:
        p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b;
        break;
    case TextureFormat::BGRA32:
        p[0] = c.b, p[1] = c.g, p[2] = c.r, p[3] = c.a;
        break;
    case TextureFormat::RGB565: {
        const int v = ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3);
        p[0] = static_cast<std::uint8_t>(v & 0xFF), p[1] = static_cast<std::uint8_t>(v >> 8);
        break;
    }
    case TextureFormat::ARGB4444: {
        const int v = ((c.a >> 4) << 12) | ((c.r >> 4) << 8) | ((c.g >> 4) << 4) | (c.b >> 4);
        p[0] = static_cast<std::uint8_t>(v & 0xFF), p[1] = static_cast<std::uint8_t>(v >> 8);
        break;
    }
    case TextureFormat::RGBA4444: {
        const int v = ((c.r >> 4) << 12) | ((c.g >> 4) << 8) | ((c.b >> 4) << 4) | (c.a >> 4);
        p[0] = static_cast<std::uint8_t>(v & 0xFF), p[1] = static_cast<std::uint8_t>(v >> 8);
        break;
    }
    default:
        break;
    }
}
} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format),
      mipCount_(mipChain ? FullMipCount(width_, height_) : 1), linear_(linear),
      data_(TextureDataSize(format_, width_, height_, mipCount_)) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipChain,
                                             bool linear) {
    return std::make_shared<Texture2D>(width, height, format, mipChain, linear);
}

void Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    format_ = format;
    mipCount_ = mipChain ? FullMipCount(width_, height_) : 1;
    data_.assign(TextureDataSize(format_, width_, height_, mipCount_), 0);
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
    std::string error;
    const auto image = Detail::DecodeImage(data, error);
    if (!image) {
        Debug::LogError("LoadImage: " + error + " (" + std::to_string(data.size()) + " bytes)");
        return false;
    }
    // The picture sets size and format; the mip flag stays as it was.
    const TextureFormat format = image->hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    Reinitialize(image->width, image->height, format, mipCount_ > 1);
    const std::size_t stride = image->hasAlpha ? 4 : 3;
    const std::size_t row = static_cast<std::size_t>(width_) * stride;
    // Decoded rows run from the top, ours from the bottom.
    for (int y = 0; y < height_; ++y) {
        const auto from =
            image->pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
        std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                  data_.begin() +
                      static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - y) * row));
    }
    // Each lower level averages 2 x 2 pixels of the one above.
    std::size_t offset = 0;
    int w = width_;
    int h = height_;
    for (int level = 1; level < mipCount_; ++level) {
        const int nw = std::max(1, w / 2);
        const int nh = std::max(1, h / 2);
        const std::size_t next = offset + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * stride;
        for (int y = 0; y < nh; ++y) {
            for (int x = 0; x < nw; ++x) {
                for (std::size_t c = 0; c < stride; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy) {
                        for (int dx = 0; dx < 2; ++dx) {
                            const int sx = std::min(w - 1, x * 2 + dx);
                            const int sy = std::min(h - 1, y * 2 + dy);
                            sum += data_[offset +
                                         (static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) +
                                          static_cast<std::size_t>(sx)) *
                                             stride +
                                         c];
                        }
                    }
                    data_[next +
                          (static_cast<std::size_t>(y) * static_cast<std::size_t>(nw) +
                           static_cast<std::size_t>(x)) *
                              stride +
                          c] = static_cast<std::uint8_t>(sum / 4);
                }
            }
        }
        offset = next;
        w = nw;
        h = nh;
    }
    return true;
}

bool Texture2D::LoadRawTextureData(std::span<const std::uint8_t> data) {
    const std::size_t expected = TextureDataSize(format_, width_, height_, mipCount_);
    // Crunched formats have no fixed size: any data is taken as it is.
    if (expected != 0 && data.size() != expected) {
        Debug::LogError("LoadRawTextureData: " + std::to_string(data.size()) + " bytes given, " +
                        std::to_string(expected) + " expected for " + std::to_string(width_) + "x" +
                        std::to_string(height_) + " format " +
                        std::to_string(static_cast<std::int32_t>(format_)));
        return false;
    }
    data_.assign(data.begin(), data.end());
    return true;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!Readable(format_)) {
        Debug::LogError("GetPixels32: texture format " + std::to_string(static_cast<std::int32_t>(format_)) +
                        " cannot be read back");
        return {};
    }
    const std::size_t stride = TextureLevelSize(format_, 1, 1);
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<Color32> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i] = Decode(format_, data_.data() + i * stride);
    }
    return pixels;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!Readable(format_) || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    const std::size_t stride = TextureLevelSize(format_, 1, 1);
    const auto index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    return Decode(format_, data_.data() + index * stride);
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (!Readable(format_) || pixels.size() != count) {
        Debug::LogError("SetPixels32: " + std::to_string(pixels.size()) + " pixels given for " +
                        std::to_string(width_) + "x" + std::to_string(height_) + " format " +
                        std::to_string(static_cast<std::int32_t>(format_)));
        return false;
    }
    const std::size_t stride = TextureLevelSize(format_, 1, 1);
    for (std::size_t i = 0; i < count; ++i) {
        Encode(format_, pixels[i], data_.data() + i * stride);
    }
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool /*makeNoLongerReadable*/) {
    ++applyCount_;
    NullRenderLog::Record("apply texture " + name_);
}

} // namespace Engine
