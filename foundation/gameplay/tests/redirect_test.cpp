/*
 * Checks that the redirect components on a UI element pass pointer events on to a handler on
 * another object. The fixture builds an event system, a canvas with a raycaster and an image to
 * hit. A simulated press, drag and release then runs from the event system through the hit element
 * and its redirects to the recording target. The tests compare what arrives, in which order, and
 * whether it is the same event data.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "foundation/gameplay/PointerEventRedirects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::OrbitCameraExtension {
namespace {

using Engine::GameObject;
using Engine::UI::PointerEventData;
using ::testing::ElementsAre;

/// Stands in for the orbit camera: records what reaches it.
class Orbit : public Engine::Behaviour,
              public Engine::UI::IPointerDownHandler,
              public Engine::UI::IPointerUpHandler,
              public Engine::UI::IDragHandler,
              public Engine::UI::IEndDragHandler {
    ENGINE_TYPE("Tests.Orbit")
public:
    std::vector<std::string> seen;
    // Addresses kept for comparing identity, not for reading the events later.
    std::vector<const PointerEventData*> data;
    void OnPointerDown(PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(PointerEventData& e) override { Record("up", e); }
    void OnDrag(PointerEventData& e) override { Record("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Record("end drag", e); }

private:
    void Record(const char* what, PointerEventData& e) {
        seen.emplace_back(what);
        data.push_back(&e);
    }
};

class RedirectTest : public ::testing::Test {
protected:
    RedirectTest() {
        // The screen and the safe area are global state. They are reset here and again in the
        // destructor so that no test sees another's settings.
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
        events = GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->gameObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        auto* rect = Engine::UI::RectTransform::Create("TouchArea", canvas->rectTransform());
        // With both anchors on one corner, the size delta is the plain size and the position is
        // measured from that corner. The press at (500, 500) then lands on the element.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({400, 400});
        rect->SetAnchoredPosition({500, 500});
        // The raycaster hits graphics, so without an image the element would receive no pointer
        // events.
        rect->gameObject()->AddComponent<Engine::UI::Image>();
        element = rect->gameObject();
    }
    ~RedirectTest() override {
        Engine::Screen::Reset();
        Engine::UI::SafeArea::Reset();
    }

    void PressDragRelease() {
        events->PointerDown({500, 500});
        // The 60 units are enough to start a drag and still end on the element, which is 400 wide.
        events->PointerMove({560, 500});
        events->PointerUp({560, 500});
    }

    Engine::Testing::EngineScope engine;
    Engine::UI::EventSystem* events = nullptr;
    GameObject* element = nullptr;
};

TEST_F(RedirectTest, EachEventReachesTheTargetOnceInTheOrderTheUIRaisesIt) {
    auto* orbit = GameObject::Create("Orbit")->AddComponent<Orbit>();
    // Create both adds the component to the element and sets its target, so no separate SetTarget
    // call is needed.
    EXPECT_EQ(RedirectOnPointerDownEvent::Create(element, orbit)->Target(), orbit);
    RedirectOnPointerUpEvent::Create(element, orbit);
    RedirectOnDragEvent::Create(element, orbit);
    RedirectOnEndDragEvent::Create(element, orbit);
    PressDragRelease();
    // The release arrives before the end of the drag. Handlers that clean up on either event
    // depend on this order.
    EXPECT_THAT(orbit->seen, ElementsAre("down", "drag", "up", "end drag"));
    const PointerEventData* pointer = events->GetPointer(Engine::UI::EventSystem::kMousePointerId);
    for (const PointerEventData* d : orbit->data) {
        // The target must get the event system's own object and not a copy, so that changes made
        // by a handler are seen by the sender.
        EXPECT_EQ(d, pointer);
    }
}

TEST_F(RedirectTest, WithoutATargetTheEventsAreIgnored) {
    auto* down = element->AddComponent<RedirectOnPointerDownEvent>();
    element->AddComponent<RedirectOnPointerUpEvent>();
    element->AddComponent<RedirectOnDragEvent>();
    element->AddComponent<RedirectOnEndDragEvent>();
    EXPECT_EQ(down->Target(), nullptr);
    // There is no recorder to ask here: the test passes if the gesture runs through four redirects
    // without a target and nothing fails.
    PressDragRelease();

    // A destroyed target counts as none.
    auto* orbit = GameObject::Create("Orbit")->AddComponent<Orbit>();
    down->SetTarget(orbit);
    // Destroys the component and not its game object, while the redirect was still set to it.
    Engine::Object::DestroyImmediate(orbit);
    EXPECT_EQ(down->Target(), nullptr);
    // The same gesture again, now with a target that was set and has died.
    PressDragRelease();
}

} // namespace
} // namespace Vorn::OrbitCameraExtension
