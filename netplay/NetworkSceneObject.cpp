/*
 * Watches a prop's position against an axis-aligned box on the authority and carries out the
 * configured action each time it leaves. Update rechecks periodically, SetIsInside acts only on
 * the step from inside to outside, and the actions reach clients by remote calls or the synced
 * flag. Initialize has to run first: it records the pose that ResetState returns to and collects
 * the parts that SetDisableComponents switches.
 */
#include "netplay/NetworkSceneObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "netcode/NetworkWriterPool.h"
#include "netplay/NetworkTransform.h"
#include "netcode/RemoteCalls.h"

#include <cmath>

namespace Vorn::Networking {

namespace {
constexpr std::uint64_t DisableComponentsBit = 1;
/// Squared distance, and degrees, under which a new initial pose is not worth a message.
constexpr float PoseSendThreshold = 0.01f;

float AngleBetween(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    const float dot = std::min(std::fabs(Engine::Quaternion::Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * 57.29578f;
}
} // namespace

const Engine::EnumTable& DescribeEnum(OutOfRangeAction) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"Disable", 1},
                                          {"Reset", 2},
                                          {"Destroy", 3},
                                          {"DisableComponents", 4},
                                          {"RaiseEventOnly", 5}},
                                         false};
    return table;
}

const Netcode::SyncClass& NetworkSceneObject::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&NetworkSceneObject::m_disableComponents, DisableComponentsBit,
                                   &NetworkSceneObject::OnDisableComponentsChange);
    return table;
}

// The initial pose and the collected colliders and renderers are not copied here; Initialize takes
// them from the copy's own object. The flag is assigned directly, without running its hook.
NetworkSceneObject& NetworkSceneObject::operator=(const NetworkSceneObject& other) {
    NetworkObject::operator=(other);
    debug = other.debug;
    onOutOfBounds = other.onOutOfBounds;
    componentsToDisable = other.componentsToDisable;
    boundingBoxMin = other.boundingBoxMin;
    boundingBoxMax = other.boundingBoxMax;
    m_disableComponents = other.m_disableComponents;
    return *this;
}

void NetworkSceneObject::Awake() {
    Netcode::RemoteCalls::RegisterRpc<NetworkSceneObject>("RpcSetActivity",
                                                          &NetworkSceneObject::RpcSetActivity);
    Netcode::RemoteCalls::RegisterRpc<NetworkSceneObject>("RpcResetState",
                                                          &NetworkSceneObject::RpcResetState);
    Netcode::RemoteCalls::RegisterRpc<NetworkSceneObject>("RpcSetInitialState",
                                                          &NetworkSceneObject::RpcSetInitialState);
    NetworkObject::Awake();
}

void NetworkSceneObject::Initialize() {
    NetworkObject::Initialize();
    // A second run would record wherever the prop has moved to by then as its initial pose.
    if (inited) {
        return;
    }
    inited = true;
    // Assigned directly, not through SetIsInside, so a prop that starts outside triggers nothing
    // until it has entered the box and left it again.
    m_isInside = TestBox();
    rigid_ = gameObject()->GetComponent<Engine::Rigidbody>();
    const Engine::Transform& trans = *transform();
    initialPosition = trans.position();
    initialRotation = trans.rotation();
    initialScale = trans.localScale();
    UpdateReferences();
    // A replicator placed by a designer file has no targets (files cannot name them): it carries the
    // prop's own pose, so clients see the prop move.
    if (auto* pose = GetComponent<NetworkTransform>(); pose != nullptr && pose->targets.empty()) {
        pose->targets.emplace_back(transform(), TransformSpace::Global, TransformSpace::Global);
        pose->Initialize();
    }
}

// The lists serve one action only. For the others they are not filled here, so those loops in
// SetDisableComponents have nothing to switch. Inactive children are included.
void NetworkSceneObject::UpdateReferences() {
    if (onOutOfBounds != OutOfRangeAction::DisableComponents) {
        return;
    }
    colliders.clear();
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        colliders.emplace_back(collider);
    }
    renderers.clear();
    for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderers.emplace_back(renderer);
    }
}

// The borders count as inside: with x from 0 to 10, a prop at exactly 10 is in. If min exceeds max
// on one axis, no position is inside.
bool NetworkSceneObject::IsInBoundingBox(const Engine::Vector3& position, const Engine::Vector3& min,
                                         const Engine::Vector3& max) {
    return min.x <= position.x && position.x <= max.x && min.y <= position.y && position.y <= max.y &&
           min.z <= position.z && position.z <= max.z;
}

bool NetworkSceneObject::TestBox() const {
    return IsInBoundingBox(transform()->position(), boundingBoxMin, boundingBoxMax);
}

void NetworkSceneObject::Recheck() {
    SetIsInside(TestBox());
}

void NetworkSceneObject::SetIsInside(bool value) {
    if (value == m_isInside) {
        return;
    }
    // Must be stored before the action, because the action can come back here: ResetState moves
    // the prop and rechecks. If the initial pose is itself outside, that nested call finds the
    // value unchanged and returns; otherwise the two would call each other without end.
    m_isInside = value;
    if (value) {
        return;
    }
    switch (onOutOfBounds) {
    case OutOfRangeAction::Disable:
        SetActivity(false);
        break;
    case OutOfRangeAction::Reset:
        ResetState();
        break;
    case OutOfRangeAction::Destroy:
        NetworkDestroy();
        break;
    case OutOfRangeAction::DisableComponents:
        SetDisableComponents(true);
        break;
    case OutOfRangeAction::None:
    case OutOfRangeAction::RaiseEventOnly:
        break;
    }
    // Raised after the action, so a subscriber sees its result; after a reset the prop may already
    // be inside again. Coming back into the box raises nothing.
    SharedUtility::Tools::SafeInvoke(OnOutOfBoxTriggered, this);
}

