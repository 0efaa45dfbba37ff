#pragma once
// A singleton component that is found, or else made on a new object "[TypeName]" in the active scene,
// at its first access. OnSingletonInitialize runs once per instance, at its first access or creation.

#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace SharedUtility {

template <class T>
class MonoSingletonCreatable : public Engine::Behaviour {
public:
    /// Never null after the call.
    static T* Inst() {
        CreateOrAssignInstance();
        return m_Inst.Get();
    }

    /// Whether a live instance is bound; searches and makes nothing.
    static bool HasInstance() { return static_cast<bool>(m_Inst); }

    static void CreateOrAssignInstance() {
        if (!m_Inst) {
            for (T* candidate : Engine::FindObjectsOfType<T>()) {
                if (static_cast<MonoSingletonCreatable*>(candidate)->isBeingDestroyed) {
                    continue;
                }
                if (!m_Inst) {
                    m_Inst = candidate;
                } else {
                    Engine::Debug::LogError("More than one Singleton instance is found " +
                                            Engine::ShortTypeName<T>() + " : " +
                                            candidate->gameObject()->name());
                }
            }
        }
        if (!m_Inst) {
            Engine::GameObject* object = Engine::GameObject::Create("[" + Engine::ShortTypeName<T>() + "]");
            T* made = object->AddComponent<T>(); // its creation handler binds and initialises it
            if (!m_Inst) {
                m_Inst = made;
            }
        }
        T* instance = m_Inst.Get();
        if (instance != nullptr && !static_cast<MonoSingletonCreatable*>(instance)->singletonInitialized) {
            // Marked first, so an initialiser that reads Inst does not run itself again.
            MonoSingletonCreatable* base = instance;
            base->singletonInitialized = true;
            base->OnSingletonInitialize();
        }
    }

protected:
    bool isBeingDestroyed = false;
    bool singletonInitialized = false;

    void Awake() override {
        CreateOrAssignInstance();
        T* bound = m_Inst.Get();
        if (bound != nullptr &&
            static_cast<Engine::Component*>(bound) != static_cast<Engine::Component*>(this)) {
            Engine::Object::Destroy(gameObject());
            isBeingDestroyed = true;
        }
    }

    virtual void OnSingletonInitialize() {}

    void OnDestroy() override {
        isBeingDestroyed = true;
        if (m_Inst.Get() == static_cast<Engine::Component*>(this)) {
            m_Inst.Reset();
        }
    }

    static inline Engine::Ref<T> m_Inst;
};

} // namespace SharedUtility
