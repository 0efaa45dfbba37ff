/*
 * Gives each badge counter a fixed integer key, under which NotificationTagManager keeps its
 * value.
 */
#pragma once
// The badge counters' keys, with their stored values.

#include "engine/core/FieldTable.h"

#include <cstdint>

namespace Vorn::UI {

// The numbers are the stored form and follow no strict order, so a new tag needs an explicit,
// unused one. The table in DescribeEnum repeats names and numbers and has to be extended along
// with this list.
enum class NotificationTag : std::int32_t {
    None = 0,
    FreeShopItem = 5500,
    HeroesUpgrade = 5504,
    KeyChest = 6502,
    FriendRequests = 10201,
    UnlockedBattlePassItems = 80101,
    NewlyUnlocked_Hats = 10401,
    NewlyUnlocked_Masks = 10402,
    NewlyUnlocked_Glasses = 10403,
    NewlyUnlocked_Mustaches = 10404,
    NewlyUnlocked_OtherSkins = 10405,
    NewlyUnlocked_Emotes = 10406,
    NewlyUnlocked_Costumes = 10407,
    NewlyUnlocked_PaintWeapons = 10408,
    NewlyUnlocked_PaintWeaponSkins = 10409,
    CompletedMissions_Daily = 10805,
    CompletedMissions_Weekly = 10806,
    Leaderboard_Daily_Reward = 10905,
    Leaderboard_MVP_Reward = 10916,
    Wheelspin = 11254,
    RoomSearchFilters = 11388,
    TeamChatMessage = 12101,
    RoomChatMessage = 12102,
    DownloadTasks = 13105,
};

const Engine::EnumTable& DescribeEnum(NotificationTag);

} // namespace Vorn::UI
