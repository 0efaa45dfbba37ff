#pragma once
// The paint bot: idles, attacks an enemy or paints the arena with the paint weapon its hero carries, now
// and then a diversion, and revives itself when knocked out. Almost all of its tuning is the weapon's own
// bot settings; of the bot's settings only the random-action chance counts. It and its attack and paint
// states run on every controller update. Authority.

#include "bots/AI_Behaviour.h"
#include "bots/IBotPaintWeapon.h"
#include "bots/modes/AI_Paint_AimController.h"
#include "bots/modes/AI_Paint_AttackTarget.h"
#include "bots/modes/AI_Paint_GridController.h"
#include "bots/modes/AI_Paint_Idle.h"
#include "bots/modes/AI_Paint_PaintTarget.h"
#include "bots/modes/AI_Paint_SwimController.h"
#include "bots/modes/AI_RandomAction.h"
#include "bots/modes/AI_Revive.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace Engine {
class Component;
}

namespace Vorn::Gameplay {

class AI_PaintBehaviour : public AI_Behaviour<AI_PaintBehaviour> {
public:
    float UpdateInterval() const override { return 0.0f; }
    AI_State<AI_PaintBehaviour>* Idle() override { return idle.get(); }
    void Destroy() override;

    /// Takes the weapon the hero now carries (none: null): a new one gets its aim controller and sends
    /// the bot idle; the one already held does nothing.
    void UpdateWeapon(Engine::Component* weaponComponent);

    /// The weapon held; null without one.
    IBotPaintWeapon* Weapon() const {
        return weapon_ != nullptr && weapon_->Alive() ? weapon_.get() : nullptr;
    }
    /// The held weapon's bot settings; null without a weapon or a provider.
    const Weapons::AiSettings* WeaponSettings() const {
        const IBotPaintWeapon* held = Weapon();
        return held != nullptr ? held->Settings() : nullptr;
    }

    // The moves both the attack and the paint routines make.
    /// Walks to a random walk point of any kind; false with none.
    bool WalkToRandomPoint();
    /// To a random safe spot within 10 m (else the nearest one), then to the own paint nearest it.
    Engine::Routine ToSwimArea(float endTime);
    /// With ink below `lowInk`: to the own paint nearest the nearest safe spot and swim until full or
    /// `endTime`, then true; false (at once) otherwise.
    Engine::Routine RefillWhenLow(float lowInk, float endTime, bool& refilled);
    /// Drops the destination and the follow target.
    void StopMoving();

    /// Squared reach of a swim area's safe spot (10 m).
    static constexpr float SwimSpotReachSqr = 100.0f;

    std::unique_ptr<AI_Paint_Idle> idle;
    std::unique_ptr<AI_RandomAction<AI_PaintBehaviour>> randomAction;
    std::unique_ptr<AI_Revive<AI_PaintBehaviour>> revive;
    std::unique_ptr<AI_Paint_AttackTarget> attackTarget;
    std::unique_ptr<AI_Paint_PaintTarget> paintTarget;
    std::unique_ptr<AI_Paint_AimController> aim;
    std::unique_ptr<AI_Paint_SwimController> swim;
    std::unique_ptr<AI_Paint_GridController> grid;

protected:
    void OnInitialize() override;
    void OnUpdate() override;

private:
    void ReplaceAim(std::unique_ptr<AI_Paint_AimController> next);

    Engine::Ref<Engine::Component> weaponComponent_;
    std::shared_ptr<IBotPaintWeapon> weapon_;
};

} // namespace Vorn::Gameplay
