#include "services/StandInAccounts.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Services {

namespace {

// A non-empty text member of an object member; names the missing one.
bool ReadText(const nlohmann::json& document, const char* object, const char* member, std::string& into,
              std::string& missing) {
    const auto outer = document.find(object);
    // A member that is present but not an object counts as missing, which also makes the lookup
    // inside it valid.
    if (outer == document.end() || !outer->is_object()) {
        missing = object;
        return false;
    }
    const auto inner = outer->find(member);
    // The type test has to come before get_ref, which throws when the value is not a string. For
    // an empty userId inside facebook, missing becomes "facebook.userId".
    if (inner == outer->end() || !inner->is_string() || inner->get_ref<const std::string&>().empty()) {
        missing = std::string(object) + "." + member;
        return false;
    }
    into = inner->get<std::string>();
    return true;
}

} // namespace

std::optional<StandInAccounts> StandInAccounts::Parse(std::string_view json) {
    // The false turns parse exceptions off, so malformed text gives a discarded value to test for.
    // Text such as [] parses but is refused as well, because it is not an object.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Engine::Debug::LogError("Stand-in accounts: not a JSON object");
        return std::nullopt;
    }
    StandInAccounts accounts;
    std::string missing;
    // The chain stops at the first failure, so the log names that one member even if others are
    // missing too.
    if (!ReadText(document, "facebook", "userId", accounts.facebook.userId, missing) ||
        !ReadText(document, "facebook", "accessToken", accounts.facebook.accessToken, missing) ||
        !ReadText(document, "playGames", "playerId", accounts.playGames.playerId, missing) ||
        !ReadText(document, "playGames", "displayName", accounts.playGames.displayName, missing)) {
        Engine::Debug::LogError("Stand-in accounts: missing or empty " + missing);
        return std::nullopt;
    }
    return accounts;
}

std::optional<StandInAccounts> StandInAccounts::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // This catches only a file that does not open. An empty one gets through and is refused by
    // Parse.
    if (!file) {
        Engine::Debug::LogError("Stand-in accounts: cannot read " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

} // namespace Services
