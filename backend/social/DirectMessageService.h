#pragma once

// Direct messages between players. A message goes to an existing user, carries the id its sender made
// (seconds since 2020 times 1000 plus a counter of 1..999), is pushed at once to the receiver's connections
// and, as its options say, kept in the receiver's inbox and the sender's outbox. Every query over the boxes
// works on the sender's own boxes only.

#include "backend/core/BackendHost.h"
#include "backend/social/Mailboxes.h"

#include <functional>
#include <string>

namespace Lumio::Backend::Social {

class DirectMessageService {
public:
    // `onActive` hears of every player who fetches their inbox (the client does at each sign-in).
    explicit DirectMessageService(BackendHost& host, std::function<void(const std::string&)> onActive = {});

private:
    BackendHost& host_;
    Mailboxes boxes_;
    std::function<void(const std::string&)> onActive_;
};

} // namespace Lumio::Backend::Social
