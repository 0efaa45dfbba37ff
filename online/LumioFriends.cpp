/*
 * Keeps the player's friends in step with the backend. Profiles holds the friends, States holds
 * what is watched about each user, and Requests and Responses hold the messages received. AddLocal
 * and RemoveLocal change Profiles and pass the ids to Sub and Unsub, which change States and,
 * while logged in, the feed subscriptions. A granted subscription leads to FetchStates, and later
 * publications update the same entries. In the other direction, scene and room changes are written
 * to MyStatus, which goes out through PublishMyStatus.
 */
#include "online/LumioFriends.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/RoomExtensions.h"
#include "online/GameServerConnectorState.h"
#include "online/ListenerToggle.h"
#include "online/LumioManager.h"
#include "ui/UISceneLoader.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace Vorn::Networking {

namespace {

namespace Custom = Lumio::Custom;
namespace Queries = Lumio::Shared::Queries;
using Lumio::Client::FeedPublication;
using Lumio::Messaging::Listener;
using Lumio::Messaging::MessageListener;
using Lumio::Shared::Queries::DirectMessageOptions;
using SharedUtility::Tools::SafeInvoke;

// Takes the name by value because it lowers it in place: "MainMenu" and "menu_2" both match. The
// unsigned char parameter matters, as tolower is undefined for negative values.
bool ContainsMenu(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("menu") != std::string::npos;
}

} // namespace

// One body both adds and removes, so the two lists of listeners cannot drift apart. Removal binds
// each listener afresh and therefore depends on two binds of the same method and object comparing
// equal. A new subscription belongs here, not in OnInitialize.
template <bool Add>
void LumioFriends::Subscribe() {
    auto& client = Manager()->Client;
    ToggleListener<Add>(
        client.Feed.Handlers.OnEmptyMessageReceived,
        Listener<void(const FeedPublication&)>::Bind<&LumioFriends::OnEmptyPublication>(this));
    ToggleListener<Add>(client.Auth.OnLoggedIn, Listener<void()>::Bind<&LumioFriends::OnLoggedIn>(this));
    ToggleListener<Add>(client.Auth.OnLoggedOut, Listener<void()>::Bind<&LumioFriends::OnLoggedOut>(this));
    auto& inbox = client.DirectMessages.Inbox;
    ToggleMessageListener<Add>(
        inbox,
        MessageListener<Custom::FriendRequestMessage, Info>::Bind<&LumioFriends::OnFriendRequest>(this));
    ToggleMessageListener<Add>(
        inbox,
        MessageListener<Custom::FriendResponseMessage, Info>::Bind<&LumioFriends::OnFriendResponse>(this));
    ToggleMessageListener<Add>(
        inbox,
        MessageListener<Custom::FriendRemovedMessage, Info>::Bind<&LumioFriends::OnFriendRemoved>(this));
    ToggleMessageListener<Add>(
        client.Feed.Handlers,
        MessageListener<Custom::PlayerStatusMessage,
                        FeedPublication>::Bind<&LumioFriends::OnStatusPublication>(this));
    using RoomListener = Engine::Action<const std::shared_ptr<Lumio::Shared::Models::RoomModel>&>;
    const auto room = RoomListener::Bind<&LumioFriends::OnRoomChanged>(this);
    const auto scene =
        Engine::Action<Engine::Scene, Engine::Scene>::Bind<&LumioFriends::OnActiveSceneChanged>(this);
    if constexpr (Add) {
        Manager()->Rooms.Room.AddListener(room, ShouldRaise::IfNonDefaultValue);
        Engine::SceneManager::activeSceneChanged().Add(scene);
        // A single slot rather than a listener list: it is assigned here and emptied on removal.
        // Through it a complete friend list reaches Update.
        Manager()->User.ApplyFriendProfiles =
            Engine::Action<const ProfileList&>::Bind<&LumioFriends::Update>(this);
    } else {
        Manager()->Rooms.Room.RemoveListener(room);
        Engine::SceneManager::activeSceneChanged().Remove(scene);
        Manager()->User.ApplyFriendProfiles = {};
    }
}

void LumioFriends::OnInitialize() {
    if (Manager() != nullptr) {
        Subscribe<true>();
    }
}

void LumioFriends::Destroy() {
    ModuleBase::Destroy();
    OnAdded.Clear();
    OnUpdated.Clear();
    OnRemoved.Clear();
    if (Manager() != nullptr) {
        Subscribe<false>();
    }
}

bool LumioFriends::IsLoggedIn() const {
    return Manager() != nullptr && Manager()->Client.Auth.IsLoggedIn();
}

