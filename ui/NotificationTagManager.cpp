/*
 * Keeps the latest number of each badge tag in a static map and tells listeners about changes.
 * Numbers come in through UpdateValue, which stores them and then raises OnNotificationTagUpdated,
 * while GetValue only reads. Clicks travel separately through RaiseOnClicked and leave the numbers
 * untouched. At shutdown a hooked handler empties the map and both events.
 */
#include "ui/NotificationTagManager.h"

#include "engine/core/Application.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::UI {

const Engine::EnumTable& DescribeEnum(NotificationTag) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"FreeShopItem", 5500},
                                          {"HeroesUpgrade", 5504},
                                          {"KeyChest", 6502},
                                          {"FriendRequests", 10201},
                                          {"UnlockedBattlePassItems", 80101},
                                          {"NewlyUnlocked_Hats", 10401},
                                          {"NewlyUnlocked_Masks", 10402},
                                          {"NewlyUnlocked_Glasses", 10403},
                                          {"NewlyUnlocked_Mustaches", 10404},
                                          {"NewlyUnlocked_OtherSkins", 10405},
                                          {"NewlyUnlocked_Emotes", 10406},
                                          {"NewlyUnlocked_Costumes", 10407},
                                          {"NewlyUnlocked_PaintWeapons", 10408},
                                          {"NewlyUnlocked_PaintWeaponSkins", 10409},
                                          {"CompletedMissions_Daily", 10805},
                                          {"CompletedMissions_Weekly", 10806},
                                          {"Leaderboard_Daily_Reward", 10905},
                                          {"Leaderboard_MVP_Reward", 10916},
                                          {"Wheelspin", 11254},
                                          {"RoomSearchFilters", 11388},
                                          {"TeamChatMessage", 12101},
                                          {"RoomChatMessage", 12102},
                                          {"DownloadTasks", 13105}},
                                         false};
    return table;
}

void NotificationTagManager::HookStaticReset() {
    // The initialiser of a local static runs once, so the shutdown handler is registered a single
    // time however often this is called.
    static const bool hooked = [] {
        Engine::Application::shuttingDown() += Engine::Action<>([] {
            OnClicked.Clear();
            OnNotificationTagUpdated.Clear();
            NotificationTagValues.clear();
        });
        return true;
    }();
    (void)hooked;
}

void NotificationTagManager::UpdateValue(NotificationTag notificationTag, std::int32_t value,
                                         bool forceRaiseEvent) {
    HookStaticReset();
    const auto found = NotificationTagValues.find(notificationTag);
    // A tag without an entry never counts as unchanged: a first UpdateValue with 0 raises the
    // event, a second one with 0 does not unless forced.
    if (found != NotificationTagValues.end() && found->second == value && !forceRaiseEvent) {
        return;
    }
    // Stored before the event goes out, so a listener that calls GetValue already sees the new
    // number.
    NotificationTagValues[notificationTag] = value;
    SharedUtility::Tools::SafeInvoke(OnNotificationTagUpdated, notificationTag, value);
}

std::int32_t NotificationTagManager::GetValue(NotificationTag notificationTag, std::int32_t defaultValue) {
    // Looks up without inserting, so asking for an unknown tag does not create an entry and its
    // first update is still announced.
    const auto found = NotificationTagValues.find(notificationTag);
    return found != NotificationTagValues.end() ? found->second : defaultValue;
}

void NotificationTagManager::AddTagValueListener(const TagValueListener& listener) {
    // Hooked here too, since a listener may be added before any value is set. The new listener is
    // not called with the current numbers; it has to read them through GetValue.
    HookStaticReset();
    OnNotificationTagUpdated.Add(listener);
}

void NotificationTagManager::RemoveTagValueListener(const TagValueListener& listener) {
    OnNotificationTagUpdated.Remove(listener);
}

void NotificationTagManager::RaiseOnClicked(NotificationTag notificationTag) {
    SharedUtility::Tools::SafeInvoke(OnClicked, notificationTag);
}

} // namespace Vorn::UI
