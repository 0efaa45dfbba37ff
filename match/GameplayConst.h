/*
 * Gives callers fixed names as inline constants, which share one definition across all includers,
 * and declares two lookups that return finished rich-text tags. The constants are bare names, to
 * be handed to code that loads a scene or finds a sprite.
 */
#pragma once
// Names shared by the match code, menus and HUD: scene names, rich-text sprite tags of modes and
// currencies, and icon sprite ids.

#include "models/StoreCurrency.h"

#include <string>
#include <string_view>

namespace Vorn::Gameplay {

namespace GameplayConst::Scenes {
// Each scene value is spelled like its constant. GameplayManager::SwitchScene refuses a name the
// scene manager does not know, so a value has to change together with the scene it names. It also
// takes a std::string, which a view does not turn into by itself: write std::string(MainMenu).
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view PracticeRoom = "PracticeRoom";
inline constexpr std::string_view ArcticFortress = "ArcticFortress";
inline constexpr std::string_view CandyLedge = "CandyLedge";
inline constexpr std::string_view CityCrossroad = "CityCrossroad";
inline constexpr std::string_view ConcretePark = "ConcretePark";
inline constexpr std::string_view Dungeon = "Dungeon";
inline constexpr std::string_view FantasyForest = "FantasyForest";
inline constexpr std::string_view GymFootball = "GymFootball";
inline constexpr std::string_view JurassicDesert = "JurassicDesert";
inline constexpr std::string_view MayaPark = "MayaPark";
inline constexpr std::string_view Maze2000 = "Maze2000";
inline constexpr std::string_view MidnightTokyo = "MidnightTokyo";
inline constexpr std::string_view PirateShip = "PirateShip";
// The number is part of the text and nothing here builds a name from an index, so a further level
// needs its own constant.
inline constexpr std::string_view RaceLevel1 = "RaceLevel1";
inline constexpr std::string_view RaceLevel2 = "RaceLevel2";
inline constexpr std::string_view RaceLevel3 = "RaceLevel3";
inline constexpr std::string_view RaceLevel4 = "RaceLevel4";
inline constexpr std::string_view RailroadStation = "RailroadStation";
inline constexpr std::string_view Rooftop = "Rooftop";
inline constexpr std::string_view SoccerYard = "SoccerYard";
// Ends with the whole text of Rooftop, so compare scene names in full and never by a search for a
// part.
inline constexpr std::string_view HelipadRooftop = "HelipadRooftop";
inline constexpr std::string_view ScrapYard = "ScrapYard";
inline constexpr std::string_view SkyCrossing = "SkyCrossing";
inline constexpr std::string_view SpaceStation = "SpaceStation";
inline constexpr std::string_view SteampunkShips = "SteampunkShips";
inline constexpr std::string_view TurbinePlant = "TurbinePlant";
inline constexpr std::string_view Watchtower = "Watchtower";
} // namespace GameplayConst::Scenes

namespace GameplayConst::Modes {
/// The sprite tag of a mode id (exact, lower case); the empty text for any other id.
std::string GetModeSpriteTag(std::string_view modeId);
} // namespace GameplayConst::Modes

namespace SpriteConst {
// These ids carry no "<sprite name=...>" wrapper, so they cannot stand in for the tags the lookups
// return.
inline constexpr std::string_view TROPHY_ICO = "TROPHY_ICO";
inline constexpr std::string_view COIN_ICO = "COIN_ICO";
inline constexpr std::string_view GEM_ICO = "GEM_ICO";
inline constexpr std::string_view KNOCK_OUT_ICO = "KNOCK_OUT_ICO";
inline constexpr std::string_view DEATH_ICO = "DEATH_ICO";
inline constexpr std::string_view PUNCH_ICO = "PUNCH_ICO";
// Only chicken, crown and football have an icon id under their mode's name; the mode tag lookup
// also covers brawl, paint and race.
inline constexpr std::string_view CHICKEN_ICO = "CHICKEN_ICO";
inline constexpr std::string_view CROWN_ICO = "CROWN_ICO";
inline constexpr std::string_view FOOTBALL_ICO = "FOOTBALL_ICO";
inline constexpr std::string_view MISSIONS_ICO = "MISSIONS_ICO";
inline constexpr std::string_view SHOP_ICO = "SHOP_ICO";
inline constexpr std::string_view FRIENDS_ICO = "FRIENDS_ICO";
inline constexpr std::string_view LEADERBOARD_ICO = "LEADERBOARD_ICO";
// The one id without the _ICO ending, so code that adds or strips that ending would miss it.
inline constexpr std::string_view LOADING_MED = "LOADING_MED";

/// "<sprite name=coin>" for coins, "<sprite name=gem>" for gems, "$" for real money (2), else empty.
std::string GetCurrencySpriteTag(Lumio::Shared::Models::StoreCurrency currency);
} // namespace SpriteConst

} // namespace Vorn::Gameplay
