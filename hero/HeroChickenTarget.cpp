/*
 * Ties a chicken target to a hero's ragdoll anchor and switches a navigation obstacle there on
 * while the target has users. OnInitialized tries Attach at once and Update repeats it until it
 * succeeds. AddUser, RemoveUser and Attach all bring the obstacle up to date through
 * UpdateObstacle, and OnDestroy takes it away again.
 */
#include "hero/HeroChickenTarget.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "hero/Hero.h"

namespace Vorn::Character {

const Engine::FieldTable& HeroChickenTarget::DesignerFields() {
    static const auto table = Engine::FieldTable(&ChickenTarget::DesignerFields())
                                  .Field("obstacleHeight", &HeroChickenTarget::obstacleHeight)
                                  .Field("obstacleRadius", &HeroChickenTarget::obstacleRadius);
    return table;
}

void HeroChickenTarget::OnInitialized() {
    Attach();
}

void HeroChickenTarget::Update() {
    // The mode may add the target before the authority has built the hero's ragdoll.
    if (!attached_) {
        Attach();
    }
}

// Changes nothing and returns false while the hero is missing, inactive or without an anchor. Once
// attached_ is set Update stops calling, which keeps a second obstacle from being added.
bool HeroChickenTarget::Attach() {
    Hero* hero = GetComponent<Hero>();
    if (hero == nullptr || !hero->IsActive() || hero->Body.Anchor.trans == nullptr) {
        return false;
    }
    attached_ = true;
    trans = hero->Body.Anchor.trans;
    auto* added = trans->gameObject()->AddComponent<Engine::NavMeshObstacle>();
    added->shape = Engine::NavMeshObstacleShape::Capsule;
    added->radius = obstacleRadius;
    added->height = obstacleHeight;
    added->carving = false;
    obstacle = added;
    // Chickens may have been added before the obstacle existed, when UpdateObstacle had nothing to
    // switch, so the present user list is applied now.
    UpdateObstacle();
    return true;
}

void HeroChickenTarget::AddUser(ChickenController* chicken) {
    ChickenTarget::AddUser(chicken);
    UpdateObstacle();
}

void HeroChickenTarget::RemoveUser(ChickenController* chicken) {
    ChickenTarget::RemoveUser(chicken);
    UpdateObstacle();
}

void HeroChickenTarget::UpdateObstacle() {
    if (Engine::NavMeshObstacle* current = obstacle.Get()) {
        current->SetEnabled(!Users.empty());
    }
}

void HeroChickenTarget::OnDestroy() {
    ChickenTarget::OnDestroy();
    // The obstacle lives on the anchor, which outlives this component when only the target is removed.
    if (Engine::NavMeshObstacle* current = obstacle.Get()) {
        Engine::Object::Destroy(current);
    }
}

} // namespace Vorn::Character
