#pragma once

// Reads a title-data document into its record, starting from the record's defaults, as the game does:
// a missing or unreadable document leaves the defaults. Each document is read once per record type.

#include "backend/core/Content.h"
#include "models/JsonReader.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Lumio::Backend::Economy {

template <class T>
const T& ReadTitleData(const Content& content, std::string_view key) {
    auto id = std::make_pair(std::type_index(typeid(T)), std::string(key));
    if (const auto found = content.readTitleData.find(id); found != content.readTitleData.end()) {
        return *static_cast<const T*>(found->second.get());
    }
    auto value = std::make_shared<T>();
    if (const std::string* text = content.FindTitleData(key)) {
        T read{};
        if (Utility::JsonReader::ParseInto(*text, read)) {
            *value = std::move(read);
        }
    }
    const T& kept = *value;
    content.readTitleData.emplace(std::move(id), std::move(value));
    return kept;
}

} // namespace Lumio::Backend::Economy
