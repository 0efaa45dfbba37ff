#pragma once

// The stored direct messages: for every player an inbox (messages received, by sender) and an outbox
// (messages sent, by receiver), each partner's list in arrival order. Lists are bounded per partner and per
// box; the oldest messages give way to new ones. Works inside the caller's transaction.

#include "backend/core/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumio::Backend::Social {

enum class Box : std::int32_t { Inbox = 0, Outbox = 1 };

class Mailboxes {
public:
    explicit Mailboxes(Database& db);

    void Store(const std::string& owner, Box box, const std::string& partner, std::int64_t messageId,
               const std::vector<std::uint8_t>& item);

    // Partners with stored messages, the longest-standing first.
    std::vector<std::string> Partners(const std::string& owner, Box box);
    // One partner's items in arrival order.
    std::vector<std::vector<std::uint8_t>> Items(const std::string& owner, Box box,
                                                 const std::string& partner);
    // Keeps only the positions (start, stop) of one partner's list; returns how many went.
    std::int64_t Trim(const std::string& owner, Box box, const std::string& partner, std::int32_t start,
                      std::int32_t stop);
    // Removes the partner's items whose bytes begin with `prefix` (not empty); returns how many.
    std::int64_t RemoveByPrefix(const std::string& owner, Box box, const std::string& partner,
                                const std::vector<std::uint8_t>& prefix);

    // Reserves a sender's message id for a while; false when it is already taken.
    bool ReserveId(const std::string& sender, std::int64_t messageId, std::int64_t nowUtcMs);

private:
    Database& db_;
};

} // namespace Lumio::Backend::Social
