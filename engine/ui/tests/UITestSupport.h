#pragma once
// A fresh engine, a 1920 x 1080 screen and an overlay canvas for each UI test.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"

#include <gtest/gtest.h>

namespace Engine::UI::Testing {

class UITest : public ::testing::Test {
protected:
    UITest() {
        Screen::Reset();
        SafeArea::Reset();
    }
    ~UITest() override {
        Screen::Reset();
        SafeArea::Reset();
    }

    /// An overlay canvas covering the screen.
    Canvas* MakeCanvas(const char* name = "Canvas") {
        auto* object = GameObject::Create(name);
        return object->AddComponent<Canvas>();
    }

    /// A child rectangle with the given anchors, pivot, anchored position and size delta.
    static RectTransform* MakeRect(RectTransform* parent, const char* name, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 position = {},
                                   Vector2 sizeDelta = {100.0f, 100.0f}, Vector2 pivot = {0.5f, 0.5f}) {
        auto* rect = RectTransform::Create(name, parent);
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    Engine::Testing::EngineScope engine;
};

} // namespace Engine::UI::Testing
