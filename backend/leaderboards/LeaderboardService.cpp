/*
 * Answers the leaderboard requests and keeps the boards up to date from finished matches. The
 * constructor registers one handler per request type, and all of them work on the one ScoreStore.
 * Reads go through Resolve, which turns the request's board, order and version into a Target; the
 * handlers then address the store by that Target's period. Writes check the sender's entity first,
 * then the board or the description, and store under the user id of the request's context.
 * CountFinishedMatch and StandingOf are called directly by other backend code and take the time as
 * an argument.
 */
#include "backend/leaderboards/LeaderboardService.h"

#include "backend/leaderboards/DescriptionChecks.h"
#include "backend/leaderboards/Histogram.h"
#include "backend/leaderboards/OwnScores.h"
#include "models/CountryCode.h"
#include "models/GDLeaderboards.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <variant>
#include <vector>

namespace Lumio::Backend::Leaderboards {

using namespace Shared::Queries;

namespace {

// A longer range is cut to this many entries, not refused.
constexpr std::int64_t kMaxEntries = 1000;
// A histogram of a longer range covers only the first 100,000 ranks of that range.
constexpr std::int64_t kMaxHistogramEntries = 100'000;
// Holds for each side separately, so a neighbourhood asks for at most 100 + 1 + 100 = 201 entries.
constexpr std::uint32_t kMaxAround = 100;
constexpr std::size_t kMaxSearchIds = 200;
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxFields = 16;

// A board and the period a read asks for, or the failure of the request.
struct Target {
    Board board;
    Period period;
    bool descending = true;
};

// Checks the board, then the order, then the version, and returns the first failure it meets. The
// readers and StandingOf share it, so they agree on what a version means.
std::variant<Target, Failure> Resolve(const std::optional<std::string>& type,
                                      const std::optional<std::string>& name, std::int32_t version,
                                      LeaderboardOrder order, std::int64_t nowMs) {
    auto board = FindBoard(type, name);
    if (auto* problem = std::get_if<std::string>(&board)) {
        return Failure::BadRequest(*problem);
    }
    // An enum variable can hold a number that none of its names has, so both valid orders are
    // named here.
    if (order != LeaderboardOrder::Descending && order != LeaderboardOrder::Ascending) {
        return Failure::BadRequest("bad order");
    }
    const auto period = PeriodOf(std::get<Board>(board), version, nowMs);
    if (!period) {
        return Failure::BadRequest("the board has no such version");
    }
    // The board is moved out only now, after PeriodOf has read it.
    return Target{std::get<Board>(std::move(board)), *period, order == LeaderboardOrder::Descending};
}

// Ranks count from 0, and a `toRank` of -1 stands for the last one. A `toRank` below `fromRank`
// passes here and becomes an empty range in RangeLength.
std::optional<Failure> CheckRanks(std::int32_t fromRank, std::int32_t toRank) {
    if (fromRank < 0 || toRank < -1) {
        return Failure::BadRequest("bad rank range");
    }
    return std::nullopt;
}

// How many ranks from `fromRank` to `toRank` (-1: the last one) a board of `total` entries has.
std::int64_t RangeLength(std::int32_t fromRank, std::int32_t toRank, std::uint32_t total) {
    // Both ends count: 0 to 9 gives 10, and 5 to -1 on a board of 20 gives 15. The total is
    // widened before the subtraction, so an empty board gives -1 and a length of 0 instead of
    // wrapping round. With a `toRank` of 0 or more the total plays no part.
    const std::int64_t last = toRank < 0 ? static_cast<std::int64_t>(total) - 1 : toRank;
    return std::max<std::int64_t>(0, last - fromRank + 1);
}

// A missing set passes, while an empty or overlong string in a set fails it. It serves both entity
// ids and description field names, each with its own limit on the count.
bool SaneIds(const std::optional<std::set<std::string>>& ids, std::size_t most) {
    return !ids || (ids->size() <= most && std::all_of(ids->begin(), ids->end(), [](const std::string& id) {
                        return !id.empty() && id.size() <= kMaxIdLength;
                    }));
}

// Entries with the asked description fields; each entity's description is read once per request.
class EntryMaker {
public:
    // A missing field set becomes an empty one, and Make then reads no descriptions at all.
    EntryMaker(ScoreStore& store, const std::optional<std::set<std::string>>& fields)
        : store_(store), fields_(fields.value_or(std::set<std::string>{})) {}

