#pragma once
// A camera: lens, viewport and the mapping between world, viewport and screen points.
//
// Screen points are pixels from the bottom-left corner of the screen with z the distance in world units
// in front of the camera; viewport points run 0..1 over the camera's rectangle. In the render phase of
// every frame (also without a window) each enabled camera on an active object, by depth then creation,
// raises onPreCull, OnPreCull of the enabled behaviours on its object, then the same for pre-render and
// post-render.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClearFlags : std::int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A rectangle in normalised viewport units.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

class Camera : public Behaviour {
    ENGINE_TYPE("Engine.Camera")
public:
    Camera() = default;
    Camera& operator=(const Camera& other) = default;
    ~Camera() override;

    /// The first enabled camera on an active object tagged "MainCamera"; else the first enabled camera
    /// found; null when there is none.
    static Camera* main();
    /// Every enabled camera on an active object, in the engine's order.
    static std::vector<Camera*> allCameras();

    /// Raised for each camera in the render phase, before the behaviours' hooks of that step.
    static Event<Camera*>& onPreCull();
    static Event<Camera*>& onPreRender();
    static Event<Camera*>& onPostRender();

    /// Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    /// Width over height: the pixel rectangle's unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    /// Half the view's height in world units, for orthographic cameras.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    std::int32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::int32_t mask) { cullingMask_ = mask; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    const ViewportRect& rect() const { return rect_; }
    void SetRect(const ViewportRect& rect) { rect_ = rect; }
    /// Drawn into this texture instead of the screen when set; the pixel sizes are then the texture's.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    /// World to the camera's own frame (right-handed view space looking down -z, as the engine's).
    Matrix4x4 worldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    /// From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    /// Frames rendered by this camera so far.
    int renderCount() const { return renderCount_; }

    /// The render phase: every enabled camera's callbacks (the render layer's loop calls it).
    static void RenderAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The cameras enabled on active objects, in the engine's order: kept as they enable and disable, so
    /// the frame's look-ups walk them instead of every component.
    static std::vector<Camera*>& Enabled();
    void Render();
    /// Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    Vector3 HalfExtents() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    std::optional<float> aspect_;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    std::int32_t cullingMask_ = -1;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    ViewportRect rect_;
    std::shared_ptr<RenderTexture> targetTexture_;
    int renderCount_ = 0;
};

} // namespace Engine
