#pragma once
// Colliders paint shots fly through, shared by every projectile of the process: a component adds its
// colliders when it is created and takes them out when it is destroyed. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

#include <set>
#include <vector>

namespace Vorn::Gameplay::Weapons {

class ProjectileIgnoredColliders : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.ProjectileIgnoredColliders")
public:
    static const Engine::FieldTable& DesignerFields();
    ProjectileIgnoredColliders& operator=(const ProjectileIgnoredColliders& other);

    static bool Contains(const Engine::Collider* collider) { return All.contains(collider); }

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    /// Every ignored collider of the process; a collider listed twice stays until both lists go.
    static inline std::multiset<const Engine::Collider*> All;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What Awake added, so that destruction takes out exactly that even if the list changed since.
    std::vector<const Engine::Collider*> added_;
};

} // namespace Vorn::Gameplay::Weapons
