#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    Runtime::Get().SetBehaviourEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!IsAlive() || gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    return Runtime::Get().routines.Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    Runtime::Get().routines.Stop(coroutine);
}

void Behaviour::StopAllCoroutines() {
    Runtime::Get().routines.StopAll(*this);
}

} // namespace Engine
