#pragma once
// The badge counts of the whole run, by tag: any code stores a count, every badge showing the tag hears
// of the change, and badges report their clicks back by tag. Not persisted; emptied at every engine
// reset. Main thread.

#include "engine/core/ClassEvent.h"
#include "ui/NotificationTag.h"

#include <cstdint>
#include <map>

namespace Vorn::UI {

class NotificationTagManager {
public:
    NotificationTagManager() = delete;

    using TagValueListener = Engine::Action<NotificationTag, std::int32_t>;

    static inline Engine::ClassEvent<NotificationTag> OnClicked;
    static inline Engine::ClassEvent<NotificationTag, std::int32_t> OnNotificationTagUpdated;
    static inline std::map<NotificationTag, std::int32_t> NotificationTagValues;

    /// Stores the count and raises OnNotificationTagUpdated, unless the tag already holds exactly this
    /// count and no raise is forced.
    static void UpdateValue(NotificationTag notificationTag, std::int32_t value,
                            bool forceRaiseEvent = false);
    /// The stored count, or `defaultValue` for a tag never stored.
    static std::int32_t GetValue(NotificationTag notificationTag, std::int32_t defaultValue = 0);
    static void AddTagValueListener(const TagValueListener& listener);
    static void RemoveTagValueListener(const TagValueListener& listener);
    static void RaiseOnClicked(NotificationTag notificationTag);

private:
    static void HookStaticReset();
};

} // namespace Vorn::UI
