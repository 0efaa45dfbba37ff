#pragma once
// Strips what only draws or sounds (particle systems, renderers, mesh filters, audio sources) from every
// networked object as it spawns on a headless server, objects spawned before it woke included; the match
// simulates the same without their cost. Off a headless server it removes itself at creation (by
// default). Started outside a cluster ("CLUSTER_DISABLED" true), it switches off the cluster components
// on its own object. Lives on the dedicated server's persistent object for the whole process. Main thread.
//
// Kept apart from the client's effects: the dedicated server links this and none of them.

#include "engine/core/Delegate.h"
#include "foundation/core/MonoDontDestroySingleton.h"

namespace Engine {
class GameObject;
}

namespace Netcode {
class NetworkIdentity;
}

namespace Vorn::Gameplay::Other {

class RuntimeServerOptimizer : public SharedUtility::MonoDontDestroySingleton<RuntimeServerOptimizer> {
    ENGINE_TYPE("Vorn.Gameplay.Other.RuntimeServerOptimizer")
public:
    static constexpr const char* ClusterDisabledVariable = "CLUSTER_DISABLED";

    bool activeInNormalMode = false;
    bool activeInHeadlessMode = true;
    bool destroyParticleSystems = true;
    bool destroyRenderers = true;
    bool destroyMeshFilters = true;
    bool destroyAudioSources = true;

    static const Engine::FieldTable& DesignerFields();

    /// Strips the object's hierarchy by the four switches; what lies under inactive objects stays. The
    /// components go at the end of the frame.
    void OptimizeGameObject(Engine::GameObject& object) const;
    /// The spawned event's handler.
    void OnSpawned(Netcode::NetworkIdentity* identity) const;

protected:
    void Awake() override;
    void OnAwake() override;
    void OnDestroy() override;

private:
    void DisableClusterComponents();
    Engine::Action<Netcode::NetworkIdentity*> SpawnedHandler() const;

    bool subscribed_ = false;
};

/// Makes the optimiser known to the scene readers; every program that plays matches registers it.
void RegisterRuntimeServerOptimizer();

} // namespace Vorn::Gameplay::Other
