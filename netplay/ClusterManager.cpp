#include "netplay/ClusterManager.h"

#include "engine/core/Log.h"

namespace Vorn::Networking {

void ClusterManager::Awake() {
    provider_ = IOrchestrationProvider::Current();
    if (provider_ == nullptr) {
        // Phones and runs without orchestration: the readers see no cluster and host by themselves.
        isBeingDestroyed = true;
        Engine::Object::Destroy(this);
        return;
    }
    MonoDontDestroySingleton::Awake();
    if (!isBeingDestroyed) {
        provider_->Attach(*this);
    } else {
        provider_ = nullptr;
    }
}

void ClusterManager::OnDestroy() {
    // A provider that has been uninstalled meanwhile may be gone already.
    if (provider_ != nullptr && provider_ == IOrchestrationProvider::Current()) {
        provider_->Detach(*this);
        provider_ = nullptr;
    }
    MonoDontDestroySingleton::OnDestroy();
}

void ClusterManager::SetReady() {
    Engine::Debug::Log("Cluster Set Ready");
    if (provider_ != nullptr) {
        provider_->Ready();
    }
}

void ClusterManager::Shutdown() {
    Engine::Debug::Log("Cluster Shutdown");
    if (provider_ != nullptr) {
        provider_->Shutdown();
    }
}

} // namespace Vorn::Networking
