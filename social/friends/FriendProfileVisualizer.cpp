/*
 * Extends the profile row with a place number and a session label. FriendList sets the place after
 * sorting and picks the label setter from the friend's state; both setters write to the same text,
 * so the later call wins. The offline path turns a time stamp into whole seconds and lets LastSeen
 * choose the unit.
 */
#include "social/friends/FriendProfileVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "social/friends/SocialText.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Menu {

// Members not listed here keep their old values, so a new designer field belongs both here and in
// DesignerFields.
FriendProfileVisualizer& FriendProfileVisualizer::operator=(const FriendProfileVisualizer& other) {
    PlayerProfileVisualizer::operator=(other);
    positionText = other.positionText;
    onlineText = other.onlineText;
    onlineLabelColor = other.onlineLabelColor;
    offlineLabelColor = other.offlineLabelColor;
    return *this;
}

const Engine::FieldTable& FriendProfileVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&PlayerProfileVisualizer::DesignerFields())
                                  .Field("positionText", &FriendProfileVisualizer::positionText)
                                  .Field("onlineText", &FriendProfileVisualizer::onlineText)
                                  .Field("onlineLabelColor", &FriendProfileVisualizer::onlineLabelColor)
                                  .Field("offlineLabelColor", &FriendProfileVisualizer::offlineLabelColor);
    return table;
}

// The sibling index is 0-based and the label 1-based: position 0 shows 1.
void FriendProfileVisualizer::SetPosition(int position) {
    transform()->SetSiblingIndex(position);
    if (positionText) {
        positionText->SetTextValue(UI::LocalizationOrder::FixOrder(position + 1));
    }
}

void FriendProfileVisualizer::SetSessionOnline() {
    if (!onlineText) {
        return;
    }
    // Needed because SetLastSessionTimestamp may have hidden the label earlier.
    onlineText->gameObject()->SetActive(true);
    onlineText->SetTextColor(onlineLabelColor);
    onlineText->SetTextValue(SocialText::ToUpper(SocialText::Tr(Online)));
}

// Picks the largest unit that fits at least once and drops the remainder: 59 stays 59 seconds,
// 3599 gives 59 minutes, 86399 gives 23 hours and 86400 gives 1 day. The returned key points to a
// static member, so it stays valid after the call.
std::pair<const UI::LocalizedKey*, std::int64_t> FriendProfileVisualizer::LastSeen(std::int64_t s) {
    if (s > 86399) {
        return {&OnlineXDaysAgo, s / 86400};
    }
    if (s > 3599) {
        return {&OnlineXHoursAgo, s / 3600};
    }
    if (s > 59) {
        return {&OnlineXMinutesAgo, s / 60};
    }
    return {&OnlineXSecondsAgo, s};
}

void FriendProfileVisualizer::SetLastSessionTimestamp(std::int64_t lastSessionUtc) {
    if (!onlineText) {
        return;
    }
    onlineText->gameObject()->SetActive(lastSessionUtc > 0);
    if (lastSessionUtc <= 0) {
        return;
    }
    onlineText->SetTextColor(offlineLabelColor);
    // Whole seconds by the phone's clock, truncated toward zero.
    const std::int64_t seconds = (Engine::Time::UtcNowMilliseconds() - lastSessionUtc) / 1000;
    // A session 90,500 ms ago gives 90 seconds, which LastSeen turns into 1 minute.
    const auto [key, count] = LastSeen(seconds);
    onlineText->SetTextValue(SocialText::Format(key->TryGetValue(key->key),
                                                {UI::LocalizationOrder::FixOrder(static_cast<int>(count))}));
}

} // namespace Vorn::Game::Menu
