/*
 * Sets up the progression service and holds the steps its request handlers share. Construction
 * reads the content, creates the tables and then registers the handlers. A handler works on a copy
 * of the sender's record, may charge it through Pay, and has to save it for the change to last.
 */
#include "backend/progress/ProgressService.h"

#include "backend/economy/Grants.h"
#include "models/GD.h"

#include <utility>

namespace Lumio::Backend::Progress {

// The content is read once here, so the service keeps working from this copy for its whole life.
ProgressService::ProgressService(BackendHost& host, LeaderboardRanks ranks, std::uint32_t seed)
    : host_(host), content_(ProgressContent::Read(host.GetContent())), ranks_(std::move(ranks)),
      adViews_(host.Db()), random_(seed) {
    // Tables that exist already are kept with their rows, so a restart on the same database
    // remembers earlier claims. The primary keys allow one row per user and match, and one per
    // user, stored set, reset time and mission. The claims table has no such key and can hold the
    // same tracker many times.
    host_.Db().Execute("CREATE TABLE IF NOT EXISTS progress_mission_claims ("
                       " user_id TEXT NOT NULL, set_key TEXT NOT NULL, tracker TEXT NOT NULL,"
                       " claimed_utc INTEGER NOT NULL);"
                       "CREATE INDEX IF NOT EXISTS progress_mission_claims_by_user"
                       " ON progress_mission_claims (user_id, set_key, tracker, claimed_utc);"
                       // The missions paid, by the stored set that held them (its key and reset time).
                       "CREATE TABLE IF NOT EXISTS progress_mission_paid ("
                       " user_id TEXT NOT NULL, set_key TEXT NOT NULL, reset_utc INTEGER NOT NULL,"
                       " mission_id INTEGER NOT NULL, paid_utc INTEGER NOT NULL,"
                       " PRIMARY KEY (user_id, set_key, reset_utc, mission_id));"
                       "CREATE TABLE IF NOT EXISTS progress_finished_matches ("
                       " user_id TEXT NOT NULL, match_id TEXT NOT NULL, finished_utc INTEGER NOT NULL,"
                       " PRIMARY KEY (user_id, match_id));");
    RegisterClaims();
    RegisterMatchReports();
    RegisterGameServers();
}

std::optional<Q::AllocationState> ProgressService::ReportedState(const std::string& serverId) const {
    const auto found = serverStates_.find(serverId);
    return found == serverStates_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<PlayerRecord> ProgressService::LoadSender(RequestContext& ctx) const {
    return ctx.Players().Load(ctx.UserId());
}

// No value means the price was paid. Coins and gems are taken from the given record in memory, so
// the caller must save it; adverts are counted through the request's database instead.
std::optional<Failure> ProgressService::Pay(RequestContext& ctx, PlayerRecord& player,
                                            Shared::Models::StoreCurrency currency, std::int32_t price) {
    using Shared::Models::GD;
    using Shared::Models::StoreCurrency;
    // Answered as an internal error because the price comes from the content, not from the
    // player's request. A price of 0 passes.
    if (price < 0) {
        return Failure::Internal("A price in the content is negative");
    }
    switch (currency) {
    case StoreCurrency::AD:
        if (!adViews_.TryUse(ctx.Db(), ctx.GetContent(), ctx.UserId(), price, ctx.NowUtcMs())) {
            return Failure::Conflict("No more rewarded adverts for now");
        }
        return std::nullopt;
    case StoreCurrency::CO:
    case StoreCurrency::GE: {
        const std::string_view code = currency == StoreCurrency::CO ? GD::Currency::CO : GD::Currency::GE;
        if (auto charged = Economy::Charge(player, code, price); !charged) {
            return Failure::Conflict("Not enough " + std::string(code));
        }
        return std::nullopt;
    }
    // Any other currency value is refused before anything is charged.
    default:
        return Failure::BadRequest("Unknown currency");
    }
}

} // namespace Lumio::Backend::Progress
