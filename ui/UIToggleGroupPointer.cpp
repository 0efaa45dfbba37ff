/*
 * Moves one object along with the group's selection. Awake records the starting anchored position,
 * Start subscribes to the group and catches up with a toggle that is already on, and from then on
 * OnItemStateChanged does the moving until OnDestroy unsubscribes.
 */
#include "ui/UIToggleGroupPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorn::UI {

namespace {
using ToggleListener = Engine::Action<UIToggle*, ToggleState>;
} // namespace

UIToggleGroupPointer& UIToggleGroupPointer::operator=(const UIToggleGroupPointer& other) {
    Behaviour::operator=(other);
    // Only the settings are copied; selectedToggle, rect and initialPos belong to the running
    // object and are filled by Awake and OnItemStateChanged.
    group = other.group;
    tweens = other.tweens;
    toggleShouldAdoptThisAsOwnChild = other.toggleShouldAdoptThisAsOwnChild;
    preserveAnchoredPosition = other.preserveAnchoredPosition;
    return *this;
}

const Engine::FieldTable& UIToggleGroupPointer::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("group", &UIToggleGroupPointer::group)
            .Field("tweens", &UIToggleGroupPointer::tweens)
            .Field("toggleShouldAdoptThisAsOwnChild", &UIToggleGroupPointer::toggleShouldAdoptThisAsOwnChild)
            .Field("preserveAnchoredPosition", &UIToggleGroupPointer::preserveAnchoredPosition);
    return table;
}

void UIToggleGroupPointer::Awake() {
    rect = GetComponent<Engine::UI::RectTransform>();
    if (const Engine::UI::RectTransform* own = rect.Get()) {
        // Has to be read before the first move, since OnItemStateChanged returns to this value
        // when preserveAnchoredPosition is set.
        initialPos = own->anchoredPosition();
    }
}

void UIToggleGroupPointer::Start() {
    UIToggleGroup* toggles = group.Get();
    if (toggles == nullptr) {
        return;
    }
    toggles->onItemStateChanged.Add(ToggleListener::Bind<&UIToggleGroupPointer::OnItemStateChanged>(this));
    // A toggle that starts On applies its state without the group, so onItemStateChanged is not
    // raised for it and has to be imitated here. With several on, the first in the list is taken.
    for (const auto& ref : toggles->groupItems) {
        if (UIToggle* toggle = ref.Get(); toggle != nullptr && toggle->IsOn()) {
            OnItemStateChanged(toggle, ToggleState::On);
            break;
        }
    }
}

void UIToggleGroupPointer::OnDestroy() {
    if (UIToggleGroup* toggles = group.Get()) {
        toggles->onItemStateChanged.Remove(
            ToggleListener::Bind<&UIToggleGroupPointer::OnItemStateChanged>(this));
    }
}

void UIToggleGroupPointer::OnItemStateChanged(UIToggle* toggle, ToggleState state) {
    if (toggle == nullptr) {
        return;
    }
    if (state == ToggleState::Off) {
        // With multiple selection another toggle may go off while the pointer marks this one; that
        // must not rewind the tweens.
        if (toggle == selectedToggle.Get()) {
            for (const auto& ref : tweens) {
                if (Engine::TweenAnimation* tween = ref.Get()) {
                    tween->DORewind();
                }
            }
        }
        return;
    }
    selectedToggle = toggle;
    // Adoption comes before the positioning, so the position set below is the one that stays under
    // the new parent.
    if (toggleShouldAdoptThisAsOwnChild) {
        transform()->SetParent(toggle->transform(), false);
    }
    // Without a RectTransform the pointer takes the toggle's position, even when
    // preserveAnchoredPosition is set.
    if (Engine::UI::RectTransform* own = rect.Get(); own != nullptr && preserveAnchoredPosition) {
        own->SetAnchoredPosition(initialPos);
    } else {
        transform()->SetPosition(toggle->transform()->position());
    }
    for (const auto& ref : tweens) {
        if (Engine::TweenAnimation* tween = ref.Get()) {
            tween->DORestart();
        }
    }
}

} // namespace Vorn::UI
