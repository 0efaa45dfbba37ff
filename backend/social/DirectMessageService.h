#pragma once

// Direct messages between players. A message goes to an existing user, carries the id its sender made
// (seconds since 2020 times 1000 plus a counter of 1..999), is pushed at once to the receiver's connections
// and, as its options say, kept in the receiver's inbox and the sender's outbox. Every query over the boxes
// works on the sender's own boxes only.

#include "backend/core/BackendHost.h"
#include "backend/social/Mailboxes.h"

#include <string>

namespace Lumio::Backend::Social {

class DirectMessageService {
public:
    explicit DirectMessageService(BackendHost& host);

private:
    BackendHost& host_;
    Mailboxes boxes_;
};

} // namespace Lumio::Backend::Social
