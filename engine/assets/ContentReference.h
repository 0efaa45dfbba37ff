#pragma once
// A typed reference to an asset of the content bundles: its key, and the load it started, kept on the
// reference. Copies share the key and the load (one load per reference, however many hold it).
//
// TAsset names what the key's asset stands for (a sprite, a video clip); the load gives the loaded
// ContentAsset. In designer files a reference is the record {"key": "Sprites/Coin"}.

#include "engine/assets/ContentBundles.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace Engine {

template <class TAsset>
class ContentReference {
public:
    using Handle = ContentHandle<ContentAssetPtr>;

    ContentReference() = default;
    explicit ContentReference(std::string key) { state_->key = std::move(key); }

    const std::string& key() const { return state_->key; }
    void SetKey(std::string key) { state_->key = std::move(key); }
    bool RuntimeKeyIsValid() const { return !state_->key.empty(); }

    /// A load was started and not released.
    bool IsValid() const { return state_->operation.IsValid(); }
    bool IsDone() const { return state_->operation.IsDone(); }
    const Handle& OperationHandle() const { return state_->operation; }
    /// The loaded asset, or null until the load succeeded.
    ContentAssetPtr Asset() const { return state_->operation.Result(); }

    /// Starts the load; while one is valid, logs and gives it again.
    Handle LoadAssetAsync() {
        if (IsValid()) {
            Debug::LogError("Attempting to load content reference '" + key() +
                            "' that has already been loaded");
            return state_->operation;
        }
        state_->operation = ContentBundles::LoadAssetAsync(key());
        return state_->operation;
    }

    /// Gives the loaded asset back; the reference can load again afterwards.
    void ReleaseAsset() {
        if (IsValid()) {
            state_->operation.Release();
        }
        state_->operation = Handle();
    }

    static const FieldTable& DesignerFields() {
        static const auto table =
            FieldTable().Property("key", &ContentReference::key, &ContentReference::SetKey);
        return table;
    }

private:
    struct State {
        std::string key;
        Handle operation;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace Engine
