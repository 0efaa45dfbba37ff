/*
 * Runs the status panel of the locally controlled player on top of PlayerStatusUI, adding punches,
 * shakes, a low-health beep and energy segment lines. A hero reaches it in one of two ways:
 * StartRoutine waits for the hero of a trigger it already has, or OnHeroSpawned picks up a local
 * hero from the static Hero events. Both end in Init, which binds the base class and then the
 * additions. The change handlers wrap the base versions, and their order around the base call
 * matters. Feedback tweens are built idle and restarted on demand, so OnDestroy has to kill them
 * and drop the static subscriptions.
 */
#include "presentation/overlays/LocalPlayerStatusUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "models/SuperpowerConfig.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/overlays/OverlayElements.h"

#include <algorithm>
#include <cstddef>

namespace Vorn::Gameplay {

using HeroHandler = Engine::Action<Character::Hero*>;
using SuperHandler = Engine::Action<Character::Superpower*>;

namespace LocalStatusDetail {

// A null hero, or one without a character, counts as not local, so callers can pass event
// arguments straight in.
bool IsLocalHero(Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

// Built idle and kept after it finishes, so one tween can be restarted for every change. Whoever
// holds it must kill it.
Engine::Tween Shake(Engine::Transform* target) {
    return Engine::Tweens::ShakePosition(target, 0.2f, 10.0f, 15, 90.0f, true)
        .SetEase(Engine::Ease::Linear)
        .SetAutoPlay(false)
        .SetAutoKill(false);
}

} // namespace LocalStatusDetail

// This level copies the same six fields that DesignerFields lists, so a new designer field belongs
// in both places. Runtime state such as adopted_ is not assigned here.
LocalPlayerStatusUI& LocalPlayerStatusUI::operator=(const LocalPlayerStatusUI& other) {
    PlayerStatusUI::operator=(other);
    energySliderFill = other.energySliderFill;
    energyLineEtalon = other.energyLineEtalon;
    energyIncreasedAnimation = other.energyIncreasedAnimation;
    disableWorldSpaceSliders = other.disableWorldSpaceSliders;
    disableWorldSpacePlayerName = other.disableWorldSpacePlayerName;
    dangerBeep = other.dangerBeep;
    return *this;
}

const Engine::FieldTable& LocalPlayerStatusUI::DesignerFields() {
    // A function-local static: the table is built on the first call, chained to the base table,
    // and shared by later calls.
    static const auto table =
        Engine::FieldTable(&PlayerStatusUI::DesignerFields())
            .Field("energySliderFill", &LocalPlayerStatusUI::energySliderFill)
            .Field("energyLineEtalon", &LocalPlayerStatusUI::energyLineEtalon)
            .Field("energyIncreasedAnimation", &LocalPlayerStatusUI::energyIncreasedAnimation)
            .Field("disableWorldSpaceSliders", &LocalPlayerStatusUI::disableWorldSpaceSliders)
            .Field("disableWorldSpacePlayerName", &LocalPlayerStatusUI::disableWorldSpacePlayerName)
            .Field("dangerBeep", &LocalPlayerStatusUI::dangerBeep);
    return table;
}

void LocalPlayerStatusUI::Awake() {
    PlayerStatusUI::Awake();
    Engine::Transform& root = *transform();
    OverlayElements::Bind(energySliderFill, root, "energy_fill");
    OverlayElements::Bind(energyLineEtalon, root, "energy_line_etalon");
    OverlayElements::Bind(energyIncreasedAnimation, root, "energy_increased");
}

Engine::Routine LocalPlayerStatusUI::StartRoutine() {
    PrepareElements();
    // The HUD keeps its own name: no name rule here.
    if (const Engine::Ref<Networking::NetworkPlayerEventTrigger> trigger(Trigger()); trigger) {
        // The trigger is tested again on every pass because it may be destroyed while the routine
        // is suspended. A missing hero ends the wait as well, so the loop lasts only while a hero
        // exists and is not ready.
        while (true) {
            auto* hero = trigger ? dynamic_cast<Character::Hero*>(trigger->Hero()) : nullptr;
            if (hero == nullptr || hero->IsReady()) {
                break;
            }
            co_await Engine::NextFrame{};
        }
        if (trigger) {
            Init(*trigger.Get());
        }
    }
    // Init has already subscribed if a trigger was bound. This call covers the path without one,
    // and repeating it does no harm because Subscribe removes the handlers first.
    Subscribe();
    BuildFeedback();
    // Heroes that spawned before the subscription have already raised their event, so they are
    // looked up here. Subscribing before the scan leaves no gap between the two. The first ready
    // local hero is taken.
    if (!m_Trigger) {
        for (Character::Hero* hero : Character::Hero::Spawned) {
            if (hero != nullptr && hero->IsReady() && LocalStatusDetail::IsLocalHero(hero)) {
                OnHeroSpawned(hero);
                break;
            }
        }
    }
}

// Kills the previous tweens before replacing them. They do not kill themselves on completion, so
// dropping one without Kill would leave it behind.
void LocalPlayerStatusUI::BuildFeedback() {
    for (Engine::Tween& punch : damageTween) {
        punch.Kill();
    }
    damageTween.clear();
    if (hitpointsText) {
        // Two yoyo loops take the text up to 1.25 and back, so each punch ends at the original
        // scale.
        damageTween.push_back(Engine::Tweens::Scale(hitpointsText->transform(), 1.25f, 0.2f)
                                  .SetLoops(2, Engine::LoopType::Yoyo)
                                  .SetEase(Engine::Ease::OutCirc)
                                  .SetAutoPlay(false)
                                  .SetAutoKill(false));
    }
    healthRestoredTween.Kill();
    // Without a slider this becomes an empty Tween, which tests as false where it is used.
    healthRestoredTween =
        healthSlider ? LocalStatusDetail::Shake(healthSlider->transform()) : Engine::Tween();
    energyModifiedTween.Kill();
    energyModifiedTween =
        energySlider ? LocalStatusDetail::Shake(energySlider->transform()) : Engine::Tween();
}

void LocalPlayerStatusUI::Subscribe() {
    // Removing first keeps each handler registered once, however often StartRoutine and Init call
    // this.
    Unsubscribe();
    Character::Hero::OnSpawned.Add(HeroHandler::Bind<&LocalPlayerStatusUI::OnHeroSpawned>(this));
    Character::Hero::OnDestroyed.Add(HeroHandler::Bind<&LocalPlayerStatusUI::OnHeroDestroyed>(this));
    Character::Superpower::OnInitialized.Add(
        SuperHandler::Bind<&LocalPlayerStatusUI::OnSuperInitialized>(this));
}

void LocalPlayerStatusUI::Unsubscribe() {
    // Removal relies on a freshly bound handler matching the added one by method and object, so
    // each Bind here must mirror the one in Subscribe.
    Character::Hero::OnSpawned.Remove(HeroHandler::Bind<&LocalPlayerStatusUI::OnHeroSpawned>(this));
    Character::Hero::OnDestroyed.Remove(HeroHandler::Bind<&LocalPlayerStatusUI::OnHeroDestroyed>(this));
    Character::Superpower::OnInitialized.Remove(
        SuperHandler::Bind<&LocalPlayerStatusUI::OnSuperInitialized>(this));
}

void LocalPlayerStatusUI::OnHeroSpawned(Character::Hero* hero) {
    if (hero == nullptr || !hero->IsReady() || !LocalStatusDetail::IsLocalHero(hero)) {
        return;
    }
    auto* trigger = hero->GetComponentInChildren<Networking::NetworkPlayerEventTrigger>(true);
    if (trigger == nullptr) {
        return;
    }
    // Remembered so OnHeroDestroyed can recognise this exact hero later.
    adopted_ = Engine::Ref<Character::Hero>(hero);
    Init(*trigger);
    if (healthyCanvasGroup) {
        healthyCanvasGroup->SetAlpha(1.0f);
    }
    // The panel already shows these values, so the copies carried by the hero itself can be
    // hidden, as the two settings choose.
    for (PlayerStatusUI* overhead : hero->gameObject()->GetComponentsInChildren<PlayerStatusUI>(true)) {
        if (disableWorldSpaceSliders) {
            OverlayElements::Show(overhead->healthSlider.Get(), false);
            OverlayElements::Show(overhead->energySlider.Get(), false);
        }
        if (disableWorldSpacePlayerName) {
            OverlayElements::Show(overhead->playerName.Get(), false);
        }
    }
}

void LocalPlayerStatusUI::OnHeroDestroyed(Character::Hero* hero) {
    // adopted_ is empty when the panel was bound through StartRoutine's own trigger. In that case
    // any local hero counts as the bound one.
    const bool adoptedOne = adopted_ ? hero == adopted_.Get() : LocalStatusDetail::IsLocalHero(hero);
    if (!adoptedOne) {
        return;
    }
    adopted_ = nullptr;
    ResetAll();
    if (healthyCanvasGroup) {
        // Hidden until OnHeroSpawned adopts another hero and sets the alpha back to 1.
        healthyCanvasGroup->SetAlpha(0.0f);
    }
}

void LocalPlayerStatusUI::Init(Networking::NetworkPlayerEventTrigger& trigger) {
    PlayerStatusUI::Init(trigger);
    Subscribe();
    // Returns a punch left half-way by the previous hero to its start, so the text is not stuck
    // enlarged.
    for (Engine::Tween& punch : damageTween) {
        punch.Rewind();
    }
    damageBeepSkip = false;
    if (!lowHealthTweens.empty()) {
        // The pulse is rebuilt by every bind, so the beep is attached once to each.
        lowHealthTweens.front().OnStepComplete(
            Engine::Action<>::Bind<&LocalPlayerStatusUI::OnPulseStep>(this));
    }
    // A super initialised before the subscription will not raise its event again, so existing ones
    // are passed through by hand. OnSuperInitialized filters out those of other players.
    for (Character::Hero* hero : Character::Hero::Spawned) {
        Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
        if (status != nullptr && status->superpower) {
            OnSuperInitialized(status->superpower.Get());
        }
    }
}

// Beeps on every second step: steps 1, 3 and 5 sound, 2 and 4 stay silent. Init clears the flag,
// so a new binding starts with a beep.
void LocalPlayerStatusUI::OnPulseStep() {
    if (!damageBeepSkip) {
        dangerBeep.Play();
    }
    damageBeepSkip = !damageBeepSkip;
}

void LocalPlayerStatusUI::OnSuperInitialized(Character::Superpower* super) {
    if (super == nullptr || !super->IsReady() || !LocalStatusDetail::IsLocalHero(super->Hero()) ||
        super->Config() == nullptr || !energyLineEtalon) {
        return;
    }
    const int count = super->Config()->uiConfig.energyBarSegmentCount;
    // A negative count is treated as 0. If the number of lines already matches, they are kept,
    // which makes repeated calls cheap.
    if (static_cast<std::size_t>(std::max(count, 0)) == energyLinesSpawned.size()) {
        return;
    }
    for (const Engine::Ref<Engine::GameObject>& line : energyLinesSpawned) {
        if (line) {
            Engine::Object::Destroy(line.Get());
        }
    }
    energyLinesSpawned.clear();
    Engine::GameObject* etalon = energyLineEtalon->gameObject();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* line = Engine::Instantiate(etalon, etalon->transform()->parent());
        // Activated explicitly, so the template itself may stay inactive in the layout.
        line->SetActive(true);
        energyLinesSpawned.emplace_back(line);
    }
}

void LocalPlayerStatusUI::OnHealthChanged(std::uint16_t health, int delta) {
    if (healthSlider && Character() != nullptr) {
        // Must run before the base handler, while the slider still holds the old value. With the
        // slider at 60, a health of 40 punches the text and 80 shakes the slider.
        if (static_cast<float>(health) < healthSlider->value()) {
            for (Engine::Tween& punch : damageTween) {
                punch.Restart();
            }
        } else if (healthRestoredTween) {
            healthRestoredTween.Restart();
        }
    }
    PlayerStatusUI::OnHealthChanged(health, delta);
}

bool LocalPlayerStatusUI::HandleEnergy(std::uint8_t energy, int delta, std::uint64_t serial) {
    // When the base class rejects the update, no feedback plays and the fill stays as it was.
    if (!PlayerStatusUI::HandleEnergy(energy, delta, serial)) {
        return false;
    }
    // A shake in progress is left to finish, so a rapid run of changes does not keep resetting it.
    if (energyModifiedTween && !energyModifiedTween.IsPlaying()) {
        energyModifiedTween.Restart();
    }
    if (delta > 0 && energyIncreasedAnimation) {
        energyIncreasedAnimation->DORestart();
    }
    if (energySliderFill) {
        // Energy is on a scale of 100: 40 gives a fill of 0.4.
        energySliderFill->SetFillAmount(static_cast<float>(energy) / 100.0f);
    }
    return true;
}

void LocalPlayerStatusUI::OnHealthStateChanged(Character::HealthState state) {
    PlayerStatusUI::OnHealthStateChanged(state);
    // The HUD copy never hides.
    if (healthyCanvasGroup) {
        // Set after the base handler, so it overrides any alpha chosen there for the new state.
        healthyCanvasGroup->SetAlpha(1.0f);
    }
}

void LocalPlayerStatusUI::OnDestroy() {
    PlayerStatusUI::OnDestroy();
    // The events are static and outlive this panel. A handler left behind would be called on a
    // destroyed object.
    Unsubscribe();
    for (Engine::Tween& punch : damageTween) {
        punch.Kill();
    }
    healthRestoredTween.Kill();
    energyModifiedTween.Kill();
}

} // namespace Vorn::Gameplay
