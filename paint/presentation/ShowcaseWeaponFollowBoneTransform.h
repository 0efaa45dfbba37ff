#pragma once
// Keeps a showcase model part on a bone of the ragdoll's render skeleton, placed by the hero's own anchoring
// preset, else the generic one. Set up by Init, followed each frame after animation.

#include "engine/core/Ref.h"
#include "hero/AnchoringPreset.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponFollowBoneTransform : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeaponFollowBoneTransform")
public:
    static const Engine::FieldTable& DesignerFields();

    void Init() override;
    /// Places the part on the bone now, as each frame does.
    void Follow();

    /// A fragment of the bone's name, matched ignoring case.
    std::string bone;
    bool followPosition = false;
    bool followRotation = false;
    bool followScale = false;
    std::vector<Character::AnchoringPreset> presets;
    Engine::Ref<Engine::Transform> boneTrans;
    Engine::Ref<Engine::Transform> trans;
    Character::AnchoringPreset preset;

protected:
    void LateUpdate() override;
};

} // namespace Vorn::Gameplay::Presentation
