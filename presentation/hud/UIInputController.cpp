/*
 * Keeps the on-screen controls in step with what the local player can do. Global events for
 * superpowers and weapons are filtered down to the locally controlled hero, stored as references
 * and turned into button states by RefreshUI. Football ball ownership takes a separate path that
 * swaps the action buttons for the aim joystick. Update handles what has to be polled, and
 * initialized_ pairs one set of subscriptions with one removal, whether OnDispose or OnDestroy
 * comes first.
 */
#include "presentation/hud/UIInputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ButtonFill.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchButton.h"
#include "engine/input/VirtualInput.h"
#include "hero/Hero.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/Weapon.h"
#include "presentation/hud/DigitalSuperpowerButton.h"
#include "presentation/hud/UIPaintWeaponState.h"
#include "ui/UIElementBase.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

// A null hero, or one without a network character, counts as not local, so its events are ignored.
bool IsLocal(Character::Hero* hero) {
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

// An unset control is skipped, so a layout may leave out any of the buttons.
template <class T>
void SetShown(const Engine::Ref<T>& control, bool shown) {
    if (auto* component = control.Get()) {
        component->gameObject()->SetActive(shown);
    }
}

using Self = UIInputController;

} // namespace

// Only the designer fields are copied. The superpower, the weapon and initialized_ stay as they
// are, because the subscriptions are bound to one object and do not move with a copy.
UIInputController& UIInputController::operator=(const UIInputController& other) {
    Behaviour::operator=(other);
    uiElement = other.uiElement;
    lift = other.lift;
    jump = other.jump;
    hit = other.hit;
    dive = other.dive;
    aimJoystick = other.aimJoystick;
    superButton = other.superButton;
    hitPower = other.hitPower;
    paintWeaponStateButton = other.paintWeaponStateButton;
    return *this;
}

const Engine::FieldTable& UIInputController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &Self::uiElement)
                                  .Field("lift", &Self::lift)
                                  .Field("jump", &Self::jump)
                                  .Field("hit", &Self::hit)
                                  .Field("dive", &Self::dive)
                                  .Field("aimJoystick", &Self::aimJoystick)
                                  .Field("superButton", &Self::superButton)
                                  .Field("hitPower", &Self::hitPower)
                                  .Field("paintWeaponStateButton", &Self::paintWeaponStateButton);
    return table;
}

Character::Superpower* UIInputController::Superpower() const {
    return superpower_.Get();
}

Weapons::Weapon* UIInputController::Weapon() const {
    return weapon_.Get();
}

// Only stores the reference. The super button picks it up at its next poll in Update, while its
// initial state is set again only by RefreshUI.
void UIInputController::SetSuperpower(Character::Superpower* super) {
    superpower_ = super;
}

// Does not refresh the buttons: the dive and weapon-state buttons change places at the next
// RefreshUI.
void UIInputController::SetWeapon(Weapons::Weapon* weapon) {
    weapon_ = weapon;
}

void UIInputController::OnInitialize() {
    UIModule::OnInitialize();
    // A second call must not add the handlers again, or each event would be handled twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // A reference set by the designer wins; the parent search is only the fallback. It has to come
    // before the show event is bound, since that needs the element.
    if (!uiElement) {
        uiElement = gameObject()->GetComponentInParent<Vorn::UI::UIElementBase>(true);
    }
    if (auto* element = uiElement.Get()) {
        element->onShowEvents.Add(Engine::Action<>::Bind<&Self::RefreshUI>(this));
    }
    Character::Superpower::OnInitialized.Add(
        Engine::Action<Character::Superpower*>::Bind<&Self::OnSuperpowerInitialized>(this));
    ModeEventsBase::OnGameplayModeChanged.Add(
        Engine::Action<GameplayMode>::Bind<&Self::OnGameplayModeChanged>(this));
    FootballModeEvents::OnBallOwnerChanged.Add(
        Engine::Action<PlayerData*, PlayerData*>::Bind<&Self::OnBallOwnerChanged>(this));
    Weapons::Weapon::OnWeaponReady.Add(Engine::Action<Weapons::Weapon*>::Bind<&Self::OnWeaponReady>(this));
    Weapons::Weapon::OnDestroyed.Add(Engine::Action<Weapons::Weapon*>::Bind<&Self::OnWeaponDestroyed>(this));
    // The ball event reports changes only, so an owner who already has the ball is passed in by
    // hand. If no owner is found, null goes through and the normal action buttons are shown. In
    // other modes the joystick and buttons keep the visibility they have.
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (ModeEventsBase::HasInstance() && manager != nullptr &&
        manager->GetGameplayMode() == GameplayMode::Football) {
        FootballModeManager* football = FootballModeManager::Instance();
        OnBallOwnerChanged(nullptr, football != nullptr
                                        ? PlayerData::FindByController(football->BallOwnerControllerId())
                                        : nullptr);
    }
}

void UIInputController::OnDispose(GameUI& manager) {
    UIModule::OnDispose(manager);
    Unbind();
}

