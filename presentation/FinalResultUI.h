#pragma once
// The end-of-match screen lives with the HUD; the match's tests and content checks reach it here too.

#include "presentation/hud/FinalResultUI.h"

namespace Vorn::Gameplay {
using Hud::FinalResultUI;
}
