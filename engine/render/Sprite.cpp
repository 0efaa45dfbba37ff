#include "engine/render/Sprite.h"

#include "engine/render/Texture2D.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const SpriteRect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = texture ? texture->name() : std::string();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    SpriteRect rect;
    if (texture) {
        rect.width = static_cast<float>(texture->width());
        rect.height = static_cast<float>(texture->height());
    }
    return Create(std::move(texture), rect);
}

} // namespace Engine
