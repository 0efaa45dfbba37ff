/*
 * Checks one user's record and then stores the parts it carries. Every refusal comes before the
 * first write, so a refused record leaves the stored user as it was. The player, loaded or newly
 * made, is changed in memory and saved once, while segment memberships and analytics go to
 * AdminStore in separate calls, before and after that save. A part that is absent keeps what is
 * stored.
 */
#include "backend/admin/UserWrites.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Lumio::Backend::Admin {

using Lumio::Admin::UserAccountExport;
using Lumio::Admin::UserExport;

namespace {

constexpr std::size_t kMaxIdLength = 64;
// Compared with std::string::size, which counts bytes: a text of two-byte UTF-8 letters reaches
// the limit after 500 of them.
constexpr std::size_t kMaxTextLength = 1000;
constexpr std::size_t kMaxSegments = 100;

// The lambda takes unsigned char because isalnum is undefined for negative values, which the bytes
// of non-ASCII text can be.
bool ValidUserId(const std::string& id) {
    return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
}

// Like the other Check functions, returns the reason for a refusal, or no value when all is well;
// WriteUser puts the user's id in front of it. Absent texts and an absent segment list pass.
std::optional<std::string> CheckAccount(const UserAccountExport& account) {
    for (const auto* text : {&account.email, &account.customId, &account.androidId, &account.iosId,
                             &account.facebookId, &account.gameCenterId, &account.playGamesId}) {
        if (*text && (*text)->size() > kMaxTextLength) {
            return "account texts are limited to " + std::to_string(kMaxTextLength) + " characters";
        }
    }
    if (account.segments) {
        if (account.segments->size() > kMaxSegments) {
            return "at most " + std::to_string(kMaxSegments) + " segments";
        }
        for (const std::string& segment : *account.segments) {
            if (segment.empty() || segment.size() > 128) {
                return "a segment key must have 1 to 128 characters";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckData(const Shared::Models::UserDataModel& data) {
    if (data.displayName.size() > kMaxTextLength) {
        return "display name too long";
    }
    for (const auto& ban : data.banRecords) {
        // Equal times are refused too, as a ban from 100 to 100 would last no time. One bad ban
        // refuses the whole record.
        if (ban.endUtc <= ban.startUtc) {
            return "a ban must end after it starts";
        }
        if (ban.message.size() > kMaxTextLength) {
            return "ban message too long";
        }
    }
    return std::nullopt;
}

template <class Item>
bool CountsValid(const std::vector<Item>& items) {
    // A count of 0 passes, and so does an empty list.
    return std::all_of(items.begin(), items.end(), [](const Item& item) { return !item.id.empty() && item.count >= 0; });
}

std::optional<std::string> CheckInventory(const Shared::Models::UserInventoryModel& inventory) {
    static constexpr std::array<std::string_view, 6> kCodes{"CO", "GE", "KE", "TI", "AD", "KT"};
    // Codes are case-sensitive and the same six as in UserQueries.cpp. A new currency has to be
    // added in both places, or it could be written but not filtered by, or the reverse.
    for (const auto& [code, amount] : inventory.currency) {
        if (std::find(kCodes.begin(), kCodes.end(), code) == kCodes.end()) {
            return "unknown currency '" + code + "'";
        }
        if (amount < 0) {
            return "currency " + code + " must not be negative";
        }
    }
    // The chain stops at the first bad list, which is why the message cannot say which one it was.
    const bool itemsValid = CountsValid(inventory.heroes) && CountsValid(inventory.cards) &&
                            CountsValid(inventory.paintWeapons) && CountsValid(inventory.paintWeaponSkins) &&
                            CountsValid(inventory.chests) && CountsValid(inventory.boosters) &&
                            CountsValid(inventory.emotes) && CountsValid(inventory.skins) &&
                            CountsValid(inventory.costumes) && CountsValid(inventory.expiredItems);
    if (!itemsValid) {
        return "every item needs an id and a count that is not negative";
    }
    return std::nullopt;
}

// An absent text does not keep the stored one: ExportUser turns empty texts into absent ones, so
// absence has to travel back as empty. A caller changing one text must therefore send the others
// along, and the country too.
void ApplyAccount(const UserAccountExport& from, Shared::Models::UserAccountInfo& to) {
    to.country = from.country;
    // Zero means not given. The time stays as stored or, for a new player, as WriteUser has just
    // set it.
    if (from.createdUtc != 0) {
        to.createdUtc = from.createdUtc;
    }
    to.email = from.email.value_or("");
    to.customId = from.customId.value_or("");
    to.androidId = from.androidId.value_or("");
    to.iosId = from.iosId.value_or("");
    to.facebookId = from.facebookId.value_or("");
    to.gameCenterId = from.gameCenterId.value_or("");
    to.playGamesId = from.playGamesId.value_or("");
}

} // namespace

std::variant<WriteOutcome, Failure> WriteUser(RequestContext& ctx, AdminStore& store, const std::string& userId,
                                              const UserExport& user) {
    if (!ValidUserId(userId)) {
        // The refused id is quoted only up to 64 bytes, so an overlong one does not fill the
        // answer.
        return Failure::BadRequest("Invalid user id '" + userId.substr(0, kMaxIdLength) + "'");
    }
    // A record without an id is taken to be meant for userId.
    if (user.id && *user.id != userId) {
        return Failure::BadRequest("User " + userId + ": the record carries another id");
    }
    const auto refuse = [&](const std::string& why) { return Failure::BadRequest("User " + userId + ": " + why); };
    if (user.account) {
        if (auto problem = CheckAccount(*user.account)) return refuse(*problem);
    }
    if (user.data) {
        if (auto problem = CheckData(*user.data)) return refuse(*problem);
    }
    if (user.inventory) {
        if (auto problem = CheckInventory(*user.inventory)) return refuse(*problem);
    }

    WriteOutcome outcome;
    std::optional<PlayerRecord> player = ctx.Players().Load(userId);
    if (!player) {
        // A mistyped id with no parts must not leave a blank player behind. Any one part is enough
        // to create, even analytics alone.
        if (!user.account && !user.data && !user.inventory && !user.analytics) {
            return refuse("no such user, and nothing to create it from");
        }
        outcome.created = true;
        player.emplace();
        player->account.id = userId;
        player->account.createdUtc = ctx.NowUtcMs();
        // A new player starts with the content's inventory, which stays unless the record brings
        // its own further down.
        player->inventory = ctx.GetContent().newPlayerInventory;
    }
    if (user.account) {
        ApplyAccount(*user.account, player->account);
        if (user.account->segments) {
            store.SetMemberships(userId, *user.account->segments);
        }
    }
    if (user.data) {
        // The data is replaced whole, so stored bans missing from the record are gone. bannedNow
        // is worked out only here: it stays false when no data was sent, even if the stored player
        // has a ban in force.
        player->data = *user.data;
        const std::int64_t now = ctx.NowUtcMs();
        outcome.bannedNow = std::any_of(player->data.banRecords.begin(), player->data.banRecords.end(),
                                        [now](const auto& ban) { return ban.IsInForce(now); });
    }
    if (user.inventory) {
        player->inventory = *user.inventory;
    }
    player->account.id = userId;
    ctx.Players().Save(*player);
    if (user.analytics) {
        store.SaveAnalytics(userId, *user.analytics);
    }
    return outcome;
}

} // namespace Lumio::Backend::Admin
