/*
 * Makes showcase weapon models for the menu in two ways: a default model is loaded and copied at
 * once from the game's resources, and a skinned one is requested from the content bundles through
 * a handle. Both check the id before it becomes part of a path or key, and both log a failure and
 * return an empty result instead of throwing.
 */
#include "paint/presentation/ShowcaseWeaponCreator.h"

#include "engine/assets/ContentBundles.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "match/Prefabs.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"
#include "paint/presentation/PaintWeaponSkinIds.h"
#include "paint/presentation/ShowcaseWeapon.h"

#include <stdexcept>

namespace Vorn::Gameplay::Presentation {

bool ShowcaseWeaponCreator::IsDownloadFinished() {
    // Without a manager the download counts as unfinished.
    const auto* manager = Networking::AddressablesManager::Inst();
    return manager != nullptr && manager->IsPreloadFinished.Value;
}

ShowcaseWeapon* ShowcaseWeaponCreator::InstantiateDefault(Engine::Transform* parent,
                                                          const std::string& paintWeaponId) {
    // A refused id, a missing prefab and a failed copy all end in the one catch below, so the
    // caller sees null and the log tells which it was.
    try {
        // The id is the menu's own pick, but it still becomes a path.
        if (!Prefabs::IsPlainId(paintWeaponId)) {
            throw std::runtime_error("Refusing paint weapon id " + paintWeaponId);
        }
        const ShowcaseWeapon* prefab =
            Engine::Resources::Load<ShowcaseWeapon>("Prefabs/Paint/DefaultShowcaseSkins/" + paintWeaponId);
        if (prefab == nullptr) {
            throw std::runtime_error("No default showcase weapon for " + paintWeaponId);
        }
        ShowcaseWeapon* made = Engine::Instantiate(prefab, parent);
        if (made == nullptr) {
            throw std::runtime_error("Unable to copy the default showcase weapon of " + paintWeaponId);
        }
        // The copy goes by the prefab's name, whatever name copying gave it.
        made->gameObject()->SetName(prefab->gameObject()->name());
        return made;
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        return nullptr;
    }
}

Engine::ContentHandle<Engine::Ref<Engine::GameObject>>
ShowcaseWeaponCreator::InstantiateAsync(Engine::Transform* parent, const std::string& paintWeaponSkinId) {
    // No skin is an ordinary case and is not logged, unlike an id the catalog does not list.
    if (paintWeaponSkinId.empty()) {
        return {};
    }
    if (!Weapons::PaintWeaponSkinIds::IsCatalogSkin(paintWeaponSkinId)) {
        Engine::Debug::LogError("Refusing paint weapon skin id that the catalog does not list: " +
                                paintWeaponSkinId);
        return {};
    }
    // Covers building the key as well as starting the request.
    try {
        return Engine::ContentBundles::InstantiateAsync(GetAddressableKey(paintWeaponSkinId), parent);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        return {};
    }
}

std::string ShowcaseWeaponCreator::GetAddressableKey(const std::string& paintWeaponSkinId) {
    // With a prefix of "Skins/" and the id "spw_a", the key is "Skins/spw_a.prefab"; the prefix
    // comes from the title settings on each call.
    return Networking::Title::Settings::Addressables().Value.paintWeaponShowcaseSkinAddressPrefix +
           paintWeaponSkinId + ".prefab";
}

} // namespace Vorn::Gameplay::Presentation
