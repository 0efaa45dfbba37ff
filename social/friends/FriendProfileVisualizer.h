#pragma once
// A friend's row: the profile row with its 1-based place in the list and an online or last-seen label.

#include "engine/math/Color.h"
#include "social/friends/PlayerProfileVisualizer.h"
#include "ui/localization/LocalizedKey.h"

#include <cstdint>
#include <utility>

namespace Vorn::Game::Menu {

class FriendProfileVisualizer : public PlayerProfileVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.FriendProfileVisualizer")
public:
    static inline const UI::LocalizedKey Online{"online"};
    static inline const UI::LocalizedKey OnlineXSecondsAgo{"online{0}sec ago"};
    static inline const UI::LocalizedKey OnlineXMinutesAgo{"online{0}min ago"};
    static inline const UI::LocalizedKey OnlineXHoursAgo{"online{0}h ago"};
    static inline const UI::LocalizedKey OnlineXDaysAgo{"online{0}d ago"};

    Engine::Ref<UI::LocalizedText> positionText;
    /// Optional.
    Engine::Ref<UI::LocalizedText> onlineText;
    Engine::Color onlineLabelColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color offlineLabelColor{0.5f, 0.5f, 0.5f, 1.0f};

    FriendProfileVisualizer() = default;
    FriendProfileVisualizer& operator=(const FriendProfileVisualizer& other);

    /// 0-based.
    void SetPosition(int position);
    void SetSessionOnline();
    /// UTC Unix milliseconds; 0 or less hides the label.
    void SetLastSessionTimestamp(std::int64_t lastSessionUtc);

    /// The key and count the label shows for that many whole seconds.
    static std::pair<const UI::LocalizedKey*, std::int64_t> LastSeen(std::int64_t seconds);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
