#pragma once
// What teams and rooms share: the module follows the one backend group whose id carries its prefix, takes
// it as Current, hooks the group's member, leader, status and chat events while it is current, keeps the
// members' decoded status records and the chat, and publishes the own status record as the player's
// member status (a sized body of the serializer). Join answers are taken only from users this client
// asked. Main thread only.

#include "engine/core/Event.h"
#include "foundation/core/ModuleBase.h"
#include "lumio/client/Group.h"
#include "lumio/client/QueryCallbacks.h"
#include "lumio/messaging/MessageSerializer.h"
#include "lumio/schema/DirectMessageQueries.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/GroupMessages.h"
#include "lumio/schema/InternalMessages.h"
#include "models/UserDataModel.h"
#include "online/ChatMessage.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Networking {

class LumioManager;

// Traits: Status, ChatText, ChatVideo, ChatTyping (the group's record types) and Prefix.
template <class Traits>
class LumioGroupModule : public SharedUtility::ModuleBase<LumioManager> {
public:
    using Status = typename Traits::Status;
    using GroupPtr = std::shared_ptr<Lumio::Client::Modules::Group>;
    using ErrorResponse = Lumio::Messaging::InternalMessages::ErrorResponse;

    LumioGroupModule() = default;
    LumioGroupModule(const LumioGroupModule&) = delete;
    LumioGroupModule& operator=(const LumioGroupModule&) = delete;

    // The group while the player is in one; set only by this module.
    GroupPtr Current;
    Engine::Event<const GroupPtr&> OnJoined;
    Engine::Event<const GroupPtr&> OnLeft;
    // (new leader, previous leader); an empty id is none.
    Engine::Event<const std::string&, const std::string&> OnCurrentLeaderChanged;
    Engine::Event<const ChatMessage&> OnChatMessage;
    // Null: the member's status was removed.
    Engine::Event<const std::string&, const Status*> OnMemberStatusChanged;
    Engine::Event<const std::string&, Lumio::Custom::TypingEvent> OnTypingEvent;

    std::shared_ptr<const Lumio::Messaging::MessageSerializer> Serializer =
        Lumio::Messaging::MessageSerializer::CreateDefault();
    // Oldest first.
    std::vector<ChatMessage> ChatMessages;
    Status MyStatus;
    // Decoded member statuses; an entry without value was removed by its member.
    std::map<std::string, std::optional<Status>> Statuses;

    // MyStatus for the own id, null for no id, else the stored status of that member (null when none).
    const Status* GetMemberStatus(const std::string& memberId) const;
    // Sends MyStatus when in the group and logged in, and when forced or changed.
    void PublishMyStatus(bool force = false);

    // Empties the waiting work of a failed request, then shows the error's message and code name.
    virtual void OnError(const ErrorResponse& error);

protected:
    // Steps after the shared join steps (rooms fetch their model) and before the shared leave steps.
    virtual void AfterJoined() {}
    virtual void BeforeLeft() {}

    // The group list of the client and the user data, which both modules follow alike.
    template <bool Add>
    void SubscribeShared();

    // Raises one of the module's message events; bound per event and message type.
    template <auto Event, class Info, class M>
    void Relay(const Info& info, const M& message);

    // The toast with the error's message followed by its group error code name.
    void ShowError(const ErrorResponse& error);
    template <class TRequest>
    Lumio::Client::RequestErrorCallback<TRequest> ErrorsToOnError() {
        return [this](const TRequest&, const ErrorResponse& error) { OnError(error); };
    }
    // OnError, then the caller's handler when there is one.
    template <class TRequest>
    Lumio::Client::RequestErrorCallback<TRequest>
    ErrorsTo(std::function<void(const ErrorResponse&)> handler) {
        return [this, handler = std::move(handler)](const TRequest&, const ErrorResponse& error) {
            OnError(error);
            if (handler) {
                handler(error);
            }
        };
    }
    // A direct message that is not kept for offline users; failures go to OnError.
    template <class M>
    void SendDirect(const std::string& userId, M message);

    // Join requests sent and not yet answered, by the asked user.
    void RememberJoinRequest(const std::string& userId) { askedToJoin_.insert(userId); }
    // True, and the request answered, when this client asked the sender; otherwise logged.
    bool TakeJoinAnswer(const std::string& senderId);

    std::string OwnId() const;
    bool IsLoggedIn() const;

private:
    template <bool Add>
    void Hook(Lumio::Client::Modules::Group& group);

    void OnGroupAdded(const GroupPtr& group);
    void OnGroupRemoved(const GroupPtr& group);
    // The display name goes into the own record.
    void OnDataUpdated(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data);

    void OnMembersChanged(const std::vector<std::string>& members);
    void OnLeaderChanged(const std::string& leader, const std::string& previous);
    void OnMemberLeft(const std::string& member);
    void OnStatusChanged(const Lumio::Shared::Messages::MemberStatus& status);
    void OnChatText(const std::string& sender, const typename Traits::ChatText& message);
    void OnChatVideo(const std::string& sender, const typename Traits::ChatVideo& message);
    void OnChatTyping(const std::string& sender, const typename Traits::ChatTyping& message);
    void AddChat(ChatMessage message);
    // The replay of the stored chat asked for after joining, around its messages (true, then false).
    void OnHistoryReplay(bool replaying);

    std::set<std::string> askedToJoin_;
    // From the join until the stored chat is answered, what came live: a line pushed in that time may be
    // stored before the fetch is answered, and then comes again at the end of the replay.
    bool awaitingHistory_ = false;
    bool replaying_ = false;
    std::vector<ChatMessage> liveSinceJoin_;
    std::vector<ChatMessage> replayed_;
};

} // namespace Vorn::Networking
