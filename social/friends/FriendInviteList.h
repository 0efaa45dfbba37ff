#pragma once
// The friend requests other players sent: a row per pending request with a popup for each new one, and
// the answers. A request from a player who came through the own invitation link claims the referral
// reward first and is accepted once the backend has answered that claim. The badge FriendRequests counts
// the rows. Main thread.

#include "lumio/client/DirectMessageInfo.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "social/friends/FriendInviteVisualizer.h"
#include "social/friends/ListVisualizerBase.h"
#include "ui/localization/LocalizedKey.h"

#include <string>

namespace Vorn::Game::Menu {

class FriendInviteList : public ListVisualizerBase<FriendInviteVisualizer> {
    ENGINE_TYPE("Vorn.Game.Menu.FriendInviteList")
public:
    using Info = Lumio::Client::DirectMessageInfo;

    static inline const UI::LocalizedKey XSentYouAFriendRequest{"{0} sent you a friend request."};
    static inline const UI::LocalizedKey XJoinedWithYourInvite{"{0} joined with your invite."};
    static inline const UI::LocalizedKey ClaimReward{"Claim reward"};
    static inline const UI::LocalizedKey YouHaveANewFriend{"You have a new friend!"};

    FriendInviteList() = default;
    FriendInviteList& operator=(const FriendInviteList& other) = default;

    void OnFriendRequest(const Info& info, const Lumio::Custom::FriendRequestMessage& msg);
    /// An accepted request is answered, told and counted once the backend has made the friendship; on an
    /// error its row stays.
    void Respond(const std::string& playerId, bool accept);
    void UpdateUITag();
    FriendInviteVisualizer* Create(const std::string& playerId) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowRequest(const Info& info, const Lumio::Custom::FriendRequestMessage& msg);
    void ClaimReferral(const Info& info, const Lumio::Custom::FriendRequestMessage& msg);
    void RemoveRow(const std::string& playerId);

    bool bound_ = false;
    Engine::Action<const Info&, const Lumio::Custom::FriendRequestMessage&> onRequest_;
};

} // namespace Vorn::Game::Menu
