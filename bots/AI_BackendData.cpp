/*
 * Builds a bot's profile locally and passes it to the base record through SetDataManually, as if
 * it had been fetched. SetFakeProfile has to run before Fetch, because Fetch copies the levels and
 * trophies into the inventory entries it makes. The display names are shared by all bots and
 * loaded on first use.
 */
#include "bots/AI_BackendData.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "match/AuthorityGuard.h"
#include "match/PlayerData.h"
#include "models/GDIDs.h"
#include "models/utility/RandomGenerator.h"

#include <sstream>

namespace Vorn::Gameplay {
namespace {

std::vector<std::string> ReadNames() {
    std::vector<std::string> names;
    const auto* file = Engine::Resources::Load<Engine::TextAsset>(AI_BackendData::DisplayNamesPath);
    if (file == nullptr) {
        Engine::Debug::LogError(std::string("No bot display names at ") + AI_BackendData::DisplayNamesPath);
        return names;
    }
    std::istringstream lines(file->text());
    for (std::string line; std::getline(lines, line);) {
        // Files with Windows line ends leave a '\r' that getline keeps: "abc\r" becomes "abc", and
        // a line of "\r" alone becomes empty and is skipped.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            names.push_back(line);
        }
    }
    return names;
}

} // namespace

AI_BackendData& AI_BackendData::operator=(const AI_BackendData& other) {
    PlayerBackendData::operator=(other);
    FakeHeroLvl = other.FakeHeroLvl;
    FakePaintWeaponLvl = other.FakePaintWeaponLvl;
    FakeHeroTrophies = other.FakeHeroTrophies;
    return *this;
}

const std::vector<std::string>& AI_BackendData::DisplayNames() {
    // A function-local static is initialised once, so a failed load also sticks: the list stays
    // empty and the error is logged a single time.
    static const std::vector<std::string> names = ReadNames();
    return names;
}

void AI_BackendData::SetFakeProfile(int heroLvl, int paintWeaponLvl, int heroTrophies) {
    FakeHeroLvl = heroLvl;
    FakePaintWeaponLvl = paintWeaponLvl;
    FakeHeroTrophies = heroTrophies;
}

void AI_BackendData::Fetch() {
    if (!AuthorityOnly(*this, "System.Void Vorn.Gameplay.AI_BackendData::Fetch()")) {
        return;
    }
    PlayerData* player = Player();
    if (player == nullptr) {
        Engine::Debug::LogError("A bot's backend data without its player record");
        return;
    }
    std::string name = player->Data.Get("player_name").value_or("");
    // A name equal to the player ID counts as no name and is replaced. With an empty list the ID
    // itself is used, which also avoids drawing an index from zero entries.
    if (name.empty() || name == player->PlayerID()) {
        const std::vector<std::string>& names = DisplayNames();
        name = names.empty() ? player->PlayerID()
                             : names[static_cast<std::size_t>(Lumio::Utility::RandomGenerator::Local().Next(
                                   static_cast<std::int32_t>(names.size())))];
    }
    std::vector<InventoryHero> heroes;
    for (std::string_view id : Lumio::Shared::Models::GD::IDs::HERO_IDS) {
        InventoryHero hero{std::string(id)};
        hero.lvl = FakeHeroLvl;
        // With the default of 80, the bot's selected hero gets 80 trophies and the others 0, while
        // all share one level.
        hero.trophy = hero.id == player->HeroId() ? FakeHeroTrophies : 0;
        heroes.push_back(std::move(hero));
    }
    std::vector<InventoryPaintWeapon> paintWeapons;
    for (std::string_view id : Lumio::Shared::Models::GD::IDs::PAINT_WEAPON_IDS) {
        InventoryPaintWeapon weapon;
        weapon.id = std::string(id);
        weapon.lvl = FakePaintWeaponLvl;
        paintWeapons.push_back(std::move(weapon));
    }
    SetDataManually(name, 0, 0, heroes, paintWeapons);
}

} // namespace Vorn::Gameplay
