#pragma once
// Draws a sprite in the world, tinted, optionally mirrored.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

class SpriteRenderer : public Renderer {
    ENGINE_TYPE("Engine.SpriteRenderer")
public:
    SpriteRenderer() = default;
    SpriteRenderer& operator=(const SpriteRenderer& other) = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return color_; }
    void SetColor(const Color& color);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    /// The sprite's size placed by the transform; the renderer's own local bounds without a sprite.
    Bounds bounds() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace Engine
