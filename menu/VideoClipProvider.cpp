#include "menu/VideoClipProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/assets/AddressablesExtension.h"
#include "menu/ContentAssetConversion.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using SharedUtility::AssetReferenceVideoClip;

void DeliverVideoClip(Engine::Component* listener, const std::shared_ptr<Engine::VideoClip>& clip) {
    if (auto* target = dynamic_cast<IVideoClipListener*>(listener)) {
        Engine::Debug::Guarded([&] { target->SetVideoClip(clip); });
    }
}

void VideoClipProvider::OnAwake() {
    Gameplay::IVideoClipProvider::Install(this);
}

void VideoClipProvider::Start() {
    Engine::SceneManager::sceneLoaded().Add(
        Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&VideoClipProvider::OnSceneLoaded>(this));
    sceneListening_ = true;
}

void VideoClipProvider::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (&Gameplay::IVideoClipProvider::Get() == this) {
        Gameplay::IVideoClipProvider::Install(nullptr);
    }
    if (sceneListening_) {
        Engine::SceneManager::sceneLoaded().Remove(
            Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&VideoClipProvider::OnSceneLoaded>(
                this));
    }
}

bool VideoClipProvider::TryGetReference(const std::string& id, AssetReferenceVideoClip& result) const {
    for (const auto& container : referenceContainers) {
        if (auto* list = container.Get(); list != nullptr && list->TryGet(id, result)) {
            return true;
        }
    }
    return false;
}

bool VideoClipProvider::TryGetProperties(const std::string& id,
                                         SharedUtility::VideoClipProperties& result) const {
    for (const auto& container : referenceContainers) {
        if (auto* list = container.Get(); list != nullptr && list->TryGetProperties(id, result)) {
            return true;
        }
    }
    return false;
}

std::optional<AssetReferenceVideoClip> VideoClipProvider::TryGetReference(const std::string& id) {
    AssetReferenceVideoClip result;
    return std::as_const(*this).TryGetReference(id, result) ? std::optional(result) : std::nullopt;
}

std::optional<SharedUtility::VideoClipProperties> VideoClipProvider::TryGetProperties(const std::string& id) {
    SharedUtility::VideoClipProperties result;
    return std::as_const(*this).TryGetProperties(id, result) ? std::optional(result) : std::nullopt;
}

std::shared_ptr<Engine::VideoClip> VideoClipProvider::Converted(const Engine::ContentAssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    auto& clip = converted_[asset->key];
    if (!clip) {
        clip = VideoClipFromAsset(asset);
    }
    return clip;
}

void VideoClipProvider::Forget(const Engine::Component& listener) {
    std::erase_if(Listeners,
                  [&listener](const Request& request) { return request.listener.Get() == &listener; });
}

void VideoClipProvider::SetVideoClip(Engine::Component& listener, const std::string& videoClipId) {
    if (videoClipId.empty()) {
        Forget(listener);
        DeliverVideoClip(&listener, nullptr);
        return;
    }
    AssetReferenceVideoClip reference;
    const bool known = std::as_const(*this).TryGetReference(videoClipId, reference);
    if (known && reference.IsValid() && reference.IsDone() && reference.Asset()) {
        Forget(listener);
        DeliverVideoClip(&listener, Converted(reference.Asset()));
        return;
    }
    Forget(listener);
    Listeners.push_back({Engine::Ref<Engine::Component>(&listener), videoClipId});
    if (known && !reference.IsValid()) {
        StartLoad(reference, videoClipId);
    }
}

void VideoClipProvider::StartLoad(AssetReferenceVideoClip reference, const std::string& videoClipId) {
    Engine::Ref<VideoClipProvider> self(this);
    SharedUtility::AddressablesExtension::Load(
        reference,
        Engine::Action<Engine::ContentAssetPtr>([self, videoClipId](Engine::ContentAssetPtr asset) {
            if (VideoClipProvider* provider = self.Get()) {
                provider->OnClipLoaded(videoClipId, provider->Converted(asset));
            }
        }));
}

void VideoClipProvider::OnClipLoaded(const std::string& videoClipId,
                                     const std::shared_ptr<Engine::VideoClip>& clip) {
    std::vector<Engine::Ref<Engine::Component>> served;
    std::erase_if(Listeners, [&](const Request& request) {
        if (request.videoClipId != videoClipId) {
            return false;
        }
        served.push_back(request.listener);
        return true;
    });
    for (const auto& listener : served) {
        if (Engine::Component* target = listener.Get()) {
            DeliverVideoClip(target, clip);
        }
    }
}

bool VideoClipProvider::TryFulfil(const Request& request) {
    Engine::Component* listener = request.listener.Get();
    if (listener == nullptr) {
        return true;
    }
    if (request.videoClipId.empty()) {
        DeliverVideoClip(listener, nullptr);
        return true;
    }
    AssetReferenceVideoClip reference;
    if (!std::as_const(*this).TryGetReference(request.videoClipId, reference)) {
        return false;
    }
    if (reference.IsValid()) {
        if (reference.IsDone()) {
            DeliverVideoClip(listener, Converted(reference.Asset()));
            return true;
        }
        return false;
    }
    StartLoad(reference, request.videoClipId);
    return false;
}

void VideoClipProvider::AddContainers(const std::vector<SharedUtility::VideoClipReferenceContainer*>& list) {
    if (list.empty()) {
        return;
    }
    for (auto* container : list) {
        const bool listed = std::any_of(referenceContainers.begin(), referenceContainers.end(),
                                        [container](const auto& entry) { return entry.Get() == container; });
        if (container != nullptr && !listed) {
            referenceContainers.emplace_back(container);
        }
    }
    const std::vector<Request> pending = Listeners;
    for (const Request& request : pending) {
        if (TryFulfil(request)) {
            std::erase_if(Listeners, [&request](const Request& entry) {
                return entry.listener == request.listener && entry.videoClipId == request.videoClipId;
            });
        }
    }
}

void VideoClipProvider::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    std::erase_if(Listeners, [](const Request& request) { return !request.listener; });
    for (const auto& container : referenceContainers) {
        if (auto* list = container.Get()) {
            list->ReleaseAll();
        }
    }
    converted_.clear();
}

} // namespace Vorn::Game::Menu
