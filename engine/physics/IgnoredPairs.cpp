#include "engine/physics/IgnoredPairs.h"

#include <algorithm>
#include <utility>

namespace Engine::Detail {

std::uint64_t IgnoredPairs::Key(std::int32_t a, std::int32_t b) {
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

void IgnoredPairs::Set(std::int32_t a, std::int32_t b, bool ignore) {
    const std::uint64_t key = Key(a, b);
    if (ignore) {
        if (pairs_.insert(key).second) {
            partners_[a].push_back(b);
            if (a != b) {
                partners_[b].push_back(a);
            }
        }
    } else if (pairs_.erase(key) != 0) {
        Unlink(a, b);
        if (a != b) {
            Unlink(b, a);
        }
    }
}

void IgnoredPairs::Forget(std::int32_t id) {
    const auto it = partners_.find(id);
    if (it == partners_.end()) {
        return;
    }
    const std::vector<std::int32_t> partners = std::move(it->second);
    partners_.erase(it);
    for (const std::int32_t other : partners) {
        pairs_.erase(Key(id, other));
        if (other != id) {
            Unlink(other, id);
        }
    }
}

void IgnoredPairs::Clear() {
    pairs_.clear();
    partners_.clear();
}

void IgnoredPairs::Unlink(std::int32_t from, std::int32_t to) {
    const auto it = partners_.find(from);
    if (it == partners_.end()) {
        return;
    }
    auto& list = it->second;
    const auto at = std::find(list.begin(), list.end(), to);
    if (at != list.end()) {
        *at = list.back();
        list.pop_back();
    }
    if (list.empty()) {
        partners_.erase(it);
    }
}

} // namespace Engine::Detail
