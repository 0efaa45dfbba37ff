#pragma once
// Makes the bots' level markup types known to the scene reader.

namespace Vorn::Gameplay {

void RegisterBotMarkupTypes();

} // namespace Vorn::Gameplay
