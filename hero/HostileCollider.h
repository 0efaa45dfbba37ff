#pragma once
// Added at run time to a thrown object: while it flies fast enough it deals thrown-object damage to the
// heroes it strikes, at most once per target group in a short interval, never to the thrower's own team.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/DamageInfo.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Character {

class Hero;

class HostileCollider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.HostileCollider")
public:
    /// Collider, hit; after each hit it dealt.
    static inline Engine::ClassEvent<HostileCollider*, const DamageInfo&> OnTookDamage;

    bool takeDamage = true;
    Engine::Ref<Hero> owner;
    float minVelocity = 0.0f;
    float damageIntervalForSameTarget = 2.0f;
    Engine::Ref<PhysicsUtility::InteractableObject> io;
    DamageType damageType = DamageType::ThrownObject;
    std::unordered_map<std::int32_t, float> harmedTargetTimestamps;

    /// Adds the collider to the target's object; removed after delayedDestroyInSeconds of game time when
    /// that is positive.
    static HostileCollider* Create(Hero* ownerHero, PhysicsUtility::InteractableObject* target, DamageType dt,
                                   float minVelo, float delayedDestroyInSeconds);

    /// A contact of the thrown object began with touched; true when it dealt a hit. Contacts arrive after
    /// the step that resolved them, so the speeds checked are the ones the two met with: the thrown
    /// object's before that step and, when given, the contact's relative velocity.
    bool Strike(Engine::Transform* touched, std::optional<Engine::Vector3> relativeVelocity = std::nullopt);

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void RemoveSelf();

    Engine::Vector3 preStepVelocity_;
};

} // namespace Vorn::Character
