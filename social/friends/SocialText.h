#pragma once
// Text helpers of the social screens: "{0}"-style formatting, ASCII case for ids and codes, and other
// players' texts made safe inside the game's own rich-text tags.

#include "ui/localization/LocalizedKey.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Game::Menu::SocialText {

/// Each "{i}" replaced by the i-th value; other braces stay as written.
std::string Format(std::string_view format, const std::vector<std::string>& values);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
/// Every character upper-cased (UTF-8, simple case mapping).
std::string ToUpper(std::string_view text);
/// The key's text in the active language, or the key itself.
inline std::string Tr(const UI::LocalizedKey& key) {
    return key.TryGetValue(key.key);
}
/// A peer's text shown as written: no tag in it takes effect.
std::string Peer(std::string_view text);
/// A peer's name in the popups' name colour.
std::string NameTag(std::string_view name);

} // namespace Vorn::Game::Menu::SocialText
