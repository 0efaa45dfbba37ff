#pragma once
// Listeners of one message type by key (a weapon's controller id). A listener that is an engine object
// is watched: once destroyed it is skipped, and pruned after the dispatch that met it. Listeners are
// called in the order they joined; one that throws is logged and the rest still get the message. A
// listener must not join or leave the key being dispatched while it is called. Main thread.

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "paint/weapons/IMessageListener.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Vorn::Gameplay::Weapons {

template <class Key, class Message>
class WeaponMessageListenerContainer {
public:
    struct Entry {
        IMessageListener<Message>* listener = nullptr;
        /// The listener's engine object, when it is one.
        Engine::Ref<Engine::Object> life;
        bool watched = false;

        bool IsEmpty() const { return listener == nullptr || (watched && life == nullptr); }
    };

    void AddListener(const Key& key, IMessageListener<Message>* listener) {
        std::vector<Entry>& set = Listeners[key];
        if (listener == nullptr || Find(set, listener) != set.end()) {
            return;
        }
        Entry entry;
        entry.listener = listener;
        if (auto* object = dynamic_cast<Engine::Object*>(listener)) {
            entry.life = object;
            entry.watched = true;
        }
        set.push_back(std::move(entry));
    }

    void RemoveListener(const Key& key, IMessageListener<Message>* listener) {
        auto found = Listeners.find(key);
        if (found != Listeners.end()) {
            Erase(found->second, listener);
        }
    }

    /// From every key; emptied sets stay.
    void RemoveListener(IMessageListener<Message>* listener) {
        for (auto& [key, set] : Listeners) {
            Erase(set, listener);
        }
    }

    void OnMessageReceived(const Key& key, Message& message) {
        auto found = Listeners.find(key);
        if (found == Listeners.end()) {
            return;
        }
        std::vector<Entry>& set = found->second;
        bool metEmpty = false;
        for (const Entry& entry : set) {
            if (entry.IsEmpty()) {
                metEmpty = true;
                continue;
            }
            Engine::Debug::Guarded([&] { entry.listener->OnMessage(message); });
        }
        if (metEmpty) {
            std::erase_if(set, [](const Entry& entry) { return entry.IsEmpty(); });
        }
    }

    std::map<Key, std::vector<Entry>> Listeners;

private:
    static auto Find(std::vector<Entry>& set, IMessageListener<Message>* listener) {
        return std::find_if(set.begin(), set.end(),
                            [listener](const Entry& entry) { return entry.listener == listener; });
    }
    static void Erase(std::vector<Entry>& set, IMessageListener<Message>* listener) {
        std::erase_if(set, [listener](const Entry& entry) { return entry.listener == listener; });
    }
};

} // namespace Vorn::Gameplay::Weapons
