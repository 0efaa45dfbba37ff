#pragma once
// The base of everything a canvas draws: a colour, an optional material, and whether pointer rays stop
// at it. A graphic belongs to the nearest enabled canvas above it; its drawn alpha is its colour's alpha
// times the alpha of the canvas groups above it.
//
// A ray hits a graphic when it is active, a raycast target, the screen point falls in its rectangle
// (shrunk by the raycast padding) and every raycast filter above it lets it through (canvas groups that
// do not block raycasts do not; the walk stops at a canvas that overrides sorting, and after the first
// canvas group that ignores its parents no further groups count).

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"

#include <memory>

namespace Engine {
class Camera;
}

namespace Engine::UI {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// The material set on this graphic, or null for the canvas's default.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    /// The material the canvas draws this graphic with: the set one (null for the canvas's default).
    /// Graphics that draw differently (an inverted mask) return their own.
    virtual std::shared_ptr<Material> materialForRendering() const { return material_; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    /// Left, bottom, right, top; positive values shrink the hit area.
    Vector4 raycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(const Vector4& padding) { raycastPadding_ = padding; }

    Canvas* canvas() const;
    RectTransform* rectTransform() const;
    /// Colour alpha times the canvas groups' alpha.
    float EffectiveAlpha() const;

    /// Whether a ray through the screen point stops at this graphic (see above).
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;
    /// Sizes the rectangle to the content's own pixel size, where the graphic has one.
    virtual void SetNativeSize() {}

protected:
    Graphic() = default;
    Graphic& operator=(const Graphic& other);

    void Awake() override;

private:
    Color color_ = Color::white;
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
};

} // namespace Engine::UI
