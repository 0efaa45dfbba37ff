#pragma once
// The content loader's operations, each a small state machine stepped once per frame. Internal.
#include "engine/assets/ContentAsset.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ContentHandle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Detail {

/// Copies the files of the bundles not yet in the cache, a frame's budget at a time.
class BundleFetcher {
public:
    /// False with the reason for an unknown key (or a catalog that cannot be read).
    bool Begin(const std::vector<std::string>& keys, std::string& error);
    /// True once every file is in the cache or one failed (then `error` says why).
    bool Step(std::string& error);
    float Progress() const;
    std::int64_t MissingBytes() const { return total_ - done_; }

private:
    std::vector<ContentBundleEntry> bundles_;
    std::size_t bundle_ = 0;
    std::size_t file_ = 0;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
};

class InitializeOperation : public TypedContentOperation<bool> {
public:
    explicit InitializeOperation(std::string address) : address_(std::move(address)) {}
    bool Step() override;

private:
    std::string address_;
};

class SizeOperation : public TypedContentOperation<std::int64_t> {
public:
    explicit SizeOperation(std::vector<std::string> keys) : keys_(std::move(keys)) {}
    bool Step() override;

private:
    std::vector<std::string> keys_;
};

class DownloadOperation : public TypedContentOperation<bool> {
public:
    explicit DownloadOperation(std::vector<std::string> keys) : keys_(std::move(keys)) {}
    bool Step() override;

private:
    std::vector<std::string> keys_;
    BundleFetcher fetcher_;
    bool started_ = false;
};

class LoadOperation : public TypedContentOperation<ContentAssetPtr> {
public:
    explicit LoadOperation(std::string key) : key_(std::move(key)) {}
    bool Step() override;
    void OnRelease() override;
    const std::string& key() const { return key_; }
    /// Hands the asset's hold over to someone else (a copy made from it).
    void DropHold() { held_ = false; }

private:
    bool Complete();

    std::string key_;
    BundleFetcher fetcher_;
    bool started_ = false;
    bool held_ = false;
};

class LoadManyOperation : public TypedContentOperation<std::vector<ContentAssetPtr>> {
public:
    explicit LoadManyOperation(const std::vector<std::string>& keys);
    bool Step() override;
    void OnRelease() override;

private:
    std::vector<std::shared_ptr<LoadOperation>> loads_;
};

class InstantiateOperation : public TypedContentOperation<Ref<GameObject>> {
public:
    InstantiateOperation(std::string key, Transform* parent)
        : load_(std::make_shared<LoadOperation>(std::move(key))), parent_(parent),
          hasParent_(parent != nullptr) {}
    bool Step() override;
    void OnRelease() override;

private:
    std::shared_ptr<LoadOperation> load_;
    Ref<Transform> parent_;
    bool hasParent_;
};

} // namespace Engine::Detail
