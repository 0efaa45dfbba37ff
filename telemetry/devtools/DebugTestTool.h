#pragma once
// An empty marker for developer scenes.

#include "engine/core/Behaviour.h"

namespace Vorn::Testing {

class DebugTestTool final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Testing.DebugTestTool")
};

} // namespace Vorn::Testing
