#include "backend/server/LumioBackend.h"

#include "backend/groups/GroupStore.h"
#include "backend/server/LumioBackendServices.h"

#include <chrono>
#include <thread>

namespace Lumio::Backend {

namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// Period rewards are paid by the backend's own standings of a finished day.
Progress::LeaderboardRanks RanksFrom(Leaderboards::LeaderboardService& leaderboards) {
    return [&leaderboards](RequestContext& context, Progress::RewardBoard board, const std::string& userId,
                           std::int32_t version) -> std::optional<Progress::PeriodStanding> {
        if (version <= 0 || version >= context.NowUtcMs() / kDayMs) {
            return std::nullopt;
        }
        const std::string type = board == Progress::RewardBoard::Daily ? "global:daily" : "global:mvp";
        const auto standing = leaderboards.StandingOf(
            type, "main", version, userId, Shared::Queries::LeaderboardOrder::Descending, context.NowUtcMs());
        if (!standing || !standing->rank || standing->totalPlayerCount == 0) {
            return std::nullopt;
        }
        return Progress::PeriodStanding{*standing->rank,
                                        static_cast<std::int32_t>(standing->totalPlayerCount)};
    };
}

} // namespace

LumioBackendServices::LumioBackendServices(BackendHost& host)
    : accounts(host, socialVerifier), economy(host), leaderboards(host),
      progress(host, RanksFrom(leaderboards)), groups(host), social(host), matchmaking(host), admin(host) {
    // The daily and MVP boards count the backend's own finished matches.
    progress.SetFinishedMatchCounter(
        [this](RequestContext& context, const std::string& userId, std::int32_t trophyChange, bool mvp) {
            leaderboards.CountFinishedMatch(userId, trophyChange, mvp, context.NowUtcMs());
        });
    // The matchmaker reads the teams as the groups store them (the same database).
    auto store = std::make_shared<Groups::GroupStore>(host.Db());
    matchmaking.SetTeamLookup([store](const std::string& userId) -> std::optional<Matchmaking::SenderTeam> {
        const std::vector<std::string> teams = store->GroupsOf(userId, Groups::GroupKind::Team);
        if (teams.empty()) {
            return std::nullopt;
        }
        const std::optional<Groups::GroupRow> team = store->Find(teams.front());
        if (!team) {
            return std::nullopt;
        }
        return Matchmaking::SenderTeam{team->leader, store->Members(team->id)};
    });
}

Utility::Result<std::unique_ptr<LumioBackend>> LumioBackend::Create(const LumioBackendConfig& config,
                                                                    BackendHost::UtcClock utcNow) {
    auto content = Content::Load(config.settings.contentDir);
    if (!content) {
        return content.GetError();
    }
    try {
        auto db = std::make_unique<Database>(config.database);
        auto host = std::make_unique<BackendHost>(*db, std::move(content).Value(), config.settings,
                                                  std::move(utcNow));
        return std::unique_ptr<LumioBackend>(new LumioBackend(std::move(db), std::move(host)));
    } catch (const DatabaseError& error) {
        return Utility::Error{Utility::ErrorKind::IoError, config.database.string(), error.what()};
    }
}

LumioBackend::LumioBackend(std::unique_ptr<Database> db, std::unique_ptr<BackendHost> host)
    : db_(std::move(db)), host_(std::move(host)), services_(std::make_unique<LumioBackendServices>(*host_)) {}

// The services go before the host they registered with, the host before the database.
LumioBackend::~LumioBackend() {
    host_->Server().Stop();
    services_.reset();
    host_.reset();
}

void LumioBackend::Run(const std::atomic<bool>& stop) {
    while (!stop) {
        Update();
        if (!HasWaitingEvents()) {
            std::this_thread::sleep_for(kIdleSleep);
        }
    }
}

void LumioBackend::Update() {
    host_->Update();
    const std::int64_t now = host_->NowUtcMs();
    if (now - lastTickMs_ >= 1000 || now < lastTickMs_) {
        lastTickMs_ = now;
        services_->matchmaking.Tick(now);
    }
    // Answers age out a batch at a time, ten times a second and at once again while a batch came back
    // full, so that each pass stays short and a second's worth never piles up.
    if (now - lastPruneMs_ >= kPruneIntervalMs || now < lastPruneMs_ || pruneBacklog_) {
        lastPruneMs_ = now;
        pruneBacklog_ = host_->Replies().Prune(now) == ReplyStore::kPruneBatch;
    }
}

} // namespace Lumio::Backend