// Mirrors the subscriptions of OnInitialize, so a handler added there needs its removal here; the
// events are static and outlive this object. Resetting initialized_ lets a later OnInitialize bind
// again.
void UIInputController::Unbind() {
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    if (auto* element = uiElement.Get()) {
        element->onShowEvents.Remove(Engine::Action<>::Bind<&Self::RefreshUI>(this));
    }
    Character::Superpower::OnInitialized.Remove(
        Engine::Action<Character::Superpower*>::Bind<&Self::OnSuperpowerInitialized>(this));
    ModeEventsBase::OnGameplayModeChanged.Remove(
        Engine::Action<GameplayMode>::Bind<&Self::OnGameplayModeChanged>(this));
    FootballModeEvents::OnBallOwnerChanged.Remove(
        Engine::Action<PlayerData*, PlayerData*>::Bind<&Self::OnBallOwnerChanged>(this));
    Weapons::Weapon::OnWeaponReady.Remove(Engine::Action<Weapons::Weapon*>::Bind<&Self::OnWeaponReady>(this));
    Weapons::Weapon::OnDestroyed.Remove(
        Engine::Action<Weapons::Weapon*>::Bind<&Self::OnWeaponDestroyed>(this));
}

void UIInputController::OnDestroy() {
    Unbind();
}

void UIInputController::Update() {
    if (Engine::VirtualInput::GetButtonDown("hit")) {
        // A punch drops a grab that is toggled on.
        if (auto* grab = lift.Get()) {
            grab->Release();
        }
    }
    // Polls on every third frame, such as 300 and 303, so the super button can lag behind the
    // superpower by up to two frames.
    if (Engine::Time::frameCount() % 3 == 0) {
        auto* button = superButton.Get();
        if (button != nullptr && button->virtualButton() != nullptr) {
            button->UpdateState(Superpower());
        }
    }
}

// Works everything out again from current state, so any event may call it in any order and
// repeated calls do no harm.
void UIInputController::RefreshUI() {
    if (auto* button = superButton.Get()) {
        button->UpdateInitialState(Superpower());
    }
    PlayerData* local = nullptr;
    for (PlayerData* record : PlayerData::Created) {
        if (record != nullptr && record->IsControlledLocally()) {
            local = record;
            break;
        }
    }
    bool powerPunch = false;
    if (local != nullptr) {
        // No local player, no stored list and a list without the entry all end the same way, with
        // the power punch button hidden.
        const auto actions =
            local->GetDataOrDefault<std::optional<std::vector<std::string>>>("ragdoll_actions", std::nullopt);
        powerPunch = actions && std::find(actions->begin(), actions->end(), "power_punch") != actions->end();
    }
    SetShown(hitPower, powerPunch);
    // Without a running mode both buttons keep their current visibility.
    if (ModeManagerBase::Inst() != nullptr) {
        // The weapon-state button takes the dive button's place.
        SetShown(paintWeaponStateButton, Weapon() != nullptr);
        SetShown(dive, Weapon() == nullptr);
    }
}

// Lets go of controls that may still be held. The loop's braced list needs all four references to
// be of one type, so a control of another type gets its own branch, as the super button and the
// joystick do. The joystick is released as if the finger had been lifted.
void UIInputController::ReleaseAll() {
    for (const auto* button : {&lift, &jump, &hit, &dive}) {
        if (auto* control = button->Get()) {
            control->Release();
        }
    }
    if (auto* button = superButton.Get()) {
        button->ForceRelease();
    }
    if (auto* stick = aimJoystick.Get()) {
        stick->OnPointerUp();
    }
}

void UIInputController::OnGameplayModeChanged(GameplayMode /*mode*/) {
    RefreshUI();
}

void UIInputController::OnSuperpowerInitialized(Character::Superpower* sup) {
    if (sup == nullptr || !IsLocal(sup->Hero())) {
        return;
    }
    superpower_ = sup;
    RefreshUI();
}

void UIInputController::OnWeaponReady(Weapons::Weapon* weapon) {
    if (weapon == nullptr || !IsLocal(weapon->Hero())) {
        return;
    }
    weapon_ = weapon;
    RefreshUI();
}

// While weapon A is stored, the destruction of weapon B changes nothing. Destroying A, or any
// weapon once the stored reference reads as gone, clears it.
void UIInputController::OnWeaponDestroyed(Weapons::Weapon* weapon) {
    // The stored reference may already read as gone while the weapon's destruction is announced.
    if (weapon_ && weapon != weapon_.Get()) {
        return;
    }
    // Must come before RefreshUI, which chooses between the dive and weapon-state buttons by
    // whether a weapon is stored.
    weapon_.Reset();
    RefreshUI();
}

// A null player means nobody has the ball and brings the action buttons back, just as when someone
// else has it. The dive button is not touched, since RefreshUI decides it from the weapon.
void UIInputController::OnBallOwnerChanged(PlayerData* /*old*/, PlayerData* player) {
    const bool owns = player != nullptr && player->IsControlledLocally();
    SetShown(aimJoystick, owns);
    SetShown(jump, !owns);
    SetShown(hit, !owns);
    SetShown(lift, !owns);
}

} // namespace Vorn::Gameplay::Hud
