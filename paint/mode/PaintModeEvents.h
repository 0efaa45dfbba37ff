#pragma once
// The paint mode's event hub: the match hub as it is.

#include "match/ModeEventsBase.h"

namespace Vorn::Gameplay::Painting {

class PaintModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintModeEvents")
};

} // namespace Vorn::Gameplay::Painting
