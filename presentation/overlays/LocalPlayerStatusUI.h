#pragma once
// The local player's copy of the status overlay in the HUD: it adopts each hero of this phone as it
// spawns and gives stronger feedback than the over-head one — punches on damage, shakes on heal and
// energy changes, a danger beep every 0.5 s at low health, the energy bar divided into the Super's
// segments — and never hides its bars. Main thread; it decides nothing.

#include "engine/tween/Tween.h"
#include "presentation/overlays/PlayerStatusUI.h"
#include "ui/sound/SoundGroupReference.h"

#include <vector>

namespace Engine {
class GameObject;
class TweenAnimation;
} // namespace Engine

namespace Vorn::Character {
class Hero;
class Superpower;
} // namespace Vorn::Character

namespace Vorn::Gameplay {

class LocalPlayerStatusUI : public PlayerStatusUI {
    ENGINE_TYPE("Vorn.Gameplay.LocalPlayerStatusUI")
public:
    Engine::Ref<Engine::UI::Image> energySliderFill;
    Engine::Ref<Engine::UI::RectTransform> energyLineEtalon;
    Engine::Ref<Engine::TweenAnimation> energyIncreasedAnimation;
    bool disableWorldSpaceSliders = true;
    bool disableWorldSpacePlayerName = false;
    UI::SoundIdentityReference dangerBeep;
    std::vector<Engine::Tween> damageTween;
    Engine::Tween healthRestoredTween;
    Engine::Tween energyModifiedTween;
    /// Beeps on every other step of the pulse; this one is skipped when set.
    bool damageBeepSkip = false;
    std::vector<Engine::Ref<Engine::GameObject>> energyLinesSpawned;

    LocalPlayerStatusUI() = default;
    LocalPlayerStatusUI& operator=(const LocalPlayerStatusUI& other);

    void OnHealthStateChanged(Character::HealthState state) override;
    void OnHealthChanged(std::uint16_t health, int delta) override;
    void Init(Networking::NetworkPlayerEventTrigger& trigger) override;

    /// Hero spawn and destruction and Super start-up; earlier subscriptions are removed first.
    void Subscribe();
    void Unsubscribe();

    /// The adopted hero, or null.
    Character::Hero* AdoptedHero() const { return adopted_.Get(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine StartRoutine() override;
    bool OverHead() const override { return false; }
    /// The over-head handling, then the shake, the rise animation and the fill (a postponed event runs
    /// all of it again).
    bool HandleEnergy(std::uint8_t energy, int delta, std::uint64_t serial) override;

private:
    void OnHeroSpawned(Character::Hero* hero);
    void OnHeroDestroyed(Character::Hero* hero);
    void OnSuperInitialized(Character::Superpower* super);
    void OnPulseStep();
    void BuildFeedback();

    Engine::Ref<Character::Hero> adopted_;
};

} // namespace Vorn::Gameplay
