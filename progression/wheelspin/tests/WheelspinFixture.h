#pragma once
// The menu wheel screen built in code over a backend manager whose user data the test deals: eight slot
// views, the buy, spin and close buttons and the screen element, set up as the menu scene starts it.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "models/UserDataModel.h"
#include "progression/store/tests/StoreFixture.h"
#include "progression/wheelspin/WheelspinController.h"
#include "progression/wheelspin/WheelspinRegistration.h"
#include "progression/wheelspin/tests/WheelScreenBuilder.h"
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

    WheelspinController* MakeScreen() {
        screen = WheelScreenBuilder::Make();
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
        // The release arrives as the touch area's pointer event.
        Engine::UI::PointerEventData up;
        up.position = at(angle);
        static_cast<Engine::UI::IPointerUpHandler*>(screen)->OnPointerUp(up);
    }

    WheelspinController* screen = nullptr;
};

} // namespace Vorn::Game::Menu::Testing
