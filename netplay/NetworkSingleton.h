#pragma once
// A networked behaviour of which one instance lives in a scene; it binds at the first Inst access by
// searching the loaded objects, and a second instance destroys itself at creation. Main thread.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/SingletonSearch.h"
#include "netcode/NetworkBehaviour.h"

namespace Vorn::Networking {

template <class T>
class NetworkSingleton : public Netcode::NetworkBehaviour {
public:
    static T* Inst() {
        if (!HasInstance) {
            Search();
        }
        return m_Inst.Get();
    }
    static bool HasInstanceCheck() {
        Search();
        return HasInstance;
    }
    bool IsBeingDestroyed() const { return isBeingDestroyed_; }

    static inline bool HasInstance = false;

protected:
    virtual void OnAwake() {}

    void Awake() override {
        if (m_Inst && m_Inst.Get() != static_cast<T*>(this)) {
            isBeingDestroyed_ = true;
            Engine::Object::Destroy(gameObject());
            return;
        }
        OnAwake();
    }
    void OnDestroy() override {
        isBeingDestroyed_ = true;
        if (m_Inst.Get() == static_cast<T*>(this)) {
            m_Inst = nullptr;
        }
        HasInstance = static_cast<bool>(m_Inst);
    }

private:
    static void Search() {
        SharedUtility::BindFirstLiveInstance(m_Inst);
        HasInstance = static_cast<bool>(m_Inst);
    }

    static inline Engine::Ref<T> m_Inst;
    bool isBeingDestroyed_ = false;
};

} // namespace Vorn::Networking
