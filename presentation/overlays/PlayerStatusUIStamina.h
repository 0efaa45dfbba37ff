#pragma once
// The stamina bar under the local player's own overlay: it shows the stamina and, when "hit" or "dive" is
// pressed without stamina for the action, punches, blinks red and plays the empty sound. Heroes of other
// phones and heroes whose actions cost nothing have no bar. Main thread; it only presents.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "ui/sound/SoundClipAction.h"

#include <cstdint>

namespace Engine {
class FieldTable;
namespace UI {
class Image;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Gameplay {

class PlayerStatusUI;

class PlayerStatusUIStamina : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlayerStatusUIStamina")
public:
    /// A drop lets the action that caused it sound this long (s): its stamina is already spent.
    static constexpr float WhooshGrace = 0.03f;

    Engine::Ref<Engine::UI::RectTransform> staminaSlider;
    Engine::Ref<Engine::UI::Image> staminaFill;
    UI::SoundClipAction onEmptyStaminaSFX;
    Engine::Tween staminaEmptyPunchTween;
    Engine::Sequence staminaEmptyBlinkTween;
    float allowWhooshUntil = 0.0f;
    Engine::Ref<PlayerStatusUI> statusUI;
    /// Its configuration is the hero kind's (read once the hero is ready).
    Engine::Ref<Character::Hero> hero;

    PlayerStatusUIStamina() = default;
    PlayerStatusUIStamina& operator=(const PlayerStatusUIStamina& other);

    /// Whether the character can afford an action now.
    bool CanPlayWhooshSFX();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRoutine();
    void OnStaminaChanged(Networking::NetworkCharacter* character, std::uint8_t stamina, int delta);
    Networking::NetworkCharacter* Character();
    void RemoveBar();

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
