/*
 * Makes the developer components known to the engine's type registry, one request per type.
 */
#include "telemetry/devtools/DevtoolsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/devtools/ClientTestTool.h"
#include "telemetry/devtools/DebugTestTool.h"
#include "telemetry/devtools/DeveloperConnectionUI.h"
#include "telemetry/devtools/GameplayTestTool.h"
#include "telemetry/devtools/NetworkConnectionUI.h"
#include "telemetry/devtools/TestRuntimeDisableAIs.h"
#include "telemetry/devtools/UIDropdownFilter.h"

namespace Vorn::Testing {

void RegisterDevtoolsComponents() {
    // Each call is made for its effect and the result is dropped. A component added here also
    // needs its name in DevtoolsTypeNames, or a build without the tools cannot declare it left
    // out.
    Engine::ComponentType::Of<ClientTestTool>();
    Engine::ComponentType::Of<GameplayTestTool>();
    Engine::ComponentType::Of<TestRuntimeDisableAIs>();
    Engine::ComponentType::Of<DebugTestTool>();
    Engine::ComponentType::Of<UIDropdownFilter>();
    Engine::ComponentType::Of<NetworkConnectionUI>();
    Engine::ComponentType::Of<DeveloperConnectionUI>();
}

} // namespace Vorn::Testing
