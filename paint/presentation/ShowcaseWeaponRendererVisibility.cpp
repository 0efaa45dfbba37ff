/*
 * Passes the visibility on to the listed renderers by their enabled flag alone, so their game
 * objects stay active.
 */
#include "paint/presentation/ShowcaseWeaponRendererVisibility.h"

#include "engine/core/FieldTable.h"
#include "engine/render/Renderer.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& ShowcaseWeaponRendererVisibility::DesignerFields() {
    static const auto table = Engine::FieldTable(&ShowcaseWeaponComponent::DesignerFields())
                                  .Field("renderers", &ShowcaseWeaponRendererVisibility::renderers);
    return table;
}

void ShowcaseWeaponRendererVisibility::SetVisibility(bool value) {
    for (const auto& renderer : renderers) {
        // A reference that is unset or whose renderer is gone is skipped, and the rest still
        // switch.
        if (Engine::Renderer* live = renderer.Get()) {
            live->SetEnabled(value);
        }
    }
}

} // namespace Vorn::Gameplay::Presentation
