#include "engine/assets/ContentOperations.h"

#include "engine/assets/ContentSystem.h"
#include "engine/assets/DesignerFiles.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace Engine::Detail {

namespace {

bool ReadCached(const ContentAssetEntry& entry, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::filesystem::path path;
    if (!SafeJoin(ContentSystem::Get().CacheRoot() / entry.bundle, entry.file, path, error)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Content file missing from the cache: " + entry.key;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

bool BundleFetcher::Begin(const std::vector<std::string>& keys, std::string& error) {
    ContentSystem& system = ContentSystem::Get();
    std::vector<const ContentBundleEntry*> needed;
    if (!system.EnsureInitialised(error) || !system.catalog.Dependencies(keys, needed, error)) {
        return false;
    }
    bundles_.clear();
    total_ = 0;
    done_ = 0;
    for (const ContentBundleEntry* bundle : needed) {
        total_ += bundle->TotalSize();
        if (system.IsCached(*bundle)) {
            done_ += bundle->TotalSize();
        } else {
            bundles_.push_back(*bundle); // a copy: a new catalog may replace the old one meanwhile
        }
    }
    return true;
}

bool BundleFetcher::Step(std::string& error) {
    ContentSystem& system = ContentSystem::Get();
    while (bundle_ < bundles_.size()) {
        const ContentBundleEntry& bundle = bundles_[bundle_];
        if (file_ >= bundle.files.size()) {
            system.MarkCached(bundle.name);
            ++bundle_;
            file_ = 0;
            continue;
        }
        if (system.spentThisFrame > 0 && system.spentThisFrame >= system.bytesPerFrame) {
            return false; // the frame's budget, shared by every operation, is used up
        }
        const ContentFileEntry& file = bundle.files[file_];
        if (!system.FetchFile(bundle, file, error)) {
            return true;
        }
        system.spentThisFrame += file.size;
        done_ += file.size;
        ++file_;
    }
    return true;
}

float BundleFetcher::Progress() const {
    return total_ > 0 ? static_cast<float>(static_cast<double>(done_) / static_cast<double>(total_)) : 1.0f;
}

bool InitializeOperation::Step() {
    std::string why;
    if (ContentSystem::Get().Initialise(address_, why)) {
        result = true;
        Finish(AsyncOperationStatus::Succeeded);
    } else {
        Finish(AsyncOperationStatus::Failed, why);
    }
    return true;
}

bool SizeOperation::Step() {
    BundleFetcher fetcher;
    std::string why;
    if (fetcher.Begin(keys_, why)) {
        result = fetcher.MissingBytes();
        Finish(AsyncOperationStatus::Succeeded);
    } else {
        Finish(AsyncOperationStatus::Failed, why);
    }
    return true;
}

bool DownloadOperation::Step() {
    std::string why;
    if (!started_) {
        started_ = true;
        if (!fetcher_.Begin(keys_, why)) {
            Finish(AsyncOperationStatus::Failed, why);
            return true;
        }
    }
    const bool finished = fetcher_.Step(why);
    progress = fetcher_.Progress();
    if (!finished) {
        return false;
    }
    if (why.empty()) {
        result = true;
        Finish(AsyncOperationStatus::Succeeded);
    } else {
        Finish(AsyncOperationStatus::Failed, why);
    }
    return true;
}

bool LoadOperation::Step() {
    std::string why;
    if (!started_) {
        started_ = true;
        if (!fetcher_.Begin({key_}, why)) {
            Finish(AsyncOperationStatus::Failed, why);
            return true;
        }
    }
    const bool fetched = fetcher_.Step(why);
    progress = fetcher_.Progress() * 0.99f;
    if (!fetched) {
        return false;
    }
    if (!why.empty()) {
        Finish(AsyncOperationStatus::Failed, why);
        return true;
    }
    Complete();
    return true;
}

bool LoadOperation::Complete() {
    ContentSystem& system = ContentSystem::Get();
    if (auto shared = system.Acquire(key_)) {
        result = shared;
        held_ = true;
        Finish(AsyncOperationStatus::Succeeded);
        return true;
    }
    std::string why;
    const ContentAssetEntry* entry = system.catalog.Asset(key_);
    auto asset = std::make_shared<ContentAsset>();
    asset->key = key_;
    if (entry == nullptr || !ReadCached(*entry, asset->bytes, why)) {
        Finish(AsyncOperationStatus::Failed, why.empty() ? "Unknown content key: " + key_ : why);
        return false;
    }
    if (const auto builder = system.builders.find(key_); builder != system.builders.end()) {
        GameObject* made = nullptr;
        try {
            made = builder->second(*asset);
        } catch (const std::exception& exception) {
            Finish(AsyncOperationStatus::Failed, "The builder of " + key_ + " failed: " + exception.what());
            return false;
        }
        if (made == nullptr || !made->IsTemplate()) {
            if (made != nullptr) {
                Object::DestroyImmediate(made);
            }
            Finish(AsyncOperationStatus::Failed, "The builder of " + key_ + " made no object template");
            return false;
        }
        asset->templateObject = made;
    } else if (entry->objectTemplate) {
        // The designer reader logs what is wrong with a malformed file.
        Object* read = ReadAssetFile(key_, asset->text());
        auto* made = dynamic_cast<GameObject*>(read);
        if (made == nullptr) {
            if (read != nullptr) {
                Object::DestroyImmediate(read);
            }
            Finish(AsyncOperationStatus::Failed, "Content key holds no object template: " + key_);
            return false;
        }
        asset->templateObject = made;
    }
    system.Hold(key_, asset);
    held_ = true;
    result = std::move(asset);
    Finish(AsyncOperationStatus::Succeeded);
    return true;
}

void LoadOperation::OnRelease() {
    if (held_) {
        held_ = false;
        ContentSystem::Get().Give(key_);
    }
}

LoadManyOperation::LoadManyOperation(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        loads_.push_back(std::make_shared<LoadOperation>(key));
    }
}

bool LoadManyOperation::Step() {
    bool all = true;
    float sum = 0.0f;
    for (const auto& load : loads_) {
        if (!load->done && load->Step()) {
            load->done = true;
        }
        if (load->done && load->status == AsyncOperationStatus::Failed) {
            // One failure gives back everything the others loaded.
            const std::string why = load->error;
            OnRelease();
            Finish(AsyncOperationStatus::Failed, why);
            return true;
        }
        all = all && load->done;
        sum += load->progress;
    }
    progress = loads_.empty() ? 1.0f : sum / static_cast<float>(loads_.size());
    if (!all) {
        return false;
    }
    for (const auto& load : loads_) {
        result.push_back(load->result);
    }
    Finish(AsyncOperationStatus::Succeeded);
    return true;
}

void LoadManyOperation::OnRelease() {
    for (const auto& load : loads_) {
        load->OnRelease();
    }
}

bool InstantiateOperation::Step() {
    if (!load_->done && !load_->Step()) {
        progress = load_->progress;
        return false;
    }
    load_->done = true;
    if (load_->status == AsyncOperationStatus::Failed) {
        Finish(AsyncOperationStatus::Failed, load_->error);
        return true;
    }
    const ContentAsset& asset = *load_->result;
    if (!asset.templateObject) {
        load_->OnRelease();
        Finish(AsyncOperationStatus::Failed, "Content key is not an object template: " + load_->key());
        return true;
    }
    if (hasParent_ && !parent_) {
        load_->OnRelease();
        Finish(AsyncOperationStatus::Failed, "The parent of the copy is gone: " + load_->key());
        return true;
    }
    GameObject* copy = Instantiate(asset.templateObject.Get(), parent_.Get());
    if (copy == nullptr) {
        load_->OnRelease();
        Finish(AsyncOperationStatus::Failed, "Unable to copy the template of " + load_->key());
        return true;
    }
    // The copy now holds the asset: destroying it, or releasing this handle, gives it back.
    load_->DropHold();
    ContentSystem::Get().TrackInstance(copy, load_->key());
    result = copy;
    Finish(AsyncOperationStatus::Succeeded);
    return true;
}

void InstantiateOperation::OnRelease() {
    if (result) {
        ContentSystem::Get().ReleaseInstance(result.Get());
    } else {
        load_->OnRelease();
    }
}

} // namespace Engine::Detail
