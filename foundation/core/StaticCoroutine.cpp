#include "foundation/core/StaticCoroutine.h"

namespace SharedUtility {

Engine::Coroutine StaticCoroutine::Start(Engine::Routine routine) {
    return Inst()->StartCoroutine(std::move(routine));
}

void StaticCoroutine::Stop(const Engine::Coroutine& routine) {
    if (HasInstance()) {
        Inst()->StopCoroutine(routine);
    }
}

void StaticCoroutine::OnSingletonInitialize() {
    gameObject()->SetHideFlags(Engine::HideFlags::HideAndDontSave);
}

} // namespace SharedUtility
