#include "foundation/core/CoroutineXExtended.h"

#include "engine/core/Log.h"

namespace SharedUtility {

Engine::Routine CoroutineXExtended::Wrap(Engine::Routine instructions) {
    co_await std::move(instructions);
    current = {};
    try {
        OnFinished.Invoke();
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

} // namespace SharedUtility
