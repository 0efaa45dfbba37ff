#include "match/modes/football/FootballRigReset.h"

#include "hero/Hero.h"

namespace Vorn::Gameplay {

// The rest-pose presets of the hero kinds are not in this build yet: the body keeps its pose and only
// the pelvis is moved.
void ApplyRestPose(Character::Hero& hero, const std::string& heroId) {
    (void)hero;
    (void)heroId;
}

} // namespace Vorn::Gameplay
