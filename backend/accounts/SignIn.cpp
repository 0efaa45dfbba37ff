/*
 * Turns a sign-in request into a player and a session on the connection it came from. The identity
 * methods each check one kind of credential and yield an Identity or a Failure; SignIn gets its
 * identity from a callback, run once CheckProof has accepted the proof. It then loads the
 * identity's owner or makes a player, remembers the proof key and builds the answer. The session
 * opens only after the commit and keeps the encoded answer, so a client that repeats its proof on
 * that connection gets the first answer again.
 */
#include "backend/accounts/AccountService.h"
#include "backend/accounts/CombinedData.h"
#include "backend/accounts/DisplayNames.h"
#include "lumio/schema/PushMessages.h"

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Lumio::Backend::Accounts {

using namespace Shared::Queries;

namespace {

// Longest identity value (device id, custom id, social id) and social token accepted.
constexpr std::size_t kMaxIdentityLength = 256;
constexpr std::size_t kMaxTokenLength = 8192;
// The client facts kept from a sign-in, each at most this long.
constexpr std::array<std::string_view, 3> kKeptVariables{"platform", "version", "language"};
constexpr std::size_t kMaxVariableLength = 64;

// An empty result means the text is usable, so a caller may dereference the optional once this
// returns nothing. Sizes are counted in bytes: 256 passes and 257 is refused. The name in `what`
// becomes the start of the message.
std::optional<Failure> CheckIdentityText(const std::optional<std::string>& value, std::string_view what) {
    if (!value || value->empty()) {
        return Failure::BadRequest(std::string(what) + " is missing");
    }
    if (value->size() > kMaxIdentityLength) {
        return Failure::BadRequest(std::string(what) + " is too long");
    }
    return std::nullopt;
}

// Copies the client facts we keep; true when any changed.
bool KeepVariables(const LogInRequestBase& request, std::map<std::string, std::string>& variables) {
    if (!request.playerVariables) {
        return false;
    }
    bool changed = false;
    // The loop goes over the kept names and not over what was sent, so other variables in the
    // request are ignored.
    for (const std::string_view name : kKeptVariables) {
        const std::string* value = request.playerVariables->Find(std::string(name));
        // An oversized value is skipped, not cut, so the value from an earlier sign-in stays in
        // place.
        if (value == nullptr || value->size() > kMaxVariableLength) {
            continue;
        }
        std::string& kept = variables[std::string(name)];
        if (kept != *value) {
            kept = *value;
            changed = true;
        }
    }
    return changed;
}

// Adds without wrapping. An overflow needs both operands on the same side of zero, so the sign of
// b alone tells which limit was passed: the maximum plus 1 stays the maximum, and the minimum plus
// -1 stays the minimum.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

// Gives the first ban in stored order that is in force at `now`, or null. The pointer leads into
// the player's own record, so it must not outlive that record or a change to its ban list.
const Shared::Models::UserBanRecord* BanInForce(const PlayerRecord& player, std::int64_t now) {
    for (const auto& ban : player.data.banRecords) {
        if (ban.IsInForce(now)) {
            return &ban;
        }
    }
    return nullptr;
}

} // namespace

IdentityOrFailure AccountService::DeviceIdentity(DeviceType type,
                                                 const std::optional<std::string>& deviceId) {
    if (auto problem = CheckIdentityText(deviceId, "Device id")) {
        return *problem;
    }
    switch (type) {
    case DeviceType::Android:
        return Identity{IdentityKind::AndroidDevice, *deviceId};
    case DeviceType::Ios:
        return Identity{IdentityKind::IosDevice, *deviceId};
    }
    // Reached when the type holds a number that is neither of the two named devices; such a
    // request gets a failure and no identity.
    return Failure::BadRequest("Unknown device type");
}

IdentityOrFailure AccountService::CustomIdentity(const std::optional<std::string>& customId) {
    if (auto problem = CheckIdentityText(customId, "Custom id")) {
        return *problem;
    }
    return Identity{IdentityKind::Custom, *customId};
}

IdentityOrFailure AccountService::FacebookIdentity(const std::optional<std::string>& accessToken) {
    if (!accessToken || accessToken->empty() || accessToken->size() > kMaxTokenLength) {
        return Failure::BadRequest("Facebook access token is missing or malformed");
    }
    auto verified = verifier_.VerifyFacebook(*accessToken);
    // A refusal, an empty id and an overlong id all end in the same answer. The empty check
    // matters because the id becomes the identity's value, and an empty one would stand for no
    // particular user.
    if (!verified || verified.Value().empty() || verified.Value().size() > kMaxIdentityLength) {
        return Failure::Unauthorized("Facebook sign-in could not be verified");
    }
    return Identity{IdentityKind::Facebook, std::move(verified).Value()};
}

IdentityOrFailure AccountService::PlayGamesIdentity(const std::optional<std::string>& playGamesId,
                                                    const std::optional<std::string>& displayName) {
    if (auto problem = CheckIdentityText(playGamesId, "Google Play Games id")) {
        return *problem;
    }
    // A missing display name goes to the verifier as empty text. The identity takes the id the
    // verifier returns, not the one the client sent.
    auto verified = verifier_.VerifyPlayGames(*playGamesId, displayName.value_or(""));
    if (!verified || verified.Value().empty() || verified.Value().size() > kMaxIdentityLength) {
        return Failure::Unauthorized("Google Play Games sign-in could not be verified");
    }
    return Identity{IdentityKind::PlayGames, std::move(verified).Value()};
}

IdentityOrFailure AccountService::GameCenterIdentity(const std::optional<std::string>& gameCenterId,
                                                     const std::optional<std::string>& displayName) {
    if (auto problem = CheckIdentityText(gameCenterId, "Game Center id")) {
        return *problem;
    }
    auto verified = verifier_.VerifyGameCenter(*gameCenterId, displayName.value_or(""));
    if (!verified || verified.Value().empty() || verified.Value().size() > kMaxIdentityLength) {
        return Failure::Unauthorized("Game Center sign-in could not be verified");
    }
    return Identity{IdentityKind::GameCenter, std::move(verified).Value()};
}

// Returns the time held in the proof key, which SignIn needs to work out how long to remember that
// key. For a resent proof the hash is still verified; the age, the distance ahead and the earlier
// use are not held against it.
std::variant<std::int64_t, Failure> AccountService::CheckProof(const LogInRequestBase& request, bool resent,
                                                               std::int64_t now) {
    const BackendSettings& settings = host_.Settings();
    // A resent proof opens nothing new, so its age no longer matters.
    const std::int64_t maxAge = resent ? std::numeric_limits<std::int64_t>::max() : settings.proofMaxAgeMs;
    if (!request.VerifyHash(settings.signIn.secret, settings.signIn.alphabet, settings.signIn.rolling, maxAge,
                            now)) {
        return Failure::Unauthorized("Invalid or expired sign-in proof");
    }
    const std::string key = request.key.value_or("");
    const std::optional<std::int64_t> keyTime = ProofKeyTime(key);
    if (!keyTime) {
        return Failure::Unauthorized("Invalid sign-in proof");
    }
    // A resent key was remembered at its first sign-in, so the used-key check would turn the
    // repeat away before its stored answer could be found.
    if (!resent) {
        if (TooFarAhead(*keyTime, now, settings.proofMaxAheadMs)) {
            return Failure::Unauthorized("Sign-in proof is dated too far ahead");
        }
        if (usedKeys_.Contains(key)) {
            return Failure::Unauthorized("Sign-in proof already used");
        }
    }
    return *keyTime;
}

Reply<LogInResponse> AccountService::SignIn(RequestContext& ctx, const LogInRequestBase& request,
                                            const std::function<IdentityOrFailure()>& identify,
                                            const std::optional<std::string>& suggestedName) {
    const BackendSettings& settings = host_.Settings();
    const std::int64_t now = ctx.NowUtcMs();
    // Null when this connection has no session yet. The session found here may belong to another
    // user, which is why the owner is compared again further down.
    const Session* current = host_.GetSessions().Find(ctx.Connection());
    const std::string proofKey = request.key.value_or("");
    // The proof this connection signed in with: it gets that answer again.
    const bool resent = current != nullptr && !proofKey.empty() && current->proofKey == proofKey;
    const auto checked = CheckProof(request, resent, now);
    if (const auto* failure = std::get_if<Failure>(&checked)) {
        return *failure;
    }
    const std::int64_t keyTime = std::get<std::int64_t>(checked);
    const std::string runId = request.runId.value_or("");
    // Checked before the identity is looked up, so an overlong run id fails before a player is
    // created or a key is remembered.
    if (runId.size() > ReplyStore::kMaxRunIdLength) {
        return Failure::BadRequest("The run id is too long");
    }

    // Runs after the proof check, so a request with a bad proof never reaches the social verifier.
    IdentityOrFailure identified = identify();
    if (auto* failure = std::get_if<Failure>(&identified)) {
        return *failure;
    }
    const Identity& identity = std::get<Identity>(identified);
    std::optional<std::string> owner = identities_.OwnerOf(identity);

    // The repeat must still name an identity owned by the session's user; the same key sent with
    // someone else's device id is refused, and so is an identity without an owner. Returning here
    // means that a repeat creates no second player, remembers no key and starts no run.
    if (resent) {
        if (owner != current->userId || current->firstAnswer.empty()) {
            return Failure::Unauthorized("Sign-in proof already used");
        }
        auto first = Messaging::Decode<LogInResponse>(current->firstAnswer);
        if (!first) {
            // These bytes were encoded by SignIn itself, so a failure to decode them is not the
            // client's error and is thrown instead of being returned as a Failure.
            throw DatabaseError("the first sign-in answer does not decode: " + first.GetError().message);
        }
        return std::move(first).Value();
    }

    std::optional<PlayerRecord> player;
    if (owner) {
        player = ctx.Players().Load(*owner);
        if (!player) {
            // An identity left behind by a removed player: it signs in as nobody now.
            identities_.Detach(identity.kind, *owner);
        }
    }
    const bool created = !player;
    if (created) {
        // The flag is optional, so a request that leaves it out is treated like one that says
        // false.
        if (request.createAccount != true) {
            return Failure::NotFound("No account for this sign-in");
        }
        player = NewPlayer(ctx, identity, suggestedName);
        identities_.Attach(identity, player->UserId());
    }
    // Comes before the key is remembered and the history touched, so a banned player's attempt
    // leaves neither behind.
    if (const auto* ban = BanInForce(*player, now)) {
        return Failure::Forbidden(ban->message.empty() ? std::string("This account is banned")
                                                       : ban->message);
    }

    usedKeys_.Prune(now);
    // The key is held until its proof would be too old anyway. With a key time of 1000000 and a
    // maximum age of 300000 it is remembered until 1300000. Saturation keeps a huge maximum age
    // from wrapping round to a moment in the past.
    usedKeys_.Remember(proofKey, SaturatingAdd(keyTime, settings.proofMaxAgeMs));
    // KeepVariables must stand first: with `created` on the left, the short circuit would skip it
    // and a new player would lose the client facts. A new player is saved even when no variable
    // changed, since NewPlayer does not save.
    if (KeepVariables(request, player->data.playerInfo.variables) || created) {
        ctx.Players().Save(*player);
    }
    const std::string userId = player->UserId();
    history_.Touch(userId, now);
    host_.Replies().BeginRun(userId, request.QueryId, runId);

    LogInResponse response;
    response.QueryId = request.QueryId;
    response.newlyCreated = created;
    const CombinedDataParams parts = request.dataRequest.value_or(CombinedDataParams());
    // Runs before the answer is built, so that what it changes in the player shows in the combined
    // data.
    RefreshDailyData(ctx, *player, parts);
    response.data = BuildCombinedData(ctx, *player, parts);
    response.userId = userId;
    // Encoded before the callback is registered: if this throws, no session is opened for the
    // sign-in.
    auto answer = Messaging::Encode(response);
    if (!answer) {
        throw DatabaseError("cannot encode the sign-in answer: " + answer.GetError().message);
    }

    // Worked out now, as a plain bool, because opening the new session later may replace the one
    // `current` points to.
    const bool alreadyThisUser = current != nullptr && current->userId == userId;
    // The callback outlives this call, so it holds copies of what it needs and no reference to the
    // request or the context. It is mutable so that the encoded bytes can be moved into the
    // session.
    ctx.AfterCommit([this, connection = ctx.Connection(), userId, proofKey, bytes = std::move(answer).Value(),
                     now, alreadyThisUser, runId]() mutable {
        OpenSession({connection, userId, proofKey, std::move(bytes), now, runId}, !alreadyThisUser);
    });
    return response;
}

// With `tellOthers` false the session is opened silently, which covers a user who signs in again
// on the connection they already hold.
void AccountService::OpenSession(Session session, bool tellOthers) {
    // Both values are copied first because the session is moved away before they are used.
    const std::int32_t connection = session.connection;
    const std::string userId = session.userId;
    host_.GetSessions().Open(std::move(session));
    if (!tellOthers) {
        return;
    }
    // The other phones stay signed in; their players are only told.
    for (const std::int32_t other : host_.GetSessions().ConnectionsOf(userId)) {
        if (other != connection) {
            host_.SendToConnection(other, Shared::Messages::MultipleSessionsDetectedMessage{});
        }
    }
}

// Only fills the record in memory. The caller attaches the identity and saves the player, and has
// to do both for the next sign-in to find it.
PlayerRecord AccountService::NewPlayer(RequestContext& ctx, const Identity& identity,
                                       const std::optional<std::string>& suggestedName) {
    PlayerRecord player;
    do {
        // Draws ids until one is free. The id must be settled before the display name, since the
        // default name is made from it.
        player.account.id = host_.NewId();
    } while (ctx.Players().Exists(player.account.id));
    player.account.createdUtc = ctx.NowUtcMs();
    AccountField(player.account, identity.kind) = identity.value;
    // The social service's name when it makes an acceptable one.
    std::optional<std::string> name;
    if (suggestedName) {
        // An unsuitable name is dropped without failing the sign-in; the player then starts under
        // the default name.
        if (auto normalized = NormalizeDisplayName(*suggestedName);
            normalized && !DisplayNameProblem(normalized.Value())) {
            name = std::move(normalized).Value();
        }
    }
    player.data.displayName = name ? *name : DefaultDisplayName(player.account.id);
    player.inventory = ctx.GetContent().newPlayerInventory;
    return player;
}

} // namespace Lumio::Backend::Accounts
