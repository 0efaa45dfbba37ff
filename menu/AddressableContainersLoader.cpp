/*
 * Waits for the content preload to finish, then reads the container keys from title data and
 * starts one load for the sprite containers and one for the video clip containers. Both go through
 * the same template, which turns the loaded files into containers and passes them to a callback
 * that looks up the matching provider. The handles stay in `loads_`, so a load depends on this
 * object staying alive. The preload listener is added in `Start` and taken off in `OnDestroy`.
 */
#include "menu/AddressableContainersLoader.h"

#include "engine/assets/ContentBundles.h"
#include "engine/assets/DesignerFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/assets/AddressableReferences.h"
#include "menu/SpriteProvider.h"
#include "menu/VideoClipProvider.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"

namespace Vorn::Game::Menu {

using Networking::AddressablesManager;
using PreloadListener = Engine::Action<const bool&>;
using Assets = std::vector<Engine::ContentAssetPtr>;

namespace {

/// Loads every key's asset and reads each as a container of type T; none (logged) when any load fails.
template <class T>
void LoadContainers(const std::vector<std::string>& keys, std::function<void(std::vector<T*>)> done,
                    std::vector<Engine::ContentHandle<Assets>>& loads) {
    // Without keys nothing is loaded and `done` is not called.
    if (keys.empty()) {
        return;
    }
    // Kept while the loader lives: the load runs as long as its handle is held.
    loads.push_back(Engine::ContentBundles::LoadAssetsAsync(keys));
    // `done` is captured by value because the parameter is gone by the time a later completion
    // runs.
    loads.back().Completed(Engine::Action<const Engine::ContentHandle<Assets>&>(
        [done](const Engine::ContentHandle<Assets>& handle) {
            // One handle covers all keys, so a single status decides for the whole list.
            if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
                Engine::Debug::LogError("AddressableContainersLoader: the containers did not load");
                return;
            }
            std::vector<T*> containers;
            for (const auto& asset : handle.Result()) {
                if (!asset) {
                    continue;
                }
                // The cast gives null both for a file that yields no object and for one of another
                // type; such an entry is logged and left out while the rest still go on.
                auto* container = dynamic_cast<T*>(Engine::Detail::ReadAssetFile(asset->key, asset->text()));
                if (container == nullptr) {
                    Engine::Debug::LogError("AddressableContainersLoader: not a reference container: " +
                                            asset->key);
                    continue;
                }
                containers.push_back(container);
            }
            // Runs even if every entry was left out, so the callback can receive an empty list.
            done(std::move(containers));
        }));
}

} // namespace

void AddressableContainersLoader::Start() {
    if (AddressablesManager* manager = AddressablesManager::Inst()) {
        // The raise option asks for a call right away if the value is already true, so a preload
        // that ended before this `Start` is not missed.
        manager->IsPreloadFinished.AddListener(
            PreloadListener::Bind<&AddressableContainersLoader::OnPreloadFinished>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
        bound_ = true;
    }
}

void AddressableContainersLoader::OnDestroy() {
    MonoSingleton::OnDestroy();
    // `bound_` skips the removal when no listener was added, and the instance check covers a
    // manager that went first at shutdown.
    if (bound_ && AddressablesManager::HasInstanceCheck()) {
        AddressablesManager::Inst()->IsPreloadFinished.RemoveListener(
            PreloadListener::Bind<&AddressableContainersLoader::OnPreloadFinished>(this));
    }
}

void AddressableContainersLoader::OnPreloadFinished(const bool& finished) {
    // The value can also be raised as false, which must not start the loads.
    if (!finished) {
        return;
    }
    const auto& settings = Networking::Title::Settings::Addressables().Value;
    LoadSprites(settings.spriteReferenceContainerKeys);
    LoadVideos(settings.videoClipReferenceContainerKeys);
}

void AddressableContainersLoader::LoadSprites(const std::vector<std::string>& keys) {
    LoadContainers<SharedUtility::SpriteReferenceContainer>(
        keys,
        [](std::vector<SharedUtility::SpriteReferenceContainer*> containers) {
            // The provider is looked up when the load completes, not when it starts; if there is
            // none by then, the containers are dropped.
            if (SpriteProvider* provider = SpriteProvider::Inst()) {
                provider->AddContainers(containers);
            }
        },
        loads_);
}

void AddressableContainersLoader::LoadVideos(const std::vector<std::string>& keys) {
    LoadContainers<SharedUtility::VideoClipReferenceContainer>(
        keys,
        [](std::vector<SharedUtility::VideoClipReferenceContainer*> containers) {
            if (VideoClipProvider* provider = VideoClipProvider::Inst()) {
                provider->AddContainers(containers);
            }
        },
        loads_);
}

} // namespace Vorn::Game::Menu
