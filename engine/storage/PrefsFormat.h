#pragma once
// The store file's text: a header line, then per entry "<type> <key length> <value length>\n<key><value>\n".
// Lengths make any key or value byte safe; floats are kept as their bit pattern, so they read back exact
// and no locale takes part.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

class PrefsFormat {
public:
    static std::string Write(const PrefsEntries& entries);
    /// Nothing when the text is not a whole store file.
    static std::optional<PrefsEntries> Read(std::string_view text);
};

} // namespace Engine
