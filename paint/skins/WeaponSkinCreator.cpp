/*
 * Makes skin objects in two ways: a copy of the default template, ready on return, or a content
 * request that finishes later through its handle. Both log a std::exception and return an empty
 * result, so callers test what they get back instead of catching.
 */
#include "paint/skins/WeaponSkinCreator.h"

#include "engine/assets/ContentBundles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "match/Prefabs.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"
#include "paint/presentation/PaintWeaponSkinIds.h"
#include "paint/skins/WeaponSkin.h"

#include <stdexcept>

namespace Vorn::Gameplay::Weapons {

bool WeaponSkinCreator::IsDownloadFinished() {
    const auto* manager = Networking::AddressablesManager::Inst();
    return manager != nullptr && manager->IsPreloadFinished.Value;
}

WeaponSkin* WeaponSkinCreator::InstantiateDefault(Engine::Transform* parent,
                                                  const std::string& paintWeaponId) {
    try {
        const WeaponSkin* prefab = Prefabs::GetPaintWeaponDefaultSkin<WeaponSkin>(paintWeaponId);
        // Both throws here end in the catch below, so a missing template and a failed copy each
        // give one log line and null.
        if (prefab == nullptr) {
            throw std::runtime_error("No default paint weapon skin for " + paintWeaponId);
        }
        WeaponSkin* skin = Engine::Instantiate(prefab, parent);
        if (skin == nullptr) {
            throw std::runtime_error("Unable to copy the default paint weapon skin of " + paintWeaponId);
        }
        skin->gameObject()->SetName(prefab->gameObject()->name());
        return skin;
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        return nullptr;
    }
}

Engine::ContentHandle<Engine::Ref<Engine::GameObject>>
WeaponSkinCreator::InstantiateAsync(Engine::Transform* parent, const std::string& skinId) {
    // Having no pick is an ordinary case, so it returns before the catalog check and logs nothing.
    if (skinId.empty()) {
        return {};
    }
    // The id becomes part of a content key, so text such as "../spw_assault_camo" has to stop
    // before GetAddressableKey.
    if (!PaintWeaponSkinIds::IsCatalogSkin(skinId)) {
        Engine::Debug::LogError("Refusing paint weapon skin id that the catalog does not list: " + skinId);
        return {};
    }
    try {
        // The try covers building the key and starting the request, not a download that fails
        // later.
        return Engine::ContentBundles::InstantiateAsync(GetAddressableKey(skinId), parent);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        return {};
    }
}

std::string WeaponSkinCreator::GetAddressableKey(const std::string& skinId) {
    // No separator is added, so the prefix must bring its own slash: "PaintWeaponSkins/" and
    // "spw_roller_gold" give "PaintWeaponSkins/spw_roller_gold.prefab".
    return Networking::Title::Settings::Addressables().Value.paintWeaponSkinAddressPrefix + skinId +
           ".prefab";
}

} // namespace Vorn::Gameplay::Weapons
