/*
 * Keeps a superpower's touch button in step with that superpower: whether it is visible, held,
 * locked, coloured as ready, and shows its extra ready element. UpdateInitialState sets the button
 * up for a superpower, and UpdateState then compares its readiness with the cached isReady_ and
 * repaints only on a change. Presses and releases repaint through the handlers bound in Awake.
 * Release does nothing while releaseLocked_ is set, so code that must let go of the button clears
 * the lock first.
 */
#include "presentation/hud/DigitalSuperpowerButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "hero/Superpower.h"
#include "models/SuperpowerConfig.h"
#include "ui/UIElementBase.h"

namespace Vorn::Gameplay::Hud {
namespace {

using SuperButtonType = Lumio::Shared::Models::SuperpowerUIConfig::SuperButtonType;

// Null means there is no superpower or it has no config. The result points into that config, so it
// is fetched again where needed and not kept.
const Lumio::Shared::Models::SuperpowerUIConfig* UIConfigOf(const Character::Superpower* super) {
    if (super == nullptr || !super->Config()) {
        return nullptr;
    }
    return &super->Config()->uiConfig;
}

bool ReadyNow(const Character::Superpower& super) {
    return super.IsReady() && super.UIReadyToUse();
}

// How long the ready element stays after readiness is lost.
constexpr float ReadyElementLinger = 0.15f;

} // namespace

// Copies the designer's settings but none of the running state. Copying subscribed_, for instance,
// would make OnDestroy remove handlers this object never added.
DigitalSuperpowerButton& DigitalSuperpowerButton::operator=(const DigitalSuperpowerButton& other) {
    TouchButton::operator=(other);
    onClickSound = other.onClickSound;
    superIco = other.superIco;
    graySuper = other.graySuper;
    colorfullSuper = other.colorfullSuper;
    readyUIElement = other.readyUIElement;
    energyFill = other.energyFill;
    readyEnergyColor = other.readyEnergyColor;
    notReadyEnergyColor = other.notReadyEnergyColor;
    return *this;
}

// Built once on first use and chained to the base button's table, so the inherited fields stay
// reachable.
const Engine::FieldTable& DigitalSuperpowerButton::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&TouchButton::DesignerFields())
            .Field("onClickSound", &DigitalSuperpowerButton::onClickSound)
            .Field("superIco", &DigitalSuperpowerButton::superIco)
            .Field("readyUIElement", &DigitalSuperpowerButton::readyUIElement)
            .Field("energyFill", &DigitalSuperpowerButton::energyFill)
            .Field("readyEnergyColor", &DigitalSuperpowerButton::readyEnergyColor)
            .Field("notReadyEnergyColor", &DigitalSuperpowerButton::notReadyEnergyColor);
    return table;
}

void DigitalSuperpowerButton::Awake() {
    TouchButton::Awake();
    onPressed().Add(Engine::Action<>::Bind<&DigitalSuperpowerButton::OnPressed>(this));
    onReleased().Add(Engine::Action<>::Bind<&DigitalSuperpowerButton::UpdateColors>(this));
    subscribed_ = true;
}

// The flag covers an object whose Awake never ran. Removal works by binding the same method and
// object again, so these two lines must mirror those in Awake.
void DigitalSuperpowerButton::OnDestroy() {
    if (subscribed_) {
        subscribed_ = false;
        onPressed().Remove(Engine::Action<>::Bind<&DigitalSuperpowerButton::OnPressed>(this));
        onReleased().Remove(Engine::Action<>::Bind<&DigitalSuperpowerButton::UpdateColors>(this));
    }
    TouchButton::OnDestroy();
}

// Returns false when a locked toggle refuses to let go, which leaves the button held.
bool DigitalSuperpowerButton::Release() {
    if (releaseLocked_) {
        return false;
    }
    return TouchButton::Release();
}

void DigitalSuperpowerButton::ForceRelease() {
    releaseLocked_ = false;
    Release();
}

// An identity of zero means no sound has been assigned.
void DigitalSuperpowerButton::OnPressed() {
    if (onClickSound.identityId != 0) {
        onClickSound.Play();
    }
    UpdateColors();
}

void DigitalSuperpowerButton::UpdateInitialState(Character::Superpower* super) {
    const auto* config = UIConfigOf(super);
    releaseLocked_ = false;
    // The opposite of what is true, so the next UpdateState sees a change and repaints.
    isReady_ = !(super != nullptr && ReadyNow(*super));
    UpdateColors();
    // The release comes before the object is switched off, so the button does not stay held while
    // hidden.
    if (config == nullptr) {
        Release();
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(config->buttonType != SuperButtonType::None);
    const bool isToggle = config->buttonType == SuperButtonType::Toggle;
    SetToggle(isToggle);
    // A toggle is pressed first and then let go again unless the config wants it on from the
    // start. A button hidden by a parent is skipped.
    if (gameObject()->activeInHierarchy() && isToggle) {
        OnPointerDown();
        if (!config->initialState) {
            releaseLocked_ = false;
            Release();
        }
    }
}

void DigitalSuperpowerButton::UpdateState(Character::Superpower* super) {
    auto* ready = readyUIElement.Get();
    // Without a superpower nothing may stay held or shown; the lock goes first, or Release would
    // refuse.
    if (super == nullptr) {
        releaseLocked_ = false;
        Release();
        if (ready != nullptr) {
            ready->Hide();
        }
        return;
    }
    const float now = Engine::Time::time();
    // If readiness is lost at 10.0 s, the deadline is 10.15 s and the first call after that hides
    // the element. While the superpower is ready the deadline is the largest float, so this never
    // fires.
    if (now > hideReadyUIElementTime_ && ready != nullptr) {
        ready->Hide();
    }
    const bool readyNow = ReadyNow(*super);
    // Runs on every call, ahead of the early return below, so the lock follows the config while
    // the button is held and a held button is let go as soon as readiness is lost.
    if (isHeld()) {
        if (readyNow) {
            const auto* config = UIConfigOf(super);
            releaseLocked_ =
                config != nullptr && config->buttonType == SuperButtonType::Toggle && config->lockToggle;
        } else {
            releaseLocked_ = false;
            Release();
        }
    }
    if (readyNow == isReady_) {
        return;
    }
    // Has to be stored before UpdateColors, which reads it to choose the colours.
    isReady_ = readyNow;
    UpdateColors();
    if (readyNow) {
        const auto* config = UIConfigOf(super);
        if (config != nullptr && config->useReadyButton && ready != nullptr) {
            ready->Show();
        }
        hideReadyUIElementTime_ = std::numeric_limits<float>::max();
    } else {
        hideReadyUIElementTime_ = now + ReadyElementLinger;
    }
}

// A ready toggle that is held shows the gray icon but keeps the ready fill colour, so the two can
// differ. Parts that are not assigned are skipped.
void DigitalSuperpowerButton::UpdateColors() {
    auto* fill = energyFill.Get();
    auto* icon = superIco.Get();
    if (isReady_) {
        if (fill != nullptr) {
            fill->SetColor(readyEnergyColor);
        }
        if (icon != nullptr) {
            icon->SetSprite(IsToggleHeld() ? graySuper : colorfullSuper);
        }
    } else {
        if (fill != nullptr) {
            fill->SetColor(notReadyEnergyColor);
        }
        if (icon != nullptr) {
            icon->SetSprite(graySuper);
        }
    }
}

} // namespace Vorn::Gameplay::Hud
