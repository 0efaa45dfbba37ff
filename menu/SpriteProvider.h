#pragma once
// Resolves sprite ids to pictures: built-in sprite lists first, then content-bundle references, loaded on
// demand. A listener (a component that is an ISpriteListener) has at most one pending request; all
// listeners waiting for one id are served by one load. Pending requests of destroyed listeners are dropped
// at each scene load, when every loaded reference is also released. Installed as the match presentation's
// sprite provider while it lives. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/core/MonoSingleton.h"
#include "menu/AssetRequests.h"
#include "menu/ContentAssetConversion.h"
#include "menu/SpriteContainer.h"
#include "presentation/ISpriteProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class SpriteProvider : public SharedUtility::MonoSingleton<SpriteProvider>, public Gameplay::ISpriteProvider {
    ENGINE_TYPE("Vorn.Game.Menu.SpriteProvider")
public:
    struct Request {
        Engine::Ref<Engine::Component> listener;
        std::string spriteId;
    };

    std::vector<Engine::Ref<SpriteContainer>> containers;
    std::vector<Engine::Ref<SharedUtility::SpriteReferenceContainer>> referenceContainers;
    /// The pending requests, one per listener.
    std::vector<Request> Listeners;

    SpriteProvider() = default;

    static const Engine::FieldTable& DesignerFields();

    bool TryGetSprite(const std::string& id, std::shared_ptr<Engine::Sprite>& result) const;
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) override;
    bool TryGetReference(const std::string& id, SharedUtility::AssetReferenceSprite& result) const;
    bool TryLoad(const std::string& id, Callback callback) override;
    void SetSprite(Engine::Component& listener, const std::string& spriteId,
                   const std::string& loadingSpriteId) override;

    /// Appends the containers not yet listed, then serves what waited for them. An empty list does nothing.
    void AddContainers(const std::vector<SpriteContainer*>& list);
    void AddContainers(const std::vector<SharedUtility::SpriteReferenceContainer*>& list);

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Requests = RequestTable<Request, &Request::spriteId>;

    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnLoaded(const std::string& spriteId, const Engine::ContentAssetPtr& asset);
    bool TryFulfil(const Request& request);
    void FulfilPending();

    /// The sprite of a reference's load; one per key until the references are released.
    ConvertedAssets<Engine::Sprite> converted_{&SpriteFromAsset};
    bool sceneListening_ = false;
};

/// Hands a sprite to the listener component, when it is an ISpriteListener.
void DeliverSprite(Engine::Component* listener, const std::shared_ptr<Engine::Sprite>& sprite);

} // namespace Vorn::Game::Menu
