#pragma once
// Leans the swimming creature into its turns: each frame after animation, the smoothed turning rate picks a
// point of the bend range, and every bend target turns by that share between its two rotations, on top of
// its animated pose.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "models/MinMaxFloat.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay::Weapons {

class WeaponSwimBodyLeanAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponSwimBodyLeanAnimator")
public:
    struct BendProps {
        Engine::Ref<Engine::Transform> target;
        Engine::Quaternion min = Engine::Quaternion::identity;
        Engine::Quaternion max = Engine::Quaternion::identity;

        static const Engine::FieldTable& DesignerFields();
    };

    /// A moving average of n = 3 (factor 0.5) whose first sample is taken unchanged.
    struct MovingAverage {
        static constexpr float Alpha = 0.5f;
        float value = 0.0f;
        bool sampled = false;
        void Add(float sample);
    };

    static const Engine::FieldTable& DesignerFields();

    /// Turning rates (radians per second) mapped onto no lean and full lean.
    Lumio::Shared::Models::MinMaxFloat bendVelocityRange{-30.0f, 30.0f};
    std::vector<BendProps> sidewayTargets;
    Engine::Quaternion previousRotation = Engine::Quaternion::identity;
    MovingAverage AngularVelocityY;

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Vorn::Gameplay::Weapons
