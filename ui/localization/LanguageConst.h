#pragma once

#include <string>
#include <string_view>

namespace Vorn::UI {

struct LanguageConst {
    /// The language of a first start.
    static constexpr std::string_view DEFAULT_LANG = "en";
    /// The key-value store key of the chosen language.
    static constexpr std::string_view PREF_KEY_LANG = "language";
    static std::string PREF_KEY_PRESET(std::string_view presetName) {
        return std::string(presetName) + "_pack";
    }
};

} // namespace Vorn::UI
