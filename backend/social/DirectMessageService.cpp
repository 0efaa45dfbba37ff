/*
 * Accepts direct messages between players and serves the queries over their stored copies. A send
 * is checked in full, has its message ids reserved, is stored as the options say and is pushed to
 * the target after the commit. Inbox and outbox queries share their code: small factory lambdas
 * take a Box and return the handler, which is registered once for each side. Storage goes through
 * boxes_, and whether the target is online is asked of the host's sessions.
 */
#include "backend/social/DirectMessageService.h"

#include "backend/social/Checks.h"
#include "backend/social/Limits.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"

#include <optional>
#include <set>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace Lumio::Backend::Social {

namespace {

namespace Queries = Shared::Queries;
using Queries::DirectMessageOptions;
using Queries::OkResponse;

// 2020-01-01 00:00:00 UTC, the epoch of message ids.
constexpr std::int64_t kMessageEpochUtcMs = 1577836800000;

// Why an item cannot be taken; none when it is sound.
std::optional<std::string> CheckItem(std::span<const std::byte> item, std::int64_t nowUtcMs) {
    // The size is tested first, so nothing is parsed from an oversized item.
    if (item.size() > kMaxItemBytes) {
        return "Message is too large";
    }
    const auto id = Queries::DirectMessageItemId(item);
    // The order matters: subspan runs only when an id was read, because an offset beyond the end
    // of the span would be undefined behaviour. The rest must be exactly one record, with no bytes
    // left over.
    if (!id || !IsOneRecord(item.subspan(Queries::kDirectMessageIdSize))) {
        return "Message is not one id and one record";
    }
    // The last three decimal digits are the counter. Id 5001 is second 5 with counter 1; id 5000
    // has counter 0 and is refused.
    const std::int64_t counter = *id % 1000;
    if (*id <= 0 || counter < 1) {
        return "Message id is not well formed";
    }
    // Dividing and multiplying by 1000 removes the counter, and what is left, seconds times 1000,
    // is already milliseconds since the epoch: 5001 becomes 5000. It may run ahead of the server's
    // clock by up to kMaxClockLeadMs. There is no lower limit on age here.
    if ((*id / 1000) * 1000 > nowUtcMs - kMessageEpochUtcMs + kMaxClockLeadMs) {
        return "Message id lies in the future";
    }
    return std::nullopt;
}

// The partners a range query covers: the named ones, or every partner with stored messages.
std::variant<std::vector<std::string>, Failure>
PartnersOf(Mailboxes& boxes, const std::string& owner, Box box,
           const std::optional<std::vector<std::string>>& named) {
    // An absent list and an empty one differ: absent means every partner in the box, while an
    // empty list passes ReadIdList and selects nobody. For a trim that is the difference between
    // touching all conversations and none.
    if (!named) {
        return boxes.Partners(owner, box);
    }
    IdList read = ReadIdList(*named, kMaxIdsPerRequest);
    if (read.error) {
        return Failure::BadRequest(*read.error);
    }
    return std::move(read.ids);
}

} // namespace

