/*
 * Assembles the combined answer from two sources, the shared content and the player's record,
 * copying a part only when its flag is set. RefreshDailyData may change and save the player, while
 * BuildCombinedData takes the record as const and only reads it, so a wheel drawn after the answer
 * was built would be absent from it. Both reach the content, the clock and the player store
 * through the request context.
 */
#include "backend/accounts/CombinedData.h"

#include "backend/economy/TitleSettingsReader.h"
#include "backend/economy/Wheelspin.h"
#include "models/GD.h"
#include "models/WheelspinSettings.h"

#include <random>
#include <vector>

namespace Lumio::Backend::Accounts {

void RefreshDailyData(RequestContext& ctx, PlayerRecord& player,
                      const Shared::Queries::CombinedDataParams& parts) {
    using Shared::Models::GD;
    const Content& content = ctx.GetContent();
    const bool wheelOpen = Economy::ReadTitleData<Shared::Models::WheelspinSettings>(
                               content, GD::TitleDataKey::SETTINGS_WHEELSPIN)
                               .enabled;
    // When the user data is not asked for, or the title settings have the wheel switched off, the
    // player is neither changed nor saved.
    if (!parts.userData || !wheelOpen) {
        return;
    }
    // Only a new day's wheel is drawn here; no need for a generator that lives longer.
    std::mt19937 random(std::random_device{}());
    // The save depends on the result, so a day whose wheel is already there costs no write.
    if (Economy::EnsureTodaysWheel(player, content, ctx.NowUtcMs(), random)) {
        ctx.Players().Save(player);
    }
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
            // The cap counts profiles found, not ids tried: with 600 friends of whom 100 do not
            // load, the other 500 are all returned.
            if (profiles.size() >= kMaxFriendProfiles) {
                break;
            }
            // A friend whose record does not load is skipped, so positions here need not match the
            // friends list.
            if (auto found = ctx.Players().Load(friendId)) {
                profiles.push_back(found->Profile());
            }
        }
        // Set even when no friend was found, so a selected part arrives as an empty list and not
        // as nil.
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
