#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/NullRenderLog.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    NullRenderLog::Record("sprite " + (sprite_ ? sprite_->name() : std::string("none")) + " on " + Label());
}

void SpriteRenderer::SetColor(const Color& color) {
    color_ = color;
    NullRenderLog::Record("sprite color on " + Label());
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) {
        return Renderer::bounds();
    }
    const Vector3 size = sprite_->size();
    const Vector2 pivot = sprite_->pivot();
    const float ppu = sprite_->pixelsPerUnit();
    // The pivot sits at the transform; the centre is half the size away from it.
    const Vector3 center(size.x * 0.5f - pivot.x / ppu, size.y * 0.5f - pivot.y / ppu, 0.0f);
    return TransformBounds(Bounds(center, size), transform()->localToWorldMatrix());
}

} // namespace Engine
