/*
 * Builds the drawing side of a trajectory once the weapon is ready, then drives it frame by frame.
 * OnReady sizes Positions and clones each renderer template under this component's transform; the
 * clones go to the weapon as controllers and into renderers. OnUpdate hands the same buffer to the
 * subclass's PredictTrajectory and then passes this object to the renderers, which read the points
 * from it. Awake and OnReady can both end in Destroy, and OnCreate runs only when OnReady gets
 * through to its end.
 */
#include "paint/weapons/WeaponTrajectory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkClient.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/Weapon.h"

#include <algorithm>
#include <string>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& WeaponTrajectory::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("localClientOnly", &WeaponTrajectory::localClientOnly)
                                  .Field("positionCount", &WeaponTrajectory::positionCount)
                                  .Field("rendererResources", &WeaponTrajectory::rendererResources);
    return table;
}

// Copies the three designer fields on top of the base's part. Positions and renderers are left
// alone, because each instance fills its own in OnReady.
WeaponTrajectory& WeaponTrajectory::operator=(const WeaponTrajectory& other) {
    WeaponController::operator=(other);
    localClientOnly = other.localClientOnly;
    positionCount = other.positionCount;
    rendererResources = other.rendererResources;
    return *this;
}

void WeaponTrajectory::Awake() {
    WeaponController::Awake();
    if (!Netcode::NetworkClient::active()) {
        Destroy();
    }
}

void WeaponTrajectory::OnReady() {
    WeaponController::OnReady();
    Weapon* owner = weapon.Get();
    const Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    // With localClientOnly set, a missing weapon, hero or character counts as not controlled here,
    // so the component goes.
    if (localClientOnly && (character == nullptr || !character->IsControlledLocally())) {
        Destroy();
        return;
    }
    // A negative positionCount is raised to 0 first; cast directly, -1 would become an enormous
    // size. The default 8 gives eight zero vectors.
    Positions.assign(static_cast<std::size_t>(std::max(positionCount, 0)), Engine::Vector3{});
    for (WeaponTrajectoryRendererResource& resource : rendererResources) {
        const WeaponTrajectoryRenderer* original = resource.IsSet() ? resource.Value() : nullptr;
        if (original == nullptr) {
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(original->gameObject(), transform());
        copy->SetName(original->gameObject()->name());
        auto* renderer = copy->GetComponent<WeaponTrajectoryRenderer>();
        if (renderer == nullptr) {
            continue;
        }
        if (owner != nullptr) {
            owner->AddController(*renderer);
        }
        renderers.emplace_back(renderer);
    }
    // Unset resources and clones without the renderer component were skipped above, so this list
    // can be empty even when rendererResources is not.
    if (renderers.empty()) {
        Engine::Debug::LogError("No Trajectory Renderer resource is defined: " +
                                (owner != nullptr ? owner->id : std::string()));
        Destroy();
        return;
    }
    OnCreate();
}

void WeaponTrajectory::OnUpdate() {
    Weapon* owner = weapon.Get();
    const Character::Hero* hero = owner != nullptr ? owner->Hero() : nullptr;
    const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    if (owner == nullptr || owner->State() != Weapon::Active || status == nullptr ||
        status->GetHealthState() != Character::HealthState::Healthy) {
        return;
    }
    PredictTrajectory(Positions);
    for (const auto& entry : renderers) {
        if (WeaponTrajectoryRenderer* renderer = entry.Get()) {
            renderer->RenderTrajectory(*this);
        }
    }
}

} // namespace Vorn::Gameplay::Weapons
