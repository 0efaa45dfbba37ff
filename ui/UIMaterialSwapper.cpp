/*
 * Applies one choice of material to a whole list of graphics, skipping the ones that are gone.
 */
#include "ui/UIMaterialSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Vorn::UI {

const Engine::FieldTable& UIMaterialSwapper::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("swapGraphics", &UIMaterialSwapper::swapGraphics);
    return table;
}

void UIMaterialSwapper::SwapMaterial(int idx) {
    // Checked before the loop, so a bad index leaves all graphics as they were. With three
    // materials, 0 to 2 pass and 3 is logged; negative values go on to the clearing branch.
    if (idx >= 0 && static_cast<std::size_t>(idx) >= materials.size()) {
        Engine::Debug::LogError("UIMaterialSwapper: no material " + std::to_string(idx) + " on " +
                                gameObject()->name());
        return;
    }
    for (const auto& ref : swapGraphics) {
        Engine::UI::Graphic* graphic = ref.Get();
        if (graphic == nullptr) {
            continue;
        }
        if (idx < 0) {
            if (graphic->material()) {
                graphic->SetMaterial(nullptr);
            }
        } else if (graphic->material() != materials[static_cast<std::size_t>(idx)]) {
            graphic->SetMaterial(materials[static_cast<std::size_t>(idx)]);
        }
    }
}

} // namespace Vorn::UI
