#pragma once
// A rectangle of a texture drawn as a 2D image, with a pivot and a scale in pixels per world unit.
// A plain shared value (std::shared_ptr<Sprite>).

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>

namespace Engine {

class Texture2D;

struct SpriteRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class Sprite {
public:
    /// `pivot` is relative to the rectangle (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const SpriteRect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    /// The whole texture, centred, 100 pixels per unit.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const SpriteRect& rect() const { return rect_; }
    /// The pivot in pixels from the rectangle's bottom-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Size in world units.
    Vector3 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f}; }

private:
    std::string name_;
    std::shared_ptr<Texture2D> texture_;
    SpriteRect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

} // namespace Engine
