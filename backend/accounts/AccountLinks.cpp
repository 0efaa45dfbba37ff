/*
 * Attaches sign-in identities to a player, removes them and changes the display name. A link or
 * unlink touches two places, the identity table in identities_ and the matching field of the
 * player's account record, so both are changed within the same call. An account is never taken
 * below one sign-in here: CountOf is checked before an unlink and before a forced takeover writes
 * anything.
 */
#include "backend/accounts/AccountService.h"
#include "backend/accounts/DisplayNames.h"
#include "lumio/schema/PushMessages.h"

namespace Lumio::Backend::Accounts {

using namespace Shared::Queries;

Reply<LinkAccountResponse> AccountService::Link(RequestContext& ctx, const IdentityOrFailure& identified,
                                                std::optional<bool> forceLink) {
    // A failed identity check is passed on unchanged, before any record is loaded.
    if (const auto* failure = std::get_if<Failure>(&identified)) {
        return *failure;
    }
    const Identity& identity = std::get<Identity>(identified);
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("No such player");
    }
    const std::optional<std::string> owner = identities_.OwnerOf(identity);
    // An identity the player already owns skips this block, so linking it again simply rewrites
    // the same values and answers Ok.
    if (owner && *owner != player->UserId()) {
        if (!forceLink.value_or(false)) {
            return LinkAccountResponse(LinkAccountResult::AlreadyLinkedToDifferentUser, std::nullopt);
        }
        if (auto previous = ctx.Players().Load(*owner)) {
            // Taking an account's only sign-in would lock its owner out for good.
            if (identities_.CountOf(*owner) <= 1) {
                return LinkAccountResponse(LinkAccountResult::UnableToForceLink, std::nullopt);
            }
            AccountField(previous->account, identity.kind).clear();
            ctx.Players().Save(*previous);
            Shared::Messages::CombinedDataMessage update;
            update.serverUtc = ctx.NowUtcMs();
            update.userAccount = previous->account;
            // The push waits for the commit, so the previous owner is not told of a change that
            // was not stored. The id and message are copied because both are locals of this call.
            ctx.AfterCommit([this, userId = *owner, update] { host_.SendToUser(userId, update); });
        }
    }
    identities_.Attach(identity, player->UserId());
    AccountField(player->account, identity.kind) = identity.value;
    ctx.Players().Save(*player);
    return LinkAccountResponse(LinkAccountResult::Ok, player->account);
}

Reply<OkResponse> AccountService::Unlink(RequestContext& ctx, IdentityKind kind) {
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("No such player");
    }
    std::string& field = AccountField(player->account, kind);
    // Tested before the count, so a player with one sign-in who unlinks a kind they lack gets Ok,
    // not a conflict.
    if (field.empty()) {
        return OkResponse::Ok();
    }
    if (identities_.CountOf(player->UserId()) <= 1) {
        return Failure::Conflict("The last sign-in of an account cannot be removed");
    }
    identities_.Detach(kind, player->UserId());
    // field refers into player->account, so clearing it changes the record that Save writes.
    field.clear();
    ctx.Players().Save(*player);
    return OkResponse::Ok();
}

Reply<OkResponse> AccountService::UpdateDisplayName(RequestContext& ctx,
                                                    const UpdateDisplayNameRequest& request) {
    const std::string name = request.displayName.value_or("");
    if (auto problem = DisplayNameProblem(name)) {
        return Failure::BadRequest(*problem);
    }
    auto player = ctx.Players().Load(ctx.UserId());
    if (!player) {
        return Failure::NotFound("No such player");
    }
    // An unchanged name answers Ok without a write.
    if (player->data.displayName != name) {
        player->data.displayName = name;
        ctx.Players().Save(*player);
    }
    return OkResponse::Ok();
}

} // namespace Lumio::Backend::Accounts
