#include "engine/assets/ContentBundles.h"

#include "engine/assets/ContentOperations.h"
#include "engine/assets/ContentSystem.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Operation, class... Args>
auto Start(Args&&... args) {
    auto operation = std::make_shared<Operation>(std::forward<Args>(args)...);
    Detail::ContentSystem::Get().Run(operation);
    using Result = decltype(operation->result);
    return ContentHandle<Result>(std::static_pointer_cast<Detail::TypedContentOperation<Result>>(operation));
}

} // namespace

void ContentBundles::SetContentRoot(std::string path) {
    Detail::ContentSystem::Get().contentRoot = std::move(path);
}

void ContentBundles::SetCacheRoot(std::string path) {
    Detail::ContentSystem::Get().cacheRoot = std::move(path);
}

void ContentBundles::SetBytesPerFrame(std::int64_t bytes) {
    Detail::ContentSystem::Get().bytesPerFrame = std::max<std::int64_t>(1, bytes);
}

void ContentBundles::SetRuntimeProperty(const std::string& name, std::string value) {
    Detail::ContentSystem::Get().properties[name] = std::move(value);
}

void ContentBundles::RegisterBuilder(const std::string& key, Builder builder) {
    Detail::ContentSystem::Get().builders[key] = std::move(builder);
}

ContentHandle<bool> ContentBundles::InitializeAsync(const std::string& catalogAddress) {
    return Start<Detail::InitializeOperation>(catalogAddress);
}

ContentHandle<std::int64_t> ContentBundles::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
    return Start<Detail::SizeOperation>(keys);
}

ContentHandle<bool> ContentBundles::DownloadDependenciesAsync(const std::vector<std::string>& keys) {
    return Start<Detail::DownloadOperation>(keys);
}

ContentHandle<ContentAssetPtr> ContentBundles::LoadAssetAsync(const std::string& key) {
    return Start<Detail::LoadOperation>(key);
}

ContentHandle<std::vector<ContentAssetPtr>>
ContentBundles::LoadAssetsAsync(const std::vector<std::string>& keys) {
    return Start<Detail::LoadManyOperation>(keys);
}

ContentHandle<Ref<GameObject>> ContentBundles::InstantiateAsync(const std::string& key, Transform* parent) {
    return Start<Detail::InstantiateOperation>(key, parent);
}

bool ContentBundles::ReleaseInstance(GameObject* instance) {
    return Detail::ContentSystem::Get().ReleaseInstance(instance);
}

void ContentBundles::ReleaseAll() {
    Detail::ContentSystem::Get().ReleaseAll();
}

int ContentBundles::loadedAssetCount() {
    return Detail::ContentSystem::Get().LoadedCount();
}

} // namespace Engine
