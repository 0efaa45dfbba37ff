#pragma once
// The roller's rolling sound: its volume follows the wheel's horizontal speed while the wheel is on the
// ground and the camera near (or always for the local player's own roller, when only that one sounds),
// easing half way to its target each frame, with the pitch following the speed. A source without a clip
// is logged and removed with its component.

#include "engine/audio/AudioSource.h"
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
    Engine::Routine KeepForLocalPlayer();
    void RemoveWithSource();
};

} // namespace Vorn::Gameplay::Weapons
