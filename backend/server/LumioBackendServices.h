#pragma once

// Every service of the backend, in the order they are built: each registers its handlers with the host
// when made, and a later one may use an earlier one.

#include "backend/accounts/AccountService.h"
#include "backend/accounts/SocialVerifier.h"
#include "backend/admin/AdminService.h"
#include "backend/economy/EconomyService.h"
#include "backend/groups/GroupService.h"
#include "backend/leaderboards/LeaderboardService.h"
#include "backend/matchmaking/MatchmakingService.h"
#include "backend/progress/ProgressService.h"
#include "backend/social/SocialService.h"

namespace Lumio::Backend {

class LumioBackendServices {
public:
    explicit LumioBackendServices(BackendHost& host);

    // Social sign-ins are accepted only for what is configured here (tests and local runs).
    Accounts::ConfiguredSocialVerifier socialVerifier;
    Accounts::AccountService accounts;
    Economy::EconomyService economy;
    Leaderboards::LeaderboardService leaderboards;
    Progress::ProgressService progress;
    Groups::GroupService groups;
    Social::SocialService social;
    Matchmaking::MatchmakingService matchmaking;
    Admin::AdminService admin;
};

} // namespace Lumio::Backend
