/*
 * Eases a rectangle between its starting position and a shifted one, depending on the on-screen
 * keyboard.
 */
#include "ui/UIKeyboardPositionAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TouchScreenKeyboard.h"

namespace Vorn::UI {

const Engine::FieldTable& UIKeyboardPositionAdjust::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("lerpSpeed", &UIKeyboardPositionAdjust::lerpSpeed)
            .Field("visibleRelativePosition", &UIKeyboardPositionAdjust::visibleRelativePosition)
            .Field("rectTrans", &UIKeyboardPositionAdjust::rectTrans);
    return table;
}

void UIKeyboardPositionAdjust::Awake() {
    if (!rectTrans) {
        rectTrans = GetComponent<Engine::UI::RectTransform>();
    }
    if (const Engine::UI::RectTransform* rect = rectTrans.Get()) {
        initPosition = rect->anchoredPosition();
    }
}

void UIKeyboardPositionAdjust::Update() {
    Engine::UI::RectTransform* rect = rectTrans.Get();
    if (rect == nullptr) {
        return;
    }
    // Built from the starting position each frame, so the offset never adds up.
    Engine::Vector2 target = initPosition;
    if (Engine::UI::TouchScreenKeyboard::visible()) {
        target += visibleRelativePosition;
    }
    // With lerpSpeed 0.2 and 100 units to go, the first frame moves 20 and the second 16, leaving
    // 64.
    rect->SetAnchoredPosition(Engine::Vector2::Lerp(rect->anchoredPosition(), target, lerpSpeed));
}

} // namespace Vorn::UI