void LumioFriends::PublishMyStatus() {
    // When logged out this returns before OnPublished, so the change stays marked and OnLoggedIn
    // sends it.
    if (!MyStatus.IsUpdated || !IsLoggedIn()) {
        return;
    }
    Manager()->Client.Feed.PushToUserFeed(std::nullopt, MyStatus);
    MyStatus.OnPublished();
}

void LumioFriends::UpdateStatusGameState() {
    using Lumio::Custom::GameState;
    // Brawling is also the fallback: it stands for any scene without "menu" in its name, and for a
    // menu scene while a local match is being started or a scene is loading. A matchmaking ticket
    // outranks the scene, so a player queuing in the menu shows as Matchmaking until the ticket
    // has an assigned match.
    GameState state = GameState::Brawling;
    if (const auto& ticket = Manager()->Client.Matchmaker.GetTicket()) {
        state = ticket->assignedMatch ? GameState::Brawling : GameState::Matchmaking;
    } else if (ContainsMenu(Engine::SceneManager::GetActiveScene().name()) &&
               !GameServerConnectorState::TryingToStartALocalMatch() &&
               !Vorn::UI::UISceneLoader::IsLoading()) {
        state = GameState::InMenu;
    }
    MyStatus.SetGameState(state);
    PublishMyStatus();
}

void LumioFriends::UpdateMyGroupStatus() {
    using Lumio::Custom::GroupState;
    const LumioRooms& rooms = Manager()->Rooms;
    const LumioTeams& teams = Manager()->Teams;
    // A room outranks a team when both exist. This method only changes MyStatus; the change goes
    // out with the next PublishMyStatus, for example on a scene change or log-in.
    if (rooms.Current) {
        MyStatus.SetGroupState(GroupState::InRoom);
        MyStatus.SetGroupMemberCount(static_cast<std::uint8_t>(rooms.Current->Members.Count()));
        if (const auto& room = rooms.Room.Value) {
            const int spots = Lumio::Shared::Models::RoomExtensions::GetMaxMembers(room->groups);
            // Clamped before the narrowing cast, since 256 spots would otherwise wrap to 0.
            MyStatus.SetMaxGroupMemberCount(static_cast<std::uint8_t>(std::clamp(spots, 0, 255)));
        }
    } else if (teams.Current) {
        MyStatus.SetGroupState(GroupState::InTeam);
        MyStatus.SetGroupMemberCount(static_cast<std::uint8_t>(teams.Current->Members.Count()));
        MyStatus.SetMaxGroupMemberCount(LumioTeams::MaxMembers);
    } else {
        MyStatus.SetGroupState(GroupState::Idle);
    }
}

void LumioFriends::Update(const ProfileList& friends) {
    ProfileList known;
    ProfileList added;
    // The whole list is sorted before anything changes, because the three calls below alter
    // Profiles and raise events. With A and B held and B and C given, B is updated, C added and A
    // removed. The argument must be the complete friend list: an empty one removes everybody.
    for (const Profile& profile : friends) {
        (Profiles.contains(profile.id) ? known : added).push_back(profile);
    }
    std::vector<std::string> gone;
    for (const auto& entry : Profiles) {
        const std::string& id = entry.first;
        if (std::none_of(friends.begin(), friends.end(), [&](const Profile& p) { return p.id == id; })) {
            // Only collected here, as erasing from Profiles inside this loop would invalidate its
            // iterator.
            gone.push_back(id);
        }
    }
    if (!known.empty()) {
        UpdateLocal(known);
    }
    if (!added.empty()) {
        AddLocal(added);
    }
    if (!gone.empty()) {
        RemoveLocal(gone);
    }
}

void LumioFriends::UpdateLocal(const ProfileList& friends) {
    ProfileList updated;
    for (const Profile& profile : friends) {
        const auto found = Profiles.find(profile.id);
        if (found == Profiles.end()) {
            continue;
        }
        // Only these three values are taken over; the rest of the stored profile stays. Listeners
        // receive the stored record, not the incoming one.
        found->second.displayName = profile.displayName;
        found->second.avatarUrl = profile.avatarUrl;
        found->second.stats.totalTrophies = profile.stats.totalTrophies;
        updated.push_back(found->second);
    }
    SafeInvoke(OnUpdated, updated);
}

