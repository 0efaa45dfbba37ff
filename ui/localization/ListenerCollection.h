#pragma once
// The listener lists of the localisation registries. Listeners are held weakly and called from the last
// to the first; a call may register, unregister or destroy listeners, so the walk goes by index and
// checks the bound at every step. A destroyed listener is dropped on the way; one that throws is logged
// with its index and dropped; the walk goes on.

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/SceneSearch.h"
#include "ui/localization/LocalizedTypes.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::UI {

template <class TListener, class TParam>
class ListenerCollection {
public:
    virtual ~ListenerCollection() = default;

    std::vector<Engine::Ref<TListener>> listeners;

    /// False for a missing or destroyed listener or one already listed.
    bool Register(TListener* listener) {
        if (listener == nullptr || !listener->IsAlive() ||
            std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
            return false;
        }
        listeners.emplace_back(listener);
        return true;
    }

    /// Removes the first occurrence.
    void Unregister(TListener* listener) {
        if (const auto it = std::find(listeners.begin(), listeners.end(), listener); it != listeners.end()) {
            listeners.erase(it);
        }
    }

    virtual void Invoke(TParam param) = 0;

    /// Lists every loaded listener of the tag instead.
    virtual void FindFromScene(Tag tag) {
        listeners.clear();
        for (TListener* listener : Utility::FindInSceneAll<TListener>()) {
            if (CompareTag(listener, tag)) {
                listeners.emplace_back(listener);
            }
        }
    }

    virtual bool CompareTag(TListener* listener, Tag tag) const = 0;

    void RemoveNullListeners() {
        for (auto i = listeners.size(); i-- > 0;) {
            if (!listeners[i]) {
                listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

protected:
    ListenerCollection() = default;
    ListenerCollection(const ListenerCollection&) = default;
    ListenerCollection& operator=(const ListenerCollection&) = default;

    /// Calls `call(listener, param)` on each live listener, last first; `name` starts the error line.
    template <class Call>
    void InvokeEach(TParam param, std::string_view name, Call call) {
        for (std::size_t i = listeners.size(); i > 0;) {
            i = std::min(i, listeners.size());
            if (i == 0) {
                break;
            }
            --i;
            TListener* listener = listeners[i].Get();
            if (listener == nullptr) {
                listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            try {
                call(*listener, param);
            } catch (...) {
                Engine::Debug::LogException(std::current_exception());
                Engine::Debug::LogError(std::string(name) + " index: " + std::to_string(i) +
                                        ", total count: " + std::to_string(listeners.size()));
                Unregister(listener);
            }
        }
    }
};

} // namespace Vorn::UI
