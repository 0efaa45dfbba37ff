/*
 * Ties a showcase model to one ragdoll and passes that ragdoll's visibility on to the model's
 * parts. Init drops an earlier binding, sets the parts up and then listens; each later change
 * reaches the parts through SetVisibility until OnDestroy removes the listener.
 */
#include "paint/presentation/ShowcaseWeapon.h"

#include "engine/core/FieldTable.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeaponComponent.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& ShowcaseWeapon::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("id", &ShowcaseWeapon::id)
                                  .Field("skinId", &ShowcaseWeapon::skinId)
                                  .Field("components", &ShowcaseWeapon::components);
    return table;
}

void ShowcaseWeapon::Init(Menu::ShowcaseRagdollVisualizer& ragdoll) {
    // Must run while ragdoll_ still names the old ragdoll, as the listener is removed from there.
    Unlisten();
    ragdoll_ = &ragdoll;
    // Set before the parts' Init, so that a part asking IsActing there already gets true.
    isReady_ = true;
    for (const auto& component : components) {
        if (ShowcaseWeaponComponent* live = component.Get()) {
            live->Init();
        }
    }
    visibilityListener_ = Engine::Action<const bool&>::Bind<&ShowcaseWeapon::OnVisibilityChanged>(this);
    // Added without a call, because the next line applies the current value once.
    ragdoll.IsVisible.AddListener(visibilityListener_, Networking::ShouldRaise::False);
    SetVisibility(ragdoll.IsVisible.Value);
}

Menu::ShowcaseRagdollVisualizer* ShowcaseWeapon::Ragdoll() const {
    return ragdoll_.Get();
}

void ShowcaseWeapon::SetVisibility(bool value) {
    for (const auto& component : components) {
        if (ShowcaseWeaponComponent* live = component.Get()) {
            live->SetVisibility(value);
        }
    }
}

void ShowcaseWeapon::OnVisibilityChanged(const bool& value) {
    SetVisibility(value);
}

bool ShowcaseWeapon::IsEqual(const std::optional<std::string>& pwId,
                             const std::optional<std::string>& spwId) const {
    return id == pwId && skinId == spwId;
}

void ShowcaseWeapon::OnDestroy() {
    Unlisten();
}

void ShowcaseWeapon::Unlisten() {
    // The ragdoll may be destroyed before the model, and then there is no list to leave.
    if (Menu::ShowcaseRagdollVisualizer* bound = ragdoll_.Get(); bound != nullptr && visibilityListener_) {
        bound->IsVisible.RemoveListener(visibilityListener_);
    }
    visibilityListener_ = {};
}

} // namespace Vorn::Gameplay::Presentation
