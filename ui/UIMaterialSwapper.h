#pragma once
// Switches a list of UI graphics between designer materials by index, or back to none.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <vector>

namespace Vorn::UI {

class UIMaterialSwapper : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIMaterialSwapper")
public:
    std::vector<Engine::Ref<Engine::UI::Graphic>> swapGraphics;
    /// Set in code.
    std::vector<std::shared_ptr<Engine::Material>> materials;

    UIMaterialSwapper() = default;

    /// 0 or more: material number `idx` on every graphic that has another one; negative: every graphic's
    /// material cleared. An index beyond the list is logged and changes nothing.
    void SwapMaterial(int idx);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
