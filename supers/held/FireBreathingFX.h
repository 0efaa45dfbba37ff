#pragma once
// The fire breath's flames and sound, on every machine with a screen: the flames sit in front of the
// hero's render head, and the loop fades in and out as the breath starts and ends. Another player's breath
// sounds quieter than one's own. Never on a headless server. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <vector>

namespace Engine {
class AudioSource;
class ParticleSystem;
} // namespace Engine

namespace Vorn::Gameplay::Super {

class FireBreathing;

class FireBreathingFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.FireBreathingFX")
public:
    /// Seconds of each volume fade.
    static constexpr float FadeSeconds = 0.3f;
    /// Loop volume factor for a breath this machine does not control.
    static constexpr float OthersVolume = 0.275f;

    FireBreathingFX() = default;
    FireBreathingFX& operator=(const FireBreathingFX& other);
    static const Engine::FieldTable& DesignerFields();

    void OnActiveChanged(bool isActive);
    /// The fade-out's end: a breath that is still off stops its flames and loop.
    void OnFadeOutSFXComplete();
    /// Whether the start-up found the hero and bound to the breath.
    bool IsBound() const { return bound_; }
    /// The loop's volume at full fade-in.
    float LoopVolume() const { return loopVolume_; }

    Engine::Ref<Engine::AudioSource> fireLoopSFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;
    UI::SoundIdentityReferenceArray onStartSFX;
    UI::SoundIdentityReferenceArray onEndSFX;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();
    void Unbind();

    Engine::Ref<FireBreathing> super;
    Engine::Tween fadeIn_;
    Engine::Tween fadeOut_;
    float loopVolume_ = 0.0f;
    bool bound_ = false;
};

} // namespace Vorn::Gameplay::Super
