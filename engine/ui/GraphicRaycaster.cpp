#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace Engine::UI {

namespace {

struct Candidate {
    Graphic* graphic;
    int depth;
};

void CollectGraphics(const GameObject& object, const Canvas* sorting, int& depth,
                     std::vector<Candidate>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (auto* canvas = object.GetComponent<Canvas>();
        canvas != nullptr && canvas != sorting && canvas->enabled() && canvas->overrideSorting()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) {
            out.push_back({graphic, depth++});
        }
    }
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        CollectGraphics(*transform->GetChild(i)->gameObject(), sorting, depth, out);
    }
}

} // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* own = canvas();
    if (own == nullptr) {
        return nullptr;
    }
    const Canvas* root = own->rootCanvas();
    switch (root->renderMode()) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root->worldCamera();
    case RenderMode::WorldSpace:
        return root->worldCamera() != nullptr ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Canvas* own = canvas();
    if (own == nullptr || !own->isActiveAndEnabled()) {
        return;
    }
    const Camera* camera = eventCamera();
    const Vector2 point = eventData.position;
    if (camera != nullptr) {
        const Rect pixels = own->rootCanvas()->renderMode() == RenderMode::ScreenSpaceCamera
                                ? own->rootCanvas()->pixelRect()
                                : Rect{0.0f, 0.0f, static_cast<float>(camera->pixelWidth()),
                                       static_cast<float>(camera->pixelHeight())};
        if (!pixels.Contains(point)) {
            return;
        }
    }
    const Canvas* sorting = own->sortingCanvas();
    std::vector<Candidate> candidates;
    int depth = 0;
    CollectGraphics(*sorting->gameObject(), sorting, depth, candidates);

    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, point);
    std::vector<RaycastResult> hits;
    for (const auto& candidate : candidates) {
        Graphic* graphic = candidate.graphic;
        if (graphic->canvas() != own || !graphic->raycastTarget() || !graphic->Raycast(point, camera)) {
            continue;
        }
        const Transform* transform = graphic->transform();
        const Vector3 facing = transform->rotation() * Vector3::forward;
        if (ignoreReversedGraphics_ && Vector3::Dot(ray.direction, facing) <= 0.0f) {
            continue;
        }
        float distance = 0.0f;
        Vector3 world;
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic->rectTransform(), point, camera,
                                                                     world)) {
            distance = camera != nullptr ? Vector3::Dot(world - ray.origin, ray.direction) : 0.0f;
        }
        if (camera != nullptr && (distance < 0.0f || distance > camera->farClipPlane())) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = const_cast<GraphicRaycaster*>(this);
        hit.sortTier = own->usesCamera() ? 0 : 1;
        hit.cameraDepth = camera != nullptr ? camera->depth() : 0.0f;
        hit.sortingOrder = sorting->sortingOrder();
        hit.renderOrder = sorting->Sequence();
        hit.depth = candidate.depth;
        hit.distance = distance;
        hit.worldPosition = world;
        hit.screenPosition = point;
        hits.push_back(std::move(hit));
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (auto& hit : hits) {
        results.push_back(std::move(hit));
    }
}

} // namespace Engine::UI
