#pragma once
// The root of a menu's showcase weapon model: a client-only look of a paint weapon, default or skinned,
// held by a showcase ragdoll. Init binds it and sets its parts up; afterwards its parts follow the
// ragdoll's visibility for the model's life. Main thread of a client.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Menu {
class ShowcaseRagdollVisualizer;
}

namespace Vorn::Gameplay::Presentation {

class ShowcaseWeaponComponent;

class ShowcaseWeapon : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.ShowcaseWeapon")
public:
    static const Engine::FieldTable& DesignerFields();

    /// Binds the model to the ragdoll: ready, every part's Init in order, then visibility from the ragdoll.
    void Init(Menu::ShowcaseRagdollVisualizer& ragdoll);
    /// Passes the value to every part in order.
    void SetVisibility(bool value);
    /// The model shows exactly this weapon and skin; an absent text equals only an absent text.
    bool IsEqual(const std::optional<std::string>& pwId, const std::optional<std::string>& spwId) const;

    const std::optional<std::string>& Id() const { return id; }
    Menu::ShowcaseRagdollVisualizer* Ragdoll() const;
    bool IsReady() const { return isReady_; }

    /// The paint weapon's item id.
    std::optional<std::string> id;
    /// The paint-weapon skin's item id; empty for a default model.
    std::optional<std::string> skinId;
    std::vector<Engine::Ref<ShowcaseWeaponComponent>> components;

protected:
    void OnDestroy() override;

private:
    void OnVisibilityChanged(const bool& value);
    void Unlisten();

    Engine::Ref<Menu::ShowcaseRagdollVisualizer> ragdoll_;
    Engine::Action<const bool&> visibilityListener_;
    bool isReady_ = false;
};

} // namespace Vorn::Gameplay::Presentation
