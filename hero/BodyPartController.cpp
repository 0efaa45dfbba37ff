#include "hero/BodyPartController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/CollisionEnterListener.h"
#include "hero/Hero.h"

namespace Vorn::Character {

void BodyPartController::Initialize() {
    DamageableObject::Initialize();
    Spawned.Add(this);
}

void BodyPartController::Start() {
    if (hero.Get() == nullptr) {
        hero = transform()->root()->GetComponent<Hero>();
    }
    if (takeDamage && !listening_) {
        listening_ = true;
        PhysicsUtility::CollisionEnterListener::AddListener(
            gameObject(), Engine::Event<const Engine::Collision&>::Handler::Bind<&BodyPartController::HandleContact>(this));
    }
}

void BodyPartController::OnDestroy() {
    DamageableObject::OnDestroy();
    if (Spawned.Find(transform()) == this) {
        Spawned.Remove(this);
    }
}

void BodyPartController::HandleContact(const Engine::Collision& collision) {
    GrabCheck(collision);
    TakeDamageCheck(collision);
}

void BodyPartController::OnHeroMovementModulesChanged() {
    powerPunch = nullptr;
}

bool BodyPartController::GroundCheckRaycast() {
    (void)groundRaycast;
    return false;
}

void BodyPartController::GrabCheck(const Engine::Collision& /*collision*/) {}

void BodyPartController::TakeDamageCheck(const Engine::Collision& /*collision*/) {}

void BodyPartController::ReceiveDamage(const DamageInfo& /*info*/) {}

const Engine::FieldTable& BodyPartController::DesignerFields() {
    static const auto table = Engine::FieldTable(&InteractableObject::DesignerFields())
                                  .Field("groundCheckDistance", &BodyPartController::groundCheckDistance)
                                  .Field("grabCheck", &BodyPartController::grabCheck)
                                  .Field("takeDamage", &BodyPartController::takeDamage);
    return table;
}

} // namespace Vorn::Character
