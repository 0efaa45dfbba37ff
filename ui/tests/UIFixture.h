#pragma once
// A fresh engine with a UICanvas, and builders for elements and their tween animations.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UICanvas.h"
#include "ui/UIElement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::UI::Testing {

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        canvasObject = Engine::GameObject::Create("UICanvas");
        canvasObject->SetActive(false);
        canvas = canvasObject->AddComponent<UICanvas>();
    }

    /// Wakes the canvas (its elements are registered by then, as a scene lists them).
    void WakeCanvas() { canvasObject->SetActive(true); }

    /// An element object, inactive until `active` is applied after the settings.
    UIElement* MakeElement(const std::string& name, std::int32_t id, std::int32_t group = 0,
                           Engine::GameObject* parent = nullptr) {
        auto* object = Engine::GameObject::Create(name, parent != nullptr ? parent->transform() : nullptr);
        object->SetActive(false);
        auto* element = object->AddComponent<UIElement>();
        element->mID = id;
        element->group = group;
        element->elementName = name;
        canvas->uiElements.emplace_back(element);
        return element;
    }

    /// A scale animation of `seconds` on the object of an element or control, meant for one of its lists.
    static Engine::TweenAnimation* AddAnimation(Engine::Component* element, const char* id, float seconds) {
        auto* animation = element->gameObject()->AddComponent<Engine::TweenAnimation>();
        animation->id = id;
        animation->animationType = Engine::TweenAnimationType::Scale;
        animation->endValueV3 = Engine::Vector3(1, 1, 1);
        animation->duration = seconds;
        animation->autoPlay = false;
        animation->autoKill = false;
        return animation;
    }

    /// Frames of 0.1 s until `seconds` have passed.
    static void Run(float seconds) { Engine::Application::StepFor(seconds, 0.1f); }

    Engine::Testing::EngineScope engine;
    Engine::GameObject* canvasObject = nullptr;
    UICanvas* canvas = nullptr;
};

} // namespace Vorn::UI::Testing
