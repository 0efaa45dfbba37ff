// The match start and finish reports and the restore of a broken win streak.
//
// A match pays once: the start charges its tickets and records the match; the finish must name a started,
// unfinished match of the player, and a finished id is remembered so it is never paid again. Trophies and
// rewards follow the backend's rules from the reported outcome; the trophies the result carries for the
// player are not taken. Custom-room matches move neither trophies nor the win streak.

#include "backend/economy/Drops.h"
#include "backend/economy/Grants.h"
#include "backend/progress/MatchRules.h"
#include "backend/progress/ProgressService.h"
#include "backend/progress/RewardGrants.h"
#include "backend/progress/TrophyRoadRules.h"
#include "models/GD.h"

#include <algorithm>

namespace Lumio::Backend::Progress {

namespace {

using Shared::Models::GD;
using Shared::Models::MatchStatus;
using Shared::Models::MatchType;
using Shared::Models::PlayerMatchInfo;
using Shared::Models::TheoreticalItem;

// Both limits count bytes, as size() does, and are inclusive: an id of 64 bytes passes and one of
// 65 is refused.
constexpr std::size_t MaxIdLength = 64;
constexpr std::size_t MaxEndpointLength = 128;
// Finished match ids are remembered this long.
constexpr std::int64_t FinishedMemoryMs = 40LL * 24 * 60 * 60 * 1000;

// True only for text that is present, not empty and within the limit. The handlers dereference
// their optional fields on the strength of this check, so it has to come first.
bool ValidText(const std::optional<std::string>& text, std::size_t maxLength) {
    return text && !text->empty() && text->size() <= maxLength;
}

// A hero with a negative level is listed but not unlocked, and is skipped. The pointer leads into
// the player's hero list and must not be used once heroes may have been added.
Shared::Models::InventoryHeroItem* FindUnlockedHero(PlayerRecord& player, const std::string& heroId) {
    for (auto& hero : player.inventory.heroes) {
        if (hero.id == heroId && hero.lvl >= 0) {
            return &hero;
        }
    }
    return nullptr;
}

// Sees only the matches still in the player's trimmed list. Null therefore means never started or
// already pushed out, which is why the start also asks WasFinished.
PlayerMatchInfo* FindMatch(PlayerRecord& player, const std::string& matchId) {
    for (auto& match : player.data.stats.latestMatches) {
        if (match.id == matchId) {
            return &match;
        }
    }
    return nullptr;
}

// Asks the table of finished ids, which remembers a match after the player's own list has dropped
// it. The statement is reset before returning so that it does not stay open on its row.
bool WasFinished(Database& db, const std::string& userId, const std::string& matchId) {
    auto& query = db.Prepare("SELECT 1 FROM progress_finished_matches WHERE user_id = ?1 AND match_id = ?2")
                      .Bind(1, userId)
                      .Bind(2, matchId);
    const bool found = query.Step();
    query.Reset();
    return found;
}

// Keys a key doubler adds to these rewards: as many as it has left, up to the keys earned. The booster
// is used up by what it added.
std::int32_t UseKeyDoubler(PlayerRecord& player, const std::vector<TheoreticalItem>& rewards,
                           std::int64_t nowMs) {
    // Summed in 64 bits so that several large amounts cannot overflow before the smaller of keys
    // and booster count is taken.
    std::int64_t keys = 0;
    for (const auto& item : rewards) {
        if (item.id == GD::Currency::KE) {
            keys += item.amount;
        }
    }
    auto& boosters = player.inventory.boosters;
    // Picks the first doubler that has something left and is still running. An expiry of 0 or less
    // means it does not run out; one equal to now has already passed.
    const auto doubler = std::find_if(boosters.begin(), boosters.end(), [&](const auto& booster) {
        return booster.id == GD::Boosters::KEY_DOUBLER_BOOSTER && booster.count > 0 &&
               (booster.expire <= 0 || booster.expire > nowMs);
    });
    if (keys <= 0 || doubler == boosters.end()) {
        return 0;
    }
    // With 30 keys earned and 20 left on the booster, 20 are added and it drops to 0; with 50
    // left, 30 are added and 20 remain.
    const auto added = static_cast<std::int32_t>(std::min<std::int64_t>(keys, doubler->count));
    // Kept at 0 like every used-up counted item.
    doubler->count -= added;
    return added;
}

} // namespace

void ProgressService::RegisterMatchReports() {
    const HandleOptions once{.once = true};
    host_.Handle<Q::SetMatchStartedRequest, Q::SetMatchStartedResponse>(
        [this](RequestContext& ctx, const Q::SetMatchStartedRequest& request) {
            return SetMatchStarted(ctx, request);
        },
        once);
    host_.Handle<Q::SetMatchFinishedRequest, Q::SetMatchFinishedResponse>(
        [this](RequestContext& ctx, const Q::SetMatchFinishedRequest& request) {
            return SetMatchFinished(ctx, request);
        },
        once);
    host_.Handle<Q::MatchFinishedRestoreWinStreakRequest, Q::MatchFinishedRestoreWinStreakResponse>(
        [this](RequestContext& ctx, const Q::MatchFinishedRestoreWinStreakRequest& request) {
            return RestoreWinStreak(ctx, request);
        },
        once);
}

// Checks the request, the hero and the match's history before it touches the record, then charges,
// records and saves. The charge and the new entry live in the same loaded record, so one Save
// stores both, and each refusal returns before it.
Reply<Q::SetMatchStartedResponse> ProgressService::SetMatchStarted(RequestContext& ctx,
                                                                   const Q::SetMatchStartedRequest& request) {
    if (!ValidText(request.id, MaxIdLength) || !ValidText(request.mode, MaxIdLength) ||
        !ValidText(request.heroId, MaxIdLength) || !ValidText(request.endpoint, MaxEndpointLength)) {
        return Failure::BadRequest("A match start names its match, mode, hero and endpoint");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    if (FindUnlockedHero(*player, *request.heroId) == nullptr) {
        return Failure::BadRequest("The player has not unlocked that hero");
    }
    const PlayerMatchInfo* recorded = FindMatch(*player, *request.id);
    // An entry with another status than Started has had its finish reported. The second test
    // catches finished matches that the list no longer holds, so an old id cannot be started and
    // paid anew.
    if ((recorded != nullptr && recorded->status != MatchStatus::Started) ||
        WasFinished(ctx.Db(), ctx.UserId(), *request.id)) {
        return Failure::Conflict("That match is over");
    }
    Q::SetMatchStartedResponse response;
    if (recorded != nullptr) {
        // Already recorded (a second phone, a resend after a restart): nothing is charged twice.
        response.stats = player->data.stats;
        response.currency = player->inventory.currency;
        return response;
    }
    // The type is derived from the match id and stored with the entry; the finish later reads it
    // to decide whether trophies and the streak move.
    const MatchType type = Q::MatchTypeOfId(*request.id);
    // A type without a configured cost is free, and a negative cost counts as 0, so Charge is
    // never handed a negative amount.
    const auto cost = content_.progress.ticketConsumption.find(type);
    const std::int32_t tickets =
        cost == content_.progress.ticketConsumption.end() ? 0 : std::max(cost->second, 0);
    if (auto charged = Economy::Charge(*player, GD::Currency::TI, tickets); !charged) {
        return Failure::Conflict("Not enough tickets");
    }
    auto& matches = player->data.stats.latestMatches;
    // The mode, hero and type stored here are what SetMatchFinished pays by, so the finish report
    // cannot swap them for others.
    matches.push_back({*request.id, type, MatchStatus::Started, ctx.NowUtcMs(), *request.endpoint,
                       *request.mode, *request.heroId, tickets});
    // New matches go to the back, so the oldest are cut from the front: with 20 kept and 21 in the
    // list, one goes. Keeping at least 1 protects the entry just added. A started match that is
    // pushed out can no longer be finished, since FindMatch will not find it.
    const auto kept = static_cast<std::size_t>(std::max(content_.progress.maxTrackedMatchCount, 1));
    if (matches.size() > kept) {
        matches.erase(matches.begin(), matches.end() - static_cast<std::ptrdiff_t>(kept));
    }
    ctx.Players().Save(*player);
    response.stats = player->data.stats;
    response.currency = player->inventory.currency;
    return response;
}

// Settles a match in a set order: read the outcome, move trophies and streak, roll the rewards,
// grant them, then store the record and the finished id. Everything before Save changes only the
// loaded record, so a refused grant returns with nothing written by this method.
Reply<Q::SetMatchFinishedResponse>
ProgressService::SetMatchFinished(RequestContext& ctx, const Q::SetMatchFinishedRequest& request) {
    if (!ValidText(request.id, MaxIdLength) || !request.result) {
        return Failure::BadRequest("A match finish names its match and result");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    PlayerMatchInfo* match = FindMatch(*player, *request.id);
    if (match == nullptr || match->status != MatchStatus::Started) {
        return Failure::Conflict(match == nullptr ? "That match was not started" : "That match is reported");
    }
    auto* hero = FindUnlockedHero(*player, match->heroId);
    if (hero == nullptr) {
        return Failure::Conflict("The match's hero is gone");
    }
    auto read = ReadOutcome(*request.result, ctx.UserId(), static_cast<float>(hero->trophy));
    if (auto* failure = std::get_if<Failure>(&read)) {
        return *failure;
    }
    const PlayerOutcome outcome = std::get<PlayerOutcome>(read);
    const std::int64_t now = ctx.NowUtcMs();
    // Only event matches move trophies and the streak. Other types keep a change of 0 but still
    // roll the rewards of their mode.
    const bool ranked = match->type == MatchType::Event;
    auto& stats = player->data.stats;

    const std::int32_t trophyChange = ranked ? TrophyChange(content_.trophy, outcome, hero->trophy) : 0;
    hero->trophy += trophyChange;
    // Grants below may add heroes, which moves the hero list.
    const std::string heroId = hero->id;
    hero = nullptr;
    // Derived again from the inventory, so it has to follow the change to the hero's trophies.
    stats.totalTrophies = TotalTrophies(player->inventory);
    if (ranked) {
        // Must run before the streak step is looked up below: a win that takes the streak from 2
        // to 3 is paid by the step for 3.
        AdvanceWinStreak(stats.winStreak, outcome.status);
    }

    std::vector<TheoreticalItem> rewards;
    std::vector<TheoreticalItem> mvpBonus;
    std::vector<TheoreticalItem> streakRewards;
    // Without a table for this mode and type there are no match rewards and no MVP bonus, yet the
    // match is still settled. The last branch can stand for a loss because ReadOutcome lets only
    // three statuses through.
    if (const auto* table = content_.FindRewards(match->mode, match->type)) {
        const auto& buckets = outcome.status == MatchStatus::Won    ? table->won
                              : outcome.status == MatchStatus::Draw ? table->draw
                                                                    : table->lost;
        rewards = Economy::RollBuckets(buckets, *player, now, random_);
        if (outcome.mvp) {
            mvpBonus = Economy::RollBuckets(table->mvpBonus, *player, now, random_);
        }
    }
    if (ranked && outcome.status == MatchStatus::Won) {
        if (const auto* step = content_.FindWinStreakStep(stats.winStreak.value)) {
            streakRewards = Economy::RollBuckets(step->rewards, *player, now, random_);
        }
    }
    Q::SetMatchFinishedResponse response;
    // The doubler looks at the match rewards alone; keys in the MVP bonus or the streak rewards
    // are not doubled. If it adds 4 keys, they join the list as an item of their own and are also
    // reported in boostedRewards.
    if (const std::int32_t boosted = UseKeyDoubler(*player, rewards, now); boosted > 0) {
        rewards.push_back(ItemOf(std::string(GD::Currency::KE), boosted, ctx.GetContent()));
        response.boostedRewards[std::string(GD::Currency::KE)] = boosted;
    }
    // Each list is replaced by what GrantAll returned for it, so the response shows the granted
    // items and not the rolled ones.
    for (auto* list : {&rewards, &mvpBonus, &streakRewards}) {
        auto granted = GrantAll(*player, *list, ctx.GetContent(), now);
        if (auto* failure = std::get_if<Failure>(&granted)) {
            return *failure;
        }
        *list = std::move(std::get<0>(granted));
    }

    // From here the entry is no longer Started, and a second finish for the same id is refused at
    // the top.
    match->status = outcome.status;
    match->utc = now;
    response.matchInfo = *match;
    response.heroId = heroId;
    ctx.Players().Save(*player);
    // Clears this player's expired ids while the table is being written anyway; a row exactly as
    // old as the limit goes too.
    ctx.Db()
        .Prepare("DELETE FROM progress_finished_matches WHERE user_id = ?1 AND finished_utc <= ?2")
        .Bind(1, ctx.UserId())
        .Bind(2, now - FinishedMemoryMs)
        .Run();
    ctx.Db()
        .Prepare(
            "INSERT INTO progress_finished_matches (user_id, match_id, finished_utc) VALUES (?1, ?2, ?3)")
        .Bind(1, ctx.UserId())
        .Bind(2, *request.id)
        .Bind(3, now)
        .Run();

    // The counter may be unset, and calling an empty std::function would throw. A match that is
    // not ranked reports a change of 0.
    if (finishedMatches_) {
        finishedMatches_(ctx, ctx.UserId(), trophyChange, outcome.mvp);
    }

    response.stats = stats;
    response.currency = player->inventory.currency;
    response.boosters = player->inventory.boosters;
    response.trophyChange = trophyChange;
    response.rewards = std::move(rewards);
    response.mvpBonus = std::move(mvpBonus);
    response.winStreakRewards = std::move(streakRewards);
    return response;
}

// Turns a broken streak active again for a price. The streak keeps its value while broken, and
// that value selects the step whose price list applies. AdvanceWinStreak wipes a broken streak at
// the next ranked finish, so the restore has to come before that.
Reply<Q::MatchFinishedRestoreWinStreakResponse>
ProgressService::RestoreWinStreak(RequestContext& ctx,
                                  const Q::MatchFinishedRestoreWinStreakRequest& request) {
    using Shared::Models::StoreCurrency;
    const StoreCurrency currency = request.storeCurrency;
    if (currency != StoreCurrency::AD && currency != StoreCurrency::CO && currency != StoreCurrency::GE) {
        return Failure::BadRequest("Unknown currency");
    }
    auto player = LoadSender(ctx);
    if (!player) {
        return Failure::NotFound("No such player");
    }
    auto& streak = player->data.stats.winStreak;
    if (streak.status != Shared::Models::StreakInfo::Status::Broken) {
        return Failure::Conflict("No broken win streak to restore");
    }
    const auto* step = content_.FindWinStreakStep(streak.value);
    // The decltype gives the iterator a type even when there is no step. That empty iterator is
    // never compared or dereferenced, because the condition below tests the step first and stops
    // there.
    const auto price =
        step != nullptr ? step->restorePrices.find(currency) : decltype(step->restorePrices.end()){};
    // An ad price must be at least 1, while the other currencies may restore for 0. A currency
    // missing from the step's list is refused like a missing step.
    if (step == nullptr || price == step->restorePrices.end() ||
        price->second < (currency == StoreCurrency::AD ? 1 : 0)) {
        return Failure::Conflict("That win streak cannot be restored that way");
    }
    // A value returned by Pay is a refusal, and it leaves before the streak changes or the record
    // is saved.
    if (auto refused = Pay(ctx, *player, currency, price->second)) {
        return *refused;
    }
    // The streak goes on as it was; its rewards were paid with the wins that built it.
    streak.status = Shared::Models::StreakInfo::Status::Active;
    ctx.Players().Save(*player);
    Q::MatchFinishedRestoreWinStreakResponse response;
    response.stats = player->data.stats;
    response.currency = player->inventory.currency;
    response.winStreakRewards = std::vector<TheoreticalItem>{};
    return response;
}

} // namespace Lumio::Backend::Progress
