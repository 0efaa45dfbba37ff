/*
 * Builds matches greedily in one pass over the span: each ticket not yet used becomes the anchor,
 * and later tickets join it one by one while there is room. The helpers read trophies, modes and
 * pings out of the optional search fields, with a fallback where a field is missing. FindMatches
 * keeps its bookkeeping in indexes into the span and changes no ticket, so the caller has to mark
 * the matched ones as taken.
 */
#include "backend/matchmaking/MatchFinder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

namespace Lumio::Backend::Matchmaking {

namespace {

constexpr std::string_view kPing = "-ping";
constexpr std::string_view kProximity = "-ping-proximity";

int Players(const LiveTicket& live) {
    return live.ticket.users ? static_cast<int>(live.ticket.users->size()) : 0;
}

const Messaging::OrderedMap<std::string, double>* Args(const LiveTicket& live) {
    return live.ticket.searchFields && live.ticket.searchFields->doubleArgs
               ? &*live.ticket.searchFields->doubleArgs
               : nullptr;
}

double Trophies(const LiveTicket& live) {
    const auto* args = Args(live);
    const double* trophies = args != nullptr ? args->Find("trophies") : nullptr;
    return trophies != nullptr ? *trophies : 0.0;
}

std::vector<std::string> Tags(const LiveTicket& live) {
    return live.ticket.searchFields && live.ticket.searchFields->tags ? *live.ticket.searchFields->tags
                                                                      : std::vector<std::string>{};
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The strict comparison rejects a key that is nothing but the suffix, which would otherwise
    // yield an empty region name.
    return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The region the ticket pings best (proximity 0); none when it sent no pings.
std::optional<std::string> BestRegion(const LiveTicket& live) {
    const auto* args = Args(live);
    if (args == nullptr) {
        return std::nullopt;
    }
    for (const auto& [key, value] : *args) {
        if (EndsWith(key, kProximity) && value == 0) {
            // "eu-ping-proximity" gives "eu", and Reaches then looks up "eu-ping" in the other
            // ticket.
            return key.substr(0, key.size() - kProximity.size());
        }
    }
    return std::nullopt;
}

bool SentPings(const LiveTicket& live) {
    const auto* args = Args(live);
    return args != nullptr && std::any_of(args->begin(), args->end(),
                                          [](const auto& entry) { return EndsWith(entry.first, kPing); });
}

bool Reaches(const LiveTicket& live, const std::optional<std::string>& region, const MatchRules& rules) {
    // Without a region or without pings there is nothing to compare, so the ticket may join. One
    // that sent pings but has none for this region is refused below.
    if (!region || !SentPings(live)) {
        return true;
    }
    const double* ping = Args(live)->Find(*region + std::string(kPing));
    return ping != nullptr && *ping <= rules.maxPingMs;
}

bool HasTag(const LiveTicket& live, const std::string& tag) {
    const auto tags = Tags(live);
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace

std::vector<FoundMatch> FindMatches(std::span<const LiveTicket* const> waiting, std::int64_t nowMs,
                                    const MatchRules& rules) {
    std::vector<FoundMatch> matches;
    std::set<std::size_t> used;
    for (std::size_t a = 0; a < waiting.size(); ++a) {
        if (used.contains(a)) {
            continue;
        }
        const LiveTicket& anchor = *waiting[a];
        // A timestamp ahead of nowMs counts as no wait, so the window does not shrink below its
        // base.
        const std::int64_t waitedMs = std::max<std::int64_t>(0, nowMs - anchor.ticket.timestamp);
        // With the default rules, a wait of 4000 ms gives 100 + 25 * 4 = 200 trophies either way.
        const double window =
            rules.trophyWindow + rules.trophyWindowPerSecond * static_cast<double>(waitedMs) / 1000.0;
        const auto region = BestRegion(anchor);

        FoundMatch best;
        std::vector<std::size_t> bestMembers;
        for (const std::string& mode : Tags(anchor)) {
            FoundMatch candidate{mode, {anchor.ticket.id.value_or("")}, Players(anchor)};
            std::vector<std::size_t> members{a};
            // Starting after the anchor is enough: each earlier ticket is either used or has
            // already tried to gather this one.
            for (std::size_t b = a + 1; b < waiting.size() && candidate.players < rules.maxPlayers; ++b) {
                const LiveTicket& other = *waiting[b];
                // A ticket too big for the free places is passed over, not the end of the search:
                // at 5 of 6 players a pair is skipped and a later solo player still fits.
                if (used.contains(b) || !HasTag(other, mode) ||
                    candidate.players + Players(other) > rules.maxPlayers ||
                    std::abs(Trophies(other) - Trophies(anchor)) > window || !Reaches(other, region, rules)) {
                    continue;
                }
                candidate.ticketIds.push_back(other.ticket.id.value_or(""));
                candidate.players += Players(other);
                members.push_back(b);
            }
            // On a tie the mode listed first stays. An anchor without players can stay at 0 and
            // then forms no match.
            if (candidate.players > best.players) {
                best = std::move(candidate);
                bestMembers = std::move(members);
            }
        }
        // Short of full, the group waits until the anchor reaches gatherMs: 4 of 6 players at 2999
        // ms stay queued, at 3000 ms they form a match. Skipped members remain free for later
        // anchors.
        if (bestMembers.empty() || (best.players < rules.maxPlayers && waitedMs < rules.gatherMs)) {
            continue;
        }
        used.insert(bestMembers.begin(), bestMembers.end());
        matches.push_back(std::move(best));
    }
    return matches;
}

} // namespace Lumio::Backend::Matchmaking
