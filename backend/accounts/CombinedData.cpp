#include "backend/accounts/CombinedData.h"

#include <vector>

namespace Lumio::Backend::Accounts {

Shared::Models::PlayerProfileModel ProfileOf(const PlayerRecord& player) {
    Shared::Models::PlayerProfileModel profile;
    profile.id = player.UserId();
    profile.displayName = player.data.displayName;
    profile.avatarUrl = player.data.avatarUrl;
    profile.stats = player.data.stats;
    return profile;
}

Shared::Messages::CombinedDataMessage BuildCombinedData(RequestContext& ctx, const PlayerRecord& player,
                                                        const Shared::Queries::CombinedDataParams& parts) {
    const Content& content = ctx.GetContent();
    Shared::Messages::CombinedDataMessage data;
    data.serverUtc = ctx.NowUtcMs();
    if (parts.catalog) {
        data.catalog = content.catalog;
    }
    if (parts.titleData) {
        data.titleData = content.titleData;
    }
    if (parts.userAccount) {
        data.userAccount = player.account;
    }
    if (parts.userData) {
        data.userData = player.data;
    }
    if (parts.userInventory) {
        data.userInventory = player.inventory;
    }
    if (parts.friendProfiles) {
        std::vector<Shared::Models::PlayerProfileModel> profiles;
        for (const std::string& friendId : player.data.friends) {
            if (profiles.size() >= kMaxFriendProfiles) {
                break;
            }
            if (auto found = ctx.Players().Load(friendId)) {
                profiles.push_back(ProfileOf(*found));
            }
        }
        data.friendProfiles = std::move(profiles);
    }
    if (parts.remoteSettings) {
        data.remoteSettings = content.remoteSettings;
    }
    if (parts.shopStorefront) {
        data.shopStorefront = content.storefront;
    }
    return data;
}

} // namespace Lumio::Backend::Accounts
