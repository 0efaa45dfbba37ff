#pragma once
// The button that switches the local paint weapon between shooting and swimming: a tap asks the
// authority for the other state; the sprite follows the synchronised state only, never the tap. Client
// only. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "paint/weapons/SetWeaponState.h"

#include <cstdint>
#include <memory>

namespace Engine {
class FieldTable;
class Sprite;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::UI {
class UIButtonBase;
}

namespace Vorn::Gameplay::Hud {

class UIInputController;

class UIPaintWeaponState : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hud.UIPaintWeaponState")
public:
    static constexpr std::uint16_t NoState = 0xFFFF;

    UIPaintWeaponState() = default;
    UIPaintWeaponState& operator=(const UIPaintWeaponState& other);
    static const Engine::FieldTable& DesignerFields();

    Engine::Ref<Engine::UI::Image> image;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    std::shared_ptr<Engine::Sprite> swimSprite;

    /// The request, reused for every tap.
    const Weapons::SetWeaponState& Message() const { return message_; }
    std::uint16_t prevState() const { return prevState_; }

    /// The tap: asks for Swim when Active, else for Active, on the reliable channel.
    virtual void OnClick();
    void OnWeaponStateUpdated(std::uint16_t weaponState);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Weapons::SetWeaponState message_;
    Engine::Ref<UIInputController> uiController_;
    Engine::Ref<Vorn::UI::UIButtonBase> button_;
    std::uint16_t prevState_ = NoState;
    Engine::Tween clickTween_;
};

} // namespace Vorn::Gameplay::Hud
