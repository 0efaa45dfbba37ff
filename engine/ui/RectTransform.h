#pragma once
// The 2D layout rectangle of a UI object, relative to its parent's rectangle.
//
// The kernel gives every object one plain Transform, so this is a component beside it: it owns the
// layout values (anchors, pivot, anchored position, size delta) and keeps the Transform's local x and y
// at the pivot's place in the parent's rectangle, so world points, corners and tweens of the Transform
// agree with the layout. A move of the Transform's local position made by other code (a tween, a
// script) is taken into the anchored position on the next read; after a move to another parent the
// local position counts, as the new anchors see it. Local z, rotation and scale stay the Transform's own.
//
// The parent's rectangle is that of the RectTransform on the parent object; an object without one has a
// zero-sized parent rectangle. A root canvas drives its own rectangle to the screen (see Canvas).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/Rect.h"

#include <array>
#include <string>

namespace Engine::UI {

class RectTransform : public Component {
    ENGINE_TYPE("Engine.UI.RectTransform")
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    /// A new active object with a RectTransform, under `parent` (a root of the scene when null).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    /// The object's RectTransform, added when missing.
    static RectTransform* Ensure(GameObject& object);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    /// Both anchors at once (one refresh).
    void SetAnchors(const Vector2& min, const Vector2& max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value);
    /// The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    /// The size beyond the distance between the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    /// Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right one.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    /// The rectangle in this object's local space (the pivot at the origin).
    Rect rect() const;
    /// The parent's rectangle (zero-sized without a parent RectTransform).
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    /// Sets the size along one axis, keeping the anchors (and the pivot's place).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rectangle to one edge of the parent at `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Bottom-left, top-left, top-right, bottom-right, in local space.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// Writes the pivot's place into the Transform for this object and every RectTransform below it.
    void RefreshHierarchy();
    /// For a root canvas that has placed its Transform itself: anchors at the corner, pivot at the centre,
    /// the given size, and the Transform's current place taken as is; then the children follow.
    void DriveAsRoot(const Vector2& size);

    /// The values a layout component drives (DrivenRectTransformTracker), and which component.
    DrivenTransformProperties drivenProperties() const { return driven_; }
    const Object* drivenByObject() const { return driver_.Get(); }
    /// Kept by DrivenRectTransformTracker.
    void SetDriven(const Object* driver, DrivenTransformProperties properties) {
        driver_ = properties == DrivenTransformProperties::None ? nullptr : const_cast<Object*>(driver);
        driven_ = properties;
    }

protected:
    void Awake() override;

private:
    friend class Canvas;
    /// RefreshHierarchy for this object alone, for a canvas update that has placed the children already.
    void RefreshOwnPlace() { WriteLocalPosition(parentRect()); }
    /// rect() for a parent rectangle already known.
    Rect RectIn(const Rect& parent) const;
    Vector2 AnchorReference() const;
    Vector2 AnchorReference(const Rect& parent) const;
    /// Places the children under this rectangle, `own`. Each child's own rectangle comes from `own` too
    /// when this is the object's first RectTransform (the one children measure against), so a walk reads
    /// every rectangle once instead of up the chain of parents at every level.
    void RefreshChildren(const Rect& own, bool childrenMeasureOwn);
    /// Whether this is the RectTransform its object's children measure against.
    bool IsFirstOnObject() const;
    /// The Transform's local x/y moved since this component last wrote it.
    Vector2 ExternalMove() const;
    void WriteLocalPosition(const Rect& parent);
    /// Takes outside moves into the stored anchored position and marks the Transform as written.
    void Adopt();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 written_;
    Ref<Transform> writtenParent_;
    bool hasWritten_ = false;
    Ref<Object> driver_;
    DrivenTransformProperties driven_ = DrivenTransformProperties::None;
    // The parent's RectTransform as last found, and under which parent Transform: every rect() asks for it,
    // so it is looked up again only after a move to another parent or once it is destroyed.
    mutable Ref<Transform> parentSeen_;
    mutable Ref<RectTransform> parentRect_;
};

} // namespace Engine::UI