void NetworkSceneObject::Update() {
    // Every third frame means about 20 tests a second at 60 frames, so a prop that leaves and
    // returns between two tests goes unnoticed.
    if (!isServer() || onOutOfBounds == OutOfRangeAction::None || Engine::Time::frameCount() % 3 != 0) {
        return;
    }
    Recheck();
}

void NetworkSceneObject::SetDisableComponents(bool value) {
    SetSyncVar(m_disableComponents, value, DisableComponentsBit,
               &NetworkSceneObject::OnDisableComponentsChange);
    // Physics is switched on the authority only; clients change just the listed components and the
    // renderers below.
    if (isServer()) {
        if (Engine::Rigidbody* body = rigid_.Get()) {
            body->SetIsKinematic(value);
        }
        for (const auto& collider : colliders) {
            if (collider) {
                collider->SetEnabled(!value);
            }
        }
        // When the out-of-bounds action called this, m_isInside is already false, so the check
        // finds no change and does not start the action again.
        Recheck();
    }
    for (const auto& component : componentsToDisable) {
        if (component) {
            component->SetEnabled(!value);
        }
    }
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(!value);
        }
    }
}

// Applies the replicated flag on clients. The server is skipped because it has already run
// SetDisableComponents itself.
void NetworkSceneObject::OnDisableComponentsChange(bool value) {
    if (!isServer()) {
        SetDisableComponents(value);
    }
}

bool NetworkSceneObject::AuthorityOnly(const char* signature) const {
    if (isServer()) {
        return true;
    }
    Engine::Debug::LogWarning(std::string("[Server] function '") + signature + "' called on client");
    return false;
}

void NetworkSceneObject::SetActivity(bool active) {
    if (!AuthorityOnly("System.Void Vorn.Networking.NetworkSceneObject::SetActivity(System.Boolean)")) {
        return;
    }
    gameObject()->SetActive(active);
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, active);
    SendRpc("RpcSetActivity", *writer);
}

void NetworkSceneObject::ResetState() {
    if (!AuthorityOnly("System.Void Vorn.Networking.NetworkSceneObject::ResetState()")) {
        return;
    }
    // The pose is restored before activation, so the prop does not become active at its old place.
    // The message carries no pose: each client returns to the initial pose it holds itself.
    SetState(initialPosition, initialRotation, initialScale);
    gameObject()->SetActive(true);
    SendRpc("RpcResetState", Netcode::NetworkWriter{});
}

// Changes only the stored pose; the prop does not move until the next ResetState. Parts the spawn
// point does not set keep their current initial value.
void NetworkSceneObject::SetInitialState(const SpawnPoint& spawnPoint) {
    if (!AuthorityOnly(
            "System.Void Vorn.Networking.NetworkSceneObject::SetInitialState(Vorn.Networking.SpawnPoint)")) {
        return;
    }
    const Engine::Vector3 position = spawnPoint.setPosition ? spawnPoint.position : initialPosition;
    const Engine::Quaternion rotation =
        spawnPoint.setRotation ? Engine::Quaternion::Euler(spawnPoint.rotation) : initialRotation;
    const Engine::Vector3 scale = spawnPoint.setScale ? spawnPoint.scale : initialScale;
    // Distances are compared squared, so 0.01 means 0.1 units: a shift of 0.05 gives 0.0025 and is
    // not sent, one of 0.2 gives 0.04 and is.
    const bool moved = (position - initialPosition).SqrMagnitude() > PoseSendThreshold ||
                       AngleBetween(rotation, initialRotation) > PoseSendThreshold ||
                       (scale - initialScale).SqrMagnitude() > PoseSendThreshold;
    if (moved) {
        auto writer = Netcode::NetworkWriterPool::Get();
        Netcode::RemoteCalls::WriteArguments(*writer, position, rotation, scale);
        SendRpc("RpcSetInitialState", *writer);
    }
    // Stored even when no message went out, so the next call compares against this pose.
    initialPosition = position;
    initialRotation = rotation;
    initialScale = scale;
}

void NetworkSceneObject::ResetAllStates() {
    // A copy is walked because a reset can run actions and subscribers that change Spawned.
    const std::vector<NetworkSceneObject*> props = Spawned;
    for (NetworkSceneObject* prop : props) {
        prop->ResetState();
    }
}

void NetworkSceneObject::SetState(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                  const Engine::Vector3& scale) {
    transform()->SetPositionAndRotation(position, rotation);
    transform()->SetLocalScale(scale);
    // Without this the prop would fly on from its new place with its old speed. A kinematic body
    // is left alone.
    if (Engine::Rigidbody* body = rigid_.Get(); body != nullptr && !body->isKinematic()) {
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
    }
    // The move may have crossed the border of the box, so the flag is refreshed now instead of at
    // the next periodic test.
    Recheck();
}

void NetworkSceneObject::RpcSetActivity(bool active) {
    gameObject()->SetActive(active);
}

void NetworkSceneObject::RpcResetState() {
    SetState(initialPosition, initialRotation, initialScale);
    gameObject()->SetActive(true);
}

// Only stores the pose; a later RpcResetState applies it.
void NetworkSceneObject::RpcSetInitialState(Engine::Vector3 position, Engine::Quaternion rotation,
                                            Engine::Vector3 scale) {
    initialPosition = position;
    initialRotation = rotation;
    initialScale = scale;
}

} // namespace Vorn::Networking
