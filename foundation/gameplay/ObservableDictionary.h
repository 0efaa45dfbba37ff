#pragma once
// A dictionary wrapper that reports every change: a collection-changed notification (what happened, with
// the new and old pairs as the change needs them) and then property-changed notifications naming what
// changed ("Count", "Keys", "Values"). The sender of both is the observable dictionary. Reads go straight
// to the wrapped dictionary. Handlers run directly. Main thread.

#include "engine/core/Event.h"
#include "foundation/tools/ToolsErrors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace SharedUtility {

enum class NotifyCollectionChangedAction : std::int32_t {
    Add = 0,
    Remove = 1,
    Replace = 2,
    Move = 3,
    Reset = 4
};

template <class TKey, class TValue>
struct CollectionChangedEventArgs {
    NotifyCollectionChangedAction action = NotifyCollectionChangedAction::Reset;
    std::optional<std::pair<TKey, TValue>> newItem;
    std::optional<std::pair<TKey, TValue>> oldItem;
};

template <class TKey, class TValue, class Map = std::unordered_map<TKey, TValue>>
class ObservableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    using Args = CollectionChangedEventArgs<TKey, TValue>;

    /// Wraps a new, empty dictionary.
    ObservableDictionary() : dictionary(std::make_shared<Map>()) {}
    /// Wraps an existing dictionary: changes made through this wrapper are made to it.
    explicit ObservableDictionary(std::shared_ptr<Map> existing)
        : dictionary(existing ? std::move(existing) : std::make_shared<Map>()) {}

    std::shared_ptr<Map> dictionary;
    Engine::Event<const ObservableDictionary*, const Args&> CollectionChanged;
    Engine::Event<const ObservableDictionary*, const std::string&> PropertyChanged;

    // Reads.
    /// The value of a key; std::out_of_range for an absent key.
    const TValue& operator[](const TKey& key) const { return dictionary->at(key); }
    bool ContainsKey(const TKey& key) const { return dictionary->find(key) != dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = dictionary->find(key);
        if (found == dictionary->end()) {
            value = TValue{};
            return false;
        }
        value = found->second;
        return true;
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : *dictionary) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& entry : *dictionary) {
            values.push_back(entry.second);
        }
        return values;
    }
    std::size_t Count() const { return dictionary->size(); }
    bool IsReadOnly() const { return false; }
    bool Contains(const Pair& item) const {
        auto found = dictionary->find(item.first);
        return found != dictionary->end() && found->second == item.second;
    }
    /// Copies the pairs into `array` from `arrayIndex` on, growing it as needed.
    void CopyTo(std::vector<Pair>& array, std::size_t arrayIndex) const {
        if (array.size() < arrayIndex + dictionary->size()) {
            array.resize(arrayIndex + dictionary->size());
        }
        for (const auto& entry : *dictionary) {
            array[arrayIndex++] = Pair(entry.first, entry.second);
        }
    }
    auto begin() const { return dictionary->cbegin(); }
    auto end() const { return dictionary->cend(); }

    // Writes.
    /// Adds a new key; ArgumentError for an existing one, before any notification.
    void Add(const TKey& key, const TValue& value) { AddWithNotification(key, value); }
    void Add(const Pair& item) { AddWithNotification(item.first, item.second); }
    bool Remove(const TKey& key) { return RemoveWithNotification(key); }
    /// Removes the pair's key whatever its stored value.
    bool Remove(const Pair& item) { return RemoveWithNotification(item.first); }
    /// The indexer's set: adds an absent key, replaces the value of a present one.
    void Set(const TKey& key, const TValue& value) { UpdateWithNotification(key, value); }
    void Clear() {
        dictionary->clear();
        CollectionChanged.Invoke(this,
                                 Args{NotifyCollectionChangedAction::Reset, std::nullopt, std::nullopt});
        RaiseCountKeysValues();
    }

    void RaisePropertyChanged(const std::string& propertyName) { PropertyChanged.Invoke(this, propertyName); }

protected:
    void AddWithNotification(const TKey& key, const TValue& value) {
        if (!dictionary->try_emplace(key, value).second) {
            throw ArgumentError("key", "An item with the same key has already been added.");
        }
        CollectionChanged.Invoke(this,
                                 Args{NotifyCollectionChangedAction::Add, Pair(key, value), std::nullopt});
        RaiseCountKeysValues();
    }

    bool RemoveWithNotification(const TKey& key) {
        auto found = dictionary->find(key);
        if (found == dictionary->end()) {
            return false;
        }
        Pair old(found->first, found->second);
        dictionary->erase(found);
        CollectionChanged.Invoke(this,
                                 Args{NotifyCollectionChangedAction::Remove, std::nullopt, std::move(old)});
        RaiseCountKeysValues();
        return true;
    }

    void UpdateWithNotification(const TKey& key, const TValue& value) {
        auto found = dictionary->find(key);
        if (found == dictionary->end()) {
            AddWithNotification(key, value);
            return;
        }
        Pair old(key, found->second);
        found->second = value;
        CollectionChanged.Invoke(
            this, Args{NotifyCollectionChangedAction::Replace, Pair(key, value), std::move(old)});
        RaisePropertyChanged("Values");
    }

private:
    void RaiseCountKeysValues() {
        RaisePropertyChanged("Count");
        RaisePropertyChanged("Keys");
        RaisePropertyChanged("Values");
    }
};

} // namespace SharedUtility
