#pragma once
// A registry component: every live instance of T is in the static list Spawned, in registration order,
// with static events for arrivals and departures. Handlers' exceptions are logged; the registry state is
// already updated when they run. The list outlives scenes: entries leave only through destruction.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "foundation/tools/ToolsInvoke.h"

#include <algorithm>
#include <vector>

namespace SharedUtility {

template <class T>
class MonoSpawnable : public Engine::Behaviour {
public:
    static inline std::vector<T*> Spawned;
    static inline Engine::ClassEvent<T*> OnSpawned;
    static inline Engine::ClassEvent<T*> OnDestroyed;

    bool IsBeingDestroyed() const { return isBeingDestroyed; }

    /// Registers the instance (once) and runs OnInitialized (once).
    virtual void Initialize() {
        T* self = static_cast<T*>(this);
        if (std::find(Spawned.begin(), Spawned.end(), self) == Spawned.end()) {
            Spawned.push_back(self);
            Tools::SafeInvoke(OnSpawned, self);
        }
        if (!isInited) {
            isInited = true;
            OnInitialized();
        }
    }

protected:
    bool isBeingDestroyed = false;
    bool isInited = false;

    /// Registers at creation; a subclass may instead call Initialize itself later.
    void Awake() override { Initialize(); }
    virtual void OnInitialized() {}

    void OnDestroy() override {
        T* self = static_cast<T*>(this);
        std::erase(Spawned, self);
        isBeingDestroyed = true;
        Tools::SafeInvoke(OnDestroyed, self);
    }
};

} // namespace SharedUtility