void LumioFriends::AddLocal(const ProfileList& profiles) {
    if (profiles.empty()) {
        return;
    }
    ProfileList added;
    std::vector<std::string> ids;
    for (const Profile& profile : profiles) {
        // An id already held, or repeated in the list, keeps its first profile and is neither
        // subscribed nor announced again. If nothing is new, OnAdded is still invoked with an
        // empty list.
        if (Profiles.try_emplace(profile.id, profile).second) {
            added.push_back(profile);
            ids.push_back(profile.id);
        }
    }
    // Comes before the event, so that listeners already find a state for the new friend.
    Sub(std::move(ids));
    SafeInvoke(OnAdded, added);
}

void LumioFriends::RemoveLocal(const std::vector<std::string>& friendIds) {
    ProfileList removed;
    std::vector<std::string> ids;
    for (const std::string& id : friendIds) {
        const auto found = Profiles.find(id);
        if (found == Profiles.end()) {
            continue;
        }
        // The profile is moved out before the erase because OnRemoved still has to report it. Ids
        // that are not held are skipped.
        removed.push_back(std::move(found->second));
        Profiles.erase(found);
        ids.push_back(id);
    }
    Unsub(std::move(ids));
    SafeInvoke(OnRemoved, removed);
}

std::optional<std::string> LumioFriends::GetDisplayName(const std::string& userId) const {
    // No value means the user is not a friend; a friend with an empty name gives an empty string.
    const auto found = Profiles.find(userId);
    return found == Profiles.end() ? std::nullopt : std::optional<std::string>(found->second.displayName);
}

void LumioFriends::AddFriend(
    const std::string& friendId, std::function<void(const Queries::AddFriendResponse&)> callback,
    std::function<void(const Queries::AddFriendRequest&, const ErrorResponse&)> errorCallback) {
    // Only logged: the request is sent all the same, and AddLocal skips a friend already held.
    if (Profiles.contains(friendId)) {
        Engine::Debug::LogError("Friend already added " + friendId);
    }
    Queries::AddFriendRequest request;
    request.friendId = friendId;
    Manager()->Client.Friends.AddFriend.Execute(
        std::move(request),
        [this, callback = std::move(callback)](const Queries::AddFriendResponse& response) {
            // If the other side has to confirm, nothing is added yet; the friend then arrives
            // through OnFriendResponse.
            if (!response.requiresConfirmation && response.friendsProfile) {
                AddLocal({*response.friendsProfile});
            }
            if (callback) {
                callback(response);
            }
        },
        std::move(errorCallback));
}

void LumioFriends::RemoveFriend(const std::string& friendId, std::function<void()> callback) {
    if (!Profiles.contains(friendId)) {
        Engine::Debug::LogError("Friend already removed " + friendId);
    }
    Queries::RemoveFriendRequest request;
    request.friendId = friendId;
    Manager()->Client.Friends.RemoveFriend.Execute(
        std::move(request), [this, friendId, callback = std::move(callback)](const Queries::OkResponse&) {
            // Waits for the backend's OK, so a failed removal leaves the friend in the list.
            RemoveLocal({friendId});
            if (callback) {
                callback();
            }
        });
}

void LumioFriends::SendFriendRequestMessage(const std::string& targetUser, Custom::FriendRequestMessage msg,
                                            std::function<void()> callback) {
    // A failed send is shown through OnError, which knows no request, so its text names none.
    Manager()->Client.DirectMessages.Send(
        targetUser, std::move(msg), DirectMessageOptions::DoNotStoreIfOnline, std::move(callback),
        [this](const auto&, const ErrorResponse& error) { Manager()->Error.OnError(error); });
}

void LumioFriends::SendFriendResponseMessage(const std::string& targetUser, Custom::FriendResponseMessage msg,
                                             std::function<void()> callback) {
    // Read now because msg is moved into the send below, while the answer is needed again after
    // it.
    const bool accepted = msg.accepted;
    Manager()->Client.DirectMessages.Send(
        targetUser, std::move(msg), DirectMessageOptions::DoNotStore,
        [this, targetUser, callback = std::move(callback)] {
            // Runs only once the send has succeeded, so after a failure the requests stay and can
            // be answered again. Every request from this user goes, whatever its msgId.
            for (auto it = Requests.begin(); it != Requests.end();) {
                if (it->first.userId == targetUser) {
                    // Must precede the erase, which destroys the key these arguments are read
                    // from.
                    Manager()->Client.DirectMessages.RemoveInboxMessage(it->first.userId, it->first.msgId);
                    it = Requests.erase(it);
                } else {
                    ++it;
                }
            }
            if (callback) {
                callback();
            }
        },
        [this](const auto&, const ErrorResponse& error) { Manager()->Error.OnError(error); });
    // Starts watching the user at once, without waiting for the send. Profiles is not touched
    // here.
    if (accepted) {
        Sub({targetUser});
    }
}

