#pragma once

// A small time-limited cache: a value stored under a key stays valid for MaxAge milliseconds from the moment
// it was stored (an age equal to MaxAge is still valid), and expired entries are dropped when asked for or
// when the owner sweeps with RemoveExpired. Store, TryGet and RemoveExpired may run on any threads at once.
//
// An expired entry is only ever removed when the map still holds that same entry (compare-and-remove): a
// value another thread has just stored under the same key is never dropped by a lookup or a sweep.
//
// The clock is Time::UtcNow unless the owner passes another (tests do).

#include "models/utility/Time.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumio::Utility {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ConcurrentCacheStorage {
public:
    using Clock = std::function<std::int64_t()>;

    template <class T>
    struct CachedValue {
        explicit CachedValue(T stored) : value(std::move(stored)), utcTimestamp(Time::UtcNow()) {}
        CachedValue(T stored, std::int64_t utc) : value(std::move(stored)), utcTimestamp(utc) {}

        T value;
        std::int64_t utcTimestamp; // Unix milliseconds when it was stored
    };

    explicit ConcurrentCacheStorage(std::int64_t maxAge, Clock clock = &Time::UtcNow)
        : MaxAge(maxAge), clock_(std::move(clock)) {}

    ConcurrentCacheStorage(const ConcurrentCacheStorage&) = delete;
    ConcurrentCacheStorage& operator=(const ConcurrentCacheStorage&) = delete;

    // Stores or replaces the entry of key, time-stamped now (so a replacement renews the age).
    void Store(const K& key, V value) {
        Shard& shard = ShardOf(key);
        std::lock_guard lock(shard.mutex);
        // Stamped under the lock: an entry never replaces one stamped later than itself.
        shard.map.insert_or_assign(key, Entry{CachedValue<V>(std::move(value), clock_()), nextVersion_++});
    }

    // The value when present and not expired; otherwise value is set to V{} and the result is false. An
    // expired entry found here is removed (it is this very entry: the look-up and removal are one step).
    bool TryGet(const K& key, V& value) {
        const std::int64_t now = clock_();
        Shard& shard = ShardOf(key);
        {
            std::lock_guard lock(shard.mutex);
            const auto found = shard.map.find(key);
            if (found != shard.map.end()) {
                if (!IsExpired(found->second.cached, now)) {
                    value = found->second.cached.value;
                    return true;
                }
                shard.map.erase(found);
            }
        }
        value = V{};
        return false;
    }

    // Drops every entry expired at the moment the sweep starts. One sweep runs at a time; Store and TryGet
    // may overlap it.
    void RemoveExpired() {
        std::lock_guard sweep(sweepMutex_);
        const std::int64_t now = clock_();
        for (Shard& shard : shards_) {
            std::lock_guard lock(shard.mutex);
            for (const auto& [key, entry] : shard.map) {
                if (IsExpired(entry.cached, now)) {
                    reusableList.emplace_back(key, entry.version);
                }
            }
        }
        for (const auto& [key, version] : reusableList) {
            Shard& shard = ShardOf(key);
            std::lock_guard lock(shard.mutex);
            const auto found = shard.map.find(key);
            if (found != shard.map.end() && found->second.version == version) {
                shard.map.erase(found); // still the expired entry listed above, not a newer store
            }
        }
        reusableList.clear();
    }

    // The scratch list of a sweep is empty between sweeps (for tests).
    bool ScratchListEmpty() const {
        std::lock_guard sweep(sweepMutex_);
        return reusableList.empty();
    }

    const std::int64_t MaxAge; // milliseconds

private:
    static constexpr std::size_t ShardCount = 16;

    struct Entry {
        CachedValue<V> cached;
        std::uint64_t version; // tells one stored entry from a later one under the same key
    };

    struct Shard {
        std::mutex mutex;
        std::unordered_map<K, Entry, Hash, KeyEqual> map;
    };

    bool IsExpired(const CachedValue<V>& cached, std::int64_t now) const {
        return now - cached.utcTimestamp > MaxAge;
    }

    Shard& ShardOf(const K& key) { return shards_[Hash{}(key) % ShardCount]; }

    Clock clock_;
    std::array<Shard, ShardCount> shards_;
    std::atomic<std::uint64_t> nextVersion_{0};
    mutable std::mutex sweepMutex_;
    // Keys (with the entry each was judged by) listed by the running sweep; guarded by sweepMutex_.
    std::vector<std::pair<K, std::uint64_t>> reusableList;
};

} // namespace Lumio::Utility
