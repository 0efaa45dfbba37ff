/*
 * Builds and re-cases the strings of the social screens, working on copies and returning new
 * strings. Text from other players goes through Peer before it is placed between the game's own
 * tags, as NameTag does.
 */
#include "social/friends/SocialText.h"

#include "engine/ui/RichText.h"
#include "foundation/tools/TextUnicode.h"

#include <cctype>

namespace Vorn::Game::Menu::SocialText {

// Works in one pass, so braces inside an inserted value are not expanded again. With the values
// "a" and "b", "{1}{0}{5}" gives "ba{5}", since index 5 has no value.
std::string Format(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const auto close = format.find('}', i + 1);
            // Accepts one or two characters between the braces: "{0}" has a distance of 2 and
            // "{12}" of 3, while "{}" is copied as text.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (const char c : digits) {
                    numeric = numeric && std::isdigit(static_cast<unsigned char>(c)) != 0;
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (numeric && index < values.size()) {
                    out += values[index];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // DecodeUtf8 moves pos past the character it read, which is what ends the loop.
        SharedUtility::Tools::Detail::AppendUtf8(
            out, SharedUtility::Tools::Detail::ToUpper(SharedUtility::Tools::Detail::DecodeUtf8(text, pos)));
    }
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Peer(std::string_view text) {
    return Engine::UI::RichText::Literal(text);
}

std::string NameTag(std::string_view name) {
    return "<color=#33BBFF>" + Peer(name) + "</color>";
}

} // namespace Vorn::Game::Menu::SocialText
