#pragma once

// Reads a title-data document into its record, starting from the record's defaults, as the game does:
// a missing or unreadable document leaves the defaults.

#include "backend/core/Content.h"
#include "models/JsonReader.h"

#include <string_view>

namespace Lumio::Backend::Economy {

template <class T>
T ReadTitleData(const Content& content, std::string_view key) {
    T value{};
    if (const std::string* text = content.FindTitleData(key)) {
        T read{};
        if (Utility::JsonReader::ParseInto(*text, read)) {
            value = std::move(read);
        }
    }
    return value;
}

} // namespace Lumio::Backend::Economy
