#pragma once

// The bonus a reward offers on top (a chest's bonus items), kept in the player's variables
// until it is claimed or replaced by the next offer, so that a claim pays what was offered and nothing
// else. Whoever presents a reward with a bonus writes the offer; the bonus claim takes it.

#include "models/PlayerInfo.h"
#include "models/TheoreticalItem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Lumio::Backend::Economy {

// The variable that holds the offer: a JSON array of item grants {id, itemClass, amount, expire}.
inline constexpr std::string_view BonusOfferVariable = "bonus_offer";

// Replaces the standing offer; an empty list withdraws it.
void WriteBonusOffer(Shared::Models::PlayerInfo& info,
                     const std::vector<Shared::Models::TheoreticalItem>& items);

// The standing offer, removed from the record; none when there is none or it does not read.
std::optional<std::vector<Shared::Models::TheoreticalItem>> TakeBonusOffer(Shared::Models::PlayerInfo& info);

// The same items in any order, by id and amount (the class is the offer's own).
bool SameItems(std::vector<Shared::Models::TheoreticalItem> left,
               std::vector<Shared::Models::TheoreticalItem> right);

} // namespace Lumio::Backend::Economy
