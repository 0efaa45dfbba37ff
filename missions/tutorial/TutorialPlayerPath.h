#pragma once
// The guide line on the ground from the local hero to where the current task wants the player; hidden
// while no task sets a target. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"

#include <array>

namespace Engine {
class LineRenderer;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay::Tutorial {

class TutorialPlayerPath : public SharedUtility::MonoSingleton<TutorialPlayerPath> {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialPlayerPath")
public:
    /// Gap left between the line and the hero (m).
    float playerRadius = 1.0f;
    /// Gap left between the line and the target (m); tasks set it.
    float targetRadius = 1.0f;
    Engine::Ref<Engine::Transform> target;

    TutorialPlayerPath& operator=(const TutorialPlayerPath& other);

    /// The line's ends as last drawn, target end first.
    const std::array<Engine::Vector3, 2>& Points() const { return points_; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::LineRenderer> lineRenderer_;
    std::array<Engine::Vector3, 2> points_{};
};

} // namespace Vorn::Gameplay::Tutorial
