#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILoop.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Canvas::Awake() {
    RectTransform::Ensure(*gameObject());
}

Canvas::~Canvas() {
    std::erase(Enabled(), this);
}

std::vector<Canvas*>& Canvas::Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Canvas::OnEnable() {
    auto& canvases = Enabled();
    const auto at =
        std::lower_bound(canvases.begin(), canvases.end(), this,
                         [](const Canvas* a, const Canvas* b) { return a->Sequence() < b->Sequence(); });
    if (at == canvases.end() || *at != this) {
        canvases.insert(at, this);
    }
    UILoop::EnsureInstalled();
    UpdateRoot();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    UpdateRoot();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    UpdateRoot();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    UpdateRoot();
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    UpdateRoot();
}

RectTransform* Canvas::rectTransform() const {
    return FirstOfKind<RectTransform>(*gameObject());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = FirstOfKind<Canvas>(*t->gameObject()); canvas != nullptr && canvas->enabled()) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = FirstOfKind<Canvas>(*t->gameObject()); canvas != nullptr && canvas->enabled()) {
            root = canvas;
        }
    }
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting_) {
        return this;
    }
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        if (auto* canvas = FirstOfKind<Canvas>(*t->gameObject()); canvas != nullptr && canvas->enabled()) {
            return canvas->sortingCanvas();
        }
    }
    return this;
}

bool Canvas::usesCamera() const {
    const Canvas* root = rootCanvas();
    return root->renderMode_ == RenderMode::WorldSpace ||
           (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera_);
}

Rect Canvas::pixelRect() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) {
        const ViewportRect& v = worldCamera_->rect();
        return {v.x * width, v.y * height, v.width * width, v.height * height};
    }
    return {0.0f, 0.0f, width, height};
}

void Canvas::UpdateRoot() {
    PlaceRoot();
}

bool Canvas::PlaceRoot() {
    if (!IsAlive() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) {
        return false;
    }
    RectTransform* rect = RectTransform::Ensure(*gameObject());
    const Rect pixels = pixelRect();
    if (auto* scaler = FirstOfKind<CanvasScaler>(*gameObject()); scaler != nullptr && scaler->isDriving()) {
        scaleFactor_ = scaler->ComputeScaleFactor(pixels.size());
    }
    const float factor = scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    Transform* own = transform();
    if (Camera* camera = worldCamera_.Get();
        renderMode_ == RenderMode::ScreenSpaceCamera && camera != nullptr) {
        Transform* eye = camera->transform();
        const float viewHeight =
            camera->orthographic()
                ? 2.0f * camera->orthographicSize()
                : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        const float unitsPerPixel = pixels.height > 0.0f ? viewHeight / pixels.height : 1.0f;
        own->SetPositionAndRotation(eye->position() + eye->forward() * planeDistance_, eye->rotation());
        own->SetLocalScale(Vector3::one * (unitsPerPixel * factor));
    } else {
        const Vector2 centre = pixels.center();
        own->SetPositionAndRotation({centre.x, centre.y, 0.0f}, Quaternion::identity);
        own->SetLocalScale(Vector3::one * factor);
    }
    rect->DriveAsRoot(pixels.size() / factor);
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Enabled()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvases()) {
        const bool placed = canvas->PlaceRoot();
        if (RectTransform* rect = canvas->rectTransform()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            if (placed) {
                // Everything below was placed against this frame's root, and the layout changes rectangles
                // only through setters that place what they change: only the root's own place is left.
                rect->RefreshOwnPlace();
            } else {
                rect->RefreshHierarchy();
            }
        }
    }
}

} // namespace Engine::UI
