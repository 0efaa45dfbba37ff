/*
 * Every LateUpdate keeps the line's points, the positions copy and the spheres in step, newest
 * entry first. A changed point count on the line rebuilds the spheres, movement of this object
 * recycles the oldest entry to the front, and the front sphere then takes the material for the
 * processor's last sync state. Without a line renderer found in Awake, nothing is drawn.
 */
#include "netplay/NetTransformTrail.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitive.h"
#include "netplay/NetworkTransform.h"

#include <algorithm>
#include <span>

namespace Vorn::Networking {

// The line, positions and spheres stay behind: with shared sphere references, destroying one trail
// would destroy the other's spheres too.
NetTransformTrail& NetTransformTrail::operator=(const NetTransformTrail& other) {
    Behaviour::operator=(other);
    netTransform = other.netTransform;
    procIndex = other.procIndex;
    onDefault = other.onDefault;
    onInterpolate = other.onInterpolate;
    onExtrapolate = other.onExtrapolate;
    onTeleport = other.onTeleport;
    sphereSize = other.sphereSize;
    return *this;
}

void NetTransformTrail::Awake() {
    line = GetComponent<Engine::LineRenderer>();
}

void NetTransformTrail::OnDestroy() {
    DestroySpheres();
}

void NetTransformTrail::DestroySpheres() {
    for (const auto& sphere : spheres) {
        if (sphere) {
            Engine::Object::Destroy(sphere->gameObject());
        }
    }
    spheres.clear();
}

void NetTransformTrail::Rebuild(int count) {
    DestroySpheres();
    // Placeholders at the origin; the next recorded move overwrites them with the line's own
    // points.
    positions.assign(static_cast<std::size_t>(count), Engine::Vector3{});
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* sphere = Engine::CreatePrimitive(Engine::PrimitiveType::Sphere);
        if (auto* collider = sphere->GetComponent<Engine::Collider>()) {
            Engine::Object::DestroyImmediate(collider);
        }
        sphere->transform()->SetLocalScale(Engine::Vector3{sphereSize, sphereSize, sphereSize});
        sphere->SetHideFlags(Engine::HideFlags::HideInHierarchy);
        spheres.emplace_back(sphere->GetComponent<Engine::MeshRenderer>());
    }
}

void NetTransformTrail::LateUpdate() {
    if (!Engine::Application::isPlaying() || !line) {
        return;
    }
    if (static_cast<std::size_t>(line->positionCount()) != positions.size()) {
        Rebuild(line->positionCount());
    }
    const Engine::Vector3 here = transform()->position();
    // Compares squared lengths, so the threshold is 0.01 units: a step of 0.005 gives 0.000025 and
    // is ignored, one of 0.02 gives 0.0004 and is recorded. Slow drift still adds up, since the
    // distance is taken from the last recorded point.
    if (!positions.empty() && (positions.front() - here).SqrMagnitude() > 0.0001f) {
        line->GetPositions(std::span<Engine::Vector3>(positions));
        // Reverse iterators turn the list right by one: A, B, C becomes C, A, B, and the oldest,
        // C, is then overwritten.
        std::rotate(positions.rbegin(), positions.rbegin() + 1, positions.rend());
        positions.front() = here;
        line->SetPositions(positions);
        std::rotate(spheres.rbegin(), spheres.rbegin() + 1, spheres.rend());
        if (spheres.front()) {
            spheres.front()->transform()->SetPosition(here);
        }
    }
    if (!netTransform || spheres.empty() || !spheres.front() || procIndex < 0 ||
        static_cast<std::size_t>(procIndex) >= netTransform->Processors.size()) {
        return;
    }
    std::shared_ptr<Engine::Material> material;
    switch (netTransform->Processors[static_cast<std::size_t>(procIndex)].LastSyncState) {
    case SyncState::Interpolation:
        material = onInterpolate;
        break;
    case SyncState::Extrapolation:
        material = onExtrapolate;
        break;
    case SyncState::Teleport:
        material = onTeleport;
        break;
    default:
        material = onDefault;
        break;
    }
    spheres.front()->SetSharedMaterial(material);
}

} // namespace Vorn::Networking
