#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderLoop.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
bool Usable(const Camera* camera) {
    return camera->isActiveAndEnabled();
}

template <class Hook>
void RaiseOnObject(Camera& camera, Hook hook) {
    for (Behaviour* behaviour : camera.gameObject()->GetComponents<Behaviour>()) {
        if (!behaviour->IsAlive() || !behaviour->isActiveAndEnabled()) {
            continue;
        }
        try {
            hook(*behaviour);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void RaiseEvent(Event<Camera*>& event, Camera* camera) {
    try {
        event.Invoke(camera);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Viewing distances this close to zero would divide by zero; they are kept a hair in front.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    return std::abs(z) < kMin ? (z < 0.0f ? -kMin : kMin) : z;
}
} // namespace

Camera::~Camera() {
    std::erase(Enabled(), this);
}

void Camera::Awake() {
    RenderLoop::EnsureInstalled();
}

std::vector<Camera*>& Camera::Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::OnEnable() {
    auto& cameras = Enabled();
    const auto at =
        std::lower_bound(cameras.begin(), cameras.end(), this,
                         [](const Camera* a, const Camera* b) { return a->Sequence() < b->Sequence(); });
    if (at == cameras.end() || *at != this) {
        cameras.insert(at, this);
    }
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Enabled()) {
        if (!Usable(camera)) {
            continue;
        }
        if (camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Enabled()) {
        if (Usable(camera)) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

Event<Camera*>& Camera::onPreCull() {
    static Event<Camera*> event;
    return event;
}
Event<Camera*>& Camera::onPreRender() {
    static Event<Camera*> event;
    return event;
}
Event<Camera*>& Camera::onPostRender() {
    static Event<Camera*> event;
    return event;
}

float Camera::aspect() const {
    if (aspect_) {
        return *aspect_;
    }
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

namespace {
float TargetWidth(const std::shared_ptr<RenderTexture>& target) {
    return static_cast<float>(target ? target->width() : Screen::width());
}
float TargetHeight(const std::shared_ptr<RenderTexture>& target) {
    return static_cast<float>(target ? target->height() : Screen::height());
}
} // namespace

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(TargetWidth(targetTexture_) * rect_.width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(TargetHeight(targetTexture_) * rect_.height));
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_;
        const float w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Matrix4x4 flip = Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
    return flip * Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one).Inverse();
}

Vector3 Camera::HalfExtents() const {
    if (orthographic_) {
        return {orthographicSize_ * aspect(), orthographicSize_, 0.0f};
    }
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {tanHalf * aspect(), tanHalf, 0.0f};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = Quaternion::Inverse(transform()->rotation()) * (position - transform()->position());
    const Vector3 half = HalfExtents();
    const float scale = orthographic_ ? 1.0f : SafeDepth(view.z);
    return {0.5f + 0.5f * view.x / (half.x * scale), 0.5f + 0.5f * view.y / (half.y * scale), view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const Vector3 half = HalfExtents();
    const float scale = orthographic_ ? 1.0f : position.z;
    const Vector3 view((position.x * 2.0f - 1.0f) * half.x * scale,
                       (position.y * 2.0f - 1.0f) * half.y * scale, position.z);
    return transform()->position() + transform()->rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const float left = rect_.x * TargetWidth(targetTexture_);
    const float bottom = rect_.y * TargetHeight(targetTexture_);
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return {(position.x - left) / w, (position.y - bottom) / h, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const float left = rect_.x * TargetWidth(targetTexture_);
    const float bottom = rect_.y * TargetHeight(targetTexture_);
    return {left + position.x * static_cast<float>(pixelWidth()),
            bottom + position.y * static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    const Vector3 origin = ViewportToWorldPoint(Vector3(position.x, position.y, nearClipPlane_));
    if (orthographic_) {
        return Ray(origin, transform()->forward());
    }
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::Render() {
    ++renderCount_;
    RaiseEvent(onPreCull(), this);
    RaiseOnObject(*this, [](Behaviour& b) { BehaviourHooks::PreCull(b); });
    RaiseEvent(onPreRender(), this);
    RaiseOnObject(*this, [](Behaviour& b) { BehaviourHooks::PreRender(b); });
    if (RenderBackend* backend = RenderBackend::Current()) {
        backend->DrawCamera(*this);
    }
    RaiseEvent(onPostRender(), this);
    RaiseOnObject(*this, [](Behaviour& b) { BehaviourHooks::PostRender(b); });
}

void Camera::RenderAll() {
    auto cameras = allCameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    // Refs: a callback may destroy a camera that is still to render.
    std::vector<Ref<Camera>> order(cameras.begin(), cameras.end());
    for (const auto& camera : order) {
        if (camera && Usable(camera.Get())) {
            camera->Render();
        }
    }
}

} // namespace Engine
