// Mission rewards and the reward for a friend who joined through the player's invitation.
//
// Missions are drawn and tracked on the phone, so the backend cannot see one finish. It pays a claim only
// when the named tracker and rewards are those of a mission template of its own content, and it holds each
// template to what a player can genuinely finish: a set is replaced once per period, so any stretch of one
// period spans at most two sets, each holding a template at most once.

#include "backend/progress/ProgressService.h"
#include "backend/progress/RewardGrants.h"

#include <algorithm>

namespace Lumio::Backend::Progress {

namespace {

constexpr std::size_t MaxTrackerLength = 128;
constexpr std::size_t MaxMissionRewards = 16;
// Claims older than this no longer matter for any period.
constexpr std::int64_t ClaimMemoryMs = 40LL * 24 * 60 * 60 * 1000;

bool SameRewards(const std::vector<Shared::Models::TheoreticalItem>& content,
                 const std::vector<Shared::Models::TheoreticalItem>& claimed) {
    return std::equal(content.begin(), content.end(), claimed.begin(), claimed.end(),
                      [](const auto& a, const auto& b) { return a.id == b.id && a.amount == b.amount; });
}

// The templates of a set that pay exactly this claim.
const MissionTemplate* FindTemplate(const MissionSet& set, const Q::ClaimMissionRewardRequest& request,
                                    std::int64_t& matches) {
    const MissionTemplate* found = nullptr;
    matches = 0;
    for (const auto* list : {&set.generators, &set.impossibleGenerators}) {
        for (const auto& candidate : *list) {
            if (candidate.tracker == *request.trackerId && SameRewards(candidate.rewards, *request.rewards)) {
                found = found != nullptr ? found : &candidate;
                ++matches;
            }
        }
    }
    return found;
}

std::int64_t ClaimsSince(Database& db, const std::string& userId, const std::string& setKey,
                         const std::string& tracker, std::int64_t sinceMs) {
    auto& count = db.Prepare("SELECT COUNT(*) FROM progress_mission_claims"
                             " WHERE user_id = ?1 AND set_key = ?2 AND tracker = ?3 AND claimed_utc > ?4")
                      .Bind(1, userId)
                      .Bind(2, setKey)
                      .Bind(3, tracker)
                      .Bind(4, sinceMs);
    const std::int64_t claims = count.Step() ? count.Int64(0) : 0;
    count.Reset();
    return claims;
}

} // namespace

Reply<Q::ClaimMissionRewardResponse>
ProgressService::ClaimMissionReward(RequestContext& ctx, const Q::ClaimMissionRewardRequest& request) {
    if (!request.trackerId || request.trackerId->empty() || request.trackerId->size() > MaxTrackerLength) {
        return Failure::BadRequest("A mission claim names its tracker");
    }
    if (!request.rewards || request.rewards->empty() || request.rewards->size() > MaxMissionRewards) {
        return Failure::BadRequest("A mission claim names its rewards");
    }
    const std::int64_t now = ctx.NowUtcMs();
    const MissionTemplate* paid = nullptr;
    std::string paidSet;
    bool known = false;
    for (const auto& [setKey, set] : content_.missions) {
        std::int64_t matches = 0;
        const MissionTemplate* candidate = FindTemplate(set, request, matches);
        if (candidate == nullptr) {
            continue;
        }
        known = true;
        const std::int64_t periodMs = static_cast<std::int64_t>(std::max(set.resetPeriod, 1)) * 60'000;
        if (ClaimsSince(ctx.Db(), ctx.UserId(), setKey, *request.trackerId, now - periodMs) < 2 * matches) {
            paid = candidate;
            paidSet = setKey;
            break;
        }
    }
    if (!known) {
        return Failure::BadRequest("No such mission");
    }
    if (paid == nullptr) {
        return Failure::Conflict("That mission's reward is claimed");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    std::vector<Shared::Models::TheoreticalItem> rewards;
    for (const auto& reward : paid->rewards) {
        auto item = ItemOf(reward.id, reward.amount, ctx.GetContent());
        item.expire = reward.expire;
        rewards.push_back(std::move(item));
    }
    auto granted = GrantAll(*player, rewards, ctx.GetContent(), now);
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    ctx.Players().Save(*player);
    ctx.Db()
        .Prepare("DELETE FROM progress_mission_claims WHERE user_id = ?1 AND claimed_utc <= ?2")
        .Bind(1, ctx.UserId())
        .Bind(2, now - ClaimMemoryMs)
        .Run();
    ctx.Db()
        .Prepare("INSERT INTO progress_mission_claims (user_id, set_key, tracker, claimed_utc) VALUES (?1, "
                 "?2, ?3, ?4)")
        .Bind(1, ctx.UserId())
        .Bind(2, paidSet)
        .Bind(3, *request.trackerId)
        .Bind(4, now)
        .Run();
    Q::ClaimMissionRewardResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    return response;
}

Reply<Q::ClaimReferredUserRewardResponse>
ProgressService::ClaimReferredUserReward(RequestContext& ctx,
                                         const Q::ClaimReferredUserRewardRequest& request) {
    if (!request.referredUserId || request.referredUserId->empty() ||
        *request.referredUserId == ctx.UserId()) {
        return Failure::BadRequest("A referral claim names the friend who joined");
    }
    const std::string& referredId = *request.referredUserId;
    const auto referred = ctx.Players().Load(referredId);
    if (!referred) {
        return Failure::NotFound("No such player");
    }
    if (referred->data.playerInfo.referrerUserId != ctx.UserId()) {
        return Failure::Conflict("That player did not join through this player's invitation");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    auto& referredUsers = player->data.playerInfo.referredUsers;
    if (std::find(referredUsers.begin(), referredUsers.end(), referredId) != referredUsers.end()) {
        return Failure::Conflict("The reward for that friend is claimed");
    }
    std::vector<Shared::Models::TheoreticalItem> rewards;
    for (const auto& reward : content_.offers.joinedFriendReward) {
        rewards.push_back(reward.itemClass.empty() ? ItemOf(reward.id, reward.amount, ctx.GetContent())
                                                   : reward);
    }
    auto granted = GrantAll(*player, rewards, ctx.GetContent(), ctx.NowUtcMs());
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    referredUsers.push_back(referredId);
    ctx.Players().Save(*player);
    Q::ClaimReferredUserRewardResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    return response;
}

} // namespace Lumio::Backend::Progress
