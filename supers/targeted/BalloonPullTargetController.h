#pragma once
// The balloon pull on one target: made under the target on its first pull (on every machine) and reused
// for later pulls of it, whichever balloon pull casts them. A pull flies the rope from the attacker's
// right hand to the tied knee, then keeps the target hovering above the ground and drags it toward the
// attacker whenever it is farther away than the rope, until the time runs out, the last balloon pops or
// the attacker is knocked out or gone. Counted hits pop balloons where the target is simulated; the
// count reaches every machine through the balloon pull's client call. Physics step, main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/MonoSpawnable.h"
#include "foundation/gameplay/TemplatePool.h"
#include "hero/IMatchForHero.h"
#include "hero/InteractableObject.h"
#include "hero/TeamGraphics.h"
#include "supers/ICanBeTrapped.h"
#include "supers/targeted/BalloonPullProperties.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class RopeWithPositions;
}

namespace Vorn::Gameplay::Super {

class BalloonPull;

enum class PullState : std::uint8_t { None = 0, ProjectileCasting = 1, Pull = 2 };

class BalloonPullTargetController : public SharedUtility::MonoSpawnable<BalloonPullTargetController>,
                                    public ICanBeTrapped,
                                    public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.BalloonPullTargetController")
public:
    BalloonPullTargetController() = default;
    /// A copy takes the designer values; its pull, pools and subscriptions are its own.
    BalloonPullTargetController& operator=(const BalloonPullTargetController& other);

    // Designer values.
    /// The balloons' knot, moved to the tied knee; the balloon template sits under it.
    Engine::Ref<Engine::Transform> balloonJoint;
    Engine::Ref<Engine::Transform> balloonEtalon;
    /// The pop effect's template, copied by a pool.
    Engine::Ref<Engine::ParticleSystem> balloonPopFX;
    UI::SoundIdentityReferenceArray balloonZapSfx;
    UI::SoundIdentityReferenceArray balloonInflateSfx;
    UI::SoundIdentityReferenceArray balloonPopSfx;
    Character::TeamGraphics::ColorReference balloonColor;
    Character::TeamGraphics::ColorReference popFXColor;

    /// The target, and the balloon pull that pulls it (cleared when the pull stops).
    Engine::Ref<Character::Hero> Hero;
    Engine::Ref<BalloonPull> Manager;

    /// Once, right after the controller is made: takes the target and parents itself to it.
    void SetUp(Character::Hero& target);
    /// Starts a pull by the balloon pull, tied to the knee `organ` (LeftKnee or RightKnee).
    void Pull(BalloonPull& superpower, PhysicsUtility::BodyOrgan organ);
    /// Ends the running pull at once; nothing when none runs.
    void Stop();

    int BalloonCount() const { return balloonCount; }
    /// At least 0; a change adds or pops the difference.
    void SetBalloonCount(int value);
    /// The client call's count: never above the current one, never below 0.
    void ReduceBalloonsTo(int target);

    PullState State() const { return state; }
    bool IsTrapped() const override { return state != PullState::None; }
    /// Damage still needed to pop the next balloon.
    int RequiredDamageForBalloonPop() const { return requiredDamageForBalloonPop; }
    PhysicsUtility::BodyOrgan TiedOrgan() const { return bodyOrgan; }
    float StartTime() const { return startTime; }
    float EndTime() const { return endTime; }

    void OnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                            std::uint16_t value, std::uint8_t type, std::uint8_t flags) override;
    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialized() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    Character::Hero* Attacker() const;
    void SetState(PullState value);
    void OnStateChanged();
    void RopeFlightStep(float now);
    void PullStep(float now);
    void CastGroundRay();
    /// Adds (delta above 0) or pops balloons, then stops the pull when none is left.
    void BalloonChange(int delta);
    void AddBalloon(float volume);
    void PopBalloon(float volume);
    /// The damage that pops one balloon for the current attacker.
    int PopThreshold() const;
    float Volume() const;
    void OnHeroDestroyed(Character::Hero* destroyed);
    /// With a highlight: the controller's renderers show only during a pull and while it does not play.
    void ApplyRendererRule();

    PullState state = PullState::None;
    BalloonPullProperties props;
    float projectileCastTime = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;
    Engine::RaycastHit groundRaycast;
    bool groundHit = false;
    Engine::Ref<RopeWithPositions> rope;
    PhysicsUtility::BodyOrgan bodyOrgan = PhysicsUtility::BodyOrgan::LeftKnee;
    int requiredDamageForBalloonPop = 0;
    std::vector<Engine::Ref<Engine::Transform>> balloons;
    int balloonCount = 0;
    std::uint8_t attackingHeroTeamId = 0;
    std::unique_ptr<TemplatePool<Engine::Transform>> balloonPool;
    std::unique_ptr<TemplatePool<Engine::ParticleSystem>> popPool;
    bool listening = false;
};

} // namespace Vorn::Gameplay::Super
