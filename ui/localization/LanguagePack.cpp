/*
 * Reads a language pack from JSON text into a hash map for lookups and a separate list that keeps
 * the key order. Any value of the wrong kind throws, so a caller never receives a half-filled
 * pack.
 */
#include "ui/localization/LanguagePack.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vorn::UI {

const std::string* LanguagePack::Find(std::string_view key) const {
    const auto it = dictionary.find(key);
    // The pointer refers to the text inside the dictionary and must not be used after the pack is
    // dropped or replaced.
    return it != dictionary.end() ? &it->second : nullptr;
}

LanguagePack LanguagePack::Parse(std::string_view text) {
    // The ordered type keeps members in file order, where the default one would sort them. The
    // last argument turns a syntax error into a discarded value instead of a parse exception.
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        throw std::runtime_error("A language pack is a JSON object");
    }
    LanguagePack pack;
    // A missing or null code is accepted and leaves the code empty.
    if (const auto code = document.find("code"); code != document.end() && !code->is_null()) {
        if (!code->is_string()) {
            throw std::runtime_error("A language pack's code is a text");
        }
        pack.code = code->get<std::string>();
    }
    if (const auto dictionary = document.find("dictionary");
        dictionary != document.end() && !dictionary->is_null()) {
        if (!dictionary->is_object()) {
            throw std::runtime_error("A language pack's dictionary is an object of texts");
        }
        for (const auto& [key, value] : dictionary->items()) {
            if (!value.is_string()) {
                throw std::runtime_error("The text of '" + key + "' in a language pack is not a text");
            }
            // The flag is true only for a new key, so the list holds no key twice.
            if (pack.dictionary.insert_or_assign(key, value.get<std::string>()).second) {
                pack.keys.push_back(key);
            }
        }
    }
    return pack;
}

} // namespace Vorn::UI
