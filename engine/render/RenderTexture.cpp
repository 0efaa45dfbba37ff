#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {
std::vector<std::shared_ptr<RenderTexture>>& Pool() {
    static std::vector<std::shared_ptr<RenderTexture>> pool;
    return pool;
}
} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth), format_(format) {}

bool RenderTexture::Create() {
    created_ = true;
    return true;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    for (const auto& texture : Pool()) {
        if (!texture->inUse_ && texture->width_ == width && texture->height_ == height &&
            texture->depth_ == depth && texture->format_ == format) {
            texture->inUse_ = true;
            return texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depth, format);
    texture->temporary_ = true;
    texture->inUse_ = true;
    texture->created_ = true;
    texture->name_ = "Temporary " + std::to_string(Pool().size());
    Pool().push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (texture && texture->temporary_) {
        texture->inUse_ = false;
    }
}

int RenderTexture::TemporaryInUse() {
    const auto& pool = Pool();
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](const auto& t) { return t->inUse_; }));
}

void RenderTexture::ClearTemporaryPool() {
    Pool().clear();
}

} // namespace Engine
