#pragma once
// Settings assets that map ids to references into the content bundles (sprites, video clips with their
// playback properties). The id maps are built on first lookup and rebuilt whenever the list's count
// differs from the map's.

#include "engine/assets/ContentReference.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoClip.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace SharedUtility {

template <class TReference, class TAsset>
struct AssetReferenceIdPair {
    std::string id;
    TReference reference;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("id", &AssetReferenceIdPair::id)
                                      .Field("reference", &AssetReferenceIdPair::reference);
        return table;
    }
};

using AssetReferenceSprite = Engine::ContentReference<Engine::Sprite>;

struct SpriteReferenceIdPair : AssetReferenceIdPair<AssetReferenceSprite, Engine::Sprite> {};

class AssetReferenceVideoClip : public Engine::ContentReference<Engine::VideoClip> {
public:
    AssetReferenceVideoClip() = default;
    /// The content system's key of the asset (its guid text).
    explicit AssetReferenceVideoClip(std::string guid) : ContentReference(std::move(guid)) {}
};

struct VideoClipProperties {
    bool loop = false;
    float duration = 0.0f;
    float speed = 0.0f;
};

struct VideoClipReferenceIdPair : AssetReferenceIdPair<AssetReferenceVideoClip, Engine::VideoClip> {
    bool loop = false;
    float duration = 0.0f;
    float speed = 1.0f;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable(&AssetReferenceIdPair::DesignerFields())
                                      .Field("loop", &VideoClipReferenceIdPair::loop)
                                      .Field("duration", &VideoClipReferenceIdPair::duration)
                                      .Field("speed", &VideoClipReferenceIdPair::speed);
        return table;
    }
};

template <class TPair, class TReference, class TAsset>
class AddressableReferenceContainer : public Engine::ScriptableObject {
public:
    /// Set by the designers; an absent entry stands for an empty slot of the list.
    std::vector<std::optional<TPair>> list;
    /// Built on first use; not serialised.
    std::unordered_map<std::string, TReference> Dict;

    bool TryGet(const std::string& id, TReference& result) {
        if (id.empty()) {
            return false;
        }
        LoadDict();
        auto it = Dict.find(id);
        if (it == Dict.end()) {
            return false;
        }
        result = it->second;
        return true;
    }

    /// The reference of an id; none (logged) when the id is missing.
    std::optional<TReference> Get(const std::string& id) {
        if (id.empty()) {
            return std::nullopt;
        }
        LoadDict();
        auto it = Dict.find(id);
        if (it == Dict.end()) {
            Engine::Debug::LogError("Addressable Reference is not found : " + id);
            return std::nullopt;
        }
        return it->second;
    }

    virtual void LoadDict() {
        if (Dict.size() == list.size()) {
            return;
        }
        Dict.clear();
        Dict.reserve(list.size());
        for (const auto& pair : list) {
            if (pair) {
                Dict.insert_or_assign(pair->id, pair->reference);
            }
        }
    }

    /// Gives back every asset the list's references loaded; references never loaded are skipped.
    virtual void ReleaseAll() {
        for (auto& pair : list) {
            if (pair && pair->reference.IsValid()) {
                pair->reference.ReleaseAsset();
            }
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("list", &AddressableReferenceContainer::list);
        return table;
    }

protected:
    AddressableReferenceContainer() = default;
};

class SpriteReferenceContainer
    : public AddressableReferenceContainer<SpriteReferenceIdPair, AssetReferenceSprite, Engine::Sprite> {
    ENGINE_TYPE("SharedUtility.SpriteReferenceContainer")
public:
    SpriteReferenceContainer() = default;
};

class VideoClipReferenceContainer
    : public AddressableReferenceContainer<VideoClipReferenceIdPair, AssetReferenceVideoClip,
                                           Engine::VideoClip> {
    ENGINE_TYPE("SharedUtility.VideoClipReferenceContainer")
public:
    VideoClipReferenceContainer() = default;

    std::unordered_map<std::string, VideoClipProperties> PropsDict;

    void LoadDict() override;
    bool TryGetProperties(const std::string& id, VideoClipProperties& result);
};

} // namespace SharedUtility
