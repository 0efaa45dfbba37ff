#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (rect == nullptr) {
        return;
    }
    rect->SetDriven(driver, rect->drivenProperties() | properties);
    if (std::none_of(rects_.begin(), rects_.end(),
                     [rect](const Ref<RectTransform>& r) { return r.Get() == rect; })) {
        rects_.emplace_back(rect);
    }
}

void DrivenRectTransformTracker::Clear() {
    for (auto& rect : rects_) {
        if (RectTransform* live = rect.Get()) {
            live->SetDriven(nullptr, DrivenTransformProperties::None);
        }
    }
    rects_.clear();
}

} // namespace Engine::UI
