#pragma once
// A language pack: the translation of every key of one language. Its file is a JSON text resource
// {"code": "en", "dictionary": {"key": "text", ...}}; other members are ignored.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vorn::UI {

/// Lets the dictionary be searched with a string_view, so a lookup allocates nothing.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct LanguagePack {
    /// The pack's language code; a pack without one does not count as loaded.
    std::string code;
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> dictionary;
    /// The keys in the order the file lists them.
    std::vector<std::string> keys;

    /// The text of a key, or null.
    const std::string* Find(std::string_view key) const;

    /// Reads a pack file; throws std::runtime_error for a text that is not a pack (the caller logs it).
    static LanguagePack Parse(std::string_view text);
};

} // namespace Vorn::UI
