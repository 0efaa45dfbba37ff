/*
 * Draws the strike preview late in the frame from the camera's heading and the two sticks. Awake
 * builds the path buffer and sizes both lines to it; LateUpdate then either lets ShowAim refill
 * that buffer and show the lines, or hides them and resets the camera distance. The move stick's
 * heading is tracked even while nobody aims, so it is ready when the aim starts. prevAim carries
 * the aim from frame to frame, so the camera orbit is told about changes and not about a resting
 * stick.
 */
#include "presentation/effects/BallTrajectoryFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "foundation/assets/DynamicSpriteShadowProjector.h"
#include "hero/Hero.h"
#include "match/RangeFields.h"
#include "match/modes/football/BallHeroes.h"
#include "match/modes/football/BallPath.h"
#include "match/modes/football/BallStates.h"
#include "match/modes/football/CameraOrbit.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/effects/BallFX.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay {
namespace {

/// Below this squared length the move stick keeps the last heading.
constexpr float MinMoveSqr = 0.05f;
/// Past this aim length the ground shadow shows.
constexpr float ShadowAim = 0.5f;

void Show(const Engine::Ref<Engine::LineRenderer>& renderer, bool shown) {
    if (renderer) {
        renderer->SetEnabled(shown);
    }
}

} // namespace

BallTrajectoryFX::BallTrajectoryFX() = default;
// Defined here because the header only forward-declares BallPath, and the unique_ptr needs the
// full type to delete it.
BallTrajectoryFX::~BallTrajectoryFX() = default;

// The owned path rules out a default copy assignment. The target keeps its own path, line and
// cached references and takes over just the designer fields.
BallTrajectoryFX& BallTrajectoryFX::operator=(const BallTrajectoryFX& other) {
    Behaviour::operator=(other);
    shadowLine = other.shadowLine;
    fx = other.fx;
    vertexCount = other.vertexCount;
    widthMultiplier = other.widthMultiplier;
    cameraAimingDistanceMultiplier = other.cameraAimingDistanceMultiplier;
    return *this;
}

const Engine::FieldTable& BallTrajectoryFX::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("shadowLine", &BallTrajectoryFX::shadowLine)
            .Field("fx", &BallTrajectoryFX::fx)
            .Field("vertexCount", &BallTrajectoryFX::vertexCount)
            .Field("widthMultiplier", &BallTrajectoryFX::widthMultiplier)
            .Field("cameraAimingDistanceMultiplier", &BallTrajectoryFX::cameraAimingDistanceMultiplier);
    return table;
}

void BallTrajectoryFX::Awake() {
    if (fx && fx->ShouldDestroy()) {
        // Removes the whole object, not just this component. ballPath is still null then, which
        // LateUpdate checks.
        Engine::Object::Destroy(gameObject());
        return;
    }
    line = GetComponent<Engine::LineRenderer>();
    if (auto* body = GetComponentInParent<Engine::Rigidbody>()) {
        ballTransform = body->transform();
    }
    ballPath = std::make_unique<BallPath>(vertexCount);
    // The count is read back from the path, so the lines match the buffer that is later passed to
    // SetPositions.
    const int points = static_cast<int>(ballPath->Vertices().size());
    for (const Engine::Ref<Engine::LineRenderer>* renderer : {&line, &shadowLine}) {
        if (*renderer) {
            (*renderer)->SetPositionCount(points);
        }
    }
    Hide();
}

Engine::Transform* BallTrajectoryFX::Camera() {
    // The camera is looked up again once the cached reference is empty. The first listed camera
    // stands in for a missing main one.
    if (!cameraTrans) {
        Engine::Camera* camera = Engine::Camera::main();
        if (camera == nullptr) {
            const std::vector<Engine::Camera*> all = Engine::Camera::allCameras();
            camera = all.empty() ? nullptr : all.front();
        }
        if (camera != nullptr) {
            cameraTrans = camera->transform();
        }
    }
    return cameraTrans.Get();
}

Character::Hero* BallTrajectoryFX::LocalHero() {
    // A failed search is not remembered, so it repeats until the local hero has spawned.
    if (!localHero) {
        for (Character::Hero* hero : Character::Hero::Spawned) {
            Networking::NetworkCharacter* character = hero->Character();
            if (character != nullptr && character->IsControlledLocally()) {
                localHero = hero;
                break;
            }
        }
    }
    return localHero.Get();
}

