#pragma once
// The guide's bubble as the steps start it: stopped, cleared, with the guide's face and a next button.

#include "missions/ftue/ITutorialMonologs.h"

#include <string>

namespace Vorn::Gameplay::FTUE {

class FTUEManager;

/// The bubble at `anchor` made ready for new texts, or null without a monolog manager or bubble there.
ITutorialMonologBubble* PrepareBubble(const std::string& anchor, const FTUEManager* manager);
/// Despawns every bubble when a monolog manager exists.
void DespawnBubbles();

} // namespace Vorn::Gameplay::FTUE
