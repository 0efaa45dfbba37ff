/*
 * Builds the four social services on one host, in declaration order.
 */
#include "backend/social/SocialService.h"

namespace Lumio::Backend::Social {

SocialService::SocialService(BackendHost& host)
    : friends_(host), feeds_(host), messages_(host), cloudSave_(host) {}

} // namespace Lumio::Backend::Social
