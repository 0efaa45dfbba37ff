#include "backend/leaderboards/DescriptionChecks.h"

#include "models/GDLeaderboards.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

namespace Lumio::Backend::Leaderboards {

namespace {

// An avatar may be a web address; nothing else comes near this.
constexpr std::size_t kMaxValueBytes = 512;

// Other phones fetch an avatar that is an address: a sprite id of the game's catalogue (letters, digits and
// "_") or an https address without spaces or control characters, nothing that could point a download
// elsewhere.
bool IsAvatar(std::span<const std::byte> value) {
    const std::string_view text(reinterpret_cast<const char*>(value.data()), value.size());
    const auto printable = [](unsigned char c) { return c > 0x20 && c < 0x7F; };
    constexpr std::string_view kHttps = "https://";
    if (text.size() > kHttps.size() && text.substr(0, kHttps.size()) == kHttps) {
        return std::all_of(text.begin(), text.end(),
                           [&](char c) { return printable(static_cast<unsigned char>(c)); });
    }
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalnum(u) != 0 || c == '_';
    });
}

} // namespace

bool IsUtf8(std::span<const std::byte> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = std::to_integer<std::uint8_t>(bytes[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            point = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            point = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            point = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > bytes.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = std::to_integer<std::uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<std::string>
CheckDescription(const std::optional<Shared::Queries::LeaderboardDescription>& description) {
    if (!description) {
        return "no description";
    }
    const auto& keys = Shared::Models::GD::Leaderboards::DESCRIPTION_KEYS;
    for (const auto& [field, value] : *description) {
        if (std::find(keys.begin(), keys.end(), field) == keys.end()) {
            return "unknown description field";
        }
        if (value.size() > kMaxValueBytes || !IsUtf8(value)) {
            return "a description value is a short UTF-8 text";
        }
        if ((field == Shared::Models::GD::Leaderboards::DESCR_AVATAR ||
             field == Shared::Models::GD::Leaderboards::DESCR_AVATAR_OLD) &&
            !IsAvatar(value)) {
            return "an avatar is a sprite id or an https address";
        }
    }
    return std::nullopt;
}

} // namespace Lumio::Backend::Leaderboards
