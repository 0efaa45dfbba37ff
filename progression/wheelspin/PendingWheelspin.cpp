/*
 * Keeps one bought but unturned spin in the player prefs as text that ties a result position to
 * the validity time of its wheel. Reading it back trusts nothing: the text must parse whole,
 * belong to the given drop and point at a result and slot that exist there.
 */
#include "progression/wheelspin/PendingWheelspin.h"

#include "engine/storage/PlayerPrefs.h"

#include <charconv>
#include <string>

namespace Vorn::Game::Menu {

namespace {

// Succeeds when the number takes up the whole text, so "12x" and an empty text both fail.
template <class T>
bool Parse(std::string_view text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

void PendingWheelspin::Store(const Lumio::Shared::Models::WheelspinDrop& drop, std::int32_t resultPosition) {
    Engine::PlayerPrefs::SetString(Key,
                                   std::to_string(drop.utcValidUntil) + ":" + std::to_string(resultPosition));
    Engine::PlayerPrefs::Save();
}

std::optional<std::int32_t> PendingWheelspin::SlotFor(const Lumio::Shared::Models::WheelspinDrop& drop) {
    if (!Engine::PlayerPrefs::HasKey(Key)) {
        return std::nullopt;
    }
    const std::string text = Engine::PlayerPrefs::GetString(Key);
    const auto colon = text.find(':');
    std::int64_t validUntil = 0;
    std::int32_t position = -1;
    const std::string_view view = text;
    // The missing colon is tested first, as the two substrings make sense only once it is found.
    if (colon == std::string::npos || !Parse(view.substr(0, colon), validUntil) ||
        !Parse(view.substr(colon + 1), position)) {
        Clear();
        return std::nullopt;
    }
    if (validUntil != drop.utcValidUntil) {
        // Another day's wheel: its spin was granted by the backend and that wheel is gone.
        Clear();
        return std::nullopt;
    }
    // With `resultIndex` 3, positions 0 to 2 count as bought. A position outside that range yields
    // no slot but leaves the record stored.
    if (position < 0 || position >= drop.resultIndex ||
        static_cast<std::size_t>(position) >= drop.results.size()) {
        return std::nullopt;
    }
    const std::int32_t slot = drop.results[static_cast<std::size_t>(position)].slot;
    if (slot < 0 || static_cast<std::size_t>(slot) >= drop.slots.size()) {
        return std::nullopt;
    }
    return slot;
}

void PendingWheelspin::Clear() {
    if (Engine::PlayerPrefs::HasKey(Key)) {
        Engine::PlayerPrefs::DeleteKey(Key);
        Engine::PlayerPrefs::Save();
    }
}

} // namespace Vorn::Game::Menu
