#pragma once
// A networked registry component: every live instance of T (the concrete subclass itself) is in the
// class-wide list Spawned, in registration order, with class-wide events for arrivals and departures and
// look-up by network id. Registration happens at creation (or an earlier Initialize) and is idempotent;
// an instance leaves at its destruction or NetworkDestroy. Handlers' exceptions are logged; the list is
// already updated when they run. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkServer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Vorn::Networking {

template <class T>
class NetworkObject : public Netcode::NetworkBehaviour {
public:
    static inline std::vector<T*> Spawned;
    static inline Engine::ClassEvent<T*> OnSpawned;
    static inline Engine::ClassEvent<T*> OnDestroyed;

    bool IsBeingDestroyed() const { return isBeingDestroyed_; }

    /// Registers the instance; a second call does nothing (no second event, no second OnInitialized).
    virtual void Initialize() {
        T* self = static_cast<T*>(this);
        if (std::find(Spawned.begin(), Spawned.end(), self) != Spawned.end()) {
            return;
        }
        Spawned.push_back(self);
        SharedUtility::Tools::SafeInvoke(OnSpawned, self);
        OnInitialized();
    }

    /// The first live instance with this network id, or null.
    static T* Find(std::uint32_t netId) {
        for (T* instance : Spawned) {
            if (instance->netId() == netId) {
                return instance;
            }
        }
        return nullptr;
    }
    static bool TryFind(std::uint32_t netId, T*& result) {
        result = Find(netId);
        return result != nullptr;
    }

    /// Leaves the list and has the library destroy the object on the authority and every client.
    virtual void NetworkDestroy() {
        std::erase(Spawned, static_cast<T*>(this));
        if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
            server->Destroy(gameObject());
        } else {
            Engine::Object::Destroy(gameObject());
        }
    }

protected:
    virtual void OnInitialized() {}

    void Awake() override { Initialize(); }

    void OnDestroy() override {
        T* self = static_cast<T*>(this);
        std::erase(Spawned, self);
        isBeingDestroyed_ = true;
        SharedUtility::Tools::SafeInvoke(OnDestroyed, self);
    }

private:
    bool isBeingDestroyed_ = false;
};

} // namespace Vorn::Networking
