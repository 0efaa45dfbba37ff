#pragma once
// Keeps the model's colliders from touching the ragdoll's own colliders whose names hold one of the
// fragments (its hands, say), so the held model does not push the arms away.

#include "engine/core/Ref.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include <string>
#include <vector>

namespace Engine {
class Collider;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponIgnoreColliders : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponIgnoreColliders")
public:
    static const Engine::FieldTable& DesignerFields();

    void Init() override;

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    /// Fragments of the ragdoll colliders' object names, matched ignoring case.
    std::vector<std::string> collidersToIgnore;
};

} // namespace Vorn::Gameplay::Presentation
