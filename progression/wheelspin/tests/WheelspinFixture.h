#pragma once
// The menu wheel screen built in code over a backend manager whose user data the test deals: eight slot
// views, the buy, spin and close buttons and the screen element, set up as the menu scene starts it.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "models/UserDataModel.h"
#include "progression/store/tests/StoreFixture.h"
#include "progression/wheelspin/WheelspinController.h"
#include "progression/wheelspin/WheelspinRegistration.h"
#include "ui/UIAutonomeElement.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {

class WheelspinFixture : public StoreFixture {
protected:
    using Drop = Lumio::Shared::Models::WheelspinDrop;
    using Result = Lumio::Shared::Models::WheelspinResult;
    using Item = Lumio::Shared::Models::TheoreticalItem;

    WheelspinFixture() { RegisterWheelspinTypes(); }

    /// Eight coin prizes of 10, 20, .. 80 and the given results, valid for a day from the device clock.
    Drop MakeDrop(std::vector<Result> results, std::int32_t resultIndex = 0) const {
        Drop drop;
        drop.enabled = true;
        for (int i = 0; i < 8; ++i) {
            drop.slots.push_back({"CO", "currency", 10 * (i + 1)});
        }
        drop.results = std::move(results);
        drop.resultIndex = resultIndex;
        drop.utcValidUntil = now + 86'400'000;
        return drop;
    }

    void Deal(const Drop& drop) {
        auto data = manager->User.Data.Value
                        ? std::make_shared<Lumio::Shared::Models::UserDataModel>(*manager->User.Data.Value)
                        : std::make_shared<Lumio::Shared::Models::UserDataModel>();
        data->wheelspin = drop;
        manager->User.Data.UpdateValue(data);
    }

    template <class T>
    static T* Child(Engine::GameObject* parent, const char* name) {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<T>();
    }

    WheelspinController* MakeScreen() {
        auto* root = Engine::GameObject::Create("Wheelspin");
        root->SetActive(false);
        screen = root->AddComponent<WheelspinController>();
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

    /// Some log line holds `text`.
    bool Logged(const std::string& text) const {
        for (const auto& line : log.Lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static bool Shown(const Engine::Component* c) { return c->gameObject()->activeSelf(); }

    /// The buttons shown, as "free gems ads close".
    std::vector<bool> Buttons() const {
        return {Shown(screen->freeSpinButton.Get()), Shown(screen->gemsButton.Get()),
                Shown(screen->adButton.Get()), Shown(screen->closeButton.Get())};
    }

    /// The backend's answer to a purchase of the spin at `position` of the new drop.
    static Lumio::Shared::Queries::PurchaseWheelspinResponse Answer(Drop drop, std::int32_t position) {
        Lumio::Shared::Queries::PurchaseWheelspinResponse response;
        drop.resultIndex = position + 1;
        response.resultSlot = position;
        response.playerWheelspin = drop;
        return response;
    }

    /// A finger on the wheel turning it by `degreesPerFrame` for a few frames, then lifted.
    void Flick(float degreesPerFrame, float startAngle = 0.0f) {
        const auto at = [](float degrees) {
            const float radians = degrees * 3.14159265f / 180.0f;
            return Engine::Vector2{100.0f * std::cos(radians), 100.0f * std::sin(radians)};
        };
        float angle = startAngle;
        screen->OnPointerDown(at(angle));
        Frame(0.02f);
        for (int i = 0; i < 4; ++i) {
            angle += degreesPerFrame;
            screen->OnDrag(at(angle));
            Frame(0.02f);
        }
        screen->OnPointerUp(at(angle));
    }

    WheelspinController* screen = nullptr;
};

} // namespace Vorn::Game::Menu::Testing
