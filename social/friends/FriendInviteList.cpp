/*
 * Turns incoming friend-request messages into list rows and popups, and the player's choice into
 * an answer. A message enters at OnFriendRequest, which either shows it or first claims a
 * referral; the row buttons, the popup buttons and a confirmed claim then all meet in Respond.
 * Declining finishes at once, while accepting finishes in a callback from the friends module. The
 * badge number is the size of Spawned, so UpdateUITag has to follow a change to the rows.
 */
#include "social/friends/FriendInviteList.h"

#include "engine/core/GameObject.h"
#include "foundation/core/GameEvents.h"
#include "menu/MenuManager.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "social/friends/SocialText.h"
#include "ui/NotificationTagManager.h"
#include "ui/UIPopup.h"
#include "ui/localization/LoKeys.h"

namespace Vorn::Game::Menu {

using Lumio::Custom::FriendRequestMessage;
using Networking::LumioManager;

// Without a LumioManager nothing is subscribed and bound_ stays false, which tells OnDestroy that
// there is nothing to take back. The delegate is kept in onRequest_ so that Remove can be given
// the same one that was added.
void FriendInviteList::Start() {
    ListVisualizerBase::Start();
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    onRequest_ =
        Engine::Action<const Info&, const FriendRequestMessage&>::Bind<&FriendInviteList::OnFriendRequest>(
            this);
    manager->Friends.OnFriendRequestMessage.Add(onRequest_);
    bound_ = true;
    if (!manager->Friends.Requests.empty()) {
        const auto first = *manager->Friends.Requests.begin();
        OnFriendRequest(first.first, first.second);
    }
}

void FriendInviteList::OnDestroy() {
    if (bound_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Friends.OnFriendRequestMessage.Remove(onRequest_);
    }
    bound_ = false;
}

// The click handlers are attached here, where the row is made, and not in ShowRequest, which can
// meet an existing row again and would then make one click answer twice. They hold the id by
// value, because the parameter is a reference that need not outlive this call, and test self in
// case the list is gone by the time of the click.
FriendInviteVisualizer* FriendInviteList::Create(const std::string& playerId) {
    FriendInviteVisualizer* row = ListVisualizerBase::Create(playerId);
    if (row == nullptr) {
        return nullptr;
    }
    Engine::Ref<FriendInviteList> self(this);
    if (row->rejectButton) {
        row->rejectButton->onClickEvent.Add(Engine::Action<>([self, playerId] {
            if (self) {
                self->Respond(playerId, false);
            }
        }));
    }
    if (row->acceptButton) {
        row->acceptButton->onClickEvent.Add(Engine::Action<>([self, playerId] {
            if (self) {
                self->Respond(playerId, true);
            }
        }));
    }
    return row;
}

void FriendInviteList::OnFriendRequest(const Info& info, const FriendRequestMessage& msg) {
    if (msg.inviteType == Lumio::Custom::InviteType::DeepLink) {
        ClaimReferral(info, msg);
        return;
    }
    ShowRequest(info, msg);
}

// The row and the badge are updated before the popup is considered, so a silent request or
// do-not-disturb suppresses just the prompt and the player can still answer from the row. A popup
// that is already open is left alone, because Clear would wipe what it shows.
void FriendInviteList::ShowRequest(const Info& info, const FriendRequestMessage& msg) {
    FriendInviteVisualizer* row = GetOrCreate(info.userId);
    if (row != nullptr) {
        Lumio::Shared::Models::PlayerProfileModel profile;
        profile.id = info.userId;
        profile.avatarUrl = msg.avatarUrl.value_or(std::string());
        profile.displayName = msg.displayName.value_or(std::string());
        row->Visualize(profile);
    }
    UpdateUITag();
    UI::UIPopup* popup = UI::UIPopup::Main();
    LumioManager* manager = LumioManager::Inst();
    if (popup == nullptr || popup->IsOpen() || msg.silentNotification ||
        (manager != nullptr && manager->Friends.MyStatus.doNotDisturb)) {
        return;
    }
    const std::string sender = info.userId;
    Engine::Ref<FriendInviteList> self(this);
    popup->Clear()
        .AddTextValue(SocialText::Format(SocialText::Tr(XSentYouAFriendRequest),
                                         {SocialText::NameTag(msg.displayName.value_or(std::string()))}))
        .AddButton(UI::LoKeys::Reject, Engine::Action<>([self, sender] {
                       if (self) {
                           self->Respond(sender, false);
                       }
                   }),
                   UI::ButtonStyle::Default, true)
        .AddButton(UI::LoKeys::Confirm, Engine::Action<>([self, sender] {
                       if (self) {
                           self->Respond(sender, true);
                       }
                   }),
                   UI::ButtonStyle::Green, true)
        .AddCloseButtons({}, {1})
        .Open();
}

// Claims first and accepts only in the success callback; on an error no acceptance is sent and the
// request takes the ordinary path through ShowRequest. Both callbacks copy info and msg, since the
// references passed in may end before the backend answers.
void FriendInviteList::ClaimReferral(const Info& info, const FriendRequestMessage& msg) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Lumio::Shared::Queries::ClaimReferredUserRewardRequest request;
    request.referredUserId = info.userId;
    Engine::Ref<FriendInviteList> self(this);
    manager->Client.Inventory.ClaimReferredUserReward.Execute(
        std::move(request),
        [self, info, msg](const Lumio::Shared::Queries::ClaimReferredUserRewardResponse& response) {
            if (!self) {
                return;
            }
            // Comes before the items are looked at, so a claim that is answered without rewards
            // still leads to the friendship.
            self->Respond(info.userId, true);
            const auto items = response.claimedItems.value_or(RewardDescription::Items{});
            if (!MenuManager::HasInstanceCheck() || items.empty()) {
                return;
            }
            UI::UIPopup* popup = UI::UIPopup::Main();
            if (popup == nullptr) {
                return;
            }
            // A missing and an empty display name are treated alike: with id "u42" and no name the
            // popup names "u42".
            const std::string name = msg.displayName.value_or(std::string()).empty()
                                         ? info.userId
                                         : msg.displayName.value_or(std::string());
            const auto description = RewardDescription::Create(items).SetSkipSummary(true);
            popup->Clear()
                .AddTextValue(
                    SocialText::Format(SocialText::Tr(XJoinedWithYourInvite), {SocialText::NameTag(name)}))
                .AddButtonWithText(SocialText::Tr(ClaimReward),
                                   Engine::Action<>([description] { description.Reward(); }),
                                   UI::ButtonStyle::Yellow, true)
                .Open();
            GameEvents::OnFriendJoinedUsingDeepLink.Invoke(info.userId);
        },
        // The referral was not confirmed: the request is still pending, so show it like any other.
        [self, info, msg](const auto&, const auto&) {
            if (self) {
                self->ShowRequest(info, msg);
            }
        });
}

