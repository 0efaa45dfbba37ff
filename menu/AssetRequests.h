#pragma once
// What the picture and video providers share: a table of pending requests (one per listener, each for an
// id), the appending of containers, the release of loaded references at a scene load, and the assets
// converted from the loads, one per content key until released. Main thread.

#include "engine/assets/ContentAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/assets/AddressablesExtension.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vorn::Game::Menu {

/// Where a content reference's load stands.
enum class ReferenceLoad { NotStarted, Running, Done };

template <class TReference>
ReferenceLoad LoadStateOf(const TReference& reference) {
    if (!reference.IsValid()) {
        return ReferenceLoad::NotStarted;
    }
    return reference.IsDone() ? ReferenceLoad::Done : ReferenceLoad::Running;
}

/// Appends the entries not yet listed (nulls left out); false for an empty list, which does nothing.
template <class T>
bool AppendUnlisted(std::vector<Engine::Ref<T>>& listed, const std::vector<T*>& added) {
    if (added.empty()) {
        return false;
    }
    for (T* entry : added) {
        const bool known = std::any_of(listed.begin(), listed.end(),
                                       [entry](const auto& reference) { return reference.Get() == entry; });
        if (entry != nullptr && !known) {
            listed.emplace_back(entry);
        }
    }
    return true;
}

/// The first container, in list order, that holds the id.
template <class TContainer, class TReference>
bool FindReference(const std::vector<Engine::Ref<TContainer>>& containers, const std::string& id,
                   TReference& result) {
    for (const auto& container : containers) {
        if (TContainer* list = container.Get(); list != nullptr && list->TryGet(id, result)) {
            return true;
        }
    }
    return false;
}

/// The pending requests of a provider: `TRequest` has `listener` and the id member `Id`.
template <class TRequest, std::string TRequest::*Id>
struct RequestTable {
    static void Forget(std::vector<TRequest>& requests, const Engine::Component& listener) {
        std::erase_if(requests,
                      [&listener](const TRequest& request) { return request.listener.Get() == &listener; });
    }

    /// A newer request of a listener replaces its older one.
    static void Record(std::vector<TRequest>& requests, Engine::Component& listener, const std::string& id) {
        Forget(requests, listener);
        TRequest request;
        request.listener = Engine::Ref<Engine::Component>(&listener);
        request.*Id = id;
        requests.push_back(std::move(request));
    }

    /// Removes every request for the id; their listeners that still exist.
    static std::vector<Engine::Component*> Take(std::vector<TRequest>& requests, const std::string& id) {
        std::vector<Engine::Ref<Engine::Component>> served;
        std::erase_if(requests, [&](const TRequest& request) {
            if (request.*Id != id) {
                return false;
            }
            served.push_back(request.listener);
            return true;
        });
        std::vector<Engine::Component*> alive;
        for (const auto& listener : served) {
            if (Engine::Component* target = listener.Get()) {
                alive.push_back(target);
            }
        }
        return alive;
    }

    static void DropDestroyed(std::vector<TRequest>& requests) {
        std::erase_if(requests, [](const TRequest& request) { return !request.listener; });
    }

    /// Offers each pending request to `fulfil`, removing those it answers true for.
    static void Fulfil(std::vector<TRequest>& requests, const std::function<bool(const TRequest&)>& fulfil) {
        const std::vector<TRequest> pending = requests;
        for (const TRequest& request : pending) {
            if (fulfil(request)) {
                std::erase_if(requests, [&request](const TRequest& entry) {
                    return entry.listener == request.listener && entry.*Id == request.*Id;
                });
            }
        }
    }
};

/// The assets made from loaded content, one per key, until cleared.
template <class TAsset>
class ConvertedAssets {
public:
    using Convert = std::shared_ptr<TAsset> (*)(const Engine::ContentAssetPtr&);

    explicit ConvertedAssets(Convert convert) : convert_(convert) {}

    std::shared_ptr<TAsset> Get(const Engine::ContentAssetPtr& asset) {
        if (!asset) {
            return nullptr;
        }
        auto& converted = byKey_[asset->key];
        if (!converted) {
            converted = convert_(asset);
        }
        return converted;
    }

    void Clear() { byKey_.clear(); }

private:
    Convert convert_;
    std::unordered_map<std::string, std::shared_ptr<TAsset>> byKey_;
};

/// Releases every loaded reference of the containers.
template <class TContainer>
void ReleaseAll(const std::vector<Engine::Ref<TContainer>>& containers) {
    for (const auto& container : containers) {
        if (TContainer* list = container.Get()) {
            list->ReleaseAll();
        }
    }
}

/// Loads the reference; `Loaded` runs on the provider with the id and the content, unless the provider
/// has gone by then.
template <auto Loaded, class TProvider, class TReference>
void LoadFor(TProvider* provider, TReference reference, const std::string& id) {
    Engine::Ref<TProvider> self(provider);
    SharedUtility::AddressablesExtension::Load(
        reference, Engine::Action<Engine::ContentAssetPtr>([self, id](Engine::ContentAssetPtr asset) {
            if (TProvider* target = self.Get()) {
                (target->*Loaded)(id, asset);
            }
        }));
}

/// A pending request that a reference holds: a done load is delivered (true), a running one waits, and
/// one not started is started and waits.
template <auto Loaded, class TProvider, class TReference, class TDeliver>
bool FulfilFromReference(TProvider* provider, const TReference& reference, const std::string& id,
                         TDeliver&& deliver) {
    switch (LoadStateOf(reference)) {
    case ReferenceLoad::Done:
        deliver(reference.Asset());
        return true;
    case ReferenceLoad::NotStarted:
        LoadFor<Loaded>(provider, reference, id);
        return false;
    case ReferenceLoad::Running:
        return false;
    }
    return false;
}

} // namespace Vorn::Game::Menu
