#pragma once
// The skin target on every hero: it decides which applied skins show. All hide while the hero's body is
// hidden or a caller has a hide reason; the head skins give way to a crown the hero wears; the hero's Super
// may hide more. Refreshed on events only. Removes itself on a headless server.

#include "hero/SkinTarget.h"

#include <set>

namespace Vorn::Character {

class Hero;

class HeroSkinTarget : public SkinTarget {
    ENGINE_TYPE("Vorn.Character.HeroSkinTarget")
public:
    Engine::Ref<Hero> hero;
    std::set<int> HideReasons;

    void AddHideReason(int reason);
    void RemoveHideReason(int reason);
    void RefreshVisibility();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCrownOwnerChanged();
};

} // namespace Vorn::Character
