/*
 * Drives the stamina bar, which stays only for a locally controlled hero whose actions cost
 * stamina; in other cases the component removes both the bar and itself. A start routine waits for
 * the hero, builds the paused tweens and subscribes to the mode-wide stamina event, which then
 * sets the fill. Update checks the action buttons and answers a press that stamina cannot cover
 * with a shake, a blink and a sound event. The subscribed_ flag marks that setup is complete and
 * guards both Update and the unsubscription.
 */
#include "presentation/overlays/PlayerStatusUIStamina.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "models/HeroConfig.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/overlays/OverlayElements.h"
#include "presentation/overlays/PlayerStatusUI.h"

#include <cmath>

namespace Vorn::Gameplay {

using StaminaHandler = Engine::Action<Networking::NetworkCharacter*, std::uint8_t, int>;

// Only the three authored fields are copied. The hero, tweens and subscription belong to the
// running instance and are set up by its own start routine.
PlayerStatusUIStamina& PlayerStatusUIStamina::operator=(const PlayerStatusUIStamina& other) {
    Behaviour::operator=(other);
    staminaSlider = other.staminaSlider;
    staminaFill = other.staminaFill;
    onEmptyStaminaSFX = other.onEmptyStaminaSFX;
    return *this;
}

const Engine::FieldTable& PlayerStatusUIStamina::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("staminaSlider", &PlayerStatusUIStamina::staminaSlider)
                                  .Field("staminaFill", &PlayerStatusUIStamina::staminaFill)
                                  .Field("onEmptyStaminaSFX", &PlayerStatusUIStamina::onEmptyStaminaSFX);
    return table;
}

void PlayerStatusUIStamina::Awake() {
    statusUI = Engine::Ref<PlayerStatusUI>(GetComponent<PlayerStatusUI>());
    OverlayElements::Bind(staminaSlider, *transform(), "StaminaSlider");
    OverlayElements::Bind(staminaFill, *transform(), "stamina_fill");
}

void PlayerStatusUIStamina::Start() {
    StartCoroutine(StartRoutine());
}

Networking::NetworkCharacter* PlayerStatusUIStamina::Character() {
    return hero ? hero->Character() : nullptr;
}

// Called only before the subscription is made, so no handler has to be removed here.
void PlayerStatusUIStamina::RemoveBar() {
    if (staminaSlider) {
        Engine::Object::Destroy(staminaSlider->gameObject());
    }
    Engine::Object::Destroy(this);
}

Engine::Routine PlayerStatusUIStamina::StartRoutine() {
    while (true) {
        // The search is repeated each frame until a hero is found, and starts over if the found
        // one is destroyed before it is ready.
        if (!hero) {
            hero = Engine::Ref<Character::Hero>(GetComponentInParent<Character::Hero>(true));
        }
        if (hero && hero->IsReady()) {
            break;
        }
        co_await Engine::NextFrame{};
    }
    Networking::NetworkCharacter* character = Character();
    // The character is tested first because a ready hero may still have none. A cost of zero or
    // less means there is nothing for the bar to limit.
    if (character == nullptr || !character->IsControlledLocally() ||
        hero->Config().staminaConsumption <= 0.0f) {
        RemoveBar();
        co_return;
    }
    if (staminaSlider) {
        staminaEmptyPunchTween =
            Engine::Tweens::PunchPosition(staminaSlider->transform(), {20.0f, 0.0f, 0.0f}, 0.35f, 15, 1.0f)
                .SetAutoPlay(false)
                .SetAutoKill(false);
        staminaSlider->gameObject()->SetActive(true);
    }
    if (staminaFill) {
        const Engine::Ref<Engine::UI::Image> fill = staminaFill;
        // The fill's own colour is read now, before any blink. Read during one, it could be red
        // and the bar would settle on that.
        const Engine::Color own = fill->color();
        const auto get = [fill] { return fill ? fill->color() : Engine::Color(); };
        const auto set = [fill](Engine::Color value) {
            if (fill) {
                fill->SetColor(value);
            }
        };
        // Red in 0.05 s, held for 0.2 s, back in 0.1 s: 0.35 s in all, as long as the punch it
        // plays beside.
        staminaEmptyBlinkTween =
            Engine::Tweens::Sequence()
                .Append(Engine::Tweens::To(get, set, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), 0.05f))
                .AppendInterval(0.2f)
                .Append(Engine::Tweens::To(get, set, own, 0.1f))
                .SetTarget(fill.Get())
                .SetAutoPlay(false)
                .SetAutoKill(false);
    }
    ModeEventsBase::OnStaminaChanged.Add(
        StaminaHandler::Bind<&PlayerStatusUIStamina::OnStaminaChanged>(this));
    subscribed_ = true;
    // The event reports changes only, so the present value is shown by a direct call. Truncation
    // turns 57.9 into 57, and the delta of 0 opens no grace period.
    OnStaminaChanged(character, static_cast<std::uint8_t>(std::trunc(character->Stamina())), 0);
}

void PlayerStatusUIStamina::OnStaminaChanged(Networking::NetworkCharacter* character, std::uint8_t stamina,
                                             int delta) {
    // The event is shared by all characters, so those of other heroes are ignored here.
    if (character == nullptr || character != Character()) {
        return;
    }
    if (delta < 0) {
        // A spend opens a short grace period. With a cost of 30, an action that takes stamina from
        // 50 to 20 would otherwise fail the check in CanPlayWhooshSFX although it was paid for.
        allowWhooshUntil = Engine::Time::time() + WhooshGrace;
    }
    if (staminaFill) {
        // Stamina runs from 0 to 100 and the fill from 0 to 1, so 45 fills 0.45 of the bar.
        staminaFill->SetFillAmount(static_cast<float>(stamina) / 100.0f);
    }
}

// A non-null character implies a non-null hero, which the cost lookup below relies on.
bool PlayerStatusUIStamina::CanPlayWhooshSFX() {
    Networking::NetworkCharacter* character = Character();
    if (character == nullptr) {
        return false;
    }
    // The test is "above": stamina equal to the cost no longer affords the action.
    return character->Stamina() > hero->Config().staminaConsumption ||
           Engine::Time::time() < allowWhooshUntil;
}

void PlayerStatusUIStamina::Update() {
    if (!subscribed_) {
        return;
    }
    // Buttons are tested first, so stamina is looked at only on the frame of a press. Holding the
    // button does not repeat the feedback.
    if ((Engine::VirtualInput::GetButtonDown("hit") || Engine::VirtualInput::GetButtonDown("dive")) &&
        !CanPlayWhooshSFX()) {
        if (staminaEmptyPunchTween) {
            staminaEmptyPunchTween.Restart();
        }
        if (staminaEmptyBlinkTween) {
            staminaEmptyBlinkTween.Restart();
        }
        onEmptyStaminaSFX.Invoke();
    }
}

// The static event holds a handler bound to this object and would call it after destruction if it
// stayed. The tweens do not end on their own, so they are killed too.
void PlayerStatusUIStamina::OnDestroy() {
    if (subscribed_) {
        ModeEventsBase::OnStaminaChanged.Remove(
            StaminaHandler::Bind<&PlayerStatusUIStamina::OnStaminaChanged>(this));
        subscribed_ = false;
    }
    staminaEmptyPunchTween.Kill();
    staminaEmptyBlinkTween.Kill();
}

} // namespace Vorn::Gameplay
