#pragma once
// The scene singleton: a component placed in a scene, bound lazily to the first live copy found.
//
// Creation never binds: the instance is bound by Inst, HasInstanceCheck or FindInstance. A copy created
// while another is bound removes itself (its hook does not run); copies created before the first access
// all run their hook and the first one found is bound. Subclasses put their start-up into OnAwake, and an
// override of Awake or OnDestroy calls this class's handler.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/core/SingletonSearch.h"

#include <string>

namespace SharedUtility {

template <class T>
class MonoSingleton : public Engine::Behaviour {
public:
    /// The bound instance, searching when none is bound; null when there is none.
    static T* Inst() {
        if (!hasInstance || !m_Inst) {
            FindInstance();
        }
        return m_Inst.Get();
    }

    /// Searches (always), then tells whether an instance is bound. The test to use at teardown.
    static bool HasInstanceCheck() {
        FindInstance();
        return hasInstance;
    }

    /// The flag as last computed, without searching.
    static bool HasInstance() { return hasInstance && m_Inst; }

    bool IsBeingDestroyed() const { return isBeingDestroyed; }

protected:
    /// The binding search: runs when nothing live is bound or the bound instance is being destroyed.
    static void FindInstance() {
        BindFirstLiveInstance(m_Inst);
        hasInstance = static_cast<bool>(m_Inst);
    }

    /// True for a rejected duplicate and from the destruction handler on.
    bool isBeingDestroyed = false;

    void Awake() override {
        if (RejectIfDuplicate()) {
            return;
        }
        OnAwake();
    }

    virtual void OnAwake() {}

    void OnDestroy() override { Unbind(); }

    /// Marks this instance as going and unbinds it now rather than at its destruction at the end of the
    /// frame, so that a new instance may be made and bound at once.
    void Unbind() {
        isBeingDestroyed = true;
        if (m_Inst.Get() == static_cast<Engine::Component*>(this)) {
            m_Inst.Reset();
        }
        hasInstance = static_cast<bool>(m_Inst);
    }

    /// A copy created while another instance is bound destroys its object at the end of the frame.
    bool RejectIfDuplicate() {
        T* bound = m_Inst.Get();
        if (bound != nullptr &&
            static_cast<Engine::Component*>(bound) != static_cast<Engine::Component*>(this)) {
            Engine::Object::Destroy(gameObject());
            isBeingDestroyed = true;
            return true;
        }
        return false;
    }

    static inline Engine::Ref<T> m_Inst;
    static inline bool hasInstance = false;
};

} // namespace SharedUtility