// Builds one response for both answers, then splits. A decline sends it, raises its event and
// drops the row immediately. An acceptance does none of this until AddFriend calls back, so the
// sender is not told of a friendship that does not exist yet.
void FriendInviteList::Respond(const std::string& playerId, bool accept) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Lumio::Custom::FriendResponseMessage response;
    // The own user data may not be loaded; the name and avatar then stay unset and the answer is
    // still sent.
    if (const auto& data = manager->User.Data.Value) {
        response.displayName = data->displayName;
        response.avatarUrl = data->avatarUrl;
    }
    response.totalTrophies = manager->User.TotalTrophies();
    response.facebookId = std::string();
    response.accepted = accept;
    if (!accept) {
        manager->Friends.SendFriendResponseMessage(playerId, std::move(response));
        GameEvents::OnFriendInviteDeclined.Invoke(playerId);
        RemoveRow(playerId);
        return;
    }
    // The manager and the list can disappear independently while the call runs, so each has its
    // own reference and test. If only the list is gone, the message, the toast and the events
    // still happen and just the row removal is skipped.
    Engine::Ref<FriendInviteList> self(this);
    Engine::Ref<LumioManager> managerRef(manager);
    manager->Friends.AddFriend(playerId, [self, managerRef, playerId, response](const auto&) {
        if (managerRef) {
            managerRef->Friends.SendFriendResponseMessage(playerId, response);
        }
        if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
            toast->Clear().SetTitleValue(SocialText::Tr(YouHaveANewFriend)).Open();
        }
        GameEvents::OnFriendInviteAccepted.Invoke(playerId);
        GameEvents::OnFriendAdded.Invoke(playerId);
        if (self) {
            self->RemoveRow(playerId);
        }
    });
}

void FriendInviteList::RemoveRow(const std::string& playerId) {
    Destroy(playerId);
    UpdateUITag();
}

// References to destroyed rows test false and are erased first, because the badge takes the plain
// size of Spawned: with three entries of which one is dead, it shows 2.
void FriendInviteList::UpdateUITag() {
    std::erase_if(Spawned, [](const auto& row) { return !row; });
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::FriendRequests,
                                            static_cast<std::int32_t>(Spawned.size()), false);
}

} // namespace Vorn::Game::Menu
