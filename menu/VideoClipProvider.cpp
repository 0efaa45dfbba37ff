/*
 * Finds video clips by id in a list of reference containers and hands them to the components that
 * asked. SetVideoClip answers at once when the clip is loaded; otherwise the request waits in
 * Listeners until OnLoaded serves it or AddContainers tries it again with new containers. Each
 * clip goes out through DeliverVideoClip, after converted_ has turned the loaded asset into a
 * clip. A scene load releases the containers and the converted clips together.
 */
#include "menu/VideoClipProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/assets/AddressablesExtension.h"

#include <utility>

namespace Vorn::Game::Menu {

using SharedUtility::AssetReferenceVideoClip;

// The listener arrives as a plain component, so the cast looks for the interface at run time. A
// null pointer or a component without the interface is skipped silently.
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
    // Uninstalls only itself: if another provider has been installed since, that one stays in
    // place.
    if (&Gameplay::IVideoClipProvider::Get() == this) {
        Gameplay::IVideoClipProvider::Install(nullptr);
    }
    // The flag is set in Start, so an object destroyed before Start has no binding to remove.
    if (sceneListening_) {
        Engine::SceneManager::sceneLoaded().Remove(
            Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&VideoClipProvider::OnSceneLoaded>(
                this));
    }
}

bool VideoClipProvider::TryGetReference(const std::string& id, AssetReferenceVideoClip& result) const {
    return FindReference(referenceContainers, id, result);
}

// Containers are asked in list order and the first one that knows the id wins, so an id listed
// twice takes its properties from the earlier container. Empty slots are skipped.
bool VideoClipProvider::TryGetProperties(const std::string& id,
                                         SharedUtility::VideoClipProperties& result) const {
    for (const auto& container : referenceContainers) {
        if (auto* list = container.Get(); list != nullptr && list->TryGetProperties(id, result)) {
            return true;
        }
    }
    return false;
}

// Turns the result-parameter lookup into an optional: an unknown id gives nullopt rather than a
// default reference.
std::optional<AssetReferenceVideoClip> VideoClipProvider::TryGetReference(const std::string& id) {
    AssetReferenceVideoClip result;
    return std::as_const(*this).TryGetReference(id, result) ? std::optional(result) : std::nullopt;
}

std::optional<SharedUtility::VideoClipProperties> VideoClipProvider::TryGetProperties(const std::string& id) {
    SharedUtility::VideoClipProperties result;
    return std::as_const(*this).TryGetProperties(id, result) ? std::optional(result) : std::nullopt;
}

// An empty id or a loaded clip is answered before this returns, and the listener's waiting request
// is forgotten first, so an older load cannot replace the new answer later. An id that no
// container knows is recorded too and waits for AddContainers.
void VideoClipProvider::SetVideoClip(Engine::Component& listener, const std::string& videoClipId) {
    if (videoClipId.empty()) {
        Requests::Forget(Listeners, listener);
        DeliverVideoClip(&listener, nullptr);
        return;
    }
    AssetReferenceVideoClip reference;
    const bool known = std::as_const(*this).TryGetReference(videoClipId, reference);
    if (known && LoadStateOf(reference) == ReferenceLoad::Done && reference.Asset()) {
        Requests::Forget(Listeners, listener);
        DeliverVideoClip(&listener, converted_.Get(reference.Asset()));
        return;
    }
    // Recorded before the load starts, so the request is already in Listeners if OnLoaded runs
    // straight away. A load that is already under way is not started again; its OnLoaded serves
    // this request as well.
    Requests::Record(Listeners, listener, videoClipId);
    if (known && LoadStateOf(reference) == ReferenceLoad::NotStarted) {
        LoadFor<&VideoClipProvider::OnLoaded>(this, reference, videoClipId);
    }
}

// The asset is converted once, and every listener waiting for this id gets the same clip. The loop
// runs over what Take returns and not over Listeners, since a listener may ask for another clip
// while it is being served.
void VideoClipProvider::OnLoaded(const std::string& videoClipId, const Engine::ContentAssetPtr& asset) {
    const auto clip = converted_.Get(asset);
    for (Engine::Component* listener : Requests::Take(Listeners, videoClipId)) {
        DeliverVideoClip(listener, clip);
    }
}

// Returns true when the request needs no more waiting, which includes a listener that has been
// destroyed, and false while no container knows the id. For a known id the reference helper
// decides, given OnLoaded for a load and the lambda for delivering an asset.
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
    return FulfilFromReference<&VideoClipProvider::OnLoaded>(
        this, reference, request.videoClipId, [this, listener](const Engine::ContentAssetPtr& asset) {
            DeliverVideoClip(listener, converted_.Get(asset));
        });
}

void VideoClipProvider::AddContainers(const std::vector<SharedUtility::VideoClipReferenceContainer*>& list) {
    // Waiting requests are tried again only when the list really grew; with the same containers an
    // unknown id would stay unknown.
    if (AppendUnlisted(referenceContainers, list)) {
        Requests::Fulfil(Listeners, [this](const Request& request) { return TryFulfil(request); });
    }
}

void VideoClipProvider::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    Requests::DropDestroyed(Listeners);
    ReleaseAll(referenceContainers);
    // The converted clips come from the containers' assets, so they are dropped along with the
    // release; otherwise later requests could be given clips made from released assets.
    converted_.Clear();
}

} // namespace Vorn::Game::Menu
