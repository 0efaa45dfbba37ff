#include "engine/assets/ContentCatalog.h"

#include "engine/assets/ContentPaths.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {

namespace {

using Json = nlohmann::json;

constexpr std::int64_t kMaxFileSize = std::int64_t{1} << 32; // 4 GiB

bool Text(const Json& object, const char* field, std::string& out) {
    const auto it = object.find(field);
    if (it == object.end() || !it->is_string()) {
        return false;
    }
    out = it->get<std::string>();
    return !out.empty();
}

// A file name inside a bundle folder: relative, without "..", with safe parts only.
bool SafeFileName(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute() || name.find('\\') != std::string::npos) {
        return false;
    }
    return std::all_of(path.begin(), path.end(),
                       [](const std::filesystem::path& part) { return Detail::IsSafeName(part.string()); });
}

bool ReadFile(const Json& item, ContentFileEntry& file, std::string& error) {
    if (!item.is_object() || !Text(item, "name", file.name) || !SafeFileName(file.name)) {
        error = "Catalog file entry has no valid name";
        return false;
    }
    const auto size = item.find("size");
    if (size == item.end() || !size->is_number_integer() || size->get<std::int64_t>() < 0 ||
        size->get<std::int64_t>() > kMaxFileSize) {
        error = "Catalog file entry has no valid size: " + file.name;
        return false;
    }
    file.size = size->get<std::int64_t>();
    if (const auto crc = item.find("crc32"); crc != item.end()) {
        if (!crc->is_number_unsigned() || crc->get<std::uint64_t>() > 0xffffffffull) {
            error = "Catalog file entry has no valid crc32: " + file.name;
            return false;
        }
        file.crc32 = static_cast<std::uint32_t>(crc->get<std::uint64_t>());
    }
    return true;
}

bool ReadBundle(const Json& item, ContentBundleEntry& bundle, std::string& error) {
    if (!item.is_object() || !Text(item, "name", bundle.name) || !Detail::IsSafeName(bundle.name)) {
        error = "Catalog bundle has no valid name";
        return false;
    }
    if (!Text(item, "address", bundle.address)) {
        error = "Catalog bundle has no address: " + bundle.name;
        return false;
    }
    if (const auto deps = item.find("dependencies"); deps != item.end()) {
        if (!deps->is_array()) {
            error = "Catalog bundle dependencies are not a list: " + bundle.name;
            return false;
        }
        for (const Json& dep : *deps) {
            if (!dep.is_string()) {
                error = "Catalog bundle dependency is not a name: " + bundle.name;
                return false;
            }
            bundle.dependencies.push_back(dep.get<std::string>());
        }
    }
    if (const auto failure = item.find("failure"); failure != item.end()) {
        if (!failure->is_string()) {
            error = "Catalog bundle failure is not a text: " + bundle.name;
            return false;
        }
        bundle.failure = failure->get<std::string>();
    }
    const auto files = item.find("files");
    if (files == item.end() || !files->is_array()) {
        error = "Catalog bundle has no file list: " + bundle.name;
        return false;
    }
    for (const Json& entry : *files) {
        ContentFileEntry file;
        if (!ReadFile(entry, file, error)) {
            return false;
        }
        if (bundle.File(file.name) != nullptr) {
            error = "Catalog bundle lists a file twice: " + bundle.name + "/" + file.name;
            return false;
        }
        bundle.files.push_back(std::move(file));
    }
    return true;
}

} // namespace

std::int64_t ContentBundleEntry::TotalSize() const {
    std::int64_t total = 0;
    for (const ContentFileEntry& file : files) {
        total += file.size;
    }
    return total;
}

const ContentFileEntry* ContentBundleEntry::File(std::string_view fileName) const {
    const auto it =
        std::find_if(files.begin(), files.end(), [fileName](const auto& f) { return f.name == fileName; });
    return it == files.end() ? nullptr : &*it;
}

bool ContentCatalog::Parse(std::string_view text, ContentCatalog& catalog, std::string& error) {
    catalog = ContentCatalog{};
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "Catalog is not a JSON object";
        return false;
    }
    const auto bundles = root.find("bundles");
    const auto assets = root.find("assets");
    if (bundles == root.end() || !bundles->is_array() || assets == root.end() || !assets->is_array()) {
        error = "Catalog needs a bundle list and an asset list";
        return false;
    }
    for (const Json& item : *bundles) {
        ContentBundleEntry bundle;
        if (!ReadBundle(item, bundle, error)) {
            return false;
        }
        const std::string name = bundle.name;
        if (!catalog.bundles_.emplace(name, std::move(bundle)).second) {
            error = "Catalog lists a bundle twice: " + name;
            return false;
        }
    }
    for (const auto& [name, bundle] : catalog.bundles_) {
        for (const std::string& dep : bundle.dependencies) {
            if (catalog.bundles_.find(dep) == catalog.bundles_.end()) {
                error = "Catalog bundle " + name + " depends on an unknown bundle: " + dep;
                return false;
            }
        }
    }
    for (const Json& item : *assets) {
        ContentAssetEntry asset;
        if (!item.is_object() || !Text(item, "key", asset.key) || !Text(item, "bundle", asset.bundle) ||
            !Text(item, "file", asset.file)) {
            error = "Catalog asset needs a key, a bundle and a file";
            return false;
        }
        if (const auto flag = item.find("template"); flag != item.end()) {
            if (!flag->is_boolean()) {
                error = "Catalog asset's template mark is not true or false: " + asset.key;
                return false;
            }
            asset.objectTemplate = flag->get<bool>();
        }
        const ContentBundleEntry* bundle = catalog.Bundle(asset.bundle);
        if (bundle == nullptr || bundle->File(asset.file) == nullptr) {
            error = "Catalog asset names a file no bundle holds: " + asset.key;
            return false;
        }
        const std::string key = asset.key;
        if (!catalog.assets_.emplace(key, std::move(asset)).second) {
            error = "Catalog lists a key twice: " + key;
            return false;
        }
    }
    return true;
}

const ContentAssetEntry* ContentCatalog::Asset(std::string_view key) const {
    const auto it = assets_.find(key);
    return it == assets_.end() ? nullptr : &it->second;
}

const ContentBundleEntry* ContentCatalog::Bundle(std::string_view name) const {
    const auto it = bundles_.find(name);
    return it == bundles_.end() ? nullptr : &it->second;
}

bool ContentCatalog::Dependencies(const std::vector<std::string>& keys,
                                  std::vector<const ContentBundleEntry*>& out, std::string& error) const {
    out.clear();
    std::set<std::string, std::less<>> visited;
    // Depth first, dependencies before dependants; a cycle is cut where it closes.
    std::function<void(const ContentBundleEntry&)> visit = [&](const ContentBundleEntry& bundle) {
        if (!visited.insert(bundle.name).second) {
            return;
        }
        for (const std::string& dep : bundle.dependencies) {
            visit(*Bundle(dep));
        }
        out.push_back(&bundle);
    };
    for (const std::string& key : keys) {
        const ContentAssetEntry* asset = Asset(key);
        if (asset == nullptr) {
            error = "Unknown content key: " + key;
            out.clear();
            return false;
        }
        visit(*Bundle(asset->bundle));
    }
    return true;
}

} // namespace Engine
