// Mission rewards and the reward for a friend who joined through the player's invitation.
//
// Missions are drawn and tracked on the phone, which saves its sets to the cloud save before it claims.
// A claim pays once per mission: the player's stored set must hold a finished mission with the claim's
// tracker and rewards, those of a mission template of the backend's own content, and that set must not
// have paid that mission's id yet. A reroll or a bonus mission is a new mission with an id of its own.

#include "backend/progress/ProgressService.h"
#include "backend/progress/RewardGrants.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/schema/MissionRecords.h"
#include "models/utility/Compression.h"
#include "models/utility/CompressionType.h"

#include <algorithm>

namespace Lumio::Backend::Progress {

namespace {

// Both limits are inclusive; the tracker's counts bytes, the other counts reward entries.
constexpr std::size_t MaxTrackerLength = 128;
constexpr std::size_t MaxMissionRewards = 16;
// Paid missions are remembered well beyond the longest set's life (the cloud save drops a weekly set
// after eight days).
constexpr std::int64_t PaidMemoryMs = 40LL * 24 * 60 * 60 * 1000;

// Order and length both count: the same two rewards listed the other way round do not match, and
// neither does a list that is only a prefix of the other.
bool SameRewards(const std::vector<Shared::Models::TheoreticalItem>& content,
                 const std::vector<Shared::Models::TheoreticalItem>& claimed) {
    return std::equal(content.begin(), content.end(), claimed.begin(), claimed.end(),
                      [](const auto& a, const auto& b) { return a.id == b.id && a.amount == b.amount; });
}

// The same test for rewards from the cloud save, where the id may be absent; an absent id compares
// as empty text.
bool SameRewards(const std::vector<Custom::MissionReward>& stored,
                 const std::vector<Shared::Models::TheoreticalItem>& claimed) {
    return std::equal(stored.begin(), stored.end(), claimed.begin(), claimed.end(),
                      [](const auto& a, const auto& b) {
                          return a.id.value_or(std::string()) == b.id && a.amount == b.amount;
                      });
}

// The first template of the content that pays exactly this claim, or null.
const MissionTemplate* FindTemplate(const std::map<std::string, MissionSet>& sets,
                                    const Q::ClaimMissionRewardRequest& request) {
    // Dereferences the tracker and rewards of the request, so the caller must have checked them.
    // Sets are visited in key order, each with its ordinary templates before the impossible ones.
    // The result points into the content, not into the request.
    for (const auto& [setKey, set] : sets) {
        for (const auto* list : {&set.generators, &set.impossibleGenerators}) {
            for (const auto& candidate : *list) {
                if (candidate.tracker == *request.trackerId &&
                    SameRewards(candidate.rewards, *request.rewards)) {
                    return &candidate;
                }
            }
        }
    }
    return nullptr;
}

// The set's key and its next reset time, together with a mission's id, are what a payment is
// remembered by.
struct StoredSet {
    std::string key;
    Custom::MissionCollection collection;
};

// The player's live mission sets in the cloud save, the one saved last first; a value that does not
// decode is no set.
std::vector<StoredSet> StoredSets(Database& db, const std::string& userId, std::int64_t now,
                                  const std::map<std::string, MissionSet>& sets) {
    std::vector<StoredSet> stored;
    // Preparing a query on a table that does not exist fails in SQLite, so its presence is looked
    // up first. Without the table the player simply has no stored sets.
    Statement& exists =
        db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'social_cloud_save'");
    const bool hasTable = exists.Step();
    exists.Reset();
    if (!hasTable) {
        return stored;
    }
    // A row without an expiry is kept, and one that expires exactly now is already gone.
    Statement& select = db.Prepare("SELECT key, value, compression FROM social_cloud_save WHERE owner = ?1"
                                   " AND (expires_utc IS NULL OR expires_utc > ?2) ORDER BY rowid DESC");
    select.Bind(1, userId).Bind(2, now);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> values;
    while (select.Step()) {
        std::string key = select.Text(0);
        // The table also takes other keys; only those naming a mission set of the content are read
        // and inflated.
        if (!sets.contains(key)) {
            continue;
        }
        std::vector<std::uint8_t> value = select.Blob(1);
        // Only values marked as Deflate are inflated, and any other value goes on as it is. One
        // that fails to inflate is skipped, so a damaged row does not block claims on the other
        // sets.
        if (static_cast<Shared::Utility::CompressionType>(select.Int64(2)) ==
            Shared::Utility::CompressionType::Deflate) {
            auto inflated = Shared::Utility::Compression::DecompressDeflate(value, false);
            if (!inflated) {
                continue;
            }
            value = std::move(inflated).Value();
        }
        values.emplace_back(std::move(key), std::move(value));
    }
    // The rows were copied out first, so the statement is released before the decoding starts.
    select.Reset();
    // Built on the first call and reused by later ones.
    static const auto serializer = Messaging::MessageSerializer::CreateDefault();
    for (auto& [key, value] : values) {
        auto decoded = serializer->Deserialize<Custom::MissionCollection>(value);
        if (decoded) {
            stored.push_back({key, std::move(decoded).Value()});
        }
    }
    return stored;
}

// The reset time is part of the key, so mission 3 of one period does not block mission 3 of the
// next. The insert in ClaimMissionReward must write the same four values, or a paid mission would
// not be found here.
bool WasPaid(Database& db, const std::string& userId, const StoredSet& set, std::int32_t missionId) {
    Statement& paid = db.Prepare("SELECT 1 FROM progress_mission_paid WHERE user_id = ?1 AND set_key = ?2"
                                 " AND reset_utc = ?3 AND mission_id = ?4")
                          .Bind(1, userId)
                          .Bind(2, set.key)
                          .Bind(3, set.collection.nextResetUTC)
                          .Bind(4, static_cast<std::int64_t>(missionId));
    const bool found = paid.Step();
    paid.Reset();
    return found;
}

} // namespace

// Matches the claim twice, first against the content's templates and then against the player's
// stored missions, and pays from the template. The checks on the optional fields come first
// because FindTemplate and the loop dereference them.
Reply<Q::ClaimMissionRewardResponse>
ProgressService::ClaimMissionReward(RequestContext& ctx, const Q::ClaimMissionRewardRequest& request) {
    if (!request.trackerId || request.trackerId->empty() || request.trackerId->size() > MaxTrackerLength) {
        return Failure::BadRequest("A mission claim names its tracker");
    }
    if (!request.rewards || request.rewards->empty() || request.rewards->size() > MaxMissionRewards) {
        return Failure::BadRequest("A mission claim names its rewards");
    }
    const MissionTemplate* paid = FindTemplate(content_.missions, request);
    if (paid == nullptr) {
        return Failure::BadRequest("No such mission");
    }
    const std::int64_t now = ctx.NowUtcMs();
    std::optional<StoredSet> paidSet;
    std::int32_t paidMission = 0;
    // Takes the first finished, unpaid mission that fits. If two missions with ids 3 and 7 share
    // tracker and rewards, the first claim pays 3, the second pays 7 and a third is refused.
    for (auto& set : StoredSets(ctx.Db(), ctx.UserId(), now, content_.missions)) {
        for (const auto& mission : set.collection.missions.value_or(std::vector<Custom::Mission>{})) {
            // Progress beyond the target counts as finished too. The database is asked last, only
            // for missions that already fit.
            if (mission.progress >= mission.target && mission.tracker == *request.trackerId &&
                SameRewards(mission.rewards.value_or(std::vector<Custom::MissionReward>{}),
                            *request.rewards) &&
                !WasPaid(ctx.Db(), ctx.UserId(), set, mission.id)) {
                paidMission = mission.id;
                // The set is moved from while the loop still holds it, so the break must follow at
                // once; the mission's id was taken beforehand.
                paidSet = std::move(set);
                break;
            }
        }
        // The inner break leaves only the list of missions; this one stops the search through the
        // sets.
        if (paidSet) {
            break;
        }
    }
    // Reached when each fitting mission is paid, and also when no stored mission is finished or
    // fits.
    if (!paidSet) {
        return Failure::Conflict("That mission's reward is claimed");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    std::vector<Shared::Models::TheoreticalItem> rewards;
    // The items are built from the template, not from the request. ItemOf gets only id and amount,
    // so the expiry is copied over separately.
    for (const auto& reward : paid->rewards) {
        auto item = ItemOf(reward.id, reward.amount, ctx.GetContent());
        item.expire = reward.expire;
        rewards.push_back(std::move(item));
    }
    auto granted = GrantAll(*player, rewards, ctx.GetContent(), now);
    // A refused grant returns before the save and before the payment is noted, so the mission
    // stays open for another claim.
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    ctx.Players().Save(*player);
    // Drops this player's payments that have reached the memory limit, then the new one is added
    // with the current time.
    ctx.Db()
        .Prepare("DELETE FROM progress_mission_paid WHERE user_id = ?1 AND paid_utc <= ?2")
        .Bind(1, ctx.UserId())
        .Bind(2, now - PaidMemoryMs)
        .Run();
    ctx.Db()
        .Prepare("INSERT INTO progress_mission_paid (user_id, set_key, reset_utc, mission_id, paid_utc)"
                 " VALUES (?1, ?2, ?3, ?4, ?5)")
        .Bind(1, ctx.UserId())
        .Bind(2, paidSet->key)
        .Bind(3, paidSet->collection.nextResetUTC)
        .Bind(4, static_cast<std::int64_t>(paidMission))
        .Bind(5, now)
        .Run();
    Q::ClaimMissionRewardResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    return response;
}

// Pays the inviter once for each friend. The friend's own record must name the sender as referrer,
// and the sender's list of referred users remembers which friends have been paid for.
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
    // The link is read from the friend's stored record, so naming a stranger's id in the request
    // earns nothing.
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
    // A configured reward without an item class is completed through ItemOf; one that has a class
    // is taken as configured.
    for (const auto& reward : content_.offers.joinedFriendReward) {
        rewards.push_back(reward.itemClass.empty() ? ItemOf(reward.id, reward.amount, ctx.GetContent())
                                                   : reward);
    }
    auto granted = GrantAll(*player, rewards, ctx.GetContent(), ctx.NowUtcMs());
    if (auto* failure = std::get_if<Failure>(&granted)) {
        return *failure;
    }
    // Added only after the grant succeeded and stored by the same Save as the items, so the reward
    // and its mark cannot come apart.
    referredUsers.push_back(referredId);
    ctx.Players().Save(*player);
    Q::ClaimReferredUserRewardResponse response;
    response.claimedItems = std::move(std::get<0>(granted));
    return response;
}

} // namespace Lumio::Backend::Progress
