/*
 * Polls the weapon of the UIInputController found among the parents and swaps the image's sprite
 * whenever the weapon's state differs from the last one handled. A click runs the other way: it
 * sends a request through the active network client and replays a punch animation, leaving sprite
 * and remembered state alone.
 */
#include "presentation/hud/UIPaintWeaponState.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "netcode/NetworkClient.h"
#include "paint/weapons/Weapon.h"
#include "presentation/hud/UIInputController.h"
#include "ui/UIButtonBase.h"

namespace Vorn::Gameplay::Hud {

// Only the designer-set references are copied; controller, button, tween and last state stay the
// target's own.
UIPaintWeaponState& UIPaintWeaponState::operator=(const UIPaintWeaponState& other) {
    Behaviour::operator=(other);
    image = other.image;
    defaultSprite = other.defaultSprite;
    swimSprite = other.swimSprite;
    return *this;
}

const Engine::FieldTable& UIPaintWeaponState::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("image", &UIPaintWeaponState::image);
    return table;
}

void UIPaintWeaponState::Awake() {
    uiController_ = gameObject()->GetComponentInParent<UIInputController>(true);
    button_ = gameObject()->GetComponent<Vorn::UI::UIButtonBase>();
    if (auto* button = button_.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&UIPaintWeaponState::OnClick>(this));
    }
    // Auto-kill is off so that each tap can restart this one tween, which is why OnDestroy has to
    // kill it.
    clickTween_ =
        Engine::Tweens::PunchScale(transform(), Engine::Vector3(0.25f, 0.25f, 0.25f), 0.25f, 1, 1.0f)
            .SetLoops(1)
            .SetAutoKill(false)
            .SetAutoPlay(false);
}

void UIPaintWeaponState::OnDestroy() {
    if (auto* button = button_.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&UIPaintWeaponState::OnClick>(this));
    }
    clickTween_.Kill(false);
}

void UIPaintWeaponState::Update() {
    auto* controller = uiController_.Get();
    Weapons::Weapon* weapon = controller != nullptr ? controller->Weapon() : nullptr;
    if (weapon == nullptr) {
        // Forgetting the state makes the next weapon set its sprite at once, even if it arrives in
        // the state the last one left.
        prevState_ = NoState;
        return;
    }
    if (weapon->State() != prevState_) {
        OnWeaponStateUpdated(weapon->State());
        prevState_ = weapon->State();
    }
}

void UIPaintWeaponState::OnClick() {
    auto* controller = uiController_.Get();
    Weapons::Weapon* weapon = controller != nullptr ? controller->Weapon() : nullptr;
    if (weapon == nullptr) {
        return;
    }
    // Worked out from the weapon's current state, so two quick taps before it changes ask for the
    // same state twice instead of cancelling out.
    message_.state = weapon->State() == Weapons::Weapon::Active ? std::uint16_t{2} : Weapons::Weapon::Active;
    if (auto* client = Netcode::NetworkClient::Active()) {
        client->Send(message_, 0);
    }
    clickTween_.Restart();
}

void UIPaintWeaponState::OnWeaponStateUpdated(std::uint16_t weaponState) {
    if (auto* target = image.Get()) {
        target->SetSprite(weaponState == Weapons::Weapon::Active ? swimSprite : defaultSprite);
    }
}

} // namespace Vorn::Gameplay::Hud
