#include "hero/RedirectDamageToHeroBodyPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/BodyPartController.h"
#include "hero/Hero.h"
#include "netcode/AuthoritySide.h"

namespace Vorn::Character {

void RedirectDamageToHeroBodyPart::Awake() {
    DamageableObject::Awake();
    // The authority's side of its object only: a loopback client's copy beside the server strips itself.
    if (Netcode::AuthoritySide(*this)) {
        hero = SharedUtility::Tools::GetComponentInParentEvenDisabled<Hero>(this);
        return;
    }
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        Engine::Object::Destroy(collider);
    }
    Engine::Object::Destroy(this);
}

void RedirectDamageToHeroBodyPart::ReceiveDamage(const DamageInfo& info) {
    Hero* owner = hero.Get();
    if (owner == nullptr) {
        Engine::Debug::LogError("RedirectDamageToHeroBodyPart - Hero is null");
        return;
    }
    BodyPart* part = owner->Body.GetBodyPart(organ);
    if (part != nullptr && part->controller != nullptr) {
        part->controller->ReceiveDamage(info);
    }
}

// The organ is read through the base's virtual organ property.
const Engine::FieldTable& RedirectDamageToHeroBodyPart::DesignerFields() {
    static const auto table = Engine::FieldTable(&InteractableObject::DesignerFields());
    return table;
}

} // namespace Vorn::Character
