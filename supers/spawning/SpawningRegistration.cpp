/*
 * Makes the component types of the spawning Supers known and registers templates that are spawned
 * over the network. Each template loaded here comes after the component types of its own Super, an
 * order to keep when adding another.
 */
#include "supers/spawning/SpawningRegistration.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "netcode/SpawnRegistry.h"
#include "supers/spawning/Bananagun.h"
#include "supers/spawning/BananagunFX.h"
#include "supers/spawning/BananagunProjectile.h"
#include "supers/spawning/Bomber.h"
#include "supers/spawning/BomberBomb.h"
#include "supers/spawning/BomberFX.h"
#include "supers/spawning/HealTower.h"
#include "supers/spawning/HealTowerController.h"
#include "supers/spawning/HealTowerDamageListener.h"
#include "supers/spawning/MirrorClone.h"
#include "supers/spawning/MirrorCloneController.h"
#include "supers/spawning/ShadowClone.h"
#include "supers/spawning/ShadowCloneController.h"
#include "ui/TweenSequences.h"
#include "ui/localization/LocalizationTypes.h"

namespace Vorn::Gameplay::Super {

void RegisterSpawningSuperTypes() {
    // The placed objects' templates carry localised labels, read as the templates are loaded here.
    UI::RegisterLocalizationTypes();
    // A clone's look is read from its hero's afterimage template, whose fade is a colour sequence.
    Engine::ComponentType::Of<UI::ColorTweenSequence>();
    Engine::ComponentType::Of<Bomber>();
    Engine::ComponentType::Of<BomberBomb>();
    Engine::ComponentType::Of<BomberFX>();
    // The bomb registers its own template, after its type is known, instead of being loaded by
    // path here.
    BomberBomb::RegisterTemplate();
    Engine::ComponentType::Of<HealTower>();
    Engine::ComponentType::Of<HealTowerController>();
    Engine::ComponentType::Of<HealTowerDamageListener>();
    // A template that does not load is passed over, and the registrations after it still run.
    if (auto* tower = Engine::Resources::Load<Engine::GameObject>("Prefabs/Superpowers/HealTower/Tower")) {
        Netcode::SpawnRegistry::Register("Superpowers/HealTower/Tower", tower);
    }
    // All four clone types come before the loop below, because it loads the records of both
    // Supers.
    Engine::ComponentType::Of<MirrorClone>();
    Engine::ComponentType::Of<MirrorCloneController>();
    Engine::ComponentType::Of<ShadowClone>();
    Engine::ComponentType::Of<ShadowCloneController>();
    // Clients spawn the clone records the authority makes.
    for (const char* path :
         {"Prefabs/Superpowers/MirrorClone/CloneRecord", "Prefabs/Superpowers/ShadowClone/CloneRecord"}) {
        // Each record is tested by itself, so one that is missing does not keep the other out.
        if (auto* record = Engine::Resources::Load<Engine::GameObject>(path)) {
            Netcode::SpawnRegistry::Register(path, record);
        }
    }
    // For these three only the types are registered; this function loads no template for them.
    Engine::ComponentType::Of<Bananagun>();
    Engine::ComponentType::Of<BananagunFX>();
    Engine::ComponentType::Of<BananagunProjectile>();
}

} // namespace Vorn::Gameplay::Super
