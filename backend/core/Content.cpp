/*
 * Builds the Content from its folder and answers lookups in it. Load reads the files one after
 * another and stops at the first failure, so a caller gets either a complete Content or an error
 * that names the file. Files of a known record type go through ReadRecord, while title data, whose
 * members have no fixed shape, is kept as text by ReadTitleData.
 */
#include "backend/core/Content.h"

#include "models/JsonReader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Lumio::Backend {

namespace {

// An empty file is no error here: it gives an empty text, which ReadTitleData then refuses as not
// being JSON.
Utility::Result<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Utility::Error{Utility::ErrorKind::IoError, path.string(), "cannot read " + path.string()};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// An unreadable file keeps its IoError; a text that does not parse becomes InvalidData, with the
// path put before the parser's message.
template <class T>
Utility::Result<void> ReadRecord(const std::filesystem::path& path, T& target) {
    auto text = ReadFile(path);
    if (!text) {
        return text.GetError();
    }
    auto parsed = Utility::JsonReader::ParseInto(text.Value(), target);
    if (!parsed) {
        return Utility::Error{Utility::ErrorKind::InvalidData, path.string(),
                              path.string() + ": " + parsed.GetError().message};
    }
    return {};
}

Utility::Result<void> ReadTitleData(const std::filesystem::path& path, Shared::Messages::TitleData& target) {
    auto text = ReadFile(path);
    if (!text) {
        return text.GetError();
    }
    // ordered_json keeps the members in file order, where plain json would sort them by key. The
    // false turns off exceptions, so bad JSON comes back as a discarded value.
    const auto document = nlohmann::ordered_json::parse(text.Value(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return Utility::Error{Utility::ErrorKind::InvalidData, path.string(),
                              path.string() + ": not a JSON object"};
    }
    // For example, {"a": "hi", "b": {"n": 1}} stores hi without quotes under a, and {"n":1} under
    // b.
    for (const auto& [key, value] : document.items()) {
        // A document given as a string is sent as that string's text.
        target.insert_or_assign(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return {};
}

} // namespace

Utility::Result<Content> Content::Load(const std::filesystem::path& dir) {
    Content content;
    if (auto read = ReadRecord(dir / "catalog.json", content.catalog); !read) {
        return read.GetError();
    }
    if (auto read = ReadTitleData(dir / "title_data.json", content.titleData); !read) {
        return read.GetError();
    }
    if (auto read = ReadRecord(dir / "remote_settings.json", content.remoteSettings); !read) {
        return read.GetError();
    }
    if (auto read = ReadRecord(dir / "storefront.json", content.storefront); !read) {
        return read.GetError();
    }
    if (auto read = ReadRecord(dir / "new_player.json", content.newPlayerInventory); !read) {
        return read.GetError();
    }
    return content;
}

// A linear scan: with duplicate ids the first in the catalog wins. The pointer goes into the
// catalog vector and holds only while that is unchanged.
const Shared::Models::CatalogItem* Content::FindItem(std::string_view id) const {
    for (const auto& item : catalog) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

const std::string* Content::FindTitleData(std::string_view key) const {
    return titleData.Find(std::string(key));
}

} // namespace Lumio::Backend