void LumioFriends::SendFriendRemovedMessage(const std::string& targetUser, Custom::FriendRemovedMessage msg) {
    Manager()->Client.DirectMessages.Send(targetUser, std::move(msg), DirectMessageOptions::DoNotStore);
}

void LumioFriends::OnFriendRequest(const Info& info, const Custom::FriendRequestMessage& msg) {
    // Compared by sender alone, so a second request from the same user under another msgId also
    // counts as pending. It is taken out of the inbox and raises no event.
    const bool pending = std::any_of(Requests.begin(), Requests.end(),
                                     [&](const auto& entry) { return entry.first.userId == info.userId; });
    if (pending) {
        // Also the same stored request delivered again by the inbox fetch after a reconnect.
        Manager()->Client.DirectMessages.RemoveInboxMessage(info.userId, info.msgId);
        return;
    }
    Requests.emplace(info, msg);
    SafeInvoke(OnFriendRequestMessage, info, msg);
}

void LumioFriends::OnFriendResponse(const Info& info, const Custom::FriendResponseMessage& msg) {
    // Refusals are kept too; a later answer under an equal key replaces the earlier one.
    Responses.insert_or_assign(info, msg);
    if (!msg.accepted) {
        return;
    }
    // Anyone can send an accepted answer; only the backend's friend list makes the sender a friend.
    Manager()->Client.Friends.GetFriends.Execute(
        Queries::GetFriendsRequest{},
        [this, userId = info.userId](const Queries::GetFriendsResponse& response) {
            ConfirmAcceptedAnswer(userId, response);
        });
}

void LumioFriends::ConfirmAcceptedAnswer(const std::string& userId,
                                         const Queries::GetFriendsResponse& response) {
    // Points into the response, so it must not be kept beyond this call. AddLocal stores a copy.
    const Profile* listed = nullptr;
    if (response.friends) {
        for (const Profile& profile : *response.friends) {
            if (profile.id == userId) {
                listed = &profile;
            }
        }
    }
    // A response without any friend list ends here as well.
    if (listed == nullptr) {
        Engine::Debug::LogWarning("Friend answer from a user the friend list does not hold: " + userId);
        return;
    }
    // Creates the state first; the Sub inside AddLocal then finds it and subscribes nothing twice.
    // The same holds if SendFriendResponseMessage already started watching this user.
    Sub({userId});
    AddLocal({*listed});
    SafeInvoke(Vorn::Game::GameEvents::OnFriendAdded, userId);
}

void LumioFriends::OnFriendRemoved(const Info& info, const Custom::FriendRemovedMessage&) {
    // Drops the state even of a user who is watched but not yet in Profiles, a case RemoveLocal
    // would skip. For a held friend, the Unsub inside RemoveLocal then finds nothing left to do.
    Unsub({info.userId});
    RemoveLocal({info.userId});
}

void LumioFriends::OnStatusPublication(const FeedPublication& feed, const Custom::PlayerStatusMessage& msg) {
    const auto found = States.find(feed.targetId);
    // States is the filter: a publication that arrives after Unsub is logged and dropped, and
    // creates no new entry.
    if (found == States.end()) {
        Engine::Debug::LogError("Friend State is not found " + feed.targetId);
        return;
    }
    found->second.playerStatus = msg;
    SafeInvoke(OnFriendStatusChanged, found->second);
}

void LumioFriends::OnEmptyPublication(const FeedPublication& feed) {
    UpdateLocalSession(feed.targetId, feed.targetSession);
    // The publication brings no time here, so the local clock supplies the last-active time in UTC
    // milliseconds. FetchStates may later replace it with the backend's value.
    if (feed.targetSession == SessionState::LoggedOut) {
        UpdateLocalLastSession(feed.targetId, Engine::Time::UtcNowMilliseconds());
    }
}

void LumioFriends::UpdateLocalSession(const std::string& userId, SessionState session) {
    const auto found = States.find(userId);
    // An unchanged value raises no event, so fetching the same states again stays quiet.
    if (found == States.end() || found->second.session == session) {
        return;
    }
    found->second.session = session;
    SafeInvoke(OnFriendSessionStateChanged, found->second);
}

void LumioFriends::UpdateLocalLastSession(const std::string& userId, std::int64_t lastActiveUtc) {
    const auto found = States.find(userId);
    if (found == States.end() || found->second.lastSessionUtc == lastActiveUtc) {
        return;
    }
    found->second.lastSessionUtc = lastActiveUtc;
    SafeInvoke(OnFriendLastSessionUtcChanged, found->second);
}

