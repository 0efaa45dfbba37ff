#pragma once
// What a screenshot shows of the heroes: for each hero with a drawn body, its screen rectangle (its body's
// bounds projected by the main camera, in pixels from the bottom left) and its clothing's colour, as lines
// "vorn-client: hero <name> team <id> [local] at <x0> <y0> <x1> <y1> clothing <r> <g> <b>" on standard
// output, for whoever looks at the picture (the window tests). Main thread.

namespace Vorn::Client {

void PrintHeroesOnScreen();

} // namespace Vorn::Client
