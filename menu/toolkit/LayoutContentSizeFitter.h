#pragma once
// Sizes a container to its layout group's padding plus its listed active children and the spacing between
// them. The list comes from the template; the store rebuilds after it changes what the container holds.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Vorn::Game::Menu {

class LayoutContentSizeFitter : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.LayoutContentSizeFitter")
public:
    /// Stored only: Rebuild does not refresh the list.
    bool findChildsOnRebuild = false;
    bool horizontalFit = false;
    bool verticalFit = false;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> childElements;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::LayoutGroup> layoutGroup;

    LayoutContentSizeFitter() = default;

    void Rebuild();
    /// The direct children in order, leaving out those whose layout element ignores layout.
    void FindChildElements();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
