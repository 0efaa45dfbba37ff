/*
 * Works out which ranks a page covers and whether the pages beside it can be opened, by shifting
 * the first page's range in whole pages.
 */
#include "progression/leaderboards/LeaderboardPaging.h"

namespace Vorn::Game::Menu {

Lumio::Shared::Models::MinMaxInt LeaderboardPaging::PageRange() const {
    const std::int32_t size = EntriesPerPage();
    return {rankRange.min + currentPage * size, rankRange.max + currentPage * size};
}

bool LeaderboardPaging::IsThereANextPage(std::optional<std::uint32_t> totalPlayerCount) const {
    const std::int64_t size = EntriesPerPage();
    // One past the next page's last rank. With ranks 0 to 200 on page 0 it is 402, so 201 players
    // or fewer leave nothing to open.
    const std::int64_t next = static_cast<std::int64_t>(rankRange.max) + 1 + size * (currentPage + 1);
    if (totalPlayerCount && next >= static_cast<std::int64_t>(*totalPlayerCount) + size) {
        return false;
    }
    return next <= paginationRankRange.max;
}

bool LeaderboardPaging::IsThereAPrevPage() const {
    const std::int64_t previous = static_cast<std::int64_t>(rankRange.min) +
                                  static_cast<std::int64_t>(currentPage - 1) * EntriesPerPage();
    return previous >= 0 && previous >= paginationRankRange.min;
}

} // namespace Vorn::Game::Menu
