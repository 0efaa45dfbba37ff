#pragma once
// The content loader's state: settings, catalog, cache, loaded assets, copies and the running
// operations, pumped once per frame. Internal; the public face is ContentBundles. Main thread.
#include "engine/assets/ContentBundles.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ContentPaths.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine::Detail {

class ContentSystem {
public:
    static ContentSystem& Get();

    // Settings.
    std::filesystem::path contentRoot = "assets/Content";
    std::filesystem::path cacheRoot; // empty: the app's data folder
    std::int64_t bytesPerFrame = std::int64_t{8} << 20;
    /// Bytes fetched in this frame by all operations together.
    std::int64_t spentThisFrame = 0;
    std::map<std::string, std::string> properties;
    std::map<std::string, ContentBundles::Builder> builders;

    std::filesystem::path CacheRoot() const;
    /// Expands and resolves an address; false with the reason.
    bool Locate(const std::string& address, ContentLocation& location, std::string& error) const;

    // Catalog.
    bool initialised = false;
    ContentCatalog catalog;
    /// Reads the catalog now; false with the reason.
    bool Initialise(const std::string& catalogAddress, std::string& error);
    bool EnsureInitialised(std::string& error);

    // Cache.
    bool IsCached(const ContentBundleEntry& bundle);
    std::int64_t MissingBytes(const ContentBundleEntry& bundle);
    /// Copies one file of a bundle into the cache, checking it against the catalog.
    bool FetchFile(const ContentBundleEntry& bundle, const ContentFileEntry& file, std::string& error);
    void MarkCached(const std::string& bundle) { verified_.insert(bundle); }

    // Loaded assets, counted by holders.
    std::shared_ptr<ContentAsset> Acquire(const std::string& key);
    void Hold(const std::string& key, std::shared_ptr<ContentAsset> asset);
    void Give(const std::string& key);
    int LoadedCount() const { return static_cast<int>(loaded_.size()); }
    void TrackInstance(GameObject* instance, const std::string& key);
    bool ReleaseInstance(GameObject* instance);

    // Operations.
    void Run(const std::shared_ptr<ContentOperation>& operation);
    void QueueCallback(const std::shared_ptr<ContentOperation>& operation, Action<> callback);
    void ReleaseOperation(const std::shared_ptr<ContentOperation>& operation);
    void ReleaseAll();
    void Pump();
    void Reset();

private:
    struct Loaded {
        std::shared_ptr<ContentAsset> asset;
        int holders = 0;
    };
    struct Instance {
        Ref<GameObject> object;
        std::string key;
    };
    struct Pending {
        std::shared_ptr<ContentOperation> operation;
        Action<> callback;
    };

    ContentSystem();
    void DropAsset(Loaded& loaded);

    std::set<std::string> verified_;
    std::map<std::string, Loaded> loaded_;
    std::vector<Instance> instances_;
    std::vector<std::shared_ptr<ContentOperation>> running_;
    std::vector<std::weak_ptr<ContentOperation>> issued_;
    std::vector<Pending> ready_;
};

} // namespace Engine::Detail
