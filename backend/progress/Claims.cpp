// The bonus, battle-pass and trophy-road claims.

#include "backend/economy/BonusOffer.h"
#include "backend/economy/Drops.h"
#include "backend/economy/Grants.h"
#include "backend/progress/BattlePassRules.h"
#include "backend/progress/ProgressService.h"
#include "backend/progress/RewardGrants.h"
#include "backend/progress/TrophyRoadRules.h"
#include "models/GD.h"

namespace Lumio::Backend::Progress {

namespace {

using Shared::Models::GD;

// Bounds no genuine request passes.
constexpr std::size_t MaxRequestItems = 32;

} // namespace

// Connects each claim request to the method that answers it, all with the same `once` option. The
// two leaderboard claims share ClaimPeriodReward and differ only in the board and the response
// type. The handlers capture `this`, so the service has to live as long as the host may call them.
void ProgressService::RegisterClaims() {
    const HandleOptions once{.once = true};
    host_.Handle<Q::ClaimBonusRequest, Q::ClaimBonusResponse>(
        [this](RequestContext& ctx, const Q::ClaimBonusRequest& request) { return ClaimBonus(ctx, request); },
        once);
    host_.Handle<Q::ClaimBattlePassItemRequest, Q::ClaimBattlePassItemResponse>(
        [this](RequestContext& ctx, const Q::ClaimBattlePassItemRequest& request) {
            return ClaimBattlePassItem(ctx, request);
        },
        once);
    // The request is ignored: which item is due follows from the player's stored state alone.
    host_.Handle<Q::ClaimTrophyRoadItemRequest, Q::ClaimTrophyRoadItemResponse>(
        [this](RequestContext& ctx, const Q::ClaimTrophyRoadItemRequest&) {
            return ClaimTrophyRoadItem(ctx);
        },
        once);
    host_.Handle<Q::ClaimDailyLeaderboardRewardRequest, Q::ClaimDailyLeaderboardRewardResponse>(
        [this](RequestContext& ctx, const Q::ClaimDailyLeaderboardRewardRequest& request) {
            return ClaimPeriodReward<Q::ClaimDailyLeaderboardRewardResponse>(ctx, RewardBoard::Daily,
                                                                             request.version);
        },
        once);
    host_.Handle<Q::ClaimMVPLeaderboardRewardRequest, Q::ClaimMVPLeaderboardRewardResponse>(
        [this](RequestContext& ctx, const Q::ClaimMVPLeaderboardRewardRequest& request) {
            return ClaimPeriodReward<Q::ClaimMVPLeaderboardRewardResponse>(ctx, RewardBoard::Mvp,
                                                                           request.version);
        },
        once);
    host_.Handle<Q::ClaimMissionRewardRequest, Q::ClaimMissionRewardResponse>(
        [this](RequestContext& ctx, const Q::ClaimMissionRewardRequest& request) {
            return ClaimMissionReward(ctx, request);
        },
        once);
    host_.Handle<Q::ClaimReferredUserRewardRequest, Q::ClaimReferredUserRewardResponse>(
        [this](RequestContext& ctx, const Q::ClaimReferredUserRewardRequest& request) {
            return ClaimReferredUserReward(ctx, request);
        },
        once);
}

// The request is checked before the player is loaded, and saving comes last. A refusal at any step
// in between returns before this method saves the player, so neither the offer taken nor a part of
// the grant is stored by it.
Reply<Q::ClaimBonusResponse> ProgressService::ClaimBonus(RequestContext& ctx,
                                                         const Q::ClaimBonusRequest& request) {
    using Shared::Models::StoreCurrency;
    using Shared::Models::Token;
    if (request.token != Token::AD && request.token != Token::GE) {
        return Failure::BadRequest("Unknown token");
    }
    // The size is limited before the list is compared with the offer: 32 items pass, 33 are
    // refused.
    if (!request.bonusItems || request.bonusItems->empty() || request.bonusItems->size() > MaxRequestItems) {
        return Failure::BadRequest("A bonus claim names the bonus items on offer");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    auto offer = Economy::TakeBonusOffer(player->data.playerInfo);
    if (!offer) {
        return Failure::Conflict("No bonus is on offer");
    }
    // The client's list serves only for this comparison. What is granted below is the stored
    // offer, never the items from the request.
    if (!Economy::SameItems(*offer, *request.bonusItems)) {
        return Failure::Conflict("That is not the bonus on offer");
    }
    const bool withGems = request.token == Token::GE;
    // The price depends on the token: adToGemsRate in GE, or 1 in AD. With a rate of 5 the same
    // bonus costs 5 GE or 1 AD. Payment comes before the grant, so a bonus that contains the
    // currency cannot pay for itself.
    if (auto refused = Pay(ctx, *player, withGems ? StoreCurrency::GE : StoreCurrency::AD,
                           withGems ? content_.ads.adToGemsRate : 1)) {
        return *refused;
    }
    auto granted = GrantAll(*player, *offer, ctx.GetContent(), ctx.NowUtcMs());
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    ctx.Players().Save(*player);
    Q::ClaimBonusResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    return response;
}

// Settles the season first, then finds the due step, grants its reward and stores the new index.
// The client chooses only the track, never the tier.
Reply<Q::ClaimBattlePassItemResponse>
ProgressService::ClaimBattlePassItem(RequestContext& ctx, const Q::ClaimBattlePassItemRequest& request) {
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    const std::int64_t now = ctx.NowUtcMs();
    // A reference into the loaded player, so a season change made by EnsureSeason is stored by the
    // Save below. If the claim is refused, that change is not saved here and is worked out again
    // on the next claim.
    auto& progress = player->data.playerInfo.battlePass;
    const auto* season = EnsureSeason(progress, content_, now);
    if (season == nullptr) {
        return Failure::Conflict("No battle-pass season is running");
    }
    // DueStep skips tiers whose item is owned, so this must be false for anything a player can
    // receive repeatedly. Currency and consumables are ruled out for that reason: a tier paying
    // them stays due however many the player holds. An id without a known class is not owned
    // either.
    const auto owns = [&](std::string_view itemId) {
        const std::string_view itemClass = GD::ItemClass::ExtractFromId(itemId);
        return !itemClass.empty() && itemClass != GD::ItemClass::CURRENCY &&
               !GD::ItemClass::IsConsumable(itemClass) && Economy::Owns(*player, itemId, itemClass, now);
    };
    auto due = DueStep(*season, progress, request.premium, Economy::Balance(*player, GD::Currency::KE), owns);
    if (auto* failure = std::get_if<Failure>(&due)) {
        return *failure;
    }
    const BattlePassStep step = std::get<BattlePassStep>(due);
    // A step without a reward is an extra one, whose items are rolled from the season's buckets.
    // The roll happens only after DueStep has accepted the claim.
    const std::vector<Shared::Models::TheoreticalItem> rewards =
        step.reward != nullptr ? std::vector{ItemOf(step.reward->id, step.reward->amount, ctx.GetContent())}
                               : Economy::RollBuckets(season->extraTires, *player, now, random_);
    auto granted = GrantAll(*player, rewards, ctx.GetContent(), now);
    // Returning here leaves the claimed index as it was, so the same step is still due next time.
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    (request.premium ? progress.claimedPremiumIdx : progress.claimedFreeIdx) = step.index;
    // One save stores the items together with the index. Saving them apart could pay a tier twice
    // or lose its reward.
    ctx.Players().Save(*player);
    Q::ClaimBattlePassItemResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    // Copied after the index is set, so the client sees the step as claimed.
    response.playerInfo = player->data.playerInfo;
    return response;
}

// Progress on this road is a trophy count and not a tier index: the due item is found from the
// highest threshold claimed so far and the trophies summed over the inventory.
Reply<Q::ClaimTrophyRoadItemResponse> ProgressService::ClaimTrophyRoadItem(RequestContext& ctx) {
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    auto& progress = player->data.playerInfo.trophyRoad;
    auto due = DueTrophyRoadItem(content_.trophyRoad, progress.maxRewardClaimedTrophies,
                                 TotalTrophies(player->inventory));
    if (auto* failure = std::get_if<Failure>(&due)) {
        return *failure;
    }
    const auto& item = *std::get<0>(due);
    // Unlocks (modes, abilities, screens) are the claimed threshold itself; only items go to the inventory.
    if (!GD::ItemClass::ExtractFromId(item.id).empty()) {
        // The grant comes before the threshold moves, so a failure leaves the item unclaimed.
        const std::vector rewards{ItemOf(item.id, item.amount, ctx.GetContent())};
        auto granted = GrantAll(*player, rewards, ctx.GetContent(), ctx.NowUtcMs());
        if (auto* failure = std::get_if<Failure>(&granted)) {
            return *failure;
        }
    }
    // Set for unlocks and items alike. After an item requiring 200 trophies is claimed, the stored
    // value is 200, even if the player has 350.
    progress.maxRewardClaimedTrophies = item.requiredTrophies;
    ctx.Players().Save(*player);
    Q::ClaimTrophyRoadItemResponse response;
    response.claimedItem = item;
    response.playerInfo = player->data.playerInfo;
    return response;
}

} // namespace Lumio::Backend::Progress
