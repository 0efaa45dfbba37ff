// Feeds arbitrary documents to the paint weapon settings reader as a catalog entry would carry them: the
// first byte picks the settings key, the rest is the document. Nothing may crash or throw; a refused
// document gives no record; an accepted record writes to a document that reads back, and (for records
// without default-filled lists, which a read appends to) writes the same text again.

#include "paint/weapons/AiSettings.h"
#include "paint/weapons/PaintWeaponCustomDataExtensions.h"
#include "paint/weapons/SwimSettings.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using Vorn::Gameplay::Weapons::PaintWeaponCustomData;
using Vorn::Gameplay::Weapons::PaintWeaponCustomDataExtensions;

// The keys in a fixed order, so that a corpus byte always means the same key.
const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> sorted;
        for (const auto& [key, type] : PaintWeaponCustomDataExtensions::DefaultKeyToType()) {
            sorted.push_back(key);
        }
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }();
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string& key = Keys()[data[0] % Keys().size()];
    const std::type_index type = PaintWeaponCustomDataExtensions::DefaultKeyToType().at(key);
    PaintWeaponCustomData custom;
    custom.settings[key] = std::string(reinterpret_cast<const char*>(data + 1), size - 1);

    std::any record;
    std::string error;
    if (!PaintWeaponCustomDataExtensions::TryGetSettings(&custom, key, record, &error)) {
        if (record.has_value()) {
            std::abort();
        }
        return 0;
    }
    if (!error.empty() || std::type_index(record.type()) != type) {
        std::abort();
    }

    PaintWeaponCustomData written;
    if (!PaintWeaponCustomDataExtensions::SetSettings(written, record)) {
        std::abort();
    }
    std::any reread;
    if (!PaintWeaponCustomDataExtensions::TryGetSettings(&written, key, reread, &error)) {
        std::abort();
    }
    const bool appends = type == typeid(Vorn::Gameplay::Weapons::AiSettings) ||
                         type == typeid(Vorn::Gameplay::Weapons::SwimSettings);
    PaintWeaponCustomData rewritten;
    PaintWeaponCustomDataExtensions::SetSettings(rewritten, reread);
    if (!appends && rewritten.settings.at(key) != written.settings.at(key)) {
        std::abort();
    }
    return 0;
}
