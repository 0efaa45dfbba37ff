#pragma once
// The player's friends: the friend list the backend keeps, each friend's live state read from the friend's
// user feed, the friend requests and answers that travel as direct messages, and the player's own presence
// record published to the own feed. Everything runs on the main thread, inside the client's pump or the
// engine's scene notifications.

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "foundation/core/ModuleBase.h"
#include "lumio/client/DirectMessageInfo.h"
#include "lumio/client/FeedPublication.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/SessionState.h"
#include "models/PlayerProfileModel.h"
#include "models/RoomModel.h"
#include "online/FriendState.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Vorn::Networking {

class LumioManager;

struct DirectMessageInfoLess {
    bool operator()(const Lumio::Client::DirectMessageInfo& a,
                    const Lumio::Client::DirectMessageInfo& b) const {
        return std::tie(a.userId, a.msgId) < std::tie(b.userId, b.msgId);
    }
};

class LumioFriends : public SharedUtility::ModuleBase<LumioManager> {
public:
    using Profile = Lumio::Shared::Models::PlayerProfileModel;
    using ProfileList = std::vector<Profile>;
    using Info = Lumio::Client::DirectMessageInfo;
    using ErrorResponse = Lumio::Messaging::InternalMessages::ErrorResponse;
    using SessionState = Lumio::Shared::SessionState;

    Lumio::Custom::PlayerStatusMessage MyStatus;
    std::map<std::string, Profile> Profiles;
    std::map<std::string, FriendState> States;
    std::map<Info, Lumio::Custom::FriendRequestMessage, DirectMessageInfoLess> Requests;
    std::map<Info, Lumio::Custom::FriendResponseMessage, DirectMessageInfoLess> Responses;

    // Raised with the stored profiles.
    Engine::Event<const ProfileList&> OnAdded;
    Engine::Event<const ProfileList&> OnUpdated;
    Engine::Event<const ProfileList&> OnRemoved;
    Engine::Event<const FriendState&> OnFriendSessionStateChanged;
    Engine::Event<const FriendState&> OnFriendLastSessionUtcChanged;
    // Every publication raises, changed or not.
    Engine::Event<const FriendState&> OnFriendStatusChanged;
    Engine::Event<const Info&, const Lumio::Custom::FriendRequestMessage&> OnFriendRequestMessage;

    LumioFriends() = default;
    LumioFriends(const LumioFriends&) = delete;
    LumioFriends& operator=(const LumioFriends&) = delete;

    // Pushes MyStatus to the own feed when it changed and the client is logged in; otherwise keeps the
    // change for the next call.
    void PublishMyStatus();
    // From the matchmaking ticket, the active scene and the scene loader; then publishes.
    void UpdateStatusGameState();
    // The group part of MyStatus from the current room or team; publishes nothing.
    void UpdateMyGroupStatus();

    // Reconciles the stored list with the backend's: updates, then additions, then removals.
    void Update(const ProfileList& friends);
    void UpdateLocal(const ProfileList& friends);
    void AddLocal(const ProfileList& profiles);
    void RemoveLocal(const std::vector<std::string>& friendIds);
    std::optional<std::string> GetDisplayName(const std::string& userId) const;

    void AddFriend(const std::string& friendId,
                   std::function<void(const Lumio::Shared::Queries::AddFriendResponse&)> callback = {},
                   std::function<void(const Lumio::Shared::Queries::AddFriendRequest&, const ErrorResponse&)>
                       errorCallback = {});
    void RemoveFriend(const std::string& friendId, std::function<void()> callback = {});

    void SendFriendRequestMessage(const std::string& targetUser, Lumio::Custom::FriendRequestMessage msg,
                                  std::function<void()> callback = {});
    void SendFriendResponseMessage(const std::string& targetUser, Lumio::Custom::FriendResponseMessage msg,
                                   std::function<void()> callback = {});
    void SendFriendRemovedMessage(const std::string& targetUser, Lumio::Custom::FriendRemovedMessage msg);

    void UpdateLocalSession(const std::string& userId, SessionState session);
    void UpdateLocalLastSession(const std::string& userId, std::int64_t lastActiveUtc);
    // Sessions, last session times and the stored publications of the users' feeds.
    void FetchStates(const std::vector<std::string>& userIds);
    void FetchInbox();

    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    void Sub(std::vector<std::string> userIds);
    void SubscribeTo(const std::vector<std::string>& userIds);
    void Unsub(std::vector<std::string> userIds);
    bool IsLoggedIn() const;

    void OnLoggedIn();
    void OnLoggedOut();
    void OnFriendRequest(const Info& info, const Lumio::Custom::FriendRequestMessage& msg);
    void OnFriendResponse(const Info& info, const Lumio::Custom::FriendResponseMessage& msg);
    void OnFriendRemoved(const Info& info, const Lumio::Custom::FriendRemovedMessage& msg);
    void OnStatusPublication(const Lumio::Client::FeedPublication& feed,
                             const Lumio::Custom::PlayerStatusMessage& msg);
    void OnEmptyPublication(const Lumio::Client::FeedPublication& feed);
    void OnRoomChanged(const std::shared_ptr<Lumio::Shared::Models::RoomModel>& room);
    void OnActiveSceneChanged(Engine::Scene previous, Engine::Scene next);
    // An accepted answer from the user, once the backend's friend list is read.
    void ConfirmAcceptedAnswer(const std::string& userId,
                               const Lumio::Shared::Queries::GetFriendsResponse& response);

    template <bool Add>
    void Subscribe();
};

} // namespace Vorn::Networking
