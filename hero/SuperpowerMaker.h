#pragma once
// Grants and removes a hero's Super on the authority. What a hero id's Super is comes from the Super
// configurations, which the Super abilities install as `spawner`; without one no Super is granted.

#include <functional>

namespace Vorn::Character {

class Hero;
class Superpower;

class SuperpowerMaker {
public:
    /// Creates the hero's Super from its hero id and "hero_lvl"; null when it has none.
    static inline std::function<Superpower*(Hero&)> spawner;

    /// Refuses a hero not simulated here (logged); true when a Super was spawned.
    static bool TrySpawn(Hero& hero);
    /// Destroys the hero's Super object: on the network while the authority runs, else locally.
    static void UnSpawn(Hero& hero);
};

} // namespace Vorn::Character
