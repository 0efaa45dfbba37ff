#pragma once
// Decides when the bot presses Super. The plain module never does (Supers that take over the body, or
// no Super yet); the controller swaps in the subclass for the kind of the Super's energy consumer once
// the Super is ready.

#include "bots/AI_Module.h"
#include "bots/IBotSuperpower.h"

#include <memory>

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Superpower : public AI_Module<AI_Controller> {
public:
    /// The module for a Super whose consumer has `kinds`; a subclass kind is tested before its base.
    static std::unique_ptr<AI_Superpower> For(EnergyConsumerKind kinds);
};

/// Armed Supers: activated, then fired with Hit.
class AI_SuperpowerActivateAndHit : public AI_Superpower {};
/// Supers held and paid per second.
class AI_SuperpowerPerSecond : public AI_Superpower {};
/// Supers paid per use.
class AI_SuperpowerPerUsage : public AI_Superpower {};

} // namespace Vorn::Gameplay
