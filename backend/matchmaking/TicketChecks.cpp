/*
 * Checks a ticket request step by step and returns the text of the first problem found. The order
 * matters: the player list is proved complete and free of duplicates before the sender and team
 * rules use it, and the search fields come last. Nothing is changed here, so a refused request
 * leaves the sender's present ticket as it was.
 */
#include "backend/matchmaking/TicketChecks.h"

#include <cmath>
#include <set>

namespace Lumio::Backend::Matchmaking {

namespace {

// The message in CheckSearchFields spells this number out, so change both together.
constexpr std::size_t kMaxTags = 16;
constexpr std::size_t kMaxArgs = 64;
constexpr std::size_t kMaxTextLength = 64;

bool SaneText(const std::string& text) {
    // The length is counted in bytes, so text outside ASCII reaches the limit with fewer
    // characters.
    return !text.empty() && text.size() <= kMaxTextLength;
}

std::optional<std::string> CheckSearchFields(const Shared::Queries::SearchFields& fields) {
    if (!fields.tags || fields.tags->empty() || fields.tags->size() > kMaxTags) {
        return "a ticket needs between 1 and 16 modes";
    }
    for (const auto& tag : *fields.tags) {
        if (!SaneText(tag)) {
            return "bad mode id";
        }
    }
    if (fields.doubleArgs) {
        if (fields.doubleArgs->size() > kMaxArgs) {
            return "too many search arguments";
        }
        for (const auto& [key, value] : *fields.doubleArgs) {
            // A NaN must not get through: FindMatches skips a ticket when its trophy difference is
            // greater than the window, and a comparison with NaN is false, so such a ticket would
            // fit every match.
            if (!SaneText(key) || !std::isfinite(value)) {
                return "bad search argument";
            }
        }
    }
    if (fields.stringArgs) {
        if (fields.stringArgs->size() > kMaxArgs) {
            return "too many search arguments";
        }
        for (const auto& [key, value] : *fields.stringArgs) {
            // Unlike a key, a value may be empty.
            if (!SaneText(key) || value.size() > kMaxTextLength) {
                return "bad search argument";
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckNewTicket(const Shared::Queries::CreateTicketRequest& request,
                                          const std::string& senderId, const MatchRules& rules,
                                          const std::optional<SenderTeam>& senderTeam) {
    if (!request.users || request.users->empty() ||
        request.users->size() > static_cast<std::size_t>(rules.maxTicketUsers)) {
        return "a ticket is for 1 to " + std::to_string(rules.maxTicketUsers) + " players";
    }
    std::set<std::string> seen;
    for (const auto& user : *request.users) {
        // insert reports false for an id already seen, which catches a player listed twice.
        // MatchmakingService::Create relies on this check when it dereferences each userId.
        if (!user.userId || user.userId->empty() || !seen.insert(*user.userId).second) {
            return "every player of a ticket needs its own id";
        }
    }
    if (!seen.contains(senderId)) {
        return "the sender must be on its ticket";
    }
    // Queueing others is the leader's right, and only for the members of the leader's own team.
    if (seen.size() > 1) {
        if (!senderTeam || senderTeam->leader != senderId) {
            return "only a team's leader queues other players";
        }
        const std::set<std::string> members(senderTeam->members.begin(), senderTeam->members.end());
        for (const std::string& user : seen) {
            // The leader is exempt, so it does not matter whether the team's member list includes
            // the leader.
            if (user != senderId && !members.contains(user)) {
                return "a player of the ticket is not in the sender's team";
            }
        }
    }
    if (!request.searchFields) {
        return "a ticket needs search fields";
    }
    return CheckSearchFields(*request.searchFields);
}

} // namespace Lumio::Backend::Matchmaking
