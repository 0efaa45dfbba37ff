#pragma once
// Content bundles: assets addressed by text keys, shipped as bundles listed in a catalog and fetched
// into a local cache before use. The stand-in transport is a local folder (the content root), so a
// "download" copies a bundle's files into the cache and checks their sizes and checksums.
//
// Addresses in the catalog may use runtime properties ("{ContentRoot}/bundles", with ContentRoot the
// content folder unless set). A local address must stay inside the content folder (no "..", no absolute
// path elsewhere, no symbolic link out); a remote one must be https (and cannot be fetched here).
// An asset is a file's bytes; a key with a registered builder also gets an object template made from
// them (GameObject::CreateTemplate inside the builder), which InstantiateAsync copies.
// Every operation is asynchronous: it advances in the frame, before Update, and its callbacks run there.
// Main thread. The engine's shutdown drops every operation, asset, builder, property and setting.
#include "engine/assets/ContentAsset.h"
#include "engine/assets/ContentHandle.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Transform;

class ContentBundles {
public:
    using Builder = Func<GameObject*, const ContentAsset&>;

    /// The folder holding the catalog and the bundles ("assets/Content" unless set).
    static void SetContentRoot(std::string path);
    /// The folder downloads go to (the app's data folder's "ContentCache" unless set).
    static void SetCacheRoot(std::string path);
    /// How many bytes a download copies per frame at most (at least one file per frame).
    static void SetBytesPerFrame(std::int64_t bytes);
    /// A runtime property used when addresses are expanded.
    static void SetRuntimeProperty(const std::string& name, std::string value);
    /// Makes the object template of a key from its loaded bytes.
    static void RegisterBuilder(const std::string& key, Builder builder);

    /// Reads the catalog (by default "{ContentRoot}/catalog.json"). Later operations initialise on demand.
    static ContentHandle<bool>
    InitializeAsync(const std::string& catalogAddress = "{ContentRoot}/catalog.json");
    /// Bytes still to fetch for the bundles the keys need.
    static ContentHandle<std::int64_t> GetDownloadSizeAsync(const std::vector<std::string>& keys);
    /// Fetches the union of the keys' bundles and dependencies; progress is the share of bytes fetched.
    static ContentHandle<bool> DownloadDependenciesAsync(const std::vector<std::string>& keys);
    static ContentHandle<ContentAssetPtr> LoadAssetAsync(const std::string& key);
    /// Loads every key; when one fails the others are given back and the whole load fails.
    static ContentHandle<std::vector<ContentAssetPtr>> LoadAssetsAsync(const std::vector<std::string>& keys);
    /// Loads the key's template and copies it under `parent`; releasing the handle destroys the copy,
    /// and destroying the copy gives its asset back.
    static ContentHandle<Ref<GameObject>> InstantiateAsync(const std::string& key,
                                                           Transform* parent = nullptr);

    template <class T>
    static void Release(ContentHandle<T>& handle) {
        handle.Release();
    }
    /// Destroys a copy made by InstantiateAsync and gives its asset back; false for any other object.
    static bool ReleaseInstance(GameObject* instance);
    /// Releases every handle and every loaded asset (copies already made stay).
    static void ReleaseAll();

    /// Loaded assets held now (for tests and diagnostics).
    static int loadedAssetCount();
};

} // namespace Engine
