/*
 * Turns ids into item grants and adds lists of them to a player record in memory. Storing the
 * record is left to the caller, who must do so only when the whole list went through.
 */
#include "backend/progress/RewardGrants.h"

#include "backend/economy/Grants.h"
#include "models/GD.h"

namespace Lumio::Backend::Progress {

Shared::Models::TheoreticalItem ItemOf(const std::string& id, std::int32_t amount, const Content& content) {
    if (const auto* catalogItem = content.FindItem(id);
        catalogItem != nullptr && !catalogItem->itemClass.empty()) {
        return {id, catalogItem->itemClass, amount};
    }
    return {id, std::string(Shared::Models::GD::ItemClass::ExtractFromId(id)), amount};
}

Granted GrantAll(PlayerRecord& player, std::span<const Shared::Models::TheoreticalItem> items,
                 const Content& content, std::int64_t nowMs) {
    std::vector<Shared::Models::TheoreticalItem> granted;
    for (const auto& item : items) {
        if (item.amount <= 0) {
            continue;
        }
        // Items are added one by one and not rolled back here: if the third fails, the first two
        // are already in the record.
        auto outcome = Economy::Grant(player, item, content, nowMs);
        if (!outcome) {
            return Economy::ToFailure(outcome.GetError());
        }
        // One reward can come back as several items or as different ones, so the answer is built
        // from the outcome, not from the request.
        for (auto& got : outcome.Value()) {
            granted.push_back(std::move(got));
        }
    }
    return granted;
}

} // namespace Lumio::Backend::Progress
