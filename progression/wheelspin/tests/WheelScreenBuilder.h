#pragma once
// The menu wheel screen built in code: eight slot views, the buy, spin and close buttons, the ad count label
// and the screen element, started as the menu scene starts it.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/wheelspin/WheelspinController.h"
#include "ui/UIAutonomeElement.h"

namespace Vorn::Game::Menu::Testing {

struct WheelScreenBuilder {
    template <class T>
    static T* Child(Engine::GameObject* parent, const char* name) {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
    }

    static WheelspinController* Make() {
        auto* root = Engine::GameObject::Create("Wheelspin");
        root->SetActive(false);
        auto* screen = root->AddComponent<WheelspinController>();
        auto* element = Engine::GameObject::Create("Screen", root->transform());
        screen->uiElement = element->AddComponent<UI::UIAutonomeElement>();
        screen->innerWheel = Engine::GameObject::Create("Wheel", root->transform())->transform();
        screen->pointerArrow = Engine::GameObject::Create("Pointer", root->transform())->transform();
        screen->spinButton = Child<UI::UIButton>(root, "Spin");
        screen->freeSpinButton = Child<UI::UIButton>(root, "Free");
        screen->gemsButton = Child<UIPurchaseButton>(root, "Gems");
        screen->gemsButton->confirmPurchase = false;
        screen->adButton = Child<UIWatchAdButton>(root, "Ads");
        screen->closeButton = Child<UI::UIButton>(root, "Close");
        auto* label = Engine::GameObject::Create("AdAmount", root->transform());
        auto* text = label->AddComponent<Engine::UI::Text>();
        screen->spinAdAmount = label->AddComponent<UI::LocalizedTextMesh>();
        screen->spinAdAmount->textMesh = text;
        for (int i = 0; i < 8; ++i) {
            screen->slots.emplace_back(Child<WheelspinSlot>(screen->innerWheel->gameObject(), "Slot"));
        }
        // The finger is followed at once, so a drag's angle per frame is the release speed.
        screen->touchDragDamping = 0.0f;
        root->SetActive(true);
        screen->OnSceneStart();
        return screen;
    }
};

} // namespace Vorn::Game::Menu::Testing
