#pragma once
// Resolves video clip ids to clips of the content bundles, loaded on demand, with their playback
// properties. A listener (a component that is an IVideoClipListener) has at most one pending request; an
// id no container knows waits for AddContainers. Scene loads drop the requests of destroyed listeners and
// release every loaded clip. Installed as the match presentation's video clip provider while it lives.

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/AssetRequests.h"
#include "menu/ContentAssetConversion.h"
#include "menu/IVideoClipListener.h"
#include "presentation/IVideoClipProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class VideoClipProvider : public SharedUtility::MonoSingleton<VideoClipProvider>,
                          public Gameplay::IVideoClipProvider {
    ENGINE_TYPE("Vorn.Game.Menu.VideoClipProvider")
public:
    struct Request {
        Engine::Ref<Engine::Component> listener;
        std::string videoClipId;
    };

    std::vector<Engine::Ref<SharedUtility::VideoClipReferenceContainer>> referenceContainers;
    std::vector<Request> Listeners;

    VideoClipProvider() = default;

    void SetVideoClip(Engine::Component& listener, const std::string& videoClipId);
    bool TryGetReference(const std::string& id, SharedUtility::AssetReferenceVideoClip& result) const;
    bool TryGetProperties(const std::string& id, SharedUtility::VideoClipProperties& result) const;
    void AddContainers(const std::vector<SharedUtility::VideoClipReferenceContainer*>& list);

    std::optional<SharedUtility::AssetReferenceVideoClip> TryGetReference(const std::string& id) override;
    std::optional<SharedUtility::VideoClipProperties> TryGetProperties(const std::string& id) override;

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Requests = RequestTable<Request, &Request::videoClipId>;

    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnLoaded(const std::string& videoClipId, const Engine::ContentAssetPtr& asset);
    bool TryFulfil(const Request& request);

    ConvertedAssets<Engine::VideoClip> converted_{&VideoClipFromAsset};
    bool sceneListening_ = false;
};

void DeliverVideoClip(Engine::Component* listener, const std::shared_ptr<Engine::VideoClip>& clip);

} // namespace Vorn::Game::Menu
