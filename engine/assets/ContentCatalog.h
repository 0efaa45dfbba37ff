#pragma once
// The content catalog: the bundles (a folder of files each, with their sizes, optional CRC-32 checksums
// and the bundles they depend on) and the keys of the assets inside them.
//
// The file is JSON:
//   {"bundles": [{"name": "costumes", "address": "{ContentRoot}/bundles/costumes",
//                 "dependencies": ["shared"], "files": [{"name": "hat.json", "size": 40, "crc32": 123}]}],
//    "assets": [{"key": "Costumes/Hat.prefab", "bundle": "costumes", "file": "hat.json", "template": true}]}
// An asset with "template": true is an object template file (the format of templates under Resources/),
// read into an object template when it is loaded, so copies of it need no builder.
// A bundle may carry "failure": "text" (fetching it then fails with that text) to script failures.
// Everything is checked when it is read: names, sizes, that every dependency and asset file exists.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ContentFileEntry {
    std::string name;
    std::int64_t size = 0;
    std::optional<std::uint32_t> crc32;
};

struct ContentBundleEntry {
    std::string name;
    std::string address;
    std::vector<std::string> dependencies;
    std::vector<ContentFileEntry> files;
    /// A scripted failure for tests of the stand-in: fetching the bundle fails with this text.
    std::string failure;

    std::int64_t TotalSize() const;
    const ContentFileEntry* File(std::string_view fileName) const;
};

struct ContentAssetEntry {
    std::string key;
    std::string bundle;
    std::string file;
    bool objectTemplate = false;
};

class ContentCatalog {
public:
    /// Reads a catalog; false with the reason when the text is not a valid catalog.
    static bool Parse(std::string_view text, ContentCatalog& catalog, std::string& error);

    const ContentAssetEntry* Asset(std::string_view key) const;
    const ContentBundleEntry* Bundle(std::string_view name) const;
    /// Every bundle the keys need (their own and all dependencies), each once, dependencies first;
    /// false with the reason for an unknown key.
    bool Dependencies(const std::vector<std::string>& keys, std::vector<const ContentBundleEntry*>& bundles,
                      std::string& error) const;

private:
    std::map<std::string, ContentBundleEntry, std::less<>> bundles_;
    std::map<std::string, ContentAssetEntry, std::less<>> assets_;
};

} // namespace Engine
