#pragma once
// The ground shell as it is seen, on every machine that draws (never headless): while the hero is in the
// shell its body is hidden and the shell model rolls out of it over 0.2 s, then rides the render pelvis
// with the ground piece under it; the slide loop's volume and pitch follow the measured speed. Hits the
// owner deals meanwhile are shown as critical punches. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "models/MinMaxFloat.h"

#include <cstdint>

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Super {

class GroundShell;

class GroundShellFX : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Super.GroundShellFX")
public:
    enum class MoveState : std::int32_t { None = 0, Starting = 1, Moving = 2 };

    /// How long the shell model takes to roll out of the hero.
    static constexpr float StartDuration = 0.2f;

    GroundShellFX() = default;
    GroundShellFX& operator=(const GroundShellFX& other);

    static const Engine::FieldTable& DesignerFields();

    /// Handler of the Super's `trackIsActive`.
    void OnActiveChanged(bool active);
    /// Handler of the match's damage event: the owner's hits while in the shell.
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t value, std::uint8_t type,
                            std::uint8_t flags);
    MoveState State() const { return state; }

    /// The shell model and its ground piece (designer-set).
    Engine::Ref<Engine::Transform> movePivot;
    Engine::Ref<Engine::Transform> groundPivot;
    /// The slide loop.
    Engine::Ref<Engine::AudioSource> audioSource;
    /// Loop volume from standing (min) to full speed (max).
    Lumio::Shared::Models::MinMaxFloat slideLoopVolume{0.0f, 0.6f};
    Engine::Ref<GroundShell> Super;
    Engine::Vector3 prevPosition;
    /// Measured speed of the render pelvis.
    float moveSpeed = 0.0f;
    MoveState state = MoveState::None;
    Engine::RaycastHit groundHit;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();
    /// The owner's render pelvis, or null.
    Engine::Transform* RenderPelvis() const;
    void UpdateStarting(const Engine::Transform& pelvis);
    void UpdateMoving(const Engine::Transform& pelvis);

    bool listeningActive_ = false;
    bool listeningDamage_ = false;
    bool started_ = false;
    float startTime_ = 0.0f;
    Engine::Vector3 startPosition_;
    Engine::Quaternion startRotation_ = Engine::Quaternion::identity;
    Engine::Quaternion endRotation_ = Engine::Quaternion::identity;
};

} // namespace Vorn::Gameplay::Super
