#pragma once
// The templates clients may instantiate, by asset id. Registering a template also writes its asset id
// into its NetworkIdentity, so objects made from it carry the id in their spawn. Clear() between tests.

#include "engine/core/GameObject.h"

#include <string>

namespace Netcode {

class SpawnRegistry {
public:
    /// Registers a template (it needs a NetworkIdentity); false (logged) otherwise.
    static bool Register(const std::string& assetId, Engine::GameObject* prefab);
    static void Unregister(const std::string& assetId);
    /// The live template of an asset id, or null.
    static Engine::GameObject* Find(const std::string& assetId);
    static void Clear();
};

} // namespace Netcode
