/*
 * Keeps the local copy of a group in step with what the backend reports and tells listeners what
 * changed. Each change is applied to the stored state first and raised afterwards, so a listener
 * reads the new state. Changes that alter nothing are mostly dropped early, which makes repeated
 * reports harmless. The leader and settings have no lock, while the status map has its own.
 */
#include "lumio/client/Group.h"

#include "models/utility/Logger.h"

#include <algorithm>
#include <utility>

namespace Lumio::Client::Modules {

Group::Group(LumioClient* manager, std::string groupId, std::string leaderId,
             std::optional<GroupSettings> settings)
    : Module(manager), GroupId(std::move(groupId)), leader_(std::move(leaderId)),
      settings_(std::move(settings)) {}

std::optional<Group::Bytes> Group::GetStatus(const std::string& memberId) const {
    std::lock_guard lock(statusesLock_);
    const auto found = statuses_.find(memberId);
    if (found == statuses_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::map<std::string, Group::Bytes> Group::Statuses() const {
    std::lock_guard lock(statusesLock_);
    return statuses_;
}

void Group::ChangeLeader(const std::string& leader, const std::optional<std::string>& prevLeader) {
    if (leader == leader_) {
        return;
    }
    // Taken before leader_ is overwritten, since the event below still needs the old id.
    const std::string previous = prevLeader.value_or(leader_);
    leader_ = leader;
    // Joining comes before the leader event, so its listeners already find the new leader in
    // Members.
    MemberJoined(leader);
    OnLeaderChanged.InvokeGuarded(leader_, previous);
}

bool Group::MemberJoined(const std::string& memberId) {
    if (!Members.Add(memberId)) {
        return false;
    }
    OnMemberJoined.InvokeGuarded(memberId);
    RaiseMembersChanged();
    return true;
}

bool Group::MemberLeft(const std::string& memberId) {
    if (!Members.TryRemove(memberId)) {
        return false;
    }
    OnMemberLeft.InvokeGuarded(memberId);
    // The status goes after OnMemberLeft, so a listener of that event can still read the member's
    // last bytes.
    ChangeStatus(MemberStatus::Create(memberId, std::nullopt));
    RaiseMembersChanged();
    return true;
}

bool Group::MemberKicked(const std::string& member, const std::string& leader) {
    if (!MemberLeft(member)) {
        return false;
    }
    OnMemberKickedOut.InvokeGuarded(member, leader);
    return true;
}

void Group::ChangeStatus(const MemberStatus& status) {
    // A status naming no member comes from a faulty peer and has nowhere to go.
    if (!status.member) {
        return;
    }
    // Stays true for a removal even when nothing was stored, so a leaving member without a status
    // still raises OnStatusChanged. Only setting equal bytes is silent.
    bool changed = true;
    {
        // The lock ends with this block, before the event: the mutex is not recursive, and a
        // listener that calls GetStatus would otherwise deadlock.
        std::lock_guard lock(statusesLock_);
        if (!status.value) {
            statuses_.erase(*status.member);
        } else if (const auto found = statuses_.find(*status.member);
                   found != statuses_.end() && found->second == *status.value) {
            changed = false;
        } else {
            statuses_.insert_or_assign(*status.member, *status.value);
        }
    }
    if (changed) {
        OnStatusChanged.InvokeGuarded(status);
    }
}

void Group::SetSettings(const std::optional<GroupSettings>& settings) {
    if (!settings || settings_ == settings) {
        return;
    }
    settings_ = settings;
    OnSettingsChanged.InvokeGuarded(*settings_);
}

void Group::SetMembers(const std::optional<std::vector<std::string>>& members) {
    Members.Clear();
    if (members) {
        for (const std::string& member : *members) {
            Members.Add(member);
        }
    }
    // Collected first and dropped later, because ChangeStatus takes the same lock and erases from
    // the map being walked. With statuses for a and b and new members b and c, only a is dropped.
    std::vector<MemberStatus> dropped;
    {
        std::lock_guard lock(statusesLock_);
        for (const auto& [member, bytes] : statuses_) {
            if (!Members.Contains(member)) {
                dropped.push_back(MemberStatus::Create(member, std::nullopt));
            }
        }
    }
    for (const MemberStatus& status : dropped) {
        ChangeStatus(status);
    }
    OnMembersChanged.InvokeGuarded(members.value_or(std::vector<std::string>{}));
}

void Group::UpdateInfo(const Shared::Queries::GroupInfoResponse& info) {
    if (info.groupId.value_or(std::string{}) != GroupId) {
        Utility::Logger::Error("Group id is not the same");
        return;
    }
    // A record without a leader must not make an empty id a member.
    if (info.leaderId && !info.leaderId->empty()) {
        // No previous leader is passed, so the event names the one held until now.
        ChangeLeader(*info.leaderId, std::nullopt);
    }
    SetSettings(info.settings);
}

void Group::RaiseMembersChanged() {
    OnMembersChanged.InvokeGuarded(Members.ToArray());
}

void Group::Destroy() {
    OnLeaderChanged.Clear();
    OnStatusChanged.Clear();
    OnSettingsChanged.Clear();
    OnMembersChanged.Clear();
    OnMemberJoined.Clear();
    OnMemberLeft.Clear();
    // Also this one: a listener that holds the mirror would otherwise keep it alive after removal.
    OnMemberKickedOut.Clear();
}

} // namespace Lumio::Client::Modules
