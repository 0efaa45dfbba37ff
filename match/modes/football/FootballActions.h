#pragma once
// The football modules of a hero: intercepting the ball and darting after it. The mode adds both to
// every hero it spawns, the practice room only the dart.

#include "match/modes/football/DartBallAction.h"
#include "match/modes/football/InterceptBallAction.h"
