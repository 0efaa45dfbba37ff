#include "foundation/core/CoroutineXExtended.h"

#include "foundation/tools/ToolsInvoke.h"

namespace SharedUtility {

Engine::Routine CoroutineXExtended::Wrap(Engine::Routine instructions) {
    co_await std::move(instructions);
    current = {};
    Tools::SafeInvoke(OnFinished);
}

} // namespace SharedUtility
