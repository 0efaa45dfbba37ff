#pragma once
// Remembers which of several canvas elements was shown last, and shows that one again on request.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "ui/NavigationReference.h"

#include <cstdint>
#include <vector>

namespace Vorn::UI {

class UIElementSwitch : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIElementSwitch")
public:
    std::vector<NavigationReference> elements;
    std::int32_t selectedIdx = 0;

    UIElementSwitch() = default;
    UIElementSwitch& operator=(const UIElementSwitch& other);

    /// Records the entry that refers to the element (the last matching entry wins).
    void OnShow(std::int32_t uiElementId);
    /// Shows the recorded entry (entry 0 while the index is negative).
    void Show() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Listener {
        Engine::Ref<UIElement> element;
        Engine::Action<> handler;
    };
    std::vector<Listener> listeners_;
};

} // namespace Vorn::UI
