#pragma once
// The Super button: a kit button that shows whether the local hero's Super is ready (energy fill colour
// and icon), can act as a toggle that locks on while the Super is ready, and flashes a "ready" element.
// The input controller polls UpdateState every third frame; only changes repaint. Client only. Main
// thread.

#include "engine/core/Ref.h"
#include "engine/input/TouchButton.h"
#include "engine/math/Color.h"
#include "ui/sound/SoundGroupReference.h"

#include <limits>
#include <memory>

namespace Engine {
class Sprite;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::Character {
class Superpower;
}

namespace Vorn::UI {
class UIElementBase;
}

namespace Vorn::Gameplay::Hud {

class DigitalSuperpowerButton : public Engine::TouchButton {
    ENGINE_TYPE("Vorn.Gameplay.Hud.DigitalSuperpowerButton")
public:
    DigitalSuperpowerButton() = default;
    DigitalSuperpowerButton& operator=(const DigitalSuperpowerButton& other);
    static const Engine::FieldTable& DesignerFields();

    Vorn::UI::SoundIdentityReference onClickSound;
    Engine::Ref<Engine::UI::Image> superIco;
    std::shared_ptr<Engine::Sprite> graySuper;
    std::shared_ptr<Engine::Sprite> colorfullSuper;
    Engine::Ref<Vorn::UI::UIElementBase> readyUIElement;
    Engine::Ref<Engine::UI::Image> energyFill;
    Engine::Color readyEnergyColor = Engine::Color::white;
    Engine::Color notReadyEnergyColor = Engine::Color::gray;

    /// Set up for a (new) Super, or none: toggle mode, visibility and the configured starting state.
    void UpdateInitialState(Character::Superpower* super);
    /// Follows the Super's readiness: locks or releases a held toggle, repaints on a change.
    void UpdateState(Character::Superpower* super);
    void UpdateColors();
    /// Lets go even while locked.
    void ForceRelease();
    /// Refused (false) while locked.
    bool Release() override;

    bool isReady() const { return isReady_; }
    bool releaseLocked() const { return releaseLocked_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPressed();
    bool IsToggleHeld() const { return toggle() && isHeld(); }

    float hideReadyUIElementTime_ = 0.0f;
    bool isReady_ = true;
    bool releaseLocked_ = false;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Hud
