/*
 * Draws a two-point line between the local hero and a target, refreshed in LateUpdate. The pelvis
 * and target positions go through GuideLineEnds, which works with the two radii, then both ends
 * are dropped to the ground and given to the renderer fetched in OnAwake. Without a target or a
 * pelvis the line is switched off and the stored points keep their last values.
 */
#include "missions/tutorial/TutorialPlayerPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "hero/Constants.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialPlayers.h"

namespace Vorn::Gameplay::Tutorial {
namespace {

constexpr float GroundProbe = 3.0f;
constexpr float AboveGround = 0.08f;

void PutOnGround(Engine::Vector3& point) {
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(point, Engine::Vector3(0.0f, -1.0f, 0.0f), hit, GroundProbe,
                                 Character::Constants::Layers::EnvironmentShifted())) {
        point = hit.point + Engine::Vector3(0.0f, AboveGround, 0.0f);
    }
}

} // namespace

TutorialPlayerPath& TutorialPlayerPath::operator=(const TutorialPlayerPath& other) {
    MonoSingleton<TutorialPlayerPath>::operator=(other);
    playerRadius = other.playerRadius;
    targetRadius = other.targetRadius;
    target = other.target;
    return *this;
}

const Engine::FieldTable& TutorialPlayerPath::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("playerRadius", &TutorialPlayerPath::playerRadius)
                                  .Field("targetRadius", &TutorialPlayerPath::targetRadius)
                                  .Field("target", &TutorialPlayerPath::target);
    return table;
}

void TutorialPlayerPath::OnAwake() {
    lineRenderer_ = GetComponent<Engine::LineRenderer>();
}

void TutorialPlayerPath::LateUpdate() {
    Engine::LineRenderer* line = lineRenderer_.Get();
    Engine::Transform* goal = target.Get();
    // The pelvis is asked for only when there is a goal, so a set pelvis also proves goal is not
    // null further down.
    const auto pelvis = goal != nullptr ? LocalPelvis() : std::nullopt;
    if (!pelvis) {
        if (line != nullptr) {
            line->SetEnabled(false);
        }
        return;
    }
    PathEnds ends = GuideLineEnds(*pelvis, goal->position(), playerRadius, targetRadius);
    PutOnGround(ends.target);
    PutOnGround(ends.player);
    // Flat at the hero's ground level.
    ends.target.y = ends.player.y;
    // Stored before the renderer is tested, so Points() is current even without one.
    points_ = {ends.target, ends.player};
    if (line != nullptr) {
        line->SetEnabled(true);
        line->SetPositionCount(2);
        line->SetPositions(points_);
    }
}

} // namespace Vorn::Gameplay::Tutorial
