#pragma once
// A hero's rage controller: measured from the hero's render pelvis, on the hero's team. In rage the hero
// walks faster, hits harder and punches and headbutts far more often (the multipliers under "rage"), and
// its skin shows an outline; a caught rage also flashes the skin once. Leaving Healthy ends the rage at
// once. Every multiplier goes back to 1 on each exit from rage and when the controller is destroyed.

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "hero/IMatchForHero.h"
#include "supers/targeted/RageTargetController.h"

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Super {

class RageHeroController : public RageTargetController, public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.RageHeroController")
public:
    /// The multipliers' key on the hero's and its player's stacks.
    static constexpr const char* MultiplierKey = "rage";

    RageHeroController() = default;
    RageHeroController& operator=(const RageHeroController& other);

    /// Puts the controller under the hero, resets the player's attack factor and joins the registry.
    void SetUp(Character::Hero& target);

    Engine::Vector3 Position() const override;
    std::uint8_t TeamId() const override;
    /// Not in rage and Healthy.
    bool CanBeInfected() const override;
    bool IsControlledLocally() const override;

    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state) override;

    Engine::Color inRageOutlineColor{1.0f, 0.0f, 1.0f, 1.0f};
    Engine::Ref<Character::Hero> Hero;
    Engine::Color defaultRimColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// The skin flash of a caught rage, kept for restarting.
    Engine::Sequence rageStartTween;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnInRangeChanged() override;

private:
    /// The rage's factors in rage, 1 out of it.
    void SetMultipliers(bool raging);

    Engine::Ref<PlayerData> player_;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
