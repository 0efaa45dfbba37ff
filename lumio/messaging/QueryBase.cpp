#include "lumio/messaging/QueryBase.h"

#include "lumio/messaging/NetworkBase.h"

namespace Lumio::Messaging {

QueryBase::QueryBase(std::int32_t connection, NetworkBase* owner, std::int32_t maxRetries,
                     double timeoutSeconds)
    : connectionId(connection), network(owner), maxRetryAttempts(maxRetries), timeout(timeoutSeconds),
      timestamp(owner != nullptr ? owner->Now() : 0) {}

} // namespace Lumio::Messaging
