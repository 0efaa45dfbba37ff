/*
 * Reads and writes developer choices that outlast a run. No accessor keeps a copy, so there is no
 * cache to refresh and no order in which they must be called. On/off switches go through two small
 * helpers, ids and numbers go to the preferences directly, and skins and the colour preset are
 * handed to other stores. A getter and its setter each spell out the same key, so the two must be
 * changed together.
 */
#include "telemetry/devtools/DebugSwitches.h"

#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/LocalData.h"
#include "presentation/team/TeamGraphicsManager.h"

#include <optional>

namespace Vorn::Testing {

namespace {

// A key that was never stored reads as 0 and counts as off, and so does a negative number.
bool Flag(const char* key) {
    return Engine::PlayerPrefs::GetInt(key, 0) > 0;
}
// Switching off stores 0 and leaves the key in place; Flag reads that the same as a missing key.
void SetFlag(const char* key, bool value) {
    Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

} // namespace

bool DebugSwitches::DisableGameplay() {
    return Flag("dbg_disable_gameplay");
}
void DebugSwitches::SetDisableGameplay(bool value) {
    SetFlag("dbg_disable_gameplay", value);
}

bool DebugSwitches::DisableHeroRenderers() {
    return Flag("dbg_disable_h_rend");
}
void DebugSwitches::SetDisableHeroRenderers(bool value) {
    SetFlag("dbg_disable_h_rend", value);
}

bool DebugSwitches::DisableParticleFX() {
    return Flag("dbg_disable_particle_fx");
}
void DebugSwitches::SetDisableParticleFX(bool value) {
    SetFlag("dbg_disable_particle_fx", value);
}

bool DebugSwitches::DisableHealthPopFX() {
    return Flag("dbg_disable_health_pop_fx");
}
void DebugSwitches::SetDisableHealthPopFX(bool value) {
    SetFlag("dbg_disable_health_pop_fx", value);
}

bool DebugSwitches::DisableSuperCoolEffect() {
    return Flag("dbg_disable_sc_effect");
}
void DebugSwitches::SetDisableSuperCoolEffect(bool value) {
    SetFlag("dbg_disable_sc_effect", value);
}

bool DebugSwitches::DisableGameUI() {
    return Flag("dbg_disable_g_ui");
}
void DebugSwitches::SetDisableGameUI(bool value) {
    SetFlag("dbg_disable_g_ui", value);
}

bool DebugSwitches::DisableWorldSpaceUI() {
    return Flag("dbg_disable_w_ui");
}
void DebugSwitches::SetDisableWorldSpaceUI(bool value) {
    SetFlag("dbg_disable_w_ui", value);
}

bool DebugSwitches::DisableMusic() {
    return Flag("dbg_disable_music");
}
void DebugSwitches::SetDisableMusic(bool value) {
    SetFlag("dbg_disable_music", value);
}

std::string DebugSwitches::SelectedGameModeId() {
    return Engine::PlayerPrefs::GetString("dbg_selected_mode");
}
void DebugSwitches::SetSelectedGameModeId(const std::string& value) {
    Engine::PlayerPrefs::SetString("dbg_selected_mode", value);
}

// SelectedSkins does not go by this value: it asks LocalData::HeroId() for its hero.
std::string DebugSwitches::SelectedHero() {
    return Engine::PlayerPrefs::GetString("dbg_selected_h");
}
void DebugSwitches::SetSelectedHero(const std::string& value) {
    Engine::PlayerPrefs::SetString("dbg_selected_h", value);
}

std::string DebugSwitches::SelectedHeroCostume() {
    return Engine::PlayerPrefs::GetString("dbg_selected_cs_h");
}
void DebugSwitches::SetSelectedHeroCostume(const std::string& value) {
    Engine::PlayerPrefs::SetString("dbg_selected_cs_h", value);
}

std::string DebugSwitches::SelectedPaintWeapon() {
    return Engine::PlayerPrefs::GetString("dbg_selected_pw");
}
void DebugSwitches::SetSelectedPaintWeapon(const std::string& value) {
    Engine::PlayerPrefs::SetString("dbg_selected_pw", value);
}

std::string DebugSwitches::SelectedPaintWeaponSkin() {
    return Engine::PlayerPrefs::GetString("dbg_selected_spw");
}
void DebugSwitches::SetSelectedPaintWeaponSkin(const std::string& value) {
    Engine::PlayerPrefs::SetString("dbg_selected_spw", value);
}

// The filter is stored as its number, so renumbering AIFilter would change what is already on a
// phone. A missing key gives 0, which is None. The cast checks nothing: a stored 6 comes back as
// it is, and IsInFilter then tests its bits for both sides.
AIFilter DebugSwitches::DisableAIControllers() {
    return static_cast<AIFilter>(Engine::PlayerPrefs::GetInt("dbg_disable_ai", 0));
}
void DebugSwitches::SetDisableAIControllers(AIFilter value) {
    Engine::PlayerPrefs::SetInt("dbg_disable_ai", static_cast<std::int32_t>(value));
}

// 0 also stands for never set, so a caller cannot tell the two apart; the number is neither
// limited here nor in the setter.
int DebugSwitches::MaxPossiblePlayersPerTeam() {
    return Engine::PlayerPrefs::GetInt("dbg_max_players_per_team", 0);
}
void DebugSwitches::SetMaxPossiblePlayersPerTeam(int value) {
    Engine::PlayerPrefs::SetInt("dbg_max_players_per_team", value);
}

// The hero is looked up on every call, so the list follows the selection: after a change of hero
// the same call returns the other hero's skins.
std::vector<std::string> DebugSwitches::SelectedSkins() {
    const std::optional<std::string> hero = Game::LocalData::HeroId();
    return hero ? Game::LocalData::GetSkins(*hero) : std::vector<std::string>{};
}
void DebugSwitches::SetSelectedSkins(const std::vector<std::string>& value) {
    // The list goes to whichever hero is selected at this moment, which need not be the one an
    // earlier SelectedSkins call read from.
    if (const std::optional<std::string> hero = Game::LocalData::HeroId()) {
        Game::LocalData::SetSkins(*hero, value);
    }
}

// No preset and a preset stored as an empty string look the same to the caller.
std::string DebugSwitches::SelectedColorPreset() {
    return Gameplay::TeamGraphicsManager::SelectedPreset().Value().value_or(std::string());
}
// An empty string is passed on as a value; it is not turned into "no preset" here.
void DebugSwitches::SetSelectedColorPreset(const std::string& value) {
    Gameplay::TeamGraphicsManager::SelectedPreset().SetValue(value);
}

} // namespace Vorn::Testing
