/*
 * Spawns a hero's skins, then creates the default costume, the named one or both.
 */
#include "hero/HeroDressing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/CostumeCreator.h"
#include "hero/Hero.h"
#include "hero/Skin.h"
#include "hero/SkinTarget.h"

namespace Vorn::Character::HeroDressing {

void Dress(Hero& hero, const std::vector<std::string>& skinIds, const std::string& costumeId) {
    if (!skinIds.empty()) {
        if (auto* target = hero.GetComponent<SkinTarget>()) {
            Skin::Spawn(*target, skinIds);
        }
    }
    // Both calls can run: with a costume id but unfinished downloads, the default is created and
    // the chosen one requested as well; with finished downloads only the chosen one is.
    if (!CostumeCreator::IsDownloadFinished() || costumeId.empty()) {
        CostumeCreator::InstantiateDefault(hero.transform(), hero.HeroId());
    }
    if (!costumeId.empty()) {
        CostumeCreator::InstantiateAsync(hero.transform(), costumeId);
    }
}

} // namespace Vorn::Character::HeroDressing