    LeaderboardEntry Make(const std::string& entity, std::optional<double> score,
                          std::optional<std::int32_t> rank) {
        LeaderboardEntry entry;
        entry.entityId = entity;
        // Without a score the field stays unset, which tells an entity that is not on the board
        // from one whose score is 0.
        if (score) {
            entry.score = static_cast<float>(*score);
        }
        entry.rank = rank;
        if (!fields_.empty()) {
            auto found = descriptions_.find(entity);
            if (found == descriptions_.end()) {
                // The iterator from emplace points at the new element, so `found` is valid below
                // whether the description was cached or just read.
                found = descriptions_.emplace(entity, store_.Description(entity)).first;
            }
            entry.Populate(found->second, fields_);
        }
        return entry;
    }

    // Keeps the order of the rows, so the caller must hand them over already sorted.
    std::vector<LeaderboardEntry> Make(const std::vector<RankedScore>& rows) {
        std::vector<LeaderboardEntry> entries;
        for (const RankedScore& row : rows) {
            entries.push_back(Make(row.entity, row.score, row.rank));
        }
        return entries;
    }

private:
    // Held by reference: the store must outlive the maker, which the handlers create as a local
    // variable.
    ScoreStore& store_;
    std::set<std::string> fields_;
    // In Get one maker builds both the range and the search result, so an entity that appears in
    // both costs one read.
    std::map<std::string, LeaderboardDescription> descriptions_;
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A score goes only to the sender's own entry.
std::optional<Failure> CheckOwnEntity(const RequestContext& ctx, const std::optional<std::string>& entityId) {
    // Score posts, description posts and removals all start here. The handlers later write under
    // ctx.UserId(), which is the same id once this check has passed.
    if (!entityId || entityId->empty()) {
        return Failure::BadRequest("no entity");
    }
    if (*entityId != ctx.UserId()) {
        return Failure::Forbidden("only your own entry");
    }
    return std::nullopt;
}

} // namespace

// The handlers capture `this`, so the service must stay alive as long as the host can call them.
LeaderboardService::LeaderboardService(BackendHost& host) : store_(host.Db()) {
    host.Handle<GetLeaderboardRequest, GetLeaderboardResponse>(
        [this](RequestContext& ctx, const GetLeaderboardRequest& request) { return Get(ctx, request); });
    host.Handle<GetLeaderboardAroundEntityRequest, GetLeaderboardAroundEntityResponse>(
        [this](RequestContext& ctx, const GetLeaderboardAroundEntityRequest& request) {
            return Around(ctx, request);
        });
    host.Handle<GetLeaderboardHistogramRequest, GetLeaderboardHistogramResponse>(
        [this](RequestContext& ctx, const GetLeaderboardHistogramRequest& request) {
            return HistogramOf(ctx, request);
        });
    // A resent post must not count twice on the boards that add posts up.
    host.Handle<PostLeaderboardScoreRequest, OkResponse>(
        [this](RequestContext& ctx, const PostLeaderboardScoreRequest& request) {
            return PostScore(ctx, request);
        },
        HandleOptions{.once = true});
    host.Handle<PostLeaderboardEntityDescriptionRequest, OkResponse>(
        [this](RequestContext& ctx, const PostLeaderboardEntityDescriptionRequest& request) {
            return PostDescription(ctx, request);
        });
    host.Handle<RemoveLeaderboardScoreRequest, OkResponse>(
        [this](RequestContext& ctx, const RemoveLeaderboardScoreRequest& request) {
            return RemoveScore(ctx, request);
        });
}

Reply<GetLeaderboardResponse> LeaderboardService::Get(RequestContext& ctx,
                                                      const GetLeaderboardRequest& request) {
    auto resolved = Resolve(request.type, request.name, request.version, request.order, ctx.NowUtcMs());
    if (auto* failure = std::get_if<Failure>(&resolved)) {
        return *failure;
    }
    if (auto failure = CheckRanks(request.fromRank, request.toRank)) {
        return *failure;
    }
    if (!SaneIds(request.searchIds, kMaxSearchIds) || !SaneIds(request.descriptionFields, kMaxFields)) {
        return Failure::BadRequest("bad search ids or description fields");
    }
    // A reference into `resolved`, which must stay unchanged while the target is in use.
    const Target& target = std::get<Target>(resolved);
    // The store is addressed by the resolved period. The request's own version may be 0 or -1,
    // which on a periodic board only stand for a day.
    const BoardPeriod at{target.board, target.period.version, target.descending};
    EntryMaker maker(store_, request.descriptionFields);

    GetLeaderboardResponse response;
    response.type = request.type;
    response.name = request.name;
    response.version = target.period.version;
    // Needed before the length below, since a `toRank` of -1 is worked out from this total.
    response.totalPlayerCount = store_.Count(at);
    response.serverUTC = ctx.NowUtcMs();
    response.nextResetUTC = target.period.nextResetUtcMs;
    // Ranks 0 to -1 on a board of 5000 give a length of 5000, cut to 1000; the total in the
    // response still says 5000.
    const std::int64_t length =
        std::min(RangeLength(request.fromRank, request.toRank, response.totalPlayerCount), kMaxEntries);
    response.entries =
        length > 0 ? maker.Make(store_.Range(at, request.fromRank, length)) : std::vector<LeaderboardEntry>{};

    // Ranked entities first, in rank order; those without a score follow, unranked.
    std::vector<RankedScore> ranked;
    std::vector<std::string> unranked;
    // Each id is looked up on its own, whether or not it falls in the asked rank range. Without
    // search ids both lists stay empty, and so does the search result.
    for (const std::string& id : request.searchIds.value_or(std::set<std::string>{})) {
        if (auto found = store_.Find(at, id)) {
            ranked.push_back(std::move(*found));
        } else {
            unranked.push_back(id);
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
    response.searchResult = maker.Make(ranked);
    // These keep the order of the id set, which is sorted by string.
    for (const std::string& id : unranked) {
        response.searchResult->push_back(maker.Make(id, std::nullopt, std::nullopt));
    }
    return response;
}

Reply<GetLeaderboardAroundEntityResponse>
LeaderboardService::Around(RequestContext& ctx, const GetLeaderboardAroundEntityRequest& request) {
    auto resolved = Resolve(request.type, request.name, request.version, request.order, ctx.NowUtcMs());
    if (auto* failure = std::get_if<Failure>(&resolved)) {
        return *failure;
    }
    if (!request.entityId || request.entityId->empty() || request.entityId->size() > kMaxIdLength ||
        !SaneIds(request.descriptionFields, kMaxFields)) {
        return Failure::BadRequest("bad entity or description fields");
    }
    const Target& target = std::get<Target>(resolved);
    const BoardPeriod at{target.board, target.period.version, target.descending};
    EntryMaker maker(store_, request.descriptionFields);

    GetLeaderboardAroundEntityResponse response;
    response.type = request.type;
    response.name = request.name;
    response.version = target.period.version;
    response.entityId = request.entityId;
    response.totalPlayerCount = store_.Count(at);
    response.serverUTC = ctx.NowUtcMs();
    response.nextResetUTC = target.period.nextResetUtcMs;
    // Set to an empty list up front, so that the response carries a list even when the entity is
    // not found.
    response.entries.emplace();
    // An entity without a score has no neighbourhood.
    if (const auto centre = store_.Find(at, *request.entityId)) {
        // The counts are capped and widened to signed 64 bits first, so the subtraction below can
        // go under zero without wrapping. On a board of 8, rank 5 with 10 asked on each side gives
        // first = max(0, -5) = 0 and last = min(7, 15) = 7, which makes 8 entries.
        const std::int64_t before = std::min(request.beforeCount, kMaxAround);
        const std::int64_t after = std::min(request.afterCount, kMaxAround);
        const std::int64_t first = std::max<std::int64_t>(0, centre->rank - before);
        const std::int64_t last = std::min<std::int64_t>(
            static_cast<std::int64_t>(response.totalPlayerCount) - 1, centre->rank + after);
        response.entries = maker.Make(store_.Range(at, first, last - first + 1));
    }
    return response;
}

Reply<GetLeaderboardHistogramResponse>
LeaderboardService::HistogramOf(RequestContext& ctx, const GetLeaderboardHistogramRequest& request) {
    auto resolved = Resolve(request.type, request.name, request.version, request.order, ctx.NowUtcMs());
    if (auto* failure = std::get_if<Failure>(&resolved)) {
        return *failure;
    }
    // BuildHistogram would raise 0 to one granule, so the request is refused here instead.
    if (request.granularity == 0) {
        return Failure::BadRequest("no granules asked for");
    }
    if (auto failure = CheckRanks(request.fromRank, request.toRank)) {
        return *failure;
    }
    const Target& target = std::get<Target>(resolved);
    const BoardPeriod at{target.board, target.period.version, target.descending};
    const std::int64_t length =
        std::min(RangeLength(request.fromRank, request.toRank, store_.Count(at)), kMaxHistogramEntries);
    std::vector<double> scores;
    // With no ranks to read the scores stay empty, and BuildHistogram answers with zero counts and
    // every boundary at 0.
    if (length > 0) {
        for (const RankedScore& row : store_.Range(at, request.fromRank, length)) {
            scores.push_back(row.score);
        }
    }
    // The order that ranks the entries also decides which end of the range is the best, so granule
    // 0 belongs to the top ranks.
    Histogram histogram = BuildHistogram(scores, request.granularity, target.descending);

    GetLeaderboardHistogramResponse response;
    response.type = request.type;
    response.name = request.name;
    response.version = target.period.version;
    response.minScore = histogram.minScore;
    response.maxScore = histogram.maxScore;
    response.granules = std::move(histogram.granules);
    response.scores = std::move(histogram.boundaries);
    return response;
}

// What happens to a post depends on the board's Combine. On a board that adds up, the post is
// checked and answered but not stored; on one that replaces, the player's data supplies the score.
Reply<OkResponse> LeaderboardService::PostScore(RequestContext& ctx,
                                                const PostLeaderboardScoreRequest& request) {
    if (auto failure = CheckOwnEntity(ctx, request.entityId)) {
        return *failure;
    }
    auto board = FindBoard(request.type, request.name);
    if (auto* problem = std::get_if<std::string>(&board)) {
        return Failure::BadRequest(*problem);
    }
    const Board& found = std::get<Board>(board);
    double score = request.score;
    if (found.combine == Combine::Add) {
        if (auto problem = CheckScore(found, request.score)) {
            return Failure::BadRequest(*problem);
        }
        // Counted from the backend's own match records instead.
        return OkResponse::Ok();
    } else {
        const auto player = ctx.Players().Load(ctx.UserId());
        if (!player) {
            return Failure::NotFound("no such player");
        }
        // FindBoard accepts only lower-case country names, so the name of the account's country is
        // lowered before the two are compared.
        if (found.type == Shared::Models::GD::Leaderboards::TYPE_LOCAL &&
            Lower(Utility::NameOf(player->account.country)) != found.name) {
            return Failure::Forbidden("only the board of your own country");
        }
        // When there is no value of the player's own for this board, the request ends before
        // anything is stored.
        const auto own = OwnScore(found, player->inventory);
        if (!own) {
            return Failure::BadRequest("no such hero in the inventory");
        }
        // The branch above returns, so whatever reaches the store below is this value and not the
        // posted one.
        score = *own;
    }
    // Boards that get this far are permanent, because FindBoard makes only the adding ones
    // periodic. Version 0 therefore gives a period at any time, and the result is used without a
    // test.
    const auto period = PeriodOf(found, 0, ctx.NowUtcMs());
    store_.Post({found, period->version, true}, ctx.UserId(), score, ctx.NowUtcMs());
    return OkResponse::Ok();
}

void LeaderboardService::CountFinishedMatch(const std::string& userId, std::int32_t trophyChange, bool mvp,
                                            std::int64_t nowMs) {
    using Boards = Shared::Models::GD::Leaderboards;
    // FindBoard knows both types used below under the main name, so taking the Board out of the
    // variant cannot throw. PeriodOf gives the running day for version 0 as long as `nowMs` is not
    // before 1970. `nowMs` alone decides which day a match near midnight counts for.
    const auto add = [&](std::string_view type, double score) {
        auto board = FindBoard(std::string(type), std::string(Boards::NAME_MAIN));
        const Board& found = std::get<Board>(board);
        store_.Post({found, PeriodOf(found, 0, nowMs)->version, true}, userId, score, nowMs);
    };
    // Losses are posted as negative numbers: changes of 30 and -12 on one day add up to 18.
    if (trophyChange != 0) {
        add(Boards::TYPE_GLOBAL_DAILY, trophyChange);
    }
    // Does not depend on the trophy change, so a match with a change of 0 can still count here.
    if (mvp) {
        add(Boards::TYPE_GLOBAL_MVP, 1.0);
    }
}

Reply<OkResponse>
LeaderboardService::PostDescription(RequestContext& ctx,
                                    const PostLeaderboardEntityDescriptionRequest& request) {
    if (auto failure = CheckOwnEntity(ctx, request.entityId)) {
        return *failure;
    }
    // A missing description is refused here, which is why it can be dereferenced below.
    if (auto problem = CheckDescription(request.description)) {
        return Failure::BadRequest(*problem);
    }
    store_.SetDescription(ctx.UserId(), *request.description);
    return OkResponse::Ok();
}

Reply<OkResponse> LeaderboardService::RemoveScore(RequestContext& ctx,
                                                  const RemoveLeaderboardScoreRequest& request) {
    if (auto failure = CheckOwnEntity(ctx, request.entityId)) {
        return *failure;
    }
    auto board = FindBoard(request.type, request.name);
    if (auto* problem = std::get_if<std::string>(&board)) {
        return Failure::BadRequest(*problem);
    }
    // The removal below uses version 0, so on a periodic board only the running day's entry goes
    // and earlier days keep theirs.
    const Board& found = std::get<Board>(board);
    // Removing what is not there is no error: the entry is gone either way.
    store_.Remove({found, PeriodOf(found, 0, ctx.NowUtcMs())->version, true}, ctx.UserId());
    return OkResponse::Ok();
}

// Takes the same path as the reads but drops the reason for a failure. With day 20000 running,
// version -1 judges day 19999, and the standing carries 19999 so that the caller knows which day
// was meant.
std::optional<Standing> LeaderboardService::StandingOf(const std::string& type, const std::string& name,
                                                       std::int32_t version, const std::string& entity,
                                                       LeaderboardOrder order, std::int64_t nowMs) {
    auto resolved = Resolve(type, name, version, order, nowMs);
    if (std::holds_alternative<Failure>(resolved)) {
        return std::nullopt;
    }
    const Target& target = std::get<Target>(resolved);
    const BoardPeriod at{target.board, target.period.version, target.descending};
    Standing standing;
    standing.version = target.period.version;
    standing.totalPlayerCount = store_.Count(at);
    // An entity without a score still gets a standing, with the board's total but no rank.
    if (const auto found = store_.Find(at, entity)) {
        standing.rank = found->rank;
    }
    standing.topPercentage = TopPercentage(standing.rank, standing.totalPlayerCount);
    return standing;
}

} // namespace Lumio::Backend::Leaderboards
