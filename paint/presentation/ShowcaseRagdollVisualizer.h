#pragma once
// The menu's hero ragdoll as a showcase weapon sees it: its body parts, head bone, ragdoll maker, hero id
// and whether it is shown. The menu derives it and fills these in; showcase weapons are made under it and
// bound with ShowcaseWeapon::Init. Main thread of a client.

#include "engine/core/Behaviour.h"
#include "online/containers/DataContainerValueType.h"

#include <string>

namespace Engine {
class Transform;
}

namespace Vorn::Character {
class HumanoidBodyParts;
class RagdollMaker;
} // namespace Vorn::Character

namespace Vorn::Menu {

class ShowcaseRagdollVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Menu.ShowcaseRagdollVisualizer")
public:
    ShowcaseRagdollVisualizer() = default;
    /// A copy starts shown-state and listeners of its own.
    ShowcaseRagdollVisualizer& operator=(const ShowcaseRagdollVisualizer& other) {
        Engine::Behaviour::operator=(other);
        return *this;
    }

    /// The ragdoll's body parts, looked up by part name; null before the ragdoll is built.
    virtual Character::HumanoidBodyParts* Body() { return nullptr; }
    virtual Engine::Transform* HeadBone() const { return nullptr; }
    virtual Character::RagdollMaker* Maker() const { return nullptr; }
    virtual std::string HeroId() const { return {}; }

    /// Whether the ragdoll is shown; listeners may be added without an immediate call.
    Networking::DataContainerValueType<bool> IsVisible;
};

} // namespace Vorn::Menu
