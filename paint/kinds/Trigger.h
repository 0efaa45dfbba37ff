#pragma once
// What the kinds' firing controllers ask of their weapon: whether it runs on the authority and whether its
// hero holds Hit.

namespace Vorn::Gameplay::Weapons {

class Weapon;

struct Trigger {
    static bool OnAuthority(const Weapon* weapon);
    static bool Held(Weapon* weapon);
};

} // namespace Vorn::Gameplay::Weapons
