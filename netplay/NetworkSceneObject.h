#pragma once
// The networked base of arena props the authority simulates. It remembers the prop's initial pose and,
// on the authority, tests every third frame whether the prop is still inside its world-space box
// (inclusive); on leaving it the prop is disabled, reset, destroyed, frozen (components off) or only
// reported, by onOutOfBounds. Clients follow through the synchronised components-off flag and three
// calls (activity, reset, new initial pose). Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "netplay/SpawnPoint.h"

#include <cstdint>
#include <vector>

namespace Vorn::Networking {

enum class OutOfRangeAction : std::int32_t {
    None = 0,
    Disable = 1,
    Reset = 2,
    Destroy = 3,
    DisableComponents = 4,
    RaiseEventOnly = 5,
};
const Engine::EnumTable& DescribeEnum(OutOfRangeAction);

class NetworkSceneObject : public NetworkObject<NetworkSceneObject> {
    ENGINE_TYPE("Vorn.Networking.NetworkSceneObject")
public:
    NetworkSceneObject() = default;
    /// A copy takes the designer's settings; it finds its own body and pose when it initialises.
    NetworkSceneObject& operator=(const NetworkSceneObject& other);

    bool debug = false;
    Engine::Vector3 initialPosition;
    Engine::Quaternion initialRotation;
    Engine::Vector3 initialScale = Engine::Vector3::one;
    OutOfRangeAction onOutOfBounds = OutOfRangeAction::Disable;
    std::vector<Engine::Ref<Engine::Behaviour>> componentsToDisable;
    Engine::Vector3 boundingBoxMin{-100.0f, -100.0f, -100.0f};
    Engine::Vector3 boundingBoxMax{100.0f, 100.0f, 100.0f};
    /// Raised each time the prop leaves its box.
    Engine::Event<NetworkSceneObject*> OnOutOfBoxTriggered;

    /// Once: the box test, the rigid body and the initial pose from the transform.
    void Initialize() override;
    /// With DisableComponents as the reaction: the children's colliders and renderers, inactive included.
    void UpdateReferences();

    bool IsInside() const { return m_isInside; }
    /// A different value runs the out-of-box reaction.
    void SetIsInside(bool value);
    bool DisableComponents() const { return m_disableComponents; }
    void SetDisableComponents(bool value);

    // Authority only.
    void SetActivity(bool active);
    void ResetState();
    /// Stores the pose the spawn point gives (sent to clients only when it moved noticeably).
    void SetInitialState(const SpawnPoint& spawnPoint);
    static void ResetAllStates();

    void SetState(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                  const Engine::Vector3& scale);
    static bool IsInBoundingBox(const Engine::Vector3& position, const Engine::Vector3& min,
                                const Engine::Vector3& max);

    Engine::Rigidbody* Rigid() const { return rigid_.Get(); }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void Update() override;

private:
    bool AuthorityOnly(const char* signature) const;
    bool TestBox() const;
    void Recheck();
    void OnDisableComponentsChange(bool value);
    void RpcSetActivity(bool active);
    void RpcResetState();
    void RpcSetInitialState(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale);

    Engine::Ref<Engine::Rigidbody> rigid_;
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    bool inited = false;
    bool m_isInside = false;
    bool m_disableComponents = false;
};

} // namespace Vorn::Networking
