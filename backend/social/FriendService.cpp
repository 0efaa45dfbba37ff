/*
 * Answers three requests from signed-in players: read the friend list, add a friend, remove one.
 * The constructor registers a handler for each with the host, and the work happens later, when the
 * host runs them. A handler loads the caller's record by the session's user id, edits the loaded
 * lists in memory and hands the record to Save, so a change that isn't saved is lost. Adding and
 * removing touch two records and must keep them mirrored: each player in the other's list, and no
 * request left between friends.
 */
#include "backend/social/FriendService.h"

#include "backend/social/Checks.h"
#include "backend/social/Limits.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/SessionMessages.h"
#include "models/GD.h"
#include "models/JsonReader.h"
#include "models/OtherSettings.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Lumio::Backend::Social {

namespace {

using Shared::Queries::AddFriendRequest;
using Shared::Queries::AddFriendResponse;
using Shared::Queries::GetFriendsRequest;
using Shared::Queries::GetFriendsResponse;
using Shared::Queries::OkResponse;
using Shared::Queries::RemoveFriendRequest;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Keeps the ids in a list distinct. The limits compare plain list sizes, so a duplicate would use
// up a place.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Contains(ids, id)) {
        ids.push_back(id);
    }
}

// Takes out every equal entry and does nothing when there is none, so callers need not look first.
void Erase(std::vector<std::string>& ids, const std::string& id) {
    std::erase(ids, id);
}

// Gives a limit from 1 to kMaxFriends. Missing title data leaves the default of OtherSettings, and
// text that does not parse is logged and does not stop the start. A setting of 200 gives 200, 2000
// gives 500, and 0 or -3 gives 500.
std::size_t ReadMaxFriends(const Content& content) {
    Shared::Models::OtherSettings settings;
    if (const std::string* text = content.FindTitleData(Shared::Models::GD::TitleDataKey::SETTINGS_OTHER)) {
        if (auto read = Utility::JsonReader::ParseInto(*text, settings); !read) {
            Utility::Logger::Error("Title data \"settings_other\" does not read, the friend limit stays " +
                                   std::to_string(settings.maxFriends) + ": " + read.GetError().message);
        }
    }
    // Without this branch a setting of zero would pass through the minimum below as a limit of 0,
    // and every new friendship would be refused as full.
    if (settings.maxFriends <= 0) {
        return kMaxFriends;
    }
    return std::min(kMaxFriends, static_cast<std::size_t>(settings.maxFriends));
}

} // namespace

