#pragma once
// The rolling sound of a wheel: a looping sound whose volume and pitch follow the wheel's horizontal
// speed, silent off the ground and, unless kept for the local player only, beyond maxCameraDistance of
// the camera. The volume eases half way to its target each frame; the sound plays while it is above
// 0.001. Without a clip the component goes with its audio source. Client presentation; main thread.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "match/RangeFields.h"
#include "models/MinMaxFloat.h"

namespace Vorn::Gameplay::Weapons {

class RollerWheelSfxUsingVelocity : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.RollerWheelSfxUsingVelocity")
public:
    static constexpr float Audible = 0.001f;

    static const Engine::FieldTable& DesignerFields();
    RollerWheelSfxUsingVelocity& operator=(const RollerWheelSfxUsingVelocity& other);

    Engine::Ref<Engine::AudioSource> sfx;
    bool localPlayerOnly = false;
    float maxCameraDistance = 20.0f;
    float groundRaycastDistance = 1.5f;
    Lumio::Shared::Models::MinMaxFloat velocityRange{0.0f, 3.0f};
    Lumio::Shared::Models::MinMaxFloat volumeRange{0.0f, 1.0f};
    Lumio::Shared::Models::MinMaxFloat pitchRange{0.7f, 1.3f};
    Engine::Ref<Engine::Transform> trans;
    Engine::Vector3 prevPos;
    Engine::Ref<Engine::Transform> camTrans;
    float velocity = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Waits for the hero, then keeps the component only for the local player's.
    Engine::Routine KeepForLocalPlayer();
    void RemoveWithSource();
};

} // namespace Vorn::Gameplay::Weapons
