#pragma once
// Which ranks a board tab asks for and whether it has a page before or after the current one. Pages are
// EntriesPerPage ranks long, the first one `rankRange`; paging never goes beyond `paginationRankRange` nor,
// once a board is known, past its players.

#include "models/MinMaxInt.h"

#include <cstdint>
#include <optional>

namespace Vorn::Game::Menu {

struct LeaderboardPaging {
    Lumio::Shared::Models::MinMaxInt rankRange{0, 200};
    Lumio::Shared::Models::MinMaxInt paginationRankRange{0, 1000};
    std::int32_t currentPage = 0;

    std::int32_t EntriesPerPage() const { return rankRange.max - rankRange.min + 1; }
    /// The zero-based ranks of the current page, both ends included.
    Lumio::Shared::Models::MinMaxInt PageRange() const;
    /// `totalPlayerCount` is that of the last board received; none before the first.
    bool IsThereANextPage(std::optional<std::uint32_t> totalPlayerCount) const;
    bool IsThereAPrevPage() const;
};

} // namespace Vorn::Game::Menu
