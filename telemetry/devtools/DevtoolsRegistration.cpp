#include "telemetry/devtools/DevtoolsRegistration.h"

#include "engine/core/ComponentType.h"
#include "telemetry/devtools/DeveloperConnectionUI.h"
#include "telemetry/devtools/NetworkConnectionUI.h"
#include "telemetry/devtools/UIDropdownFilter.h"

namespace Vorn::Testing {

void RegisterDevtoolsComponents() {
    Engine::ComponentType::Of<UIDropdownFilter>();
    Engine::ComponentType::Of<NetworkConnectionUI>();
    Engine::ComponentType::Of<DeveloperConnectionUI>();
}

} // namespace Vorn::Testing
