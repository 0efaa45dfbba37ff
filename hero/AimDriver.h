#pragma once
// Auto-aim on the authority: five times a second each hero picks the best enemy body part or prop near
// it, which the look direction, the grab check and the strikes follow. A process-wide ignore set hides
// heroes (buried or hidden by a Super) from every driver.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/IMatchForHero.h"
#include "hero/InteractableObject.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Collider;
}

namespace Vorn::Networking {
class IPlayerData;
}

namespace Vorn::Character {

class Hero;

class AimDriver : public Engine::Behaviour, public IMatchEventListener {
    ENGINE_TYPE("Vorn.Character.AimDriver")
public:
    // Score bonuses: lower scores win.
    static constexpr float Priority2 = -0.04f;
    static constexpr float PriorityN2 = 0.04f;
    static constexpr float Priority4 = -0.16f;
    static constexpr float Priority6 = -0.36f;
    static constexpr float Priority8 = -0.64f;
    static constexpr float SearchInterval = 0.2f;
    /// A strike at a downed enemy moves to a standing one whose pelvis is this close (2.3 m, squared).
    static constexpr float RedirectRadiusSqr = 5.29f;

    /// Heroes no driver may target.
    static inline std::vector<Engine::Ref<Hero>> IgnoredHeroes;
    /// Hero, now ignored.
    static inline Engine::ClassEvent<Hero*, bool> OnIgnoreChanged;

    bool drawDebug = false;
    Engine::Ref<Hero> hero;
    float radiusSqr = 25.0f;
    float radiusMultiplier = 1.0f;
    float nextTargetingTime = 0.0f;
    std::int32_t rootInstanceId = 0;
    std::uint8_t teamId = 0;

    void SetUp(Hero& owner);

    PhysicsUtility::InteractableObject* Target() const { return m_target.Get(); }
    void SetTarget(PhysicsUtility::InteractableObject* target);
    bool HasTarget() const { return hasTarget_; }

    /// What a starting punch or jump kick hits: the target, or the head of a standing enemy next to a
    /// downed one; false when there is nothing to hit.
    bool FindHitTarget(PhysicsUtility::InteractableObject*& interactable) const;
    /// The collider a starting punch or jump kick flies at (that of the hit target), or null.
    Engine::Collider* HitTargetCollider() const;
    /// The collider of the current target, or null.
    Engine::Collider* TargetCollider() const;
    /// One search now.
    void FindTargets();

    static bool AddToIgnored(Hero* hero);
    static bool RemoveFromIgnored(Hero* hero);
    static bool IsIgnored(const Hero* hero);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FirstFrame();
    void OnPlayerTeamChanged(Networking::IPlayerData* player, std::uint8_t team) override;
    void OnInteractableDestroyed(PhysicsUtility::InteractableObject* object);
    void OnHeroDestroyed(Hero* destroyed);
    /// The pelvis part's position (the render bone's without a body).
    static std::optional<Engine::Vector3> PelvisOf(const Hero& hero);
    static bool SameTeam(const Hero& a, std::uint8_t team);

    Engine::Ref<PhysicsUtility::InteractableObject> m_target;
    bool hasTarget_ = false;
    bool started_ = false;
};

} // namespace Vorn::Character
