#include "engine/assets/ContentSystem.h"

#include "engine/assets/Crc32.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine::Detail {

namespace fs = std::filesystem;

namespace {

void PumpFrame() {
    ContentSystem::Get().Pump();
}

void ResetContent() {
    ContentSystem::Get().Reset();
}

bool ReadAll(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool Matches(const ContentFileEntry& file, const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::int64_t>(bytes.size()) == file.size &&
           (!file.crc32 || Crc32(bytes.data(), bytes.size()) == *file.crc32);
}

} // namespace

void QueueContentCallback(const std::shared_ptr<ContentOperation>& operation, Action<> callback) {
    ContentSystem::Get().QueueCallback(operation, std::move(callback));
}

void ReleaseContentOperation(const std::shared_ptr<ContentOperation>& operation) {
    ContentSystem::Get().ReleaseOperation(operation);
}

ContentSystem& ContentSystem::Get() {
    static ContentSystem system;
    return system;
}

ContentSystem::ContentSystem() {
    // Static events outlive engine resets, so one subscription lasts the process.
    PlayerLoop::Add(LoopPoint::BeforeUpdate, Action<>(&PumpFrame));
    Application::shuttingDown() += Action<>(&ResetContent);
}

fs::path ContentSystem::CacheRoot() const {
    return cacheRoot.empty() ? fs::path(Application::persistentDataPath()) / "ContentCache" : cacheRoot;
}

bool ContentSystem::Locate(const std::string& address, ContentLocation& location, std::string& error) const {
    std::map<std::string, std::string> expansion = properties;
    std::error_code ec;
    expansion.emplace("ContentRoot", fs::absolute(contentRoot, ec).lexically_normal().generic_string());
    std::string expanded;
    return ExpandProperties(address, expansion, expanded, error) &&
           ResolveAddress(expanded, contentRoot, location, error);
}

bool ContentSystem::Initialise(const std::string& catalogAddress, std::string& error) {
    ContentLocation location;
    if (!Locate(catalogAddress, location, error)) {
        return false;
    }
    if (location.remote) {
        error = "Remote catalogs cannot be fetched by the local loader: " + location.url;
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(location.path, bytes)) {
        error = "Catalog not found: " + catalogAddress;
        return false;
    }
    ContentCatalog parsed;
    if (!ContentCatalog::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               parsed, error)) {
        return false;
    }
    catalog = std::move(parsed);
    verified_.clear();
    initialised = true;
    return true;
}

bool ContentSystem::EnsureInitialised(std::string& error) {
    return initialised || Initialise("{ContentRoot}/catalog.json", error);
}

bool ContentSystem::IsCached(const ContentBundleEntry& bundle) {
    if (verified_.count(bundle.name) != 0) {
        return true;
    }
    if (MissingBytes(bundle) != 0) {
        return false;
    }
    for (const ContentFileEntry& file : bundle.files) {
        std::vector<std::uint8_t> bytes;
        if (!ReadAll(CacheRoot() / bundle.name / file.name, bytes) || !Matches(file, bytes)) {
            return false;
        }
    }
    verified_.insert(bundle.name);
    return true;
}

std::int64_t ContentSystem::MissingBytes(const ContentBundleEntry& bundle) {
    if (verified_.count(bundle.name) != 0) {
        return 0;
    }
    std::int64_t missing = 0;
    for (const ContentFileEntry& file : bundle.files) {
        std::error_code ec;
        const auto size = fs::file_size(CacheRoot() / bundle.name / file.name, ec);
        if (ec || static_cast<std::int64_t>(size) != file.size) {
            missing += file.size;
        }
    }
    return missing;
}

bool ContentSystem::FetchFile(const ContentBundleEntry& bundle, const ContentFileEntry& file,
                              std::string& error) {
    if (!bundle.failure.empty()) {
        error = bundle.failure;
        return false;
    }
    ContentLocation location;
    if (!Locate(bundle.address, location, error)) {
        return false;
    }
    if (location.remote) {
        error = "Remote bundles cannot be fetched by the local loader: " + location.url;
        return false;
    }
    fs::path source;
    fs::path target;
    if (!SafeJoin(location.path, file.name, source, error) ||
        !SafeJoin(CacheRoot() / bundle.name, file.name, target, error)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(source, bytes)) {
        error = "Bundle file not found: " + bundle.name + "/" + file.name;
        return false;
    }
    if (!Matches(file, bytes)) {
        error = "Bundle file does not match the catalog: " + bundle.name + "/" + file.name;
        return false;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::path partial = target;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "Unable to write the content cache: " + bundle.name + "/" + file.name;
            return false;
        }
    }
    // Whole files only: a crash never leaves a half-written file under the final name.
    fs::rename(partial, target, ec);
    if (ec) {
        error = "Unable to write the content cache: " + bundle.name + "/" + file.name;
        return false;
    }
    return true;
}

