/*
 * Awake decides by server mode whether this object stays at all. If it does, OnAwake switches off
 * the cluster components when the environment asks for it, subscribes to the spawn event and then
 * passes the objects already spawned through the same handler. That handler leads to
 * OptimizeGameObject, where the four switches choose what is stripped. The subscription is tracked
 * by a flag and undone in OnDestroy.
 */
#include "presentation/effects/RuntimeServerOptimizer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/ClusterManager.h"
#include "netplay/GSLumioManager.h"

#include <cstdlib>
#include <string_view>

namespace Vorn::Gameplay::Other {
namespace {

// Folds ASCII letters alone, independent of the locale: "TRUE" equals "true", but "true " with a
// trailing space does not.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

/// Last found first, each at the end of the frame.
template <class T>
void DestroyComponentsInChildren(Engine::GameObject& object) {
    const std::vector<T*> found = object.GetComponentsInChildren<T>();
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        Engine::Object::Destroy(*it);
    }
}

template <class T>
void DisableOn(Engine::GameObject& object) {
    // Looks at the object itself, not its children; a missing component is simply passed over.
    if (auto* component = object.GetComponent<T>()) {
        component->SetEnabled(false);
    }
}

} // namespace

const Engine::FieldTable& RuntimeServerOptimizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("activeInNormalMode", &RuntimeServerOptimizer::activeInNormalMode)
            .Field("activeInHeadlessMode", &RuntimeServerOptimizer::activeInHeadlessMode)
            .Field("destroyParticleSystems", &RuntimeServerOptimizer::destroyParticleSystems)
            .Field("destroyRenderers", &RuntimeServerOptimizer::destroyRenderers)
            .Field("destroyMeshFilters", &RuntimeServerOptimizer::destroyMeshFilters)
            .Field("destroyAudioSources", &RuntimeServerOptimizer::destroyAudioSources);
    return table;
}

void RuntimeServerOptimizer::Awake() {
    const bool headless = Netcode::NetworkServer::IsHeadless();
    // With the default switches a headless server keeps the object and any other program removes
    // it. The test comes before the base Awake, so an unwanted instance does not get as far as the
    // singleton's own setup.
    if ((headless && !activeInHeadlessMode) || (!headless && !activeInNormalMode)) {
        isBeingDestroyed = true;
        Engine::Object::DestroyImmediate(gameObject());
        // The immediate destruction takes this component with it, so no member may be touched
        // after that call.
        return;
    }
    MonoDontDestroySingleton::Awake();
}

void RuntimeServerOptimizer::OnAwake() {
    // A failure here is logged and swallowed so that the subscription below still happens and
    // spawned objects are stripped all the same.
    try {
        DisableClusterComponents();
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
    }
    Netcode::NetworkServer::OnAnySpawned.Add(SpawnedHandler());
    subscribed_ = true;
    // Objects spawned earlier have already had their event, so they are handed to the handler
    // here. With no active server there are none to catch up on.
    if (const Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        // Copied: stripping never spawns, but the table is the server's to change.
        const auto spawned = server->Spawned();
        for (const auto& [netId, identity] : spawned) {
            if (identity) {
                OnSpawned(identity.Get());
            }
        }
    }
}

void RuntimeServerOptimizer::OnDestroy() {
    // An instance that Awake turned away has not subscribed, so there is nothing to remove for it.
    if (subscribed_) {
        subscribed_ = false;
        Netcode::NetworkServer::OnAnySpawned.Remove(SpawnedHandler());
    }
    MonoDontDestroySingleton::OnDestroy();
}

// Add and Remove each build their handler here: both must bind the same method on the same object
// for the removal to find its match.
Engine::Action<Netcode::NetworkIdentity*> RuntimeServerOptimizer::SpawnedHandler() const {
    return Engine::Action<Netcode::NetworkIdentity*>::Bind<&RuntimeServerOptimizer::OnSpawned>(this);
}

void RuntimeServerOptimizer::DisableClusterComponents() {
    const char* value = std::getenv(ClusterDisabledVariable);
    // An unset variable, or a value other than "true" in any case, leaves both cluster components
    // running.
    if (value == nullptr || !EqualsIgnoringCase(value, "true")) {
        return;
    }
    // The orchestration platform is no component here: the cluster manager stands for it.
    DisableOn<Networking::ClusterManager>(*gameObject());
    DisableOn<Networking::GSLumioManager>(*gameObject());
}

void RuntimeServerOptimizer::OnSpawned(Netcode::NetworkIdentity* identity) const {
    // An identity taken from the event or the copied table may be null or already dead; both are
    // skipped.
    if (identity != nullptr && identity->IsAlive()) {
        OptimizeGameObject(*identity->gameObject());
    }
}

// Does not check the server mode itself, so a direct call strips the object in any program.
void RuntimeServerOptimizer::OptimizeGameObject(Engine::GameObject& object) const {
    if (destroyParticleSystems) {
        DestroyComponentsInChildren<Engine::ParticleSystem>(object);
    }
    if (destroyRenderers) {
        DestroyComponentsInChildren<Engine::Renderer>(object);
    }
    if (destroyMeshFilters) {
        DestroyComponentsInChildren<Engine::MeshFilter>(object);
    }
    if (destroyAudioSources) {
        DestroyComponentsInChildren<Engine::AudioSource>(object);
    }
}

void RegisterRuntimeServerOptimizer() {
    Engine::ComponentType::Of<RuntimeServerOptimizer>();
}

} // namespace Vorn::Gameplay::Other
