/*
 * Stores a bonus offer as JSON in one of the player's variables, reads it back once, and compares
 * item lists without regard to order. These functions change only the record they are given;
 * saving it is up to the caller.
 */
#include "backend/economy/BonusOffer.h"

#include "models/JsonReader.h"
#include "models/JsonWriter.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace Lumio::Backend::Economy {

void WriteBonusOffer(Shared::Models::PlayerInfo& info,
                     const std::vector<Shared::Models::TheoreticalItem>& items) {
    const std::string key(BonusOfferVariable);
    if (items.empty()) {
        info.variables.erase(key);
        return;
    }
    info.variables[key] = Utility::JsonWriter::Dump(Utility::JsonWriter::Write(items));
}

std::optional<std::vector<Shared::Models::TheoreticalItem>> TakeBonusOffer(Shared::Models::PlayerInfo& info) {
    const auto found = info.variables.find(std::string(BonusOfferVariable));
    if (found == info.variables.end()) {
        return std::nullopt;
    }
    std::vector<Shared::Models::TheoreticalItem> items;
    const bool read = static_cast<bool>(Utility::JsonReader::ParseInto(found->second, items));
    // Erased whether or not it parsed, so an unreadable offer is dropped at the first attempt. The
    // parse has to come first because it reads the entry being erased.
    info.variables.erase(found);
    if (!read || items.empty()) {
        return std::nullopt;
    }
    return items;
}

bool SameItems(std::vector<Shared::Models::TheoreticalItem> left,
               std::vector<Shared::Models::TheoreticalItem> right) {
    const auto order = [](const Shared::Models::TheoreticalItem& a,
                          const Shared::Models::TheoreticalItem& b) {
        // The amount breaks ties between equal ids, so A×2, A×1 and A×1, A×2 sort alike.
        return std::tie(a.id, a.amount) < std::tie(b.id, b.amount);
    };
    std::sort(left.begin(), left.end(), order);
    std::sort(right.begin(), right.end(), order);
    // Given both ends, this also returns false for lists of different lengths.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const auto& a, const auto& b) { return a.id == b.id && a.amount == b.amount; });
}

} // namespace Lumio::Backend::Economy