// The limit is read once, here, so title data that changes later does not alter it for this
// object.
FriendService::FriendService(BackendHost& host) : maxFriends_(ReadMaxFriends(host.GetContent())) {
    host.Handle<GetFriendsRequest, GetFriendsResponse>(
        [](RequestContext& ctx, const GetFriendsRequest&) -> Reply<GetFriendsResponse> {
            auto me = ctx.Players().Load(ctx.UserId());
            if (!me) {
                return Failure::NotFound("No such player");
            }
            GetFriendsResponse response;
            // A player without friends gets an empty list, not an absent one.
            response.friends.emplace();
            for (const std::string& friendId : me->data.friends) {
                // Counts the profiles added, not the ids visited, so vanished accounts take no
                // room. The bound is the ceiling and not maxFriends_: lowering the configured
                // limit does not hide friends already made.
                if (response.friends->size() >= kMaxFriends) {
                    break;
                }
                // A friend whose account is gone has no profile to show.
                if (auto found = ctx.Players().Load(friendId)) {
                    response.friends->push_back(found->Profile());
                }
            }
            return response;
        });

    host.Handle<AddFriendRequest, AddFriendResponse>(
        [this](RequestContext& ctx, const AddFriendRequest& request) -> Reply<AddFriendResponse> {
            if (!IsUserId(request.friendId)) {
                return Failure::BadRequest("Not a user id");
            }
            const std::string& friendId = *request.friendId;
            // With the same id on both sides, the two loads below would give two copies of one
            // record, and the second Save would overwrite the first.
            if (friendId == ctx.UserId()) {
                return Failure::BadRequest("A player cannot befriend themselves");
            }
            auto me = ctx.Players().Load(ctx.UserId());
            if (!me) {
                return Failure::NotFound("No such player");
            }
            auto other = ctx.Players().Load(friendId);
            if (!other) {
                return Failure::NotFound("No such user");
            }
            AddFriendResponse response;
            // Either side listing the other counts: the add then mends a one-sided list.
            const bool alreadyFriends =
                Contains(me->data.friends, friendId) || Contains(other->data.friends, me->UserId());
            // If B asked A earlier, B is in A's friendRequests, and A's add lands here and
            // completes the pair.
            if (alreadyFriends || Contains(me->data.friendRequests, friendId)) {
                // Either a repeat, or the answer to the other user's request: friends on both sides.
                if (!alreadyFriends &&
                    (me->data.friends.size() >= maxFriends_ || other->data.friends.size() >= maxFriends_)) {
                    return Failure::Conflict("Friend list is full");
                }
                // Requests are cleared in both directions, so neither player keeps one pending
                // from somebody who is now a friend.
                AddOnce(me->data.friends, friendId);
                AddOnce(other->data.friends, me->UserId());
                Erase(me->data.friendRequests, friendId);
                Erase(other->data.friendRequests, me->UserId());
                response.requiresConfirmation = false;
            } else {
                // Only the asker's list is measured here. The receiver's is measured when they
                // answer, in the branch above.
                if (me->data.friends.size() >= maxFriends_) {
                    return Failure::Conflict("Friend list is full");
                }
                std::vector<std::string>& pending = other->data.friendRequests;
                // A repeated request keeps its old place in the queue, and the asker still hears
                // that confirmation is needed.
                if (!Contains(pending, me->UserId())) {
                    if (pending.size() >= kMaxPendingFriendRequests) {
                        // Drops enough from the front to leave 99, so the push brings the list to
                        // 100. With 100 pending, 1 goes; with 103, 103 - 100 + 1 = 4 go. The size
                        // check above keeps the unsigned subtraction from wrapping.
                        pending.erase(pending.begin(),
                                      pending.begin() + static_cast<std::ptrdiff_t>(
                                                            pending.size() - kMaxPendingFriendRequests + 1));
                    }
                    pending.push_back(me->UserId());
                }
                response.requiresConfirmation = true;
            }
            // Every refusal returns before a list is edited, so both records are saved together or
            // not at all.
            ctx.Players().Save(*me);
            ctx.Players().Save(*other);
            response.friendsProfile = other->Profile();
            return response;
        });

    host.Handle<RemoveFriendRequest, OkResponse>(
        [](RequestContext& ctx, const RemoveFriendRequest& request) -> Reply<OkResponse> {
            if (!IsUserId(request.friendId)) {
                return Failure::BadRequest("Not a user id");
            }
            const std::string& friendId = *request.friendId;
            if (friendId == ctx.UserId()) {
                return Failure::BadRequest("A player is not their own friend");
            }
            auto me = ctx.Players().Load(ctx.UserId());
            if (!me) {
                return Failure::NotFound("No such player");
            }
            // Removing also withdraws a request either way; removing a non-friend is no error, the client
            // sends it all the same.
            Erase(me->data.friends, friendId);
            Erase(me->data.friendRequests, friendId);
            ctx.Players().Save(*me);
            // The caller's side is already saved, so a friend whose account is gone can still be
            // removed.
            if (auto other = ctx.Players().Load(friendId)) {
                Erase(other->data.friends, me->UserId());
                Erase(other->data.friendRequests, me->UserId());
                ctx.Players().Save(*other);
            }
            return OkResponse();
        });
}

} // namespace Lumio::Backend::Social
