#pragma once
// The root of a UI hierarchy: how it maps to the screen and where it sorts among other canvases.
//
// A root canvas in a screen-space mode drives its own RectTransform to the screen: size = pixel size /
// scale factor, pivot at the centre. In overlay mode (and in camera mode without a camera) one canvas unit
// is scaleFactor pixels and world x, y are screen pixels; in camera mode the canvas stands planeDistance
// in front of its camera, facing it, sized to fill the camera's view. Overlay canvases sort above camera
// canvases; among overlay canvases a higher sortingOrder is on top, then the later one; camera canvases
// sort by camera depth, then sortingOrder. A nested canvas belongs to its root's order unless it
// overrides sorting.
//
// Every frame after LateUpdate (LoopPoint::AfterLateUpdate) the canvases update: scalers, root
// rectangles, layout groups and fitters, and the Transforms of every RectTransform below them.
// ForceUpdateCanvases does the same at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

class RectTransform;

enum class RenderMode : std::int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
    ENGINE_TYPE("Engine.UI.Canvas")
public:
    Canvas() = default;
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    /// Canvas units to pixels; set by a CanvasScaler on the root when there is one.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    /// No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    /// The canvas that decides this one's sorting: itself when root or overriding, else its parent's.
    const Canvas* sortingCanvas() const;
    /// Whether it maps through a camera (camera mode with a live camera, or world space).
    bool usesCamera() const;
    /// The screen rectangle it covers in pixels (the camera's pixel rectangle in camera mode).
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    /// Every enabled root canvas on an active object, in the engine's order.
    static std::vector<Canvas*> RootCanvases();
    /// Scalers, root rectangles, layout and Transforms of every canvas, now.
    static void ForceUpdateCanvases();
    /// Places this root canvas (scale factor, rectangle, pose); nothing for world space or nested ones.
    void UpdateRoot();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// UpdateRoot; true when it placed the rectangle and everything below it.
    bool PlaceRoot();
    /// The canvases enabled on active objects, in the engine's order: kept as they enable and disable, so
    /// the frame's update walks them instead of every component.
    static std::vector<Canvas*>& Enabled();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

} // namespace Engine::UI
