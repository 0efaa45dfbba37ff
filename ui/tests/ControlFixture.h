#pragma once
// The UI fixture with a screen to press: an overlay canvas with a raycaster, an event system, controls
// placed by their lower-left corner, and a recorder of the sounds the controls play.

#include "UIFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "ui/SoundActionHook.h"

#include <memory>
#include <vector>

namespace Vorn::UI::Testing {

class ControlFixture : public UIFixture {
protected:
    ControlFixture() {
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        events->SetReadsInput(false);
        auto* screenObject = Engine::GameObject::Create("Screen");
        screen = screenObject->AddComponent<Engine::UI::Canvas>();
        screenObject->AddComponent<Engine::UI::GraphicRaycaster>();
        played().clear();
        SoundActionHook::Install([](SoundClipAction& action) { played().push_back(&action); });
    }
    ~ControlFixture() override {
        SoundActionHook::Install(nullptr);
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
    }

    /// A control on a `size` image at `corner`, on an inactive object: set its fields, then activate.
    template <class T>
    T* MakeControl(const char* name, Engine::Vector2 corner, Engine::Vector2 size = {100, 100}) {
        auto* rect = Engine::UI::RectTransform::Create(name, screen->rectTransform());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(corner);
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        rect->gameObject()->SetActive(false);
        return rect->gameObject()->template AddComponent<T>();
    }

    /// A left click at a point of the screen.
    void Tap(Engine::Vector2 point) { events->Click(point); }

    /// A stand-in sound action: the recorder only compares its address.
    static std::shared_ptr<SoundClipAction> Sound(int& marker) {
        return {std::shared_ptr<void>(), reinterpret_cast<SoundClipAction*>(&marker)};
    }
    /// The actions played since the fixture began, in order.
    static std::vector<const SoundClipAction*>& played() {
        static std::vector<const SoundClipAction*> list;
        return list;
    }

    Engine::UI::EventSystem* events = nullptr;
    Engine::UI::Canvas* screen = nullptr;
};

} // namespace Vorn::UI::Testing