// The handlers capture this and reach the mailboxes and the sessions through it. The box factories
// are local to the constructor, but the handlers they return hold their own copy of box.
DirectMessageService::DirectMessageService(BackendHost& host) : host_(host), boxes_(host.Db()) {
    host.Handle<Queries::SendDirectMessageRequest, OkResponse>(
        [this](RequestContext& ctx, const Queries::SendDirectMessageRequest& request) -> Reply<OkResponse> {
            if (!IsUserId(request.targetUser)) {
                return Failure::BadRequest("Not a user id");
            }
            const std::string& target = *request.targetUser;
            const std::string& sender = ctx.UserId();
            if (target == sender) {
                return Failure::BadRequest("A player cannot message themselves");
            }
            // Options arrive from the client, so a number outside the three known values is
            // refused here; otherwise it would fall through the storage test below and act like
            // DoNotStore.
            if (request.options != DirectMessageOptions::None &&
                request.options != DirectMessageOptions::DoNotStoreIfOnline &&
                request.options != DirectMessageOptions::DoNotStore) {
                return Failure::BadRequest("Unknown message options");
            }
            if (!request.messages || request.messages->empty() ||
                request.messages->size() > kMaxItemsPerSend) {
                return Failure::BadRequest("A send carries 1 to " + std::to_string(kMaxItemsPerSend) +
                                           " messages");
            }
            if (!ctx.Players().Exists(target)) {
                return Failure::NotFound("No such user");
            }
            // Every item is checked before the first id is reserved. The ids are kept in the order
            // of the messages, since the storing loop pairs the two lists by index.
            std::vector<std::int64_t> ids;
            for (const auto& item : *request.messages) {
                if (auto problem = CheckItem(item, ctx.NowUtcMs())) {
                    return Failure::BadRequest(*problem);
                }
                ids.push_back(*Queries::DirectMessageItemId(item));
            }
            // Ids are reserved whatever the options say, so a message that is not stored still
            // uses up its id.
            for (const std::int64_t id : ids) {
                // Also refuses the same id twice in one request; the transaction undoes the reservations.
                if (!boxes_.ReserveId(sender, id, ctx.NowUtcMs())) {
                    return Failure::Conflict("Message id already used");
                }
            }
            const bool online = host_.GetSessions().IsOnline(target);
            // None stores the message always, DoNotStoreIfOnline only while the target is offline,
            // and DoNotStore never. With DoNotStore and an offline target the message is neither
            // stored nor pushed, yet the send is answered as a success.
            const bool keep = request.options == DirectMessageOptions::None ||
                              (request.options == DirectMessageOptions::DoNotStoreIfOnline && !online);
            if (keep) {
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    const std::vector<std::uint8_t> item = ToOctets((*request.messages)[i]);
                    // Each message is stored twice, with owner and partner swapped, so that either
                    // player can trim or remove their own copy without changing the other's.
                    boxes_.Store(target, Box::Inbox, sender, ids[i], item);
                    boxes_.Store(sender, Box::Outbox, target, ids[i], item);
                }
            }
            if (online) {
                Shared::Messages::DirectMessage push;
                push.senderId = sender;
                push.messages = *request.messages;
                // The push waits for the commit so that a send that is rolled back reaches nobody.
                // The lambda takes its own copy of target, which is only a reference into the
                // request, and of the messages.
                ctx.AfterCommit([this, target, push = std::move(push)] { host_.SendToUser(target, push); });
            }
            return OkResponse();
        },
        {.once = true});

    const auto partnerList = [this](Box box) {
        // Nothing is read from the request, so one signature serves both the inbox and the outbox
        // query.
        return [this, box](RequestContext& ctx,
                           const Messaging::Request&) -> Reply<Queries::PartnerListResponse> {
            Queries::PartnerListResponse response;
            response.partnerIds = boxes_.Partners(ctx.UserId(), box);
            return response;
        };
    };
    host.Handle<Queries::FetchInboxPartnersRequest, Queries::PartnerListResponse>(partnerList(Box::Inbox));
    host.Handle<Queries::FetchOutboxPartnersRequest, Queries::PartnerListResponse>(partnerList(Box::Outbox));

    const auto fetch = [this](Box box) {
        return [this,
                box](RequestContext& ctx,
                     const Queries::MessageRangeRequest& request) -> Reply<Queries::FetchMessagesResponse> {
            auto partners = PartnersOf(boxes_, ctx.UserId(), box, request.partnerIds);
            if (auto* failure = std::get_if<Failure>(&partners)) {
                return *failure;
            }
            Queries::FetchMessagesResponse response;
            // The list is created up front, so a player without messages gets an empty list and
            // not an absent one.
            response.result.emplace();
            for (const std::string& partner : std::get<std::vector<std::string>>(partners)) {
                const auto items = boxes_.Items(ctx.UserId(), box, partner);
                // The range applies to each partner separately: -3 to -1 asks for the last three
                // items of every conversation, not the last three overall. Partners for whom it
                // selects nothing are left out of the answer.
                const auto range = ResolveRange(items.size(), request.startIndex, request.stopIndex);
                if (!range) {
                    continue;
                }
                Shared::Messages::DirectMessageCollection collection;
                collection.partnerId = partner;
                collection.messages.emplace();
                // Both ends are inclusive, and ResolveRange guarantees that first is not above
                // last and last is within items.
                for (std::size_t i = range->first; i <= range->last; ++i) {
                    collection.messages->push_back(ToBytes(items[i]));
                }
                response.result->push_back(std::move(collection));
            }
            return response;
        };
    };
    host.Handle<Queries::FetchInboxRequest, Queries::FetchMessagesResponse>(fetch(Box::Inbox));
    host.Handle<Queries::FetchOutboxRequest, Queries::FetchMessagesResponse>(fetch(Box::Outbox));

    const auto trim = [this](Box box) {
        return [this, box](RequestContext& ctx,
                           const Queries::MessageRangeRequest& request) -> Reply<OkResponse> {
            auto partners = PartnersOf(boxes_, ctx.UserId(), box, request.partnerIds);
            if (auto* failure = std::get_if<Failure>(&partners)) {
                return *failure;
            }
            for (const std::string& partner : std::get<std::vector<std::string>>(partners)) {
                // The indices are handed on as the client sent them; unlike in a fetch, they are
                // not resolved here.
                boxes_.Trim(ctx.UserId(), box, partner, request.startIndex, request.stopIndex);
            }
            return OkResponse();
        };
    };
    host.Handle<Queries::TrimInboxRequest, OkResponse>(trim(Box::Inbox));
    host.Handle<Queries::TrimOutboxRequest, OkResponse>(trim(Box::Outbox));

    const auto remove = [this](Box box) {
        return [this, box](RequestContext& ctx, const Queries::RemoveMessageRequest& request)
                   -> Reply<Queries::RemoveDirectMessageResponse> {
            if (!IsUserId(request.partnerId)) {
                return Failure::BadRequest("Not a user id");
            }
            // An empty prefix would select every message of the partner: that is what a trim is for.
            if (!request.prefix || request.prefix->empty() || request.prefix->size() > kMaxItemBytes) {
                return Failure::BadRequest("A removal names a message by its id");
            }
            Queries::RemoveDirectMessageResponse response;
            // The prefix is matched as raw bytes against the caller's own box, and the client
            // learns from the count whether anything was removed.
            response.removedCount =
                boxes_.RemoveByPrefix(ctx.UserId(), box, *request.partnerId, ToOctets(*request.prefix));
            return response;
        };
    };
    host.Handle<Queries::RemoveInboxMessageRequest, Queries::RemoveDirectMessageResponse>(remove(Box::Inbox));
    host.Handle<Queries::RemoveOutboxMessageRequest, Queries::RemoveDirectMessageResponse>(
        remove(Box::Outbox));
}

} // namespace Lumio::Backend::Social
