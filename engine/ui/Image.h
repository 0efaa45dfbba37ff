#pragma once
// A sprite drawn in the rectangle, tinted by the colour: whole, or filled partly (horizontally,
// vertically, or radially around a corner, an edge's middle or the centre) by the fill amount.
//
// Its layout size is the sprite's pixel size scaled by the canvas's reference pixels per unit over the
// sprite's. With preserveAspect the drawn area is the largest part of the rectangle with the sprite's
// aspect, placed by the pivot.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <memory>

namespace Engine::UI {

class Image : public Graphic, public ILayoutElement {
    ENGINE_TYPE("Engine.UI.Image")
public:
    enum class Type : std::int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : std::int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    /// fillOrigin values per method.
    enum class OriginHorizontal : std::int32_t { Left = 0, Right = 1 };
    enum class OriginVertical : std::int32_t { Bottom = 0, Top = 1 };
    enum class Origin90 : std::int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 : std::int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 : std::int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    /// Drawn instead of the sprite while set.
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value; }

    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    /// The drawn area in local space (the rectangle, narrowed by preserveAspect for simple and filled).
    Rect GetDrawingRect() const;
    /// Whether a point, in 0..1 over the drawing rectangle, is drawn (always true unless filled).
    bool IsFilledAt(const Vector2& normalizedPoint) const;
    /// Sizes the rectangle to the sprite's pixel size, keeping the anchors' minimum.
    void SetNativeSize() override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

} // namespace Engine::UI
