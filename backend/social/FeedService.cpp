/*
 * Stores what players publish to their own feeds and passes it, together with their online state,
 * to subscribed connections. Publications live in the table social_feed_items, while subscriptions
 * exist in memory only, in byConnection_ and byPublisher_, which mirror each other and must change
 * together. Handlers check the request first and leave sends and subscription changes to
 * AfterCommit, so a rolled-back request has no effect outside the database. Session hooks announce
 * a player's first login and last logout and drop the subscriptions of a closed connection.
 */
#include "backend/social/FeedService.h"

#include "backend/social/Checks.h"
#include "backend/social/Limits.h"
#include "lumio/schema/PushMessages.h"
#include "lumio/schema/SessionMessages.h"
#include "lumio/schema/UserFeedQueries.h"

#include <utility>
#include <vector>

namespace Lumio::Backend::Social {

namespace {

namespace Queries = Shared::Queries;
using Queries::OkResponse;
using Shared::SessionState;
using Shared::Messages::PublisherMessage;
using Shared::Messages::UserFeed;

// One stored row. The publisher is read from its own column, although a push writes the owner's id
// there.
struct Publication {
    std::string publisher;
    std::vector<std::uint8_t> message;
};

// Returns the whole feed, oldest first, because negative indices can be resolved only once the
// total is known. The number of rows is bounded by the trimming done on each push.
std::vector<Publication> StoredPublications(Database& db, const std::string& owner) {
    Statement& select =
        db.Prepare("SELECT publisher, message FROM social_feed_items WHERE owner = ?1 ORDER BY seq");
    select.Bind(1, owner);
    std::vector<Publication> publications;
    while (select.Step()) {
        publications.push_back({select.Text(0), select.Blob(1)});
    }
    return publications;
}

} // namespace

// The session hooks hold a copy of the shared pointer self_ instead of this. They stay in the
// host's lists after this object is gone, and the destructor sets the shared slot to null so that
// they then do nothing.
FeedService::FeedService(BackendHost& host) : host_(host), self_(std::make_shared<FeedService*>(this)) {
    // seq is one counter for all feeds and gives the order of publication; AUTOINCREMENT keeps
    // SQLite from reusing the numbers of trimmed rows. The index on owner and seq serves both the
    // ordered read and the trimming.
    host.Db().Execute(
        "CREATE TABLE IF NOT EXISTS social_feed_items ("
        " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
        " owner TEXT NOT NULL, publisher TEXT NOT NULL, message BLOB NOT NULL);"
        "CREATE INDEX IF NOT EXISTS social_feed_items_by_owner ON social_feed_items (owner, seq);");

    host.GetSessions().OnOpened.push_back([self = self_](const Session& session) {
        if (*self != nullptr) {
            (*self)->OnSessionOpened(session);
        }
    });
    host.GetSessions().OnClosed.push_back([self = self_](const Session& session) {
        if (*self != nullptr) {
            (*self)->OnSessionClosed(session);
        }
    });

    host.Handle<Queries::PushToUserFeedRequest, OkResponse>(
        [this](RequestContext& ctx, const Queries::PushToUserFeedRequest& request) -> Reply<OkResponse> {
            const std::string& owner = ctx.UserId();
            // Another player's feed would let anyone speak for them: only one's own is written.
            if (request.targetUserId && *request.targetUserId != owner) {
                return Failure::Forbidden("Only the own feed can be published to");
            }
            if (!request.messages || request.messages->empty() ||
                request.messages->size() > kMaxRecordsPerPush) {
                return Failure::BadRequest("A push carries 1 to " + std::to_string(kMaxRecordsPerPush) +
                                           " publications");
            }
            // All records are checked before the first insert, so a bad one is refused without any
            // writes.
            for (const auto& message : *request.messages) {
                if (message.size() > kMaxFeedRecordBytes || !IsOneRecord(message)) {
                    return Failure::BadRequest("A publication is one record");
                }
            }
            Database& db = ctx.Db();
            for (const auto& message : *request.messages) {
                db.Prepare("INSERT INTO social_feed_items (owner, publisher, message) VALUES (?1, ?2, ?3)")
                    .Bind(1, owner)
                    .Bind(2, owner)
                    .Bind(3, ToOctets(message))
                    .Run();
            }
            // Keeps the newest kMaxStoredPublications rows of this feed. SQLite accepts OFFSET
            // only after a LIMIT, and -1 means no limit. If the cap were 3 and the feed held seq 1
            // to 5, the subquery would skip 5, 4 and 3 and delete 2 and 1.
            db.Prepare("DELETE FROM social_feed_items WHERE seq IN (SELECT seq FROM social_feed_items WHERE "
                       "owner = ?1 ORDER BY seq DESC LIMIT -1 OFFSET ?2)")
                .Bind(1, owner)
                .Bind(2, kMaxStoredPublications)
                .Run();
            // Subscribers receive just the new publications, not the stored feed. This includes
            // any that the trimming above has already removed.
            std::vector<PublisherMessage> publications;
            for (const auto& message : *request.messages) {
                PublisherMessage publication;
                publication.publisherId = owner;
                publication.message = message;
                publications.push_back(std::move(publication));
            }
            // The feed is built now, while the request is at hand, but the subscribers are looked
            // up when the callback runs, so a connection that has left by then is not addressed.
            // The owner's id is copied because the local name is only a reference.
            ctx.AfterCommit(
                [this, owner,
                 feed = UserFeed::Create(owner, SessionState::LoggedIn, std::move(publications))] {
                    for (const std::int32_t connection : SubscribersOf(owner)) {
                        host_.SendToConnection(connection, feed);
                    }
                });
            return OkResponse();
        });

    host.Handle<Queries::FetchUserFeedRequest, Queries::FetchUserFeedResponse>(
        [this](RequestContext& ctx,
               const Queries::FetchUserFeedRequest& request) -> Reply<Queries::FetchUserFeedResponse> {
            // An absent list is read as an empty one, which selects no feeds and gives an empty
            // result.
            IdList read =
                ReadIdList(request.publisherIds.value_or(std::vector<std::string>{}), kMaxIdsPerRequest);
            if (read.error) {
                return Failure::BadRequest(*read.error);
            }
            Queries::FetchUserFeedResponse response;
            response.result.emplace();
            for (const std::string& owner : read.ids) {
                // Unknown ids are skipped without an error, so the answer can hold fewer feeds
                // than were asked for and must be matched by owner, not by position.
                if (!ctx.Players().Exists(owner)) {
                    continue;
                }
                const auto stored = StoredPublications(ctx.Db(), owner);
                std::optional<std::vector<PublisherMessage>> messages;
                // Without publications the feed is a bare notice of the owner's session, as the client
                // reads a feed with no messages.
                if (const auto range = ResolveRange(stored.size(), request.startIndex, request.stopIndex)) {
                    messages.emplace();
                    for (std::size_t i = range->first; i <= range->last; ++i) {
                        PublisherMessage publication;
                        publication.publisherId = stored[i].publisher;
                        publication.message = ToBytes(stored[i].message);
                        messages->push_back(std::move(publication));
                    }
                }
                // The state is read at the time of the fetch; later changes reach the client only
                // through a subscription.
                const SessionState session =
                    host_.GetSessions().IsOnline(owner) ? SessionState::LoggedIn : SessionState::LoggedOut;
                response.result->push_back(UserFeed::Create(owner, session, std::move(messages)));
            }
            return response;
        });

    host.Handle<Queries::SubsribeToUserFeedsRequest, OkResponse>(
        [this](RequestContext& ctx, const Queries::SubsribeToUserFeedsRequest& request) -> Reply<OkResponse> {
            IdList read =
                ReadIdList(request.publisherIds.value_or(std::vector<std::string>{}), kMaxIdsPerRequest);
            if (read.error) {
                return Failure::BadRequest(*read.error);
            }
            std::vector<std::string> publishers;
            const auto held = byConnection_.find(ctx.Connection());
            // Counts what the connection would hold afterwards. With a and b held, a request for b
            // and c gives 3, as b is not counted twice. ReadIdList has already removed repeats
            // within the request, which this count depends on.
            std::size_t count = held == byConnection_.end() ? 0 : held->second.size();
            for (std::string& publisher : read.ids) {
                // A feed nobody owns never publishes anything.
                if (!ctx.Players().Exists(publisher)) {
                    continue;
                }
                if (held == byConnection_.end() || !held->second.contains(publisher)) {
                    ++count;
                }
                // The id is moved out of the list, so this has to come after the lookups that use
                // it.
                publishers.push_back(std::move(publisher));
            }
            // The whole request is refused when it would pass the limit; no part of it is taken
            // up.
            if (count > kMaxSubscriptionsPerConnection) {
                return Failure::Conflict("Too many subscriptions");
            }
            ctx.AfterCommit([this, connection = ctx.Connection(), user = ctx.UserId(),
                             publishers = std::move(publishers)] {
                // The session may have ended meanwhile; a subscription without one would never be dropped.
                const Session* session = host_.GetSessions().Find(connection);
                // The user is compared as well, so that a session another player has opened on the
                // same connection does not inherit the subscriptions.
                if (session != nullptr && session->userId == user) {
                    Subscribe(connection, publishers);
                }
            });
            return OkResponse();
        });

    host.Handle<Queries::UnsubsribeFromUserFeedsRequest, OkResponse>(
        [this](RequestContext& ctx,
               const Queries::UnsubsribeFromUserFeedsRequest& request) -> Reply<OkResponse> {
            // Ids are checked for form but not for existence; one that was never subscribed to is
            // ignored by Unsubscribe.
            IdList read =
                ReadIdList(request.publisherIds.value_or(std::vector<std::string>{}), kMaxIdsPerRequest);
            if (read.error) {
                return Failure::BadRequest(*read.error);
            }
            ctx.AfterCommit([this, connection = ctx.Connection(), publishers = std::move(read.ids)] {
                Unsubscribe(connection, publishers);
            });
            return OkResponse();
        });
}

// Clears the slot shared with the session hooks, which test it before each call.
FeedService::~FeedService() {
    *self_ = nullptr;
}

// Returns a copy, so callers can send while looping even if the maps change meanwhile. An id
// without subscribers gives an empty set.
std::set<std::int32_t> FeedService::SubscribersOf(const std::string& publisherId) const {
    const auto found = byPublisher_.find(publisherId);
    return found == byPublisher_.end() ? std::set<std::int32_t>{} : found->second;
}

void FeedService::OnSessionOpened(const Session& session) {
    // A second phone of a player already online changes nothing their subscribers see.
    if (host_.GetSessions().ConnectionsOf(session.userId).size() == 1) {
        NotifySession(session.userId, SessionState::LoggedIn);
    }
}

// Writes both directions for each pair. As the values are sets, subscribing again changes nothing.
void FeedService::Subscribe(std::int32_t connection, const std::vector<std::string>& publishers) {
    for (const std::string& publisher : publishers) {
        byConnection_[connection].insert(publisher);
        byPublisher_[publisher].insert(connection);
    }
}

// Undoes Subscribe in both maps and erases entries that become empty, so that neither map keeps
// growing with connections and publishers nobody uses any more.
void FeedService::Unsubscribe(std::int32_t connection, const std::vector<std::string>& publishers) {
    const auto held = byConnection_.find(connection);
    if (held == byConnection_.end()) {
        return;
    }
    for (const std::string& publisher : publishers) {
        held->second.erase(publisher);
        // The publisher's entry is erased only after its last follower has gone; other connections
        // keep theirs.
        if (const auto followers = byPublisher_.find(publisher); followers != byPublisher_.end()) {
            followers->second.erase(connection);
            if (followers->second.empty()) {
                byPublisher_.erase(followers);
            }
        }
    }
    // Done after the loop because held is used in every round and erasing the entry would
    // invalidate it.
    if (held->second.empty()) {
        byConnection_.erase(held);
    }
}

void FeedService::OnSessionClosed(const Session& session) {
    if (const auto held = byConnection_.find(session.connection); held != byConnection_.end()) {
        // The ids are copied first, since Unsubscribe erases from this very set and finally
        // removes the entry itself.
        const std::vector<std::string> publishers(held->second.begin(), held->second.end());
        Unsubscribe(session.connection, publishers);
    }
    // Subscriptions are dropped before this notice, so a connection that followed its own user is
    // not sent to after closing. While the player has another session open, nothing is announced.
    if (!host_.GetSessions().IsOnline(session.userId)) {
        NotifySession(session.userId, SessionState::LoggedOut);
    }
}

void FeedService::NotifySession(const std::string& userId, Shared::SessionState state) {
    // Passing no messages makes this a pure state notice, in the same form a fetch returns for a
    // feed without publications.
    const UserFeed notice = UserFeed::Create(userId, state, std::nullopt);
    for (const std::int32_t connection : SubscribersOf(userId)) {
        host_.SendToConnection(connection, notice);
    }
}

} // namespace Lumio::Backend::Social
