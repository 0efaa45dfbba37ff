/*
 * Turns sprite ids into sprites for callbacks and listener components. Built-in containers are
 * asked first, then references, whose assets are loaded on demand and converted through
 * converted_. SetSprite delivers at once when it can and otherwise records the request in
 * Listeners. OnLoaded serves a recorded request when its load ends, and FulfilPending tries again
 * when containers are added. A scene load releases the references and the converted sprites
 * together.
 */
#include "menu/SpriteProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/assets/AddressablesExtension.h"

namespace Vorn::Game::Menu {

using SharedUtility::AssetReferenceSprite;

void DeliverSprite(Engine::Component* listener, const std::shared_ptr<Engine::Sprite>& sprite) {
    // A null listener, or one that is not an ISpriteListener, fails the cast and is passed over.
    if (auto* target = dynamic_cast<Gameplay::ISpriteListener*>(listener)) {
        Engine::Debug::Guarded([&] { target->SetSprite(sprite); });
    }
}

const Engine::FieldTable& SpriteProvider::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("containers", &SpriteProvider::containers)
                                  .Field("referenceContainers", &SpriteProvider::referenceContainers);
    return table;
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
    // Uninstalls only itself: if another provider has been installed since, that one stays in
    // place.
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
        // The containers are asked in list order, so for an id in two of them the earlier one
        // wins. A miss leaves result null.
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
    return FindReference(referenceContainers, id, result);
}

// True means the id is known, not that the sprite has arrived: a built-in sprite reaches the
// callback before the return, a referenced one when its load ends. For an unknown id the callback
// gets null before false is returned.
bool SpriteProvider::TryLoad(const std::string& id, Callback callback) {
    std::shared_ptr<Engine::Sprite> sprite;
    if (TryGetSprite(id, sprite)) {
        Engine::Debug::Guarded([&] { callback(sprite); });
        return true;
    }
    AssetReferenceSprite reference;
    if (TryGetReference(id, reference)) {
        // The load may outlast this provider, so the callback holds a Ref and checks it. If the
        // provider is gone, the asset is converted directly, without converted_.
        Engine::Ref<SpriteProvider> self(this);
        SharedUtility::AddressablesExtension::Load(
            reference,
            Engine::Action<Engine::ContentAssetPtr>([self, callback](Engine::ContentAssetPtr asset) {
                SpriteProvider* provider = self.Get();
                callback(provider != nullptr ? provider->converted_.Get(asset) : SpriteFromAsset(asset));
            }));
        return true;
    }
    Engine::Debug::Guarded([&] { callback(nullptr); });
    return false;
}

// Gives the listener the sprite now or leaves one request for it. A later call replaces what an
// earlier one was waiting for.
void SpriteProvider::SetSprite(Engine::Component& listener, const std::string& spriteId,
                               const std::string& loadingSpriteId) {
    if (spriteId.empty()) {
        // The old request goes before delivery here and in the next two cases. Otherwise a
        // listener that waits for "a" and is then given "b" would be switched back to "a" when
        // that load ends.
        Requests::Forget(Listeners, listener);
        DeliverSprite(&listener, nullptr);
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    if (TryGetSprite(spriteId, sprite)) {
        Requests::Forget(Listeners, listener);
        DeliverSprite(&listener, sprite);
        return;
    }
    AssetReferenceSprite reference;
    const bool known = TryGetReference(spriteId, reference);
    // A finished load with an asset needs no request; converted_ gives the sprite already made for
    // it, or makes it now.
    if (known && LoadStateOf(reference) == ReferenceLoad::Done && reference.Asset()) {
        Requests::Forget(Listeners, listener);
        DeliverSprite(&listener, converted_.Get(reference.Asset()));
        return;
    }
    std::shared_ptr<Engine::Sprite> placeholder;
    // The placeholder must be a built-in sprite, as no load is started for it. If there is none,
    // the listener is sent nothing yet.
    if (!loadingSpriteId.empty() && TryGetSprite(loadingSpriteId, placeholder)) {
        DeliverSprite(&listener, placeholder);
    }
    // Recorded before the load starts, so OnLoaded finds the request even if the load finishes
    // within the call. An unknown id is recorded too and waits for AddContainers.
    Requests::Record(Listeners, listener, spriteId);
    // If a load of this reference is already running, a second one is not started.
    if (known && LoadStateOf(reference) == ReferenceLoad::NotStarted) {
        LoadFor<&SpriteProvider::OnLoaded>(this, reference, spriteId);
    }
}

void SpriteProvider::OnLoaded(const std::string& spriteId, const Engine::ContentAssetPtr& asset) {
    // Converted once, so the listeners waiting for this id share one sprite.
    const auto sprite = converted_.Get(asset);
    for (Engine::Component* listener : Requests::Take(Listeners, spriteId)) {
        DeliverSprite(listener, sprite);
    }
}

// Tries a waiting request again, in the same order as SetSprite: built-in first, then reference.
// True means nothing is left to wait for, which includes a listener that has been destroyed; false
// means the id is still unknown.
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
    return FulfilFromReference<&SpriteProvider::OnLoaded>(
        this, reference, request.spriteId, [this, listener](const Engine::ContentAssetPtr& asset) {
            DeliverSprite(listener, converted_.Get(asset));
        });
}

void SpriteProvider::FulfilPending() {
    Requests::Fulfil(Listeners, [this](const Request& request) { return TryFulfil(request); });
}

void SpriteProvider::AddContainers(const std::vector<SpriteContainer*>& list) {
    // A container can arrive after listeners have asked for its ids, so a list that adds something
    // triggers another try of the pending requests.
    if (AppendUnlisted(containers, list)) {
        FulfilPending();
    }
}

void SpriteProvider::AddContainers(const std::vector<SharedUtility::SpriteReferenceContainer*>& list) {
    if (AppendUnlisted(referenceContainers, list)) {
        FulfilPending();
    }
}

void SpriteProvider::OnSceneLoaded(Engine::Scene, Engine::LoadSceneMode) {
    Requests::DropDestroyed(Listeners);
    ReleaseAll(referenceContainers);
    // The converted sprites belong to the assets just released, so they are dropped with them; a
    // later request converts again.
    converted_.Clear();
}

} // namespace Vorn::Game::Menu
