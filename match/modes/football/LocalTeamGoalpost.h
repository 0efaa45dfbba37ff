#pragma once
// A goal as clients show it: its crossbar, which shakes when the ball hits it hard enough.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class Transform;
class TweenAnimation;
} // namespace Engine

namespace Vorn::Gameplay {

class LocalTeamGoalpost : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.LocalTeamGoalpost")
public:
    /// The live goals.
    static inline std::vector<LocalTeamGoalpost*> Instances;

    LocalTeamGoalpost() = default;
    LocalTeamGoalpost& operator=(const LocalTeamGoalpost& other);

    Engine::Ref<Engine::Transform> crossbar;
    Engine::Ref<Engine::TweenAnimation> crossbarHitShake;

    /// The shake from its start; nothing without one.
    void ShakeCrossbar();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
