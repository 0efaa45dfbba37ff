#include "netcode/SpawnRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "netcode/NetworkIdentity.h"

#include <unordered_map>

namespace Netcode {

namespace {
std::unordered_map<std::string, Engine::Ref<Engine::GameObject>>& Templates() {
    static std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> templates;
    return templates;
}
} // namespace

bool SpawnRegistry::Register(const std::string& assetId, Engine::GameObject* prefab) {
    if (prefab == nullptr || assetId.empty()) {
        Engine::Debug::LogError("Spawnable template needs an object and an asset id");
        return false;
    }
    auto* identity = prefab->GetComponent<NetworkIdentity>();
    if (identity == nullptr) {
        Engine::Debug::LogError("Spawnable template " + prefab->name() + " has no NetworkIdentity");
        return false;
    }
    identity->SetAssetId(assetId);
    Templates()[assetId] = prefab;
    return true;
}

void SpawnRegistry::Unregister(const std::string& assetId) {
    Templates().erase(assetId);
}

Engine::GameObject* SpawnRegistry::Find(const std::string& assetId) {
    const auto it = Templates().find(assetId);
    return it == Templates().end() ? nullptr : it->second.Get();
}

void SpawnRegistry::Clear() {
    Templates().clear();
}

} // namespace Netcode
