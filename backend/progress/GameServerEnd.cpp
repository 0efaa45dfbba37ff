// The game servers' end of the backend: their sign-in with the deployment's proof, their log-out and
// state reports, and the player and title data they read. Only a connection the sign-in marked reaches
// the other requests; the core refuses everyone else.

#include "backend/progress/ProgressService.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "models/utility/Logger.h"

#include <string>

namespace Lumio::Backend::Progress {

namespace {

// Copies only the parts asked for. The time goes into each answer, while a catalog or title data
// that was not requested stays as the message's constructor left it.
Shared::Messages::TitleCombinedDataMessage CombinedData(const Content& content, std::int64_t nowMs,
                                                        bool titleData, bool catalog) {
    Shared::Messages::TitleCombinedDataMessage data;
    data.serverUtc = nowMs;
    if (catalog) {
        data.catalog = content.catalog;
    }
    if (titleData) {
        data.titleData = content.titleData;
    }
    return data;
}

// The switch has no default, and a value that matches none of the four cases falls through to the
// last line and comes out as its number. The text is used for the log line of a state report.
std::string StateName(Q::AllocationState state) {
    switch (state) {
    case Q::AllocationState::Scheduled:
        return "Scheduled";
    case Q::AllocationState::Ready:
        return "Ready";
    case Q::AllocationState::Allocated:
        return "Allocated";
    case Q::AllocationState::Shutdown:
        return "Shutdown";
    }
    return std::to_string(static_cast<int>(state));
}

} // namespace

void ProgressService::RegisterGameServers() {
    // A game server has no player session, so this request is let in without one and
    // GameServerLogIn does the checking itself.
    host_.Handle<Q::GameServerLogInRequest, Q::GameServerLogInResponse>(
        [this](RequestContext& ctx, const Q::GameServerLogInRequest& request) {
            return GameServerLogIn(ctx, request);
        },
        HandleOptions{.signedIn = false});

    host_.HandleMessage<Shared::Messages::GameServerLogOutMessage>(
        [this](RequestContext& ctx,
               const Shared::Messages::GameServerLogOutMessage&) -> std::variant<std::monostate, Failure> {
            const std::int32_t connection = ctx.Connection();
            // Nothing is queued for an unmarked connection; it gets the refusal and the state map
            // stays as it is.
            if (!host_.IsGameServer(connection)) {
                return Failure::Unauthorized("Not a game server");
            }
            // The callback captures the connection number by value because it runs later, once the
            // transaction is through. The order inside matters: the state entry is keyed by the
            // server id, which the host looks up by connection, so it is erased while the
            // connection still carries its mark.
            ctx.AfterCommit([this, connection] {
                serverStates_.erase(host_.GameServerId(connection));
                host_.UnmarkGameServer(connection);
            });
            return std::monostate{};
        },
        false);

    // Handlers registered with these options do not test the mark themselves, unlike the message
    // handlers here, which each call IsGameServer first. Dropping the option from one of them
    // would leave it without that check.
    const HandleOptions gameServer{.gameServer = true};
    host_.Handle<Q::GameServerUpdateStateRequest, Q::OkResponse>(
        [this](RequestContext& ctx, const Q::GameServerUpdateStateRequest& request) -> Reply<Q::OkResponse> {
            const auto state = request.state ? std::optional(request.state->allocationState) : std::nullopt;
            // A missing state becomes nullopt and is refused before it is dereferenced. The range
            // test takes Scheduled as the lowest and Shutdown as the highest value, so a state
            // added beyond either end is refused until these bounds move with it.
            if (!state || *state < Q::AllocationState::Scheduled || *state > Q::AllocationState::Shutdown) {
                return Failure::BadRequest("A state report names a known allocation state");
            }
            // The id is looked up now and copied into the callback together with the state, so the
            // callback needs neither the request nor the context when it runs. A later report
            // overwrites the earlier one, leaving one entry per server id.
            ctx.AfterCommit([this, serverId = host_.GameServerId(ctx.Connection()), reported = *state] {
                serverStates_[serverId] = reported;
                Utility::Logger::Info("Game server " + serverId + " state " + StateName(reported));
            });
            return Q::OkResponse::Ok();
        },
        gameServer);

    // A game server's players joining and leaving its match: recorded in the log only.
    host_.HandleMessage<Shared::Messages::UserConnectedMessage>(
        [this](RequestContext& ctx, const Shared::Messages::UserConnectedMessage& message)
            -> std::variant<std::monostate, Failure> {
            if (!host_.IsGameServer(ctx.Connection())) {
                return Failure::Unauthorized("Not a game server");
            }
            Utility::Logger::Info("Game server " + host_.GameServerId(ctx.Connection()) + " user connected " +
                                  message.userID.value_or("") + " ticket " + message.ticket.value_or(""));
            return std::monostate{};
        },
        false);
    host_.HandleMessage<Shared::Messages::UserDisconnectedMessage>(
        [this](RequestContext& ctx, const Shared::Messages::UserDisconnectedMessage& message)
            -> std::variant<std::monostate, Failure> {
            if (!host_.IsGameServer(ctx.Connection())) {
                return Failure::Unauthorized("Not a game server");
            }
            Utility::Logger::Info("Game server " + host_.GameServerId(ctx.Connection()) +
                                  " user disconnected " + message.userID.value_or(""));
            return std::monostate{};
        },
        false);

    host_.Handle<Q::GameServerGetPlayerGameplayDataRequest, Q::GameServerGetPlayerGameplayDataResponse>(
        [](RequestContext& ctx, const Q::GameServerGetPlayerGameplayDataRequest& request)
            -> Reply<Q::GameServerGetPlayerGameplayDataResponse> {
            if (!request.userId || request.userId->empty()) {
                return Failure::BadRequest("A gameplay-data request names the player");
            }
            auto player = ctx.Players().Load(*request.userId);
            if (!player) {
                return Failure::NotFound("No such player");
            }
            Q::GameServerGetPlayerGameplayDataResponse response;
            response.userId = *request.userId;
            // The data and inventory are moved out of the loaded record, so the record must not be
            // read or saved after this point. The handler only reads and has no Save.
            response.userData = std::move(player->data);
            response.inventory = std::move(player->inventory);
            return response;
        },
        gameServer);

    host_.Handle<Q::GameServerGetTitleDataRequest, Q::GameServerGetTitleDataResponse>(
        [](RequestContext& ctx,
           const Q::GameServerGetTitleDataRequest& request) -> Reply<Q::GameServerGetTitleDataResponse> {
            Q::GameServerGetTitleDataResponse response;
            response.combinedData =
                CombinedData(ctx.GetContent(), ctx.NowUtcMs(), request.titleData, request.catalog);
            return response;
        },
        gameServer);

    // The request names no player, so there is nobody to pay; amounts are never taken from a request anyway.
    host_.Handle<Q::GrantMatchRewardRequest, Q::GrantMatchRewardResponse>(
        [](RequestContext&, const Q::GrantMatchRewardRequest&) -> Reply<Q::GrantMatchRewardResponse> {
            // This is the answer to every such request; nothing is loaded, granted or stored on
            // the way to it.
            return Failure::BadRequest("Match rewards are paid with the match-finished report");
        },
        HandleOptions{.gameServer = true, .once = true});
}

// Signs a game server in through a fixed series of refusals: sign-in not configured, a proof
// outside its time window, a proof that does not match, and a connection already used by a player.
// The mark that opens the other requests is set only when all of them are passed.
Reply<Q::GameServerLogInResponse> ProgressService::GameServerLogIn(RequestContext& ctx,
                                                                   const Q::GameServerLogInRequest& request) {
    const auto& settings = host_.Settings();
    // The settings hold the sign-in data as an optional value, and this test is what allows the
    // dereference further down.
    if (!settings.gameServerSignIn) {
        return Failure::Unauthorized("Game servers cannot sign in to this backend");
    }
    // The window has two separate edges, both inclusive. With a maximum age of 30000 ms and now at
    // 100000, a proof stamped 70000 passes and one stamped 69999 has expired; the second limit
    // allows for a server whose clock runs a little ahead.
    const std::int64_t now = ctx.NowUtcMs();
    // Verify alone accepts a proof of any age; an old one may have been overheard.
    if (now - request.utc > settings.proofMaxAgeMs || request.utc - now > settings.proofMaxAheadMs) {
        return Failure::Unauthorized("The game-server proof has expired");
    }
    const auto& proof = *settings.gameServerSignIn;
    if (!Q::GameServerLogInRequest::Verify(request, proof.secret, proof.alphabet, proof.rolling)) {
        return Failure::Unauthorized("The game-server proof does not match");
    }
    const std::int32_t connection = ctx.Connection();
    if (host_.GetSessions().Find(connection) != nullptr) {
        return Failure::Conflict("A player is signed in on this connection");
    }
    // A repeated sign-in on a marked connection keeps its id, so the state stored under that id
    // still belongs to it. An empty id means the connection has none yet, and a new one is drawn.
    std::string serverId = host_.GameServerId(connection);
    if (serverId.empty()) {
        serverId = host_.NewId();
    }
    // Marking waits for the commit, so the connection gains no rights while the request is still
    // being handled.
    ctx.AfterCommit([this, connection, serverId] { host_.MarkGameServer(connection, serverId); });
    Q::GameServerLogInResponse response;
    response.combinedData = CombinedData(ctx.GetContent(), now, request.getTitleData, request.getCatalog);
    return response;
}

} // namespace Lumio::Backend::Progress
