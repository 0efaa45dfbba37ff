#pragma once
// The pairs of colliders that never touch, by instance id. The filter looks a pair up whenever the
// broadphase offers one, hence hashed; each id also knows its partners, so a destroyed collider takes its
// pairs along instead of leaving them behind for the life of the process.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::Detail {

class IgnoredPairs {
public:
    void Set(std::int32_t a, std::int32_t b, bool ignore);
    bool Contains(std::int32_t a, std::int32_t b) const { return pairs_.count(Key(a, b)) != 0; }
    bool empty() const { return pairs_.empty(); }
    std::size_t size() const { return pairs_.size(); }
    /// Drops every pair the id is in.
    void Forget(std::int32_t id);
    void Clear();

private:
    static std::uint64_t Key(std::int32_t a, std::int32_t b);
    void Unlink(std::int32_t from, std::int32_t to);

    std::unordered_set<std::uint64_t> pairs_;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> partners_;
};

} // namespace Engine::Detail
