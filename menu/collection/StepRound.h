#pragma once
// Paging through a screen's list with its next and previous buttons: from the entry shown, step by step
// round the list in the button's direction, the first other entry that qualifies.

#include <cstddef>
#include <optional>
#include <string>

namespace Vorn::Game::Menu {

/// `entries` hold pointers to records with an `id`; `qualifies(entry)` says whether the entry may be shown.
/// The index of the entry to show, or none when no other entry qualifies (or `step` is 0). When the entry
/// shown is not in the list, the walk starts on the last entry.
template <class Entries, class Qualifies>
std::optional<std::size_t> StepRound(const Entries& entries, const std::string& shownId, int step,
                                     Qualifies qualifies) {
    const auto count = static_cast<int>(entries.size());
    if (step == 0 || count == 0) {
        return std::nullopt;
    }
    int start = -1;
    for (int i = 0; i < count; ++i) {
        if (entries[static_cast<std::size_t>(i)]->id == shownId) {
            start = i;
        }
    }
    for (int k = 0; - count < k && k < count; k += step) {
        int index = (start + k) % count;
        if (index < 0) {
            index += count;
        }
        const auto& entry = *entries[static_cast<std::size_t>(index)];
        if (entry.id != shownId && qualifies(entry)) {
            return static_cast<std::size_t>(index);
        }
    }
    return std::nullopt;
}

} // namespace Vorn::Game::Menu