std::shared_ptr<ContentAsset> ContentSystem::Acquire(const std::string& key) {
    const auto it = loaded_.find(key);
    if (it == loaded_.end()) {
        return nullptr;
    }
    ++it->second.holders;
    return it->second.asset;
}

void ContentSystem::Hold(const std::string& key, std::shared_ptr<ContentAsset> asset) {
    Loaded& entry = loaded_[key];
    entry.asset = std::move(asset);
    entry.holders = 1;
}

void ContentSystem::Give(const std::string& key) {
    const auto it = loaded_.find(key);
    if (it != loaded_.end() && --it->second.holders <= 0) {
        DropAsset(it->second);
        loaded_.erase(it);
    }
}

void ContentSystem::DropAsset(Loaded& loaded) {
    if (loaded.asset != nullptr && loaded.asset->templateObject) {
        Object::DestroyImmediate(loaded.asset->templateObject.Get());
    }
}

void ContentSystem::TrackInstance(GameObject* instance, const std::string& key) {
    instances_.push_back(Instance{Ref<GameObject>(instance), key});
}

bool ContentSystem::ReleaseInstance(GameObject* instance) {
    const auto it = std::find_if(instances_.begin(), instances_.end(), [instance](const Instance& entry) {
        return entry.object.Get() == instance;
    });
    if (instance == nullptr || it == instances_.end()) {
        return false;
    }
    const std::string key = it->key;
    instances_.erase(it);
    Object::Destroy(instance);
    Give(key);
    return true;
}

void ContentSystem::Run(const std::shared_ptr<ContentOperation>& operation) {
    running_.push_back(operation);
    issued_.push_back(operation);
}

void ContentSystem::QueueCallback(const std::shared_ptr<ContentOperation>& operation, Action<> callback) {
    if (operation->done) {
        ready_.push_back(Pending{operation, std::move(callback)});
    } else {
        operation->callbacks.push_back(std::move(callback));
    }
}

void ContentSystem::ReleaseOperation(const std::shared_ptr<ContentOperation>& operation) {
    if (operation->released) {
        return;
    }
    operation->released = true;
    operation->callbacks.clear();
    operation->OnRelease(); // also mid-way: a load of several keys may hold some already
}

void ContentSystem::ReleaseAll() {
    for (const auto& weak : issued_) {
        if (auto operation = weak.lock()) {
            operation->released = true;
            operation->callbacks.clear();
        }
    }
    issued_.clear();
    running_.clear();
    ready_.clear();
    instances_.clear();
    for (auto& [key, loaded] : loaded_) {
        DropAsset(loaded);
    }
    loaded_.clear();
}

void ContentSystem::Pump() {
    spentThisFrame = 0;
    // Copies destroyed by their owners give their assets back.
    for (std::size_t i = instances_.size(); i-- > 0;) {
        if (!instances_[i].object) {
            const std::string key = instances_[i].key;
            instances_.erase(instances_.begin() + static_cast<std::ptrdiff_t>(i));
            Give(key);
        }
    }
    std::erase_if(issued_, [](const std::weak_ptr<ContentOperation>& weak) { return weak.expired(); });
    const auto running = running_;
    for (const auto& operation : running) {
        if (!operation->released && !operation->done && operation->Step()) {
            operation->done = true;
            for (Action<>& callback : operation->callbacks) {
                ready_.push_back(Pending{operation, std::move(callback)});
            }
            operation->callbacks.clear();
        }
    }
    std::erase_if(running_, [](const auto& operation) { return operation->released || operation->done; });
    const auto ready = std::move(ready_);
    ready_.clear();
    for (const Pending& pending : ready) {
        if (pending.operation->released) {
            continue;
        }
        try {
            pending.callback();
        } catch (const std::exception& exception) {
            Debug::LogException(exception);
        }
    }
}

void ContentSystem::Reset() {
    ReleaseAll();
    builders.clear();
    properties.clear();
    catalog = ContentCatalog{};
    initialised = false;
    verified_.clear();
    contentRoot = "assets/Content";
    cacheRoot.clear();
    bytesPerFrame = std::int64_t{8} << 20;
}

} // namespace Engine::Detail