void BallTrajectoryFX::LateUpdate() {
    if (ballPath == nullptr) {
        return;
    }
    Engine::Transform* camera = Camera();
    const Engine::Vector3 look = camera != nullptr ? camera->forward() : Engine::Vector3::forward;
    const Engine::Vector3 forward(look.x, 0.0f, look.z);
    // This is forward turned by 90 degrees about the vertical: (0, 0, 1) gives (1, 0, 0). Both
    // axes have the same length.
    const Engine::Vector3 right(forward.z, 0.0f, -forward.x);
    const Engine::Vector3 move =
        Engine::Vector3::ClampMagnitude(forward * Engine::VirtualInput::GetAxis("vertical") +
                                            right * Engine::VirtualInput::GetAxis("horizontal"),
                                        1.0f);
    // The threshold equals a push of about 0.22 and also keeps a zero vector out of Normalize.
    if (move.SqrMagnitude() > MinMoveSqr) {
        ballDirection = Engine::Vector3::Normalize({move.x, 0.0f, move.z});
    }
    Character::Hero* hero = LocalHero();
    // fx and ballTransform are tested here because ShowAim uses both without a check.
    if (hero != nullptr && fx && ballTransform &&
        fx->BallOwnerControllerId() == BallHeroes::ControllerIdOf(*hero) &&
        Engine::VirtualInput::GetButton("aim")) {
        ShowAim(forward, right);
        return;
    }
    Hide();
    // The first frame without aim brings the multiplier back to 1; later ones return early as
    // nothing changed.
    UpdateCameraDistance(Engine::Vector2::zero);
}

void BallTrajectoryFX::ShowAim(const Engine::Vector3& forward, const Engine::Vector3& right) {
    const Engine::Vector2 aim(Engine::VirtualInput::GetAxis("aim_horizontal"),
                              Engine::VirtualInput::GetAxis("aim_vertical"));
    // Must run before prevAim is overwritten at the end, or the change would not be noticed.
    UpdateCameraDistance(aim);
    const Engine::Vector3 direction = Engine::Vector3::ClampMagnitude(forward * aim.y + right * aim.x, 1.0f);
    StrikingBall::CalculatePath(ballTransform->position(), direction, ballDirection, *ballPath);
    const std::vector<Engine::Vector3>& vertices = ballPath->Vertices();
    // Taken from the raw stick, so width and shadow do not depend on the camera's tilt, which does
    // shorten direction.
    const float strength = aim.Magnitude();
    if (line) {
        line->SetPositions(vertices);
        line->SetWidthMultiplier(widthMultiplier.Lerp(strength));
        line->SetEnabled(true);
    }
    // The shadow lies on the ground the ball's shadow last found; without one there is nothing to lay.
    const ::DynamicSpriteShadowProjector* projector = fx->projector.Get();
    if (shadowLine && strength > ShadowAim && projector != nullptr && projector->HasHit()) {
        const float groundY = projector->Hit().point.y + ShadowLift;
        // Flattening works on a copy, as the path's own vertices must keep their heights. Ground
        // at 2.0 puts the whole shadow at 2.01.
        std::vector<Engine::Vector3> shadow = vertices;
        for (Engine::Vector3& point : shadow) {
            point.y = groundY;
        }
        shadowLine->SetPositions(shadow);
        shadowLine->transform()->SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::up));
        shadowLine->SetWidthMultiplier(line ? line->widthMultiplier() : widthMultiplier.Lerp(strength));
        shadowLine->SetEnabled(true);
    } else {
        Show(shadowLine, false);
    }
    prevAim = aim;
}

void BallTrajectoryFX::Hide() {
    Show(line, false);
    Show(shadowLine, false);
}

void BallTrajectoryFX::UpdateCameraDistance(const Engine::Vector2& aim) {
    // Also keeps the orbit lookup, and the error below, from running on each frame with a steady
    // stick.
    if ((aim - prevAim).SqrMagnitude() < 1e-10f) {
        return;
    }
    ICameraOrbit* orbit = CameraOrbitHook::Find ? CameraOrbitHook::Find() : nullptr;
    if (orbit != nullptr) {
        // Blends from 1 to the full multiplier: with 1.7, half aim gives 0.5 * 0.7 + 1 = 1.35. Aim
        // lengths above 1, as on a diagonal, count as 1.
        orbit->SetRadiusMultiplier(std::min(aim.Magnitude(), 1.0f) * (cameraAimingDistanceMultiplier - 1.0f) +
                                   1.0f);
    } else {
        Engine::Debug::LogError("Camera orbit is not found");
    }
    // Stored even when no orbit was found, so the error is logged once per aim change.
    prevAim = aim;
}

} // namespace Vorn::Gameplay
