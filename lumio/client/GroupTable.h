#pragma once

// The groups the signed-in user belongs to, by group id. Written on the main thread only; readers on
// other threads see whole entries, since every operation takes the table's lock. Mirrors are shared, so a
// mirror taken out of the table stays valid for whoever still holds it.

#include "lumio/client/Group.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Lumio::Client::Modules {

class GroupTable {
public:
    GroupTable() = default;
    GroupTable(const GroupTable&) = delete;
    GroupTable& operator=(const GroupTable&) = delete;

    // False, keeping the present mirror, when the id is already there.
    bool TryAdd(std::shared_ptr<Group> group) {
        std::lock_guard lock(lock_);
        const std::string id = group->GroupId;
        return groups_.try_emplace(id, std::move(group)).second;
    }

    // The removed mirror, or null when there was none.
    std::shared_ptr<Group> TryRemove(const std::string& groupId) {
        std::lock_guard lock(lock_);
        const auto found = groups_.find(groupId);
        if (found == groups_.end()) {
            return nullptr;
        }
        std::shared_ptr<Group> group = std::move(found->second);
        groups_.erase(found);
        return group;
    }

    // Null when the group is not present.
    std::shared_ptr<Group> Find(const std::string& groupId) const {
        std::lock_guard lock(lock_);
        const auto found = groups_.find(groupId);
        return found == groups_.end() ? nullptr : found->second;
    }

    bool ContainsKey(const std::string& groupId) const {
        std::lock_guard lock(lock_);
        return groups_.contains(groupId);
    }

    std::vector<std::string> Keys() const {
        std::lock_guard lock(lock_);
        std::vector<std::string> keys;
        keys.reserve(groups_.size());
        for (const auto& entry : groups_) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::size_t Count() const {
        std::lock_guard lock(lock_);
        return groups_.size();
    }

private:
    mutable std::mutex lock_;
    std::unordered_map<std::string, std::shared_ptr<Group>> groups_;
};

} // namespace Lumio::Client::Modules
