#pragma once

// Splits an export's records into its progress messages: one per batch, each counting the records
// delivered so far, the last one Finished. The first carries the export's error texts. An export of
// nothing is one Finished message.

#include "lumio/schema/AdminRecords.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Lumio::Backend::Admin {

template <class TProgress, class TItem, class Fill>
std::deque<TProgress> SplitIntoBatches(std::vector<TItem> items, std::size_t batchSize,
                                       std::vector<std::string> errors, Fill fill) {
    std::deque<TProgress> batches;
    std::size_t done = 0;
    do {
        const std::size_t end = std::min(done + batchSize, items.size());
        std::vector<TItem> batch(std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(done)),
                                 std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(end)));
        done = end;
        TProgress progress;
        progress.exportedCount = static_cast<std::int32_t>(done);
        progress.totalCount = static_cast<std::int32_t>(items.size());
        progress.status = done == items.size() ? Lumio::Admin::ProcessStatus::Finished
                                               : Lumio::Admin::ProcessStatus::Started;
        if (batches.empty()) {
            progress.errors = std::move(errors);
        }
        fill(progress, std::move(batch));
        batches.push_back(std::move(progress));
    } while (done < items.size());
    return batches;
}

} // namespace Lumio::Backend::Admin
