/*
 * Each UpdateInput call turns the sticks into world directions: inputDirection is the plain move
 * stick, direction is the same vector or one bent along a navigation path, and aimDirection comes
 * from the aim stick. UpdatePath looks ahead along direction, so direction must already hold the
 * fresh stick value when it is called. Awake finds the input component, the player and the camera;
 * without a camera or a character UpdateInput changes nothing.
 */
#include "netplay/NetworkSteeringAssist.h"

#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/render/Camera.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/NetworkInput.h"

#include <cmath>

namespace Vorn::Networking {

namespace {
float Eased(const Engine::AnimationCurve& curve, float axis) {
    const float eased = curve.Evaluate(std::fabs(axis));
    return axis < 0.0f ? -eased : eased;
}
} // namespace

void NetworkSteeringAssist::Awake() {
    path = Engine::NavMeshPath();
    input = GetComponent<NetworkInput>();
    if (input) {
        player = input->Player;
    }
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr) {
        const auto cameras = Engine::Camera::allCameras();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    if (camera != nullptr) {
        cameraTrans = camera->transform();
    }
}

void NetworkSteeringAssist::UpdateInput() {
    // The player may not have been set yet in Awake, so the lookup is repeated until it succeeds.
    if (player == nullptr && input) {
        player = input->Player;
    }
    if (player == nullptr || player->Data() == nullptr || !player->HasCharacter() || !input || !cameraTrans) {
        return;
    }
    Engine::Vector3 f = cameraTrans->forward();
    f.y = 0.0f;
    const Engine::Vector3 r = Engine::Vector3::Cross(Engine::Vector3::up, f);
    const float h = Eased(input->analogueEasing, Engine::VirtualInput::GetAxis("horizontal"));
    const float v = Eased(input->analogueEasing, Engine::VirtualInput::GetAxis("vertical"));
    Engine::Vector3 d = f * v + r * h;
    // Only overlong vectors are cut, so a half-pushed stick keeps its reduced strength.
    if (d.SqrMagnitude() > 1.0f) {
        d = d.Normalized();
    }
    inputDirection = d;
    direction = d;
    if (input->SteeringAssist() && UpdatePath() && path.corners.size() >= 2) {
        const Engine::Vector3 c0 = path.corners[0];
        const Engine::Vector3 c1 = path.corners[1];
        // A first leg that drops or turns away from the stick is not followed, nor is aim refreshed.
        if (c0.y > c1.y + 0.15f) {
            return;
        }
        const Engine::Vector3 s = c1 - c0;
        if (Engine::Vector3::Angle(inputDirection, s) > 90.0f) {
            return;
        }
        // The path leg gives the heading and the stick the strength: h = 0.3 and v = 0.4 give m =
        // 0.5 and a direction of length 0.5.
        const float m = std::sqrt(h * h + v * v);
        direction = s.Normalized();
        if (m * m < 1.0f) {
            direction = direction * m;
        }
    }
    const float ah = Engine::VirtualInput::GetAxis("aim_horizontal");
    const float av = Engine::VirtualInput::GetAxis("aim_vertical");
    Engine::Vector3 aim = f * av + r * ah;
    if (aim.SqrMagnitude() > 1.0f) {
        aim = aim.Normalized();
    }
    aimDirection = aim;
}

bool NetworkSteeringAssist::UpdatePath() {
    const std::optional<Engine::Vector3> pelvis = player != nullptr ? player->PelvisPosition() : std::nullopt;
    if (!pelvis) {
        return false;
    }
    const Engine::Vector3 target = *pelvis + direction * LookForwardDist;
    if (Engine::NavMesh::CalculatePath(*pelvis, target, Engine::NavMesh::AllAreas, path)) {
        return true;
    }
    // When the first path fails, a mesh point found within RaycastPointRadius of the target
    // replaces it for one more try.
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(target, hit, RaycastPointRadius, Engine::NavMesh::AllAreas)) {
        return Engine::NavMesh::CalculatePath(*pelvis, hit.position, Engine::NavMesh::AllAreas, path);
    }
    return false;
}

} // namespace Vorn::Networking
