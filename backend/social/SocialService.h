#pragma once

// Everything players share with each other through the backend: friend lists, direct messages, user feeds
// and each player's cloud save. Constructed with the host, whose pumping it must outlive.

#include "backend/core/BackendHost.h"
#include "backend/social/CloudSaveService.h"
#include "backend/social/DirectMessageService.h"
#include "backend/social/FeedService.h"
#include "backend/social/FriendService.h"

namespace Lumio::Backend::Social {

class SocialService {
public:
    explicit SocialService(BackendHost& host);

    FeedService& Feeds() { return feeds_; }

private:
    FriendService friends_;
    FeedService feeds_;
    DirectMessageService messages_;
    CloudSaveService cloudSave_;
};

} // namespace Lumio::Backend::Social
