#pragma once
// While present in a match hosted here, switches off the bots in its filter every frame (all by default)
// and keeps the others on.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "telemetry/devtools/AIFilter.h"

namespace Vorn::Testing {

class TestRuntimeDisableAIs final : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Testing.TestRuntimeDisableAIs")
public:
    AIFilter disableAIControllers = AIFilter::All;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;
};

} // namespace Vorn::Testing
