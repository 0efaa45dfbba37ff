#pragma once
// The developer switches kept on the phone: each property reads or writes the key-value store on every
// access, so a value set in one run acts on the next wake or spawn. Flags are integers, on above 0. The
// selected skins and colour preset pass through to the stores the game itself reads them from.

#include "telemetry/devtools/AIFilter.h"

#include <string>
#include <vector>

namespace Vorn::Testing {

class DebugSwitches {
public:
    DebugSwitches() = delete;

    static bool DisableGameplay();
    static void SetDisableGameplay(bool value);
    static std::string SelectedGameModeId();
    static void SetSelectedGameModeId(const std::string& value);
    static std::string SelectedHero();
    static void SetSelectedHero(const std::string& value);
    static std::string SelectedHeroCostume();
    static void SetSelectedHeroCostume(const std::string& value);
    static std::string SelectedPaintWeapon();
    static void SetSelectedPaintWeapon(const std::string& value);
    static std::string SelectedPaintWeaponSkin();
    static void SetSelectedPaintWeaponSkin(const std::string& value);
    static AIFilter DisableAIControllers();
    static void SetDisableAIControllers(AIFilter value);
    static int MaxPossiblePlayersPerTeam();
    static void SetMaxPossiblePlayersPerTeam(int value);
    static bool DisableHeroRenderers();
    static void SetDisableHeroRenderers(bool value);
    static bool DisableParticleFX();
    static void SetDisableParticleFX(bool value);
    static bool DisableHealthPopFX();
    static void SetDisableHealthPopFX(bool value);
    static bool DisableSuperCoolEffect();
    static void SetDisableSuperCoolEffect(bool value);
    static bool DisableGameUI();
    static void SetDisableGameUI(bool value);
    static bool DisableWorldSpaceUI();
    static void SetDisableWorldSpaceUI(bool value);
    static bool DisableMusic();
    static void SetDisableMusic(bool value);

    /// The skins of the local player's selected hero, through LocalData; empty without a selected hero,
    /// where setting them does nothing.
    static std::vector<std::string> SelectedSkins();
    static void SetSelectedSkins(const std::vector<std::string>& value);
    /// The team-graphics preset the next team-graphics manager takes (its resource path); empty when none.
    static std::string SelectedColorPreset();
    static void SetSelectedColorPreset(const std::string& value);
};

} // namespace Vorn::Testing
