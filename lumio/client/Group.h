#pragma once

// The client's mirror of one backend group the signed-in user belongs to: its leader, settings, members,
// each member's opaque status bytes and the dispatcher of the group's messages. UserGroups owns the
// mirrors and feeds them from answers and pushes; the game only reads a mirror and subscribes to it.
//
// Every event is raised on the main thread, inside the client's pump. A listener's exception is logged
// and the remaining listeners still run, so a faulty screen cannot leave the mirror half updated.

#include "lumio/messaging/Listener.h"
#include "lumio/messaging/MessageHandler.h"
#include "lumio/schema/GroupMessages.h"
#include "models/utility/ConcurrentHashSet.h"
#include "models/utility/Module.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Client {
class LumioClient;
} // namespace Lumio::Client

namespace Lumio::Client::Modules {

class Group final : public Utility::Module<LumioClient> {
public:
    using Bytes = std::vector<std::byte>;
    using GroupSettings = Shared::Messages::GroupSettings;
    using MemberStatus = Shared::Messages::MemberStatus;

    // The leader is not made a member here: it enters Members through SetMembers or ChangeLeader.
    Group(LumioClient* manager, std::string groupId, std::string leaderId,
          std::optional<GroupSettings> settings);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const std::string GroupId;

    const std::optional<GroupSettings>& Settings() const { return settings_; }
    const std::string& Leader() const { return leader_; }

    // User ids of the members; safe to read from any thread.
    Utility::ConcurrentHashSet<std::string> Members;

    // The last status bytes of a member; none when it has none.
    std::optional<Bytes> GetStatus(const std::string& memberId) const;
    // A copy of every stored status.
    std::map<std::string, Bytes> Statuses() const;

    // Group messages; the sender value is the id of the member who published the message.
    Messaging::MessageHandler<std::string> Messages;

    // (new leader, previous leader)
    Messaging::ListenerList<void(const std::string&, const std::string&)> OnLeaderChanged;
    // A member's status bytes were set, changed or removed (no value).
    Messaging::ListenerList<void(const MemberStatus&)> OnStatusChanged;
    Messaging::ListenerList<void(const GroupSettings&)> OnSettingsChanged;
    // The member set changed; the ids in no particular order.
    Messaging::ListenerList<void(const std::vector<std::string>&)> OnMembersChanged;
    Messaging::ListenerList<void(const std::string&)> OnMemberJoined;
    Messaging::ListenerList<void(const std::string&)> OnMemberLeft;
    // (kicked member, user who kicked)
    Messaging::ListenerList<void(const std::string&, const std::string&)> OnMemberKickedOut;

    // Makes `leader` the leader (a member too, if it was not one). No previous leader: the current one.
    void ChangeLeader(const std::string& leader, const std::optional<std::string>& prevLeader);
    // False, raising nothing, when the member was already in the set.
    bool MemberJoined(const std::string& memberId);
    // False, raising nothing, when the member was not in the set; otherwise also drops its status.
    bool MemberLeft(const std::string& memberId);
    bool MemberKicked(const std::string& member, const std::string& leader);
    void ChangeStatus(const MemberStatus& status);
    // Absent settings from the backend change nothing.
    void SetSettings(const std::optional<GroupSettings>& settings);
    // Replaces the whole member set (no joined or left events); drops the statuses of those gone.
    void SetMembers(const std::optional<std::vector<std::string>>& members);
    void UpdateInfo(const Shared::Queries::GroupInfoResponse& info);
    void RaiseMembersChanged();
    // Empties the listener lists once the group has left the client's table.
    void Destroy();

private:
    std::string leader_;
    std::optional<GroupSettings> settings_;
    mutable std::mutex statusesLock_;
    std::map<std::string, Bytes> statuses_;
};

} // namespace Lumio::Client::Modules
