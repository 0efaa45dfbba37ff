#pragma once
// Says emotes of the bot's list at random times and after the bot's own successes.

#include "bots/AI_Module.h"

namespace Vorn::Gameplay {

class AI_Controller;

class AI_Emotes : public AI_Module<AI_Controller> {
public:
    /// Off for the clone behaviours.
    bool enabled = true;
};

} // namespace Vorn::Gameplay
