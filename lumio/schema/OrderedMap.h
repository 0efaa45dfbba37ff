#pragma once

// A map that enumerates its entries in insertion order, for maps whose senders fill them pair by pair
// and whose bytes therefore follow that order. Setting a key that is present keeps its position.

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lumio::Messaging {

template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    // True when the key was new.
    bool insert_or_assign(Key key, Value value) {
        // The index makes a decoder's fill linear, however many entries outside bytes declare.
        const auto [found, inserted] = index_.try_emplace(key, entries_.size());
        if (!inserted) {
            entries_[found->second].second = std::move(value);
            return false;
        }
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool contains(const Key& key) const { return index_.contains(key); }

    // Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

} // namespace Lumio::Messaging