// The requests are independent and their answers may come in any order, so each handler updates
// only its own value and ignores users no longer in States.
void LumioFriends::FetchStates(const std::vector<std::string>& userIds) {
    auto& client = Manager()->Client;
    client.Sessions.GetUserSessions(userIds, [this](const Queries::GetUserSessionsResponse& response) {
        if (!response.userIds || !response.userSessions) {
            return;
        }
        // Ids and sessions are parallel lists matched by index. With 3 ids and 2 sessions only the
        // first 2 pairs are used, which keeps the loop inside both lists.
        const std::size_t count = std::min(response.userIds->size(), response.userSessions->size());
        for (std::size_t i = 0; i < count; ++i) {
            UpdateLocalSession((*response.userIds)[i], (*response.userSessions)[i]);
        }
    });
    client.Sessions.GetLastUserSessions(userIds, [this](
                                                     const Queries::GetLastUserSessionsResponse& response) {
        if (!response.userIds || !response.lastActiveTimestamps) {
            return;
        }
        const std::size_t count = std::min(response.userIds->size(), response.lastActiveTimestamps->size());
        for (std::size_t i = 0; i < count; ++i) {
            UpdateLocalLastSession((*response.userIds)[i], (*response.lastActiveTimestamps)[i]);
        }
    });
    client.Feed.FetchUserFeeds(userIds, 0, -1);
}

void LumioFriends::FetchInbox() {
    Manager()->Client.DirectMessages.FetchInbox(std::nullopt, 0, -1);
}

void LumioFriends::Sub(std::vector<std::string> userIds) {
    // Users already watched are dropped, so Sub may be called repeatedly for the same id.
    std::erase_if(userIds, [this](const std::string& id) { return States.contains(id); });
    for (const std::string& id : userIds) {
        States.emplace(id, FriendState(id));
    }
    // When logged out only the state is created; OnLoggedIn subscribes every state not marked as
    // subscribed.
    if (IsLoggedIn()) {
        SubscribeTo(userIds);
    }
}

// Separate from Sub because OnLoggedIn passes ids that States already holds, which Sub would
// filter out.
void LumioFriends::SubscribeTo(const std::vector<std::string>& userIds) {
    if (userIds.empty()) {
        return;
    }
    Manager()->Client.Feed.SubscribeToUserFeeds(userIds, [this, userIds](const Queries::OkResponse&) {
        for (const std::string& id : userIds) {
            // Looked up again because Unsub may have erased the state while the request was under
            // way.
            if (const auto found = States.find(id); found != States.end()) {
                found->second.subscribed = true;
            }
        }
        // Fetched after the subscription is granted: a change made between an earlier fetch and
        // the subscription would be missed.
        FetchStates(userIds);
    });
}

void LumioFriends::Unsub(std::vector<std::string> userIds) {
    // The test itself erases from States, and an id that was not there drops out of the list. For
    // A and B with only A watched, A is erased and remains as the one id to unsubscribe.
    std::erase_if(userIds, [this](const std::string& id) { return States.erase(id) == 0; });
    // When logged out nothing is sent; with its state gone, the user is not subscribed again at
    // the next log-in.
    if (!IsLoggedIn() || userIds.empty()) {
        return;
    }
    Manager()->Client.Feed.UnsubscribeFromUserFeeds(userIds, [this, userIds](const Queries::OkResponse&) {
        for (const std::string& id : userIds) {
            if (const auto found = States.find(id); found != States.end()) {
                found->second.subscribed = false;
            }
        }
    });
}

void LumioFriends::OnLoggedIn() {
    std::vector<std::string> unsubscribed;
    for (const auto& [id, state] : States) {
        // After a log-out this is every state, since OnLoggedOut clears the marks; otherwise it is
        // those added while offline or never confirmed.
        if (!state.subscribed) {
            unsubscribed.push_back(id);
        }
    }
    PublishMyStatus();
    SubscribeTo(unsubscribed);
    FetchInbox();
}

void LumioFriends::OnLoggedOut() {
    for (auto& [id, state] : States) {
        // Only the mark is cleared. The states stay, so the last known status remains readable and
        // OnLoggedIn knows whom to subscribe to.
        state.subscribed = false;
    }
}

void LumioFriends::OnRoomChanged(const std::shared_ptr<Lumio::Shared::Models::RoomModel>&) {
    // The room passed in is not used; the counts are read from the manager's modules.
    UpdateMyGroupStatus();
}

void LumioFriends::OnActiveSceneChanged(Engine::Scene, Engine::Scene) {
    UpdateStatusGameState();
}

} // namespace Vorn::Networking
