#pragma once
// Makes the bots' component types known to the template reader (the bot player-record templates).

namespace Vorn::Gameplay {

void RegisterBotTypes();

} // namespace Vorn::Gameplay
