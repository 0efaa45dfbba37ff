/*
 * Filters the key and value pairs a client wants written to its own record against what its
 * backend snapshot says it owns. Repeated keys collapse to the last value first, then each key
 * meets its own rule: single ids pass whole or not at all, while JSON lists pass with the unowned
 * entries taken out. A key without a rule ends up refused. Neither the record nor the snapshot is
 * written here; the caller gets the surviving entries back.
 */
#include "match/ClientPlayerData.h"

#include "engine/core/Log.h"
#include "match/PlayerBackendData.h"
#include "models/GD.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace Vorn::Gameplay {
namespace {

using Lumio::Shared::Models::GD;

// The size test refuses a bare prefix. OwnedItems mixes several kinds of item in one set, so the
// prefix is what stops an owned skin from being accepted as a costume.
bool Owned(const PlayerBackendData& snapshot, const std::string& id, std::string_view prefix) {
    return id.size() > prefix.size() && id.starts_with(prefix) && snapshot.OwnedItems.contains(id);
}

bool OwnsPaintWeapon(const PlayerBackendData& snapshot, const std::string& id) {
    if (!id.starts_with(GD::Prefix::PAINT_WEAPON)) {
        return false;
    }
    // A weapon listed with a negative level counts as not owned, while level 0 counts as owned.
    return std::any_of(snapshot.PaintWeapons.begin(), snapshot.PaintWeapons.end(),
                       [&](const auto& weapon) { return weapon.id == id && weapon.lvl >= 0; });
}

bool Unlocked(const PlayerBackendData& snapshot, const std::string& action) {
    const bool known = std::find(GD::RagdollActions::ALL.begin(), GD::RagdollActions::ALL.end(), action) !=
                       GD::RagdollActions::ALL.end();
    return known && std::find(snapshot.UnlockedActions.begin(), snapshot.UnlockedActions.end(), action) !=
                        snapshot.UnlockedActions.end();
}

/// The texts of a JSON array of texts, or none.
std::optional<std::vector<std::string>> TextList(const std::string& text) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // array, so bad JSON from a client ends as none instead of a throw.
    const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (const nlohmann::json& item : value) {
        // One item of another type voids the whole list: ["a", 1] gives none, not ["a"].
        if (!item.is_string()) {
            return std::nullopt;
        }
        items.push_back(item.get<std::string>());
    }
    return items;
}

/// The array with only the accepted texts, or none when the text is no array of texts.
template <class Accept>
std::optional<std::string> FilteredList(const std::string& text, Accept accept, bool& dropped) {
    std::optional<std::vector<std::string>> items = TextList(text);
    if (!items) {
        return std::nullopt;
    }
    const std::size_t before = items->size();
    std::erase_if(*items, [&](const std::string& item) { return !accept(item); });
    // An empty array is valid and drops nothing, so "[]" is accepted and lets a client clear its
    // list.
    dropped = items->size() != before;
    return nlohmann::json(*items).dump();
}

} // namespace

PlayerDataEntries CheckedClientData(const PlayerDataEntries& requested, const PlayerBackendData& snapshot,
                                    const std::string& playerId) {
    // The map also sorts, so the accepted entries and the warning follow key order, not request
    // order.
    std::map<std::string, std::string> latest;
    for (const auto& [key, value] : requested) {
        latest[key] = value;
    }
    PlayerDataEntries accepted;
    std::vector<std::string> refused;
    for (const auto& [key, value] : latest) {
        std::optional<std::string> kept;
        bool dropped = false;
        if (key == "costume") {
            kept = Owned(snapshot, value, GD::Prefix::COSTUME) ? std::optional(value) : std::nullopt;
        } else if (key == "paint_weapon") {
            kept = OwnsPaintWeapon(snapshot, value) ? std::optional(value) : std::nullopt;
        } else if (key == "paint_weapon_skin") {
            kept =
                Owned(snapshot, value, GD::Prefix::PAINT_WEAPON_SKIN) ? std::optional(value) : std::nullopt;
        } else if (key == "skin") {
            kept = FilteredList(
                value, [&](const std::string& id) { return Owned(snapshot, id, GD::Prefix::SKIN); }, dropped);
        } else if (key == "ragdoll_actions") {
            kept = FilteredList(
                value, [&](const std::string& action) { return Unlocked(snapshot, action); }, dropped);
        }
        // A trimmed list counts on both sides: with one owned skin out of two, "skin" is named in
        // the warning and still accepted with the owned one.
        if (!kept || dropped) {
            refused.push_back(key);
        }
        if (kept) {
            accepted.emplace_back(key, std::move(*kept));
        }
    }
    if (!refused.empty()) {
        std::string line = "Refused player data of " + playerId + ":";
        for (const std::string& key : refused) {
            line += " " + key;
        }
        Engine::Debug::LogWarning(line);
    }
    return accepted;
}

} // namespace Vorn::Gameplay
