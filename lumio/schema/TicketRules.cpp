#include "lumio/schema/TicketRules.h"

#include <utility>

namespace Lumio::Shared::Queries {

namespace {

bool IsCurrent(const std::optional<Ticket>& current, const std::optional<std::string>& ticketId) {
    return current && current->id == ticketId;
}

// Truncated toward zero, summed wide so that no member's values can overflow it.
double TruncatedAverage(std::int64_t sum, std::size_t count) {
    return static_cast<double>(sum / static_cast<std::int64_t>(count));
}

std::optional<std::int32_t> ArgumentOf(const Custom::TeamMemberStatusMessage& member,
                                       const std::string& key) {
    if (!member.matchmakerIntArgs) {
        return std::nullopt;
    }
    const auto found = member.matchmakerIntArgs->find(key);
    return found != member.matchmakerIntArgs->end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

TicketChange ChangeOfCurrentTicket(const std::optional<Ticket>& current, const std::optional<Ticket>& next) {
    if (current == next) {
        return {};
    }
    return {.unassigned = current && (!next || current->id != next->id), .assigned = next.has_value()};
}

bool ClearsCurrentTicket(const std::optional<Ticket>& current, const CancelTicketResponse& response) {
    return IsCurrent(current, response.ticketId) && (response.canceled || !response.exists);
}

bool ClearsCurrentTicket(const std::optional<Ticket>& current, const UnassignTicketResponse& response) {
    return response.unassigned && IsCurrent(current, response.ticketId);
}

bool ClearsCurrentTicket(const std::optional<Ticket>& current,
                         const Messages::TicketUnassignedMessage& push) {
    return push.ticket && IsCurrent(current, push.ticket->id);
}

SearchFields SoloSearchFields(std::int32_t heroTrophies, const std::map<std::string, std::int32_t>& arguments,
                              std::vector<std::string> modeIds) {
    SearchFields fields;
    fields.doubleArgs->insert_or_assign("trophies", heroTrophies);
    for (const auto& [key, value] : arguments) {
        fields.doubleArgs->insert_or_assign(key, value);
    }
    fields.tags = std::move(modeIds);
    return fields;
}

SearchFields TeamSearchFields(std::span<const Custom::TeamMemberStatusMessage> members,
                              std::vector<std::string> modeIds) {
    SearchFields fields;
    fields.tags = std::move(modeIds);
    if (members.empty()) {
        return fields;
    }
    std::int64_t trophies = 0;
    for (const auto& member : members) {
        trophies += member.heroTrophies;
    }
    fields.doubleArgs->insert_or_assign("trophies", TruncatedAverage(trophies, members.size()));
    if (!members.front().matchmakerIntArgs) {
        return fields;
    }
    for (const auto& argument : *members.front().matchmakerIntArgs) {
        std::int64_t sum = 0;
        bool everyoneHasIt = true;
        for (const auto& member : members) {
            const auto value = ArgumentOf(member, argument.first);
            everyoneHasIt = everyoneHasIt && value.has_value();
            sum += value.value_or(0);
        }
        if (everyoneHasIt) {
            fields.doubleArgs->insert_or_assign(argument.first, TruncatedAverage(sum, members.size()));
        }
    }
    return fields;
}

} // namespace Lumio::Shared::Queries
