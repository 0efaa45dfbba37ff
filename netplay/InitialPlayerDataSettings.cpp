/*
 * Turns a joining player's settings into JSON text and back, and keeps the extra data as an
 * ordered list of key and text pairs. Lookups walk that list from the front, which suits a handful
 * of entries. ToJson writes all four fields; Parse accepts that shape, stops at the first problem
 * and hands back no partly filled settings.
 */
#include "netplay/InitialPlayerDataSettings.h"

#include <algorithm>

namespace Vorn::Networking {

void InitialPlayerDataSettings::SetData(const std::string& key, std::string text) {
    const auto found =
        std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.first == key; });
    // Replacing in place keeps the entry's position, so the order stays that of first setting and
    // a key is not added twice.
    if (found != data.end()) {
        found->second = std::move(text);
    } else {
        data.emplace_back(key, std::move(text));
    }
}

const std::string* InitialPlayerDataSettings::Data(std::string_view key) const {
    const auto found =
        std::find_if(data.begin(), data.end(), [&](const auto& entry) { return entry.first == key; });
    // The pointer leads into the vector, so adding another key can leave it dangling; use it
    // before the next change.
    return found != data.end() ? &found->second : nullptr;
}

std::string InitialPlayerDataSettings::ToJson() const {
    // ordered_json keeps insertion order, so the text lists the entries as the vector holds them.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) {
        extra[key] = value;
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["playerID"] = playerID;
    json["heroId"] = heroId;
    // A missing ticket is written as null, which Parse reads back as no ticket.
    json["ticketId"] = ticketId ? nlohmann::ordered_json(*ticketId) : nlohmann::ordered_json(nullptr);
    json["data"] = std::move(extra);
    return json.dump();
}

std::optional<InitialPlayerDataSettings> InitialPlayerDataSettings::Parse(std::string_view text,
                                                                          std::string& error) {
    if (text.size() > MaxTextSize) {
        error = "text of " + std::to_string(text.size()) + " bytes is above " + std::to_string(MaxTextSize);
        return std::nullopt;
    }
    // The false argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    InitialPlayerDataSettings settings;
    const auto textOf = [&](const char* key, std::string& into) {
        const auto found = json.find(key);
        // A missing key is accepted and leaves the field empty, but an explicit null is refused
        // here, unlike for ticketId and data.
        if (found == json.end()) {
            return true;
        }
        if (!found->is_string()) {
            error = std::string("\"") + key + "\" is not a text";
            return false;
        }
        into = found->get<std::string>();
        return true;
    };
    if (!textOf("playerID", settings.playerID) || !textOf("heroId", settings.heroId)) {
        return std::nullopt;
    }
    if (const auto ticket = json.find("ticketId"); ticket != json.end() && !ticket->is_null()) {
        if (!ticket->is_string()) {
            error = "\"ticketId\" is neither a text nor null";
            return std::nullopt;
        }
        settings.ticketId = ticket->get<std::string>();
    }
    if (const auto extra = json.find("data"); extra != json.end() && !extra->is_null()) {
        if (!extra->is_object()) {
            error = "\"data\" is not an object";
            return std::nullopt;
        }
        // The parsed object holds one value per key, sorted by key, so appending cannot create
        // duplicates; the order of the received text is not kept.
        for (const auto& [key, value] : extra->items()) {
            if (!value.is_string()) {
                error = "\"data\" value of \"" + key + "\" is not a text";
                return std::nullopt;
            }
            settings.data.emplace_back(key, value.get<std::string>());
        }
    }
    return settings;
}

} // namespace Vorn::Networking
