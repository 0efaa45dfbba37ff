// Chests and the wheelspin: rolled from the backend's own drop tables.

#include "backend/economy/BonusOffer.h"
#include "backend/economy/Drops.h"
#include "backend/economy/EconomyService.h"
#include "backend/economy/Grants.h"
#include "backend/economy/TitleSettingsReader.h"
#include "backend/economy/Wheelspin.h"
#include "models/ChestCustomData.h"
#include "models/GD.h"
#include "models/JsonReader.h"
#include "models/WheelspinSettings.h"

#include <algorithm>

namespace Lumio::Backend::Economy {

namespace Models = Shared::Models;
using Models::GD;

namespace {

// Grants every item; the answer lists what was really added.
Utility::Result<std::vector<Models::TheoreticalItem>> GrantAll(PlayerRecord& player,
                                                               const std::vector<Models::TheoreticalItem>& items,
                                                               const Content& content, std::int64_t nowMs) {
    std::vector<Models::TheoreticalItem> granted;
    // Stops at the first failure, when earlier items are already on the player; the caller must
    // then return without saving.
    for (const auto& item : items) {
        auto added = Grant(player, item, content, nowMs);
        if (!added) {
            return added.GetError();
        }
        granted.insert(granted.end(), added.Value().begin(), added.Value().end());
    }
    return granted;
}

} // namespace

// Takes one chest from the player, grants what its buckets roll and puts its bonus on offer. The
// only Save comes after every check and grant, so a failure on the way returns before this method
// stores the player.
Reply<Q::OpenChestResponse> EconomyService::OpenChest(RequestContext& ctx, const Q::OpenChestRequest& request) {
    const std::string chestId = request.chestId.value_or("");
    const Content& content = ctx.GetContent();
    const Models::CatalogItem* entry = content.FindItem(chestId);
    // An id that exists but belongs to another item class gets the same answer as an unknown one.
    if (entry == nullptr || entry->itemClass != GD::ItemClass::CHEST) {
        return Failure::NotFound("unknown chest " + chestId);
    }
    Models::ChestCustomData data;
    if (!Utility::JsonReader::ParseInto(entry->customData, data)) {
        return Failure::Internal("chest " + chestId + " has unreadable custom data");
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    const std::int64_t now = ctx.NowUtcMs();
    // The search below relies on this check: `held` is used without comparing it to the end.
    if (!Owns(*player, chestId, GD::ItemClass::CHEST, now)) {
        return Failure::BadRequest("no " + chestId + " to open");
    }
    auto& chests = player->inventory.chests;
    const auto held = std::find_if(chests.begin(), chests.end(), [&](const auto& chest) { return chest.id == chestId; });
    // The entry stays in the list when its count falls from 1 to 0.
    held->count -= 1;
    // Every bucket is rolled before the first grant, so buckets limited to locked items judge
    // ownership as it stood before this chest paid out.
    auto granted = GrantAll(*player, RollBuckets(data.buckets, *player, now, random_), content, now);
    if (!granted) {
        return ToFailure(granted.GetError());
    }
    // Offered only: paid when the player claims it. Each chest replaces the standing offer, so only the
    // bonus of the chest just opened can be claimed.
    std::vector<Models::TheoreticalItem> bonus = RollBuckets(data.bonus, *player, now, random_);
    // Must come before `bonus` is moved into the response. A roll that yields nothing withdraws
    // the offer of an earlier chest.
    WriteBonusOffer(player->data.playerInfo, bonus);
    ctx.Players().Save(*player);
    Q::OpenChestResponse response;
    response.claimedItems = std::move(granted).Value();
    response.bonusItems = std::move(bonus);
    return response;
}

// Sells the next spin of today's wheel. The landing slot is not rolled here: the wheel carries a
// list of results, and `resultIndex` walks through it one paid spin at a time.
Reply<Q::PurchaseWheelspinResponse> EconomyService::PurchaseWheelspin(RequestContext& ctx,
                                                                      const Q::PurchaseWheelspinRequest& request) {
    const Content& content = ctx.GetContent();
    if (!ReadTitleData<Models::WheelspinSettings>(content, GD::TitleDataKey::SETTINGS_WHEELSPIN).enabled) {
        return Failure::BadRequest("the wheelspin is closed");
    }
    // Further down the token is reduced to gems or not gems, so any other token has to be refused
    // here or it would be handled as an advert.
    if (request.token != Models::Token::AD && request.token != Models::Token::GE) {
        return Failure::BadRequest("a spin is paid with an advert or gems");
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("no such player");
    }
    const std::int64_t now = ctx.NowUtcMs();
    // Has to run before the wheel is read, since it may replace the one on the record.
    EnsureTodaysWheel(*player, content, now, random_);
    auto& wheel = player->data.wheelspin;
    if (!wheel.enabled || !wheel.HasSpinLeft()) {
        return Failure::Conflict("no spin left on today's wheel");
    }
    // Relies on the HasSpinLeft check above to keep the index inside the results.
    const std::int32_t index = wheel.resultIndex;
    const Models::WheelspinResult result = wheel.results[static_cast<std::size_t>(index)];
    // Checked before Pay, so nobody is charged for a slot that does not exist.
    if (result.slot < 0 || static_cast<std::size_t>(result.slot) >= wheel.slots.size()) {
        return Failure::Internal("the wheel lands outside its slots");
    }
    const bool withGems = request.token == Models::Token::GE;
    // Each result carries its own price in gems and in adverts, so the cost can change from spin
    // to spin.
    if (const auto failed = Pay(ctx, *player, withGems ? Models::StoreCurrency::GE : Models::StoreCurrency::AD,
                                withGems ? result.gems : result.ads)) {
        return *failed;
    }
    // A copy, so nothing Grant changes on the player can alter the prize while it is being
    // granted.
    const Models::TheoreticalItem prize = wheel.slots[static_cast<std::size_t>(result.slot)];
    if (const auto granted = Grant(*player, prize, content, now); !granted) {
        return ToFailure(granted.GetError());
    }
    // Moves on only after both payment and grant succeeded; a refused payment leaves the same
    // result next in line.
    wheel.resultIndex = index + 1;
    ctx.Players().Save(*player);
    Q::PurchaseWheelspinResponse response;
    response.resultSlot = index;
    response.playerWheelspin = wheel;
    return response;
}

} // namespace Lumio::Backend::Economy
