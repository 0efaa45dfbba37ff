/*
 * Keeps the shared set of ignored colliders in step with component lifetimes: Awake inserts,
 * OnDestroy removes the same entries.
 */
#include "paint/weapons/ProjectileIgnoredColliders.h"

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& ProjectileIgnoredColliders::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("colliders", &ProjectileIgnoredColliders::colliders);
    return table;
}

// Leaves added_ alone, since it records this component's own insertions.
ProjectileIgnoredColliders& ProjectileIgnoredColliders::operator=(const ProjectileIgnoredColliders& other) {
    Behaviour::operator=(other);
    colliders = other.colliders;
    return *this;
}

void ProjectileIgnoredColliders::Awake() {
    for (const Engine::Ref<Engine::Collider>& collider : colliders) {
        // Empty references are skipped, so no null enters the set.
        if (const Engine::Collider* known = collider.Get()) {
            All.insert(known);
            added_.push_back(known);
        }
    }
}

void ProjectileIgnoredColliders::OnDestroy() {
    for (const Engine::Collider* collider : added_) {
        if (auto found = All.find(collider); found != All.end()) {
            // Erasing by iterator removes one copy; erasing by value would drop other components'
            // copies too.
            All.erase(found);
        }
    }
    added_.clear();
}

} // namespace Vorn::Gameplay::Weapons
