#pragma once
// Shows the model's listed renderers exactly while its ragdoll is shown.

#include "engine/core/Ref.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponRendererVisibility : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponRendererVisibility")
public:
    static const Engine::FieldTable& DesignerFields();

    void SetVisibility(bool value) override;

    std::vector<Engine::Ref<Engine::Renderer>> renderers;
};

} // namespace Vorn::Gameplay::Presentation
