/*
 * Supplies the stateless fallback match, built on first use and shared.
 */
#include "hero/IMatchForHero.h"

namespace Vorn::Character {

IMatchForHero& IMatchForHero::None() {
    static NoMatchForHero none;
    return none;
}

} // namespace Vorn::Character
