#pragma once

// Adding items and currencies to a player's inventory and taking currency from it. Every service that
// grants or charges goes through these, so ownership, duplicates and balances follow one set of rules.
// Nothing here saves the player: the caller saves inside its request's transaction.

#include "backend/core/Content.h"
#include "backend/core/Failure.h"
#include "backend/core/PlayerStore.h"
#include "models/TheoreticalItem.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Lumio::Backend::Economy {

// Error parameters that name what went wrong, so that handlers can answer with the right code.
inline constexpr std::string_view UnknownItemParameter = "id";
inline constexpr std::string_view BalanceParameter = "balance";

// Grants one item: a currency (id = currency code) or a catalog item. Returns what was really added:
// the item itself, or, for a permanent item the player already owns, what the duplicate turned into
// (a hero's cards, coins for a cosmetic). An unknown id, a class that contradicts the catalog, a
// non-positive amount or a balance that would overflow is an error and changes nothing.
Utility::Result<std::vector<Shared::Models::TheoreticalItem>> Grant(PlayerRecord& player,
                                                                    const Shared::Models::TheoreticalItem& item,
                                                                    const Content& content, std::int64_t nowMs);

// Takes `amount` of a currency. Not enough, an unknown currency or a negative amount is an error and
// changes nothing; zero takes nothing.
Utility::Result<void> Charge(PlayerRecord& player, std::string_view currency, std::int32_t amount);

// The balance of a currency; 0 for one the player never held.
std::int32_t Balance(const PlayerRecord& player, std::string_view currency);

// True for the six currency codes.
bool IsCurrencyCode(std::string_view id);

// Whether the player holds the item now (a hero or paint weapon unlocked, anything else with a count
// above 0), not counting an item whose time ran out.
bool Owns(const PlayerRecord& player, std::string_view itemId, std::string_view itemClass, std::int64_t nowMs);

// The answer for a failed grant or charge: unknown items 404, everything else 400.
Failure ToFailure(const Utility::Error& error);

} // namespace Lumio::Backend::Economy
