/*
 * Turns the events of one backend group into the module's own state and events, for whichever
 * group type the traits describe. A group whose id starts with the traits' prefix becomes Current
 * on joining, its events are hooked, the own status is published and the stored chat is requested;
 * leaving undoes this. Chat lines meet in AddChat, which shows them, or parks them while a replay
 * runs until OnHistoryReplay has dropped the ones already shown. Statuses arrive as bytes, are
 * decoded into a map and are read back through GetMemberStatus. Joining and leaving also refresh
 * the group part of the player's presence record held by the friends module, which reads Current,
 * so Current changes first.
 */
#pragma once
// The member definitions of LumioGroupModule; included by the modules that instantiate it.

#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/client/PayloadBytes.h"
#include "lumio/schema/GroupErrorCode.h"
#include "models/EnumNames.h"
#include "online/ListenerToggle.h"
#include "online/LumioGroupModule.h"
#include "online/LumioManager.h"
#include "ui/UIPopup.h"

#include <utility>

namespace Vorn::Networking {

template <class Traits>
std::string LumioGroupModule<Traits>::OwnId() const {
    return Manager() != nullptr ? Manager()->Client.Auth.UserId() : std::string();
}

template <class Traits>
bool LumioGroupModule<Traits>::IsLoggedIn() const {
    return Manager() != nullptr && Manager()->Client.Auth.IsLoggedIn();
}

template <class Traits>
auto LumioGroupModule<Traits>::GetMemberStatus(const std::string& memberId) const -> const Status* {
    // An empty id must be sorted out first, because OwnId() is itself empty without a manager and
    // would then match it.
    if (memberId.empty()) {
        return nullptr;
    }
    // The own id bypasses the map, so callers see edits to MyStatus that have not been published
    // yet.
    if (memberId == OwnId()) {
        return &MyStatus;
    }
    const auto found = Statuses.find(memberId);
    // An entry whose status was removed reads the same as no entry: null. Otherwise the pointer
    // leads into the map, so it must not be kept past the member's next status change or
    // departure.
    return found == Statuses.end() || !found->second ? nullptr : &*found->second;
}

template <class Traits>
void LumioGroupModule<Traits>::PublishMyStatus(bool force) {
    // An unforced call without a change sends nothing. A change made outside a group or while
    // logged out stays in MyStatus for a later call.
    if (!Current || !IsLoggedIn() || (!force && !MyStatus.IsUpdated)) {
        return;
    }
    const std::vector<std::uint8_t> body = Serializer->Serialize(MyStatus);
    Manager()->Client.Groups.ChangeStatus(
        Current->GroupId, Lumio::Client::ToByteArray(body), {},
        ErrorsToOnError<Lumio::Shared::Queries::ChangeMemberStatuseRequest>());
    // The local copy is stored at once, without waiting for the backend's answer; a failed request
    // reports through OnError and does not roll it back.
    Statuses.insert_or_assign(OwnId(), MyStatus);
    MyStatus.OnPublished();
}

template <class Traits>
void LumioGroupModule<Traits>::OnError(const ErrorResponse& error) {
    ShowError(error);
}

template <class Traits>
void LumioGroupModule<Traits>::ShowError(const ErrorResponse& error) {
    // A code without a name is shown as its number: with no message and an unnamed code 7 the text
    // is just "7".
    const std::string_view name =
        Lumio::Utility::NameOf(static_cast<Lumio::Shared::Queries::GroupErrorCode>(error.code));
    const std::string text = error.message.value_or(std::string()) +
                             (name.empty() ? std::to_string(error.code) : std::string(name));
    if (Vorn::UI::UIPopup* toast = Vorn::UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(text).Open();
    } else {
        Engine::Debug::LogError(text);
    }
}

template <class Traits>
template <class M>
void LumioGroupModule<Traits>::SendDirect(const std::string& userId, M message) {
    // The success handler is deliberately empty, so a caller hears nothing when the message goes
    // out.
    Manager()->Client.DirectMessages.Send(
        userId, std::move(message), Lumio::Shared::Queries::DirectMessageOptions::DoNotStore,
        std::function<void()>{}, ErrorsToOnError<Lumio::Shared::Queries::SendDirectMessageRequest>());
}

template <class Traits>
bool LumioGroupModule<Traits>::TakeJoinAnswer(const std::string& senderId) {
    // Erasing is both the test and the settlement: one request admits one answer, and a second
    // answer from the same user is refused unless that user was asked again in between.
    if (askedToJoin_.erase(senderId) == 0) {
        Engine::Debug::LogWarning("Join answer from a user who was not asked: " + senderId);
        return false;
    }
    return true;
}

// One body serves both directions, so hooking and unhooking always name the same events and
// handlers. An event added here is therefore also released on leaving.
template <class Traits>
template <bool Add>
void LumioGroupModule<Traits>::Hook(Lumio::Client::Modules::Group& group) {
    using Lumio::Messaging::Listener;
    using Lumio::Messaging::MessageListener;
    ToggleListener<Add>(
        group.OnMembersChanged,
        Listener<void(const std::vector<std::string>&)>::template Bind<&LumioGroupModule::OnMembersChanged>(
            this));
    ToggleListener<Add>(
        group.OnLeaderChanged,
        Listener<void(const std::string&,
                      const std::string&)>::template Bind<&LumioGroupModule::OnLeaderChanged>(this));
    ToggleListener<Add>(group.OnStatusChanged,
                        Listener<void(const Lumio::Shared::Messages::MemberStatus&)>::template Bind<
                            &LumioGroupModule::OnStatusChanged>(this));
    ToggleListener<Add>(
        group.OnMemberLeft,
        Listener<void(const std::string&)>::template Bind<&LumioGroupModule::OnMemberLeft>(this));
    ToggleMessageListener<Add>(
        group.Messages,
        MessageListener<typename Traits::ChatText, std::string>::template Bind<&LumioGroupModule::OnChatText>(
            this));
    ToggleMessageListener<Add>(
        group.Messages, MessageListener<typename Traits::ChatVideo,
                                        std::string>::template Bind<&LumioGroupModule::OnChatVideo>(this));
    ToggleMessageListener<Add>(
        group.Messages, MessageListener<typename Traits::ChatTyping,
                                        std::string>::template Bind<&LumioGroupModule::OnChatTyping>(this));
}

template <class Traits>
template <bool Add>
void LumioGroupModule<Traits>::SubscribeShared() {
    using GroupListener = Lumio::Messaging::Listener<void(const GroupPtr&)>;
    auto& groups = Manager()->Client.Groups;
    ToggleListener<Add>(groups.OnGroupAdded,
                        GroupListener::template Bind<&LumioGroupModule::OnGroupAdded>(this));
    ToggleListener<Add>(groups.OnGroupRemoved,
                        GroupListener::template Bind<&LumioGroupModule::OnGroupRemoved>(this));
    const auto data =
        Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&>::template Bind<
            &LumioGroupModule::OnDataUpdated>(this);
    // The two calls take different arguments, so the toggle helper used above does not fit and the
    // direction is chosen here at compile time.
    if constexpr (Add) {
        Manager()->User.Data.AddListener(data, ShouldRaise::False);
    } else {
        Manager()->User.Data.RemoveListener(data);
    }
}

namespace GroupModuleDetail {
// Left undefined on purpose: a Relay event that is not a pointer to member fails to compile.
template <class T>
struct MemberOwner;
template <class Owner, class Member>
struct MemberOwner<Member Owner::*> {
    using Type = Owner;
};
} // namespace GroupModuleDetail

// The event may be declared in a class derived from this one, so the owner is read from the member
// pointer's type and this is cast down to it. The object must really be of that class, as
// static_cast does not check.
template <class Traits>
template <auto Event, class Info, class M>
void LumioGroupModule<Traits>::Relay(const Info& info, const M& message) {
    using Owner = typename GroupModuleDetail::MemberOwner<decltype(Event)>::Type;
    SharedUtility::Tools::SafeInvoke(static_cast<Owner*>(this)->*Event, info, message);
}

template <class Traits>
void LumioGroupModule<Traits>::OnDataUpdated(
    const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data) {
    if (!data) {
        return;
    }
    MyStatus.SetPlayerName(data->displayName);
    // Outside a group this sends nothing; the new name then goes out with the forced publication
    // on the next join.
    PublishMyStatus(false);
}

template <class Traits>
void LumioGroupModule<Traits>::OnGroupAdded(const GroupPtr& group) {
    // The group list reports groups of other kinds too; the prefix keeps a team module from taking
    // a room and the reverse.
    if (!group || !group->GroupId.starts_with(Traits::Prefix)) {
        return;
    }
    // Set before hooking and raising, so handlers and the presence update below already find the
    // group.
    Current = group;
    Hook<true>(*group);
    SharedUtility::Tools::SafeInvoke(OnJoined, Current);
    SharedUtility::Tools::SafeInvoke(OnCurrentLeaderChanged, Current->Leader(), std::string());
    Manager()->Friends.UpdateMyGroupStatus();
    Manager()->Friends.PublishMyStatus();
    // Forced, because the group just joined needs the record even when nothing in it changed since
    // the last publication.
    PublishMyStatus(true);
    // Must precede the request, so that lines arriving from here on are remembered for the
    // comparison with the stored chat.
    awaitingHistory_ = true;
    liveSinceJoin_.clear();
    // The answer may come after the player has left. A weak pointer lets the callbacks recognise
    // their group without keeping it alive, and an answer for an earlier group is ignored.
    const std::weak_ptr<typename GroupPtr::element_type> joined = group;
    Manager()->Client.Groups.FetchGroupMessages(
        group->GroupId, 0, -1, nullptr,
        [this, joined](const auto&, const ErrorResponse& error) {
            // The test of Current is needed as well: once the group is gone, lock() gives null,
            // which would equal an empty Current.
            if (Current && Current == joined.lock()) {
                // Without this reset a failed fetch would leave every later live line being copied
                // into liveSinceJoin_.
                awaitingHistory_ = false;
                liveSinceJoin_.clear();
            }
            Manager()->Error.OnError(error);
        },
        [this, joined](bool replaying) {
            if (Current && Current == joined.lock()) {
                OnHistoryReplay(replaying);
            }
        });
    AfterJoined();
}

template <class Traits>
void LumioGroupModule<Traits>::OnGroupRemoved(const GroupPtr& group) {
    if (!group || !group->GroupId.starts_with(Traits::Prefix)) {
        return;
    }
    if (Current == group) {
        Current = nullptr;
    }
    // Current is already null here for the group being left, so an override cannot reach the group
    // through it.
    BeforeLeft();
    Hook<false>(*group);
    ChatMessages.clear();
    awaitingHistory_ = false;
    replaying_ = false;
    liveSinceJoin_.clear();
    replayed_.clear();
    Statuses.clear();
    // MyStatus outlives the group, so the own entry is put back after the clearing.
    Statuses.insert_or_assign(OwnId(), MyStatus);
    SharedUtility::Tools::SafeInvoke(OnLeft, group);
    SharedUtility::Tools::SafeInvoke(OnCurrentLeaderChanged, std::string(), group->Leader());
    Manager()->Friends.UpdateMyGroupStatus();
    Manager()->Friends.PublishMyStatus();
}

template <class Traits>
void LumioGroupModule<Traits>::OnMembersChanged(const std::vector<std::string>& members) {
    Manager()->Friends.MyStatus.SetGroupMemberCount(static_cast<std::uint8_t>(members.size()));
    Manager()->Friends.PublishMyStatus();
}

template <class Traits>
void LumioGroupModule<Traits>::OnLeaderChanged(const std::string& leader, const std::string& previous) {
    SharedUtility::Tools::SafeInvoke(OnCurrentLeaderChanged, leader, previous);
}

template <class Traits>
void LumioGroupModule<Traits>::OnMemberLeft(const std::string& member) {
    // The whole entry goes, whereas a removed status in OnStatusChanged keeps an entry without
    // value. No event is raised here.
    Statuses.erase(member);
}

template <class Traits>
void LumioGroupModule<Traits>::OnStatusChanged(const Lumio::Shared::Messages::MemberStatus& status) {
    const std::string member = status.member.value_or(std::string());
    if (status.value && !status.value->empty()) {
        // The own echo is not decoded: listeners get MyStatus, which may already be newer than the
        // bytes that came back.
        if (member == OwnId()) {
            SharedUtility::Tools::SafeInvoke(OnMemberStatusChanged, member, &MyStatus);
            return;
        }
        auto decoded = Serializer->template Deserialize<Status>(Lumio::Client::AsOctets(*status.value));
        // On a decoding failure the member's previous status stays in place and no event is
        // raised.
        if (!decoded) {
            Engine::Debug::LogError("Member status of " + member +
                                    " does not decode: " + decoded.GetError().message);
            return;
        }
        auto& stored = Statuses.insert_or_assign(member, std::move(decoded).Value()).first->second;
        SharedUtility::Tools::SafeInvoke(OnMemberStatusChanged, member, &*stored);
        return;
    }
    // Reached when the value is missing or empty. A member without an entry gets none, yet
    // listeners are still told with null.
    if (const auto found = Statuses.find(member); found != Statuses.end()) {
        found->second.reset();
    }
    SharedUtility::Tools::SafeInvoke(OnMemberStatusChanged, member, static_cast<const Status*>(nullptr));
}

template <class Traits>
void LumioGroupModule<Traits>::OnChatText(const std::string& sender,
                                          const typename Traits::ChatText& message) {
    AddChat(ChatMessage::CreateText(sender, message.text));
}

template <class Traits>
void LumioGroupModule<Traits>::OnChatVideo(const std::string& sender,
                                           const typename Traits::ChatVideo& message) {
    AddChat(ChatMessage::CreateVideo(sender, message.videoId));
}

template <class Traits>
void LumioGroupModule<Traits>::AddChat(ChatMessage message) {
    // Replayed lines are parked without an event until the replay ends, when the duplicates can be
    // told apart.
    if (replaying_) {
        replayed_.push_back(std::move(message));
        return;
    }
    if (awaitingHistory_) {
        // Copied before the move below, which would leave the message empty of its content.
        liveSinceJoin_.push_back(message);
    }
    ChatMessages.push_back(std::move(message));
    SharedUtility::Tools::SafeInvoke(OnChatMessage, ChatMessages.back());
}

template <class Traits>
void LumioGroupModule<Traits>::OnHistoryReplay(bool replaying) {
    replaying_ = replaying;
    if (replaying) {
        replayed_.clear();
        return;
    }
    // The backend answers in order: what came live before the answer was stored before it, so it closes
    // the stored list; those lines are shown already.
    std::size_t stored = replayed_.size();
    std::size_t live = liveSinceJoin_.size();
    // Matches the two lists from their ends and stops at the first difference. With replayed A, B,
    // C and live B, C, stored falls from 3 to 1 and only A is added. Counting pairs keeps genuine
    // repeats: replayed A, A with live A still adds one A.
    while (stored > 0 && live > 0 && replayed_[stored - 1] == liveSinceJoin_[live - 1]) {
        --stored;
        --live;
    }
    awaitingHistory_ = false;
    liveSinceJoin_.clear();
    // Moved into a local list because AddChat raises events, and the loop must not depend on
    // members that a handler could change. Both flags are already false by then, so AddChat shows
    // these lines instead of parking or recording them.
    std::vector<ChatMessage> earlier(
        std::make_move_iterator(replayed_.begin()),
        std::make_move_iterator(replayed_.begin() + static_cast<std::ptrdiff_t>(stored)));
    replayed_.clear();
    for (ChatMessage& message : earlier) {
        AddChat(std::move(message));
    }
}

template <class Traits>
void LumioGroupModule<Traits>::OnChatTyping(const std::string& sender,
                                            const typename Traits::ChatTyping& message) {
    // Typing is passed straight on, outside AddChat, so it is neither kept in the chat nor held
    // back during a replay.
    SharedUtility::Tools::SafeInvoke(OnTypingEvent, sender, message.typingEvent);
}

} // namespace Vorn::Networking
