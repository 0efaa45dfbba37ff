/*
 * Creates costumes in two ways: the default one is loaded, copied and initialised within the call,
 * while a chosen one is only started and comes back as a handle. Standard exceptions are logged
 * and end as a null pointer or an empty handle, so callers test the result instead of catching.
 */
#include "hero/CostumeCreator.h"

#include "engine/assets/ContentBundles.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "hero/CosmeticIds.h"
#include "hero/Costume.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"

#include <stdexcept>

namespace Vorn::Character {

bool CostumeCreator::IsDownloadFinished() {
    const auto* manager = Networking::AddressablesManager::Inst();
    return manager != nullptr && manager->IsPreloadFinished.Value;
}

Costume* CostumeCreator::InstantiateDefault(Engine::Transform* heroRoot, const std::string& heroId) {
    try {
        const Costume* prefab =
            Engine::Resources::Load<Costume>("Prefabs/Characters/DefaultCostumes/" + heroId);
        if (prefab == nullptr) {
            // Thrown only to reach the catch below, so that a missing prefab and a failed load are
            // logged in the same way.
            throw std::runtime_error("No default costume for " + heroId);
        }
        Costume* costume = Engine::Instantiate(prefab, heroRoot);
        if (costume == nullptr) {
            throw std::runtime_error("Unable to copy the default costume of " + heroId);
        }
        costume->gameObject()->SetName(prefab->gameObject()->name());
        // Does nothing if Awake has already run it; otherwise the costume is dressed before the
        // caller gets it. The root must exist, as Init destroys a costume that has no parent.
        costume->Init();
        return costume;
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        return nullptr;
    }
}

Engine::ContentHandle<Engine::Ref<Engine::GameObject>>
CostumeCreator::InstantiateAsync(Engine::Transform* parent, const std::string& costumeId) {
    // An empty id returns quietly, whereas an unlisted one is logged.
    if (costumeId.empty()) {
        return {};
    }
    // Ids arrive in player records from other peers and become content keys here.
    if (!CosmeticIds::IsCatalogCostume(costumeId)) {
        Engine::Debug::LogError("Refusing costume id that the catalog does not list: " + costumeId);
        return {};
    }
    // Covers only the start of the copy. The rest goes on after the return, so its outcome has to
    // be read from the handle.
    try {
        return Engine::ContentBundles::InstantiateAsync(GetAddressableKey(costumeId), parent);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        return {};
    }
}

std::string CostumeCreator::GetAddressableKey(const std::string& costumeId) {
    // No separator is added, so the prefix must bring its own: "costumes/" and "cs_a" give
    // "costumes/cs_a.prefab".
    return Networking::Title::Settings::Addressables().Value.costumeAddressPrefix + costumeId + ".prefab";
}

} // namespace Vorn::Character
