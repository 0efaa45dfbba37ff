#include "menu/SpriteProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/assets/AddressablesExtension.h"
#include "menu/ContentAssetConversion.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using SharedUtility::AssetReferenceSprite;

void DeliverSprite(Engine::Component* listener, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (auto* target = dynamic_cast<Gameplay::ISpriteListener*>(listener)) {
        Engine::Debug::Guarded([&] { target->SetSprite(sprite); });
    }
}

void SpriteProvider::OnAwake() {
    Gameplay::ISpriteProvider::Install(this);
}

void SpriteProvider::Start() {
    Engine::SceneManager::sceneLoaded().Add(
        Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&SpriteProvider::OnSceneLoaded>(this));
    sceneListening_ = true;
}

void SpriteProvider::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (&Gameplay::ISpriteProvider::Get() == this) {
        Gameplay::ISpriteProvider::Install(nullptr);
    }
    if (sceneListening_) {
        Engine::SceneManager::sceneLoaded().Remove(
            Engine::Action<Engine::Scene, Engine::LoadSceneMode>::Bind<&SpriteProvider::OnSceneLoaded>(this));
    }
}

bool SpriteProvider::TryGetSprite(const std::string& id, std::shared_ptr<Engine::Sprite>& result) const {
    result = nullptr;
    if (id.empty()) {
        return false;
    }
    for (const auto& container : containers) {
        if (SpriteContainer* list = container.Get(); list != nullptr && list->TryGet(id, result)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Engine::Sprite> SpriteProvider::GetSprite(const std::string& id) {
    std::shared_ptr<Engine::Sprite> result;
    TryGetSprite(id, result);
    return result;
}

bool SpriteProvider::TryGetReference(const std::string& id, AssetReferenceSprite& result) const {
    for (const auto& container : referenceContainers) {
        if (auto* list = container.Get(); list != nullptr && list->TryGet(id, result)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<Engine::Sprite> SpriteProvider::Converted(const Engine::ContentAssetPtr& asset) {
    if (!asset) {
        return nullptr;
    }
    auto& sprite = converted_[asset->key];
    if (!sprite) {
        sprite = SpriteFromAsset(asset);
    }
    return sprite;
}

bool SpriteProvider::TryLoad(const std::string& id, Callback callback) {
    std::shared_ptr<Engine::Sprite> sprite;
    if (TryGetSprite(id, sprite)) {
        Engine::Debug::Guarded([&] { callback(sprite); });
        return true;
    }
    AssetReferenceSprite reference;
    if (TryGetReference(id, reference)) {
        Engine::Ref<SpriteProvider> self(this);
        SharedUtility::AddressablesExtension::Load(
            reference,
            Engine::Action<Engine::ContentAssetPtr>([self, callback](Engine::ContentAssetPtr asset) {
                SpriteProvider* provider = self.Get();
                const auto loaded = provider != nullptr ? provider->Converted(asset) : SpriteFromAsset(asset);
                callback(loaded);
            }));
        return true;
    }
    Engine::Debug::Guarded([&] { callback(nullptr); });
    return false;
}

void SpriteProvider::Forget(const Engine::Component& listener) {
    std::erase_if(Listeners,
                  [&listener](const Request& request) { return request.listener.Get() == &listener; });
}

void SpriteProvider::SetSprite(Engine::Component& listener, const std::string& spriteId,
                               const std::string& loadingSpriteId) {
    if (spriteId.empty()) {
        Forget(listener);
        DeliverSprite(&listener, nullptr);
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    if (TryGetSprite(spriteId, sprite)) {
        Forget(listener);
        DeliverSprite(&listener, sprite);
        return;
    }
    AssetReferenceSprite reference;
    const bool known = TryGetReference(spriteId, reference);
    if (known && reference.IsValid() && reference.IsDone() && reference.Asset()) {
        Forget(listener);
        DeliverSprite(&listener, Converted(reference.Asset()));
        return;
    }
    std::shared_ptr<Engine::Sprite> placeholder;
    if (!loadingSpriteId.empty() && TryGetSprite(loadingSpriteId, placeholder)) {
        DeliverSprite(&listener, placeholder);
    }
    Forget(listener);
    Listeners.push_back({Engine::Ref<Engine::Component>(&listener), spriteId});
    if (known && !reference.IsValid()) {
        StartLoad(reference, spriteId);
    }
}

void SpriteProvider::StartLoad(AssetReferenceSprite reference, const std::string& spriteId) {
    Engine::Ref<SpriteProvider> self(this);
    SharedUtility::AddressablesExtension::Load(
        reference, Engine::Action<Engine::ContentAssetPtr>([self, spriteId](Engine::ContentAssetPtr asset) {
            if (SpriteProvider* provider = self.Get()) {
                provider->OnSpriteLoaded(spriteId, provider->Converted(asset));
            }
        }));
}

void SpriteProvider::OnSpriteLoaded(const std::string& spriteId,
                                    const std::shared_ptr<Engine::Sprite>& sprite) {
    std::vector<Engine::Ref<Engine::Component>> served;
    std::erase_if(Listeners, [&](const Request& request) {
        if (request.spriteId != spriteId) {
            return false;
        }
        served.push_back(request.listener);
        return true;
    });
    for (const auto& listener : served) {
        if (Engine::Component* target = listener.Get()) {
            DeliverSprite(target, sprite);
        }
    }
}

bool SpriteProvider::TryFulfil(const Request& request) {
    Engine::Component* listener = request.listener.Get();
    if (listener == nullptr) {
        return true;
    }
    if (request.spriteId.empty()) {
        DeliverSprite(listener, nullptr);
        return true;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    if (TryGetSprite(request.spriteId, sprite)) {
        DeliverSprite(listener, sprite);
        return true;
    }
    AssetReferenceSprite reference;
    if (!TryGetReference(request.spriteId, reference)) {
        return false;
    }
    if (reference.IsValid()) {
        if (reference.IsDone()) {
            DeliverSprite(listener, Converted(reference.Asset()));
            return true;
        }
        return false;
    }
    StartLoad(reference, request.spriteId);
    return false;
}

void SpriteProvider::FulfilPending() {
    const std::vector<Request> pending = Listeners;
    for (const Request& request : pending) {
        if (TryFulfil(request)) {
            std::erase_if(Listeners, [&request](const Request& entry) {
                return entry.listener == request.listener && entry.spriteId == request.spriteId;
            });
        }
    }
}

void SpriteProvider::AddContainers(const std::vector<SpriteContainer*>& list) {
    if (list.empty()) {
        return;
    }
    for (SpriteContainer* container : list) {
        const bool listed = std::any_of(containers.begin(), containers.end(),
                                        [container](const auto& entry) { return entry.Get() == container; });
        if (container != nullptr && !listed) {
            containers.emplace_back(container);
        }
    }
    FulfilPending();
}

void SpriteProvider::AddContainers(const std::vector<SharedUtility::SpriteReferenceContainer*>& list) {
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
    FulfilPending();
}

void SpriteProvider::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    std::erase_if(Listeners, [](const Request& request) { return !request.listener; });
    for (const auto& container : referenceContainers) {
        if (auto* list = container.Get()) {
            list->ReleaseAll();
        }
    }
    converted_.clear();
}

} // namespace Vorn::Game::Menu
