#pragma once
// A texture cameras and video players draw into, and the pool of temporary ones.
//
// GetTemporary hands out a released texture of the same size, depth and format when there is one, else a
// new one; ReleaseTemporary gives it back. A plain shared value (std::shared_ptr<RenderTexture>).

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// Codes of the engine's render-texture format list.
enum class RenderTextureFormat : std::int32_t {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
};

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 0,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    static std::shared_ptr<RenderTexture>
    GetTemporary(int width, int height, int depth = 0,
                 RenderTextureFormat format = RenderTextureFormat::Default);
    /// Back into the pool; a texture that is not a pooled one, or null, is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Pooled textures handed out and not given back.
    static int TemporaryInUse();
    /// Forgets the pool (tests).
    static void ClearTemporaryPool();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    bool isTemporary() const { return temporary_; }
    bool IsCreated() const { return created_; }
    /// Allocates on the device (the null backend only notes it); true.
    bool Create();
    void Release() { created_ = false; }

private:
    std::string name_;
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
    bool temporary_ = false;
    bool inUse_ = false;
    bool created_ = false;
};

} // namespace Engine
