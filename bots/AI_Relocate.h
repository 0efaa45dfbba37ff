#pragma once
// Grabs an object or a body and carries it to a point.

#include "bots/AI_Module.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Relocate : public AI_Module<AI_Controller> {
public:
    /// Starts carrying `target` to `destination`; a none target cancels any carrying.
    void Relocate(Engine::Component* target, const Engine::Vector3& destination);
};

} // namespace Vorn::Gameplay
