/*
 * Copies the target's measured width and height, plus the offset, onto the own rectangle. Awake
 * fills in a missing own rectangle before the first copy, and Update repeats the copy at the
 * chosen interval through the same UpdateSize.
 */
#include "ui/RectSameAsTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Vorn::UI {

using Engine::UI::RectTransform;

const Engine::FieldTable& RectSameAsTarget::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &RectSameAsTarget::target)
                                  .Field("mRectTransform", &RectSameAsTarget::mRectTransform)
                                  .Field("executionInEditMode", &RectSameAsTarget::executionInEditMode)
                                  .Field("setWidth", &RectSameAsTarget::setWidth)
                                  .Field("setHeight", &RectSameAsTarget::setHeight)
                                  .Field("sizeOffset", &RectSameAsTarget::sizeOffset)
                                  .Field("updateIntervalFrames", &RectSameAsTarget::updateIntervalFrames);
    return table;
}

void RectSameAsTarget::Awake() {
    if (!mRectTransform) {
        mRectTransform = GetComponent<RectTransform>();
    }
    UpdateSize();
}

void RectSameAsTarget::Update() {
    // The zero test must stay first, because a remainder by zero is undefined. With 5 the copy
    // runs on frames 5, 10 and 15; with -1 the remainder is 0 on every frame.
    if (updateIntervalFrames != 0 && Engine::Time::frameCount() % updateIntervalFrames == 0) {
        UpdateSize();
    }
}

void RectSameAsTarget::UpdateSize() {
    const RectTransform* source = target.Get();
    RectTransform* own = mRectTransform.Get();
    // Either rectangle may be missing; the size then stays as it is, and a later call tries again.
    if (source == nullptr || own == nullptr) {
        return;
    }
    const Engine::UI::Rect size = source->rect();
    if (setWidth) {
        // A target 200 wide with an offset of 10 gives 210; nothing is written if sizeDelta.x is
        // already about 210.
        const float width = size.width + sizeOffset.x;
        if (!Engine::Mathf::Approximately(width, own->sizeDelta().x)) {
            own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        }
    }
    if (setHeight) {
        const float height = size.height + sizeOffset.y;
        if (!Engine::Mathf::Approximately(height, own->sizeDelta().y)) {
            own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
        }
    }
}

} // namespace Vorn::UI
