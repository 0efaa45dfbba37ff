/*
 * Sets the enabled state of the spawned bots from the filter on each update, and does nothing
 * unless the server is active.
 */
#include "telemetry/devtools/TestRuntimeDisableAIs.h"

#include "bots/AI_Controller.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Testing {

const Engine::FieldTable& TestRuntimeDisableAIs::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("disableAIControllers", &TestRuntimeDisableAIs::disableAIControllers);
    return table;
}

void TestRuntimeDisableAIs::Update() {
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    for (Gameplay::AI_Controller* bot : Gameplay::AI_Controller::Spawned) {
        // Writes both states, so a changed filter also switches bots back on, and an enabled state
        // set elsewhere is overwritten.
        bot->SetEnabled(!IsInFilter(disableAIControllers, bot));
    }
}

} // namespace Vorn::Testing
