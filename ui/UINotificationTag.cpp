/*
 * Keeps the last reported count of each display tag and redraws the badge from their sum whenever
 * one of them is reported. Awake subscribes to the tag manager and to the click sources, then
 * feeds the current counts through the same handler that takes later reports; OnDestroy takes the
 * subscriptions back. Designer actions are matched before the display filter, so they can watch
 * tags that the badge does not count. Clicks travel the other way, from button or toggle to the
 * manager.
 */
#include "ui/UINotificationTag.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/NotificationTagManager.h"
#include "ui/localization/LocalizationOrder.h"

#include <algorithm>

namespace Vorn::UI {

namespace {
using Listener = NotificationTagManager::TagValueListener;
} // namespace

const Engine::EnumTable& DescribeEnum(UINotificationTag::NotificationAction::When) {
    static const Engine::EnumTable table{{{"OnAvaliable", 0}, {"OnUnavailable", 1}}, false};
    return table;
}

const Engine::FieldTable& UINotificationTag::NotificationAction::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("tag", &NotificationAction::tag).Field("when", &NotificationAction::when);
    return table;
}

UINotificationTag& UINotificationTag::operator=(const UINotificationTag& other) {
    Behaviour::operator=(other);
    displayTags = other.displayTags;
    onClickRaiseTags = other.onClickRaiseTags;
    uiButton = other.uiButton;
    uiToggle = other.uiToggle;
    notificationCount = other.notificationCount;
    spriteSwaper = other.spriteSwaper;
    enableOnNotification = other.enableOnNotification;
    actions = other.actions;
    return *this;
}

const Engine::FieldTable& UINotificationTag::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("displayTags", &UINotificationTag::displayTags)
                                  .Field("onClickRaiseTags", &UINotificationTag::onClickRaiseTags)
                                  .Field("uiButton", &UINotificationTag::uiButton)
                                  .Field("uiToggle", &UINotificationTag::uiToggle)
                                  .Field("notificationCount", &UINotificationTag::notificationCount)
                                  .Field("spriteSwaper", &UINotificationTag::spriteSwaper)
                                  .Field("enableOnNotification", &UINotificationTag::enableOnNotification)
                                  .Field("actions", &UINotificationTag::actions);
    return table;
}

void UINotificationTag::Awake() {
    for (NotificationTag tag : displayTags) {
        tagValues[tag] = 0;
    }
    // OnDestroy removes this listener with an identical binding, so method and object must stay
    // the same in both places.
    NotificationTagManager::AddTagValueListener(
        Listener::Bind<&UINotificationTag::OnNotificationTagUpdated>(this));
    if (UIButton* button = uiButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&UINotificationTag::OnClick>(this));
    }
    if (UIToggle* toggle = uiToggle.Get()) {
        toggle->onSelectedEvent.Add(Engine::Action<>::Bind<&UINotificationTag::OnClick>(this));
    }
    // Shows the present state without waiting for the next report. With counts of 2 and 3 the
    // label goes to 2 and then to 5. Actions on display tags run here too, so a count of 0
    // triggers the unavailable ones.
    for (NotificationTag tag : displayTags) {
        OnNotificationTagUpdated(tag, NotificationTagManager::GetValue(tag, 0));
    }
}

void UINotificationTag::OnDestroy() {
    NotificationTagManager::RemoveTagValueListener(
        Listener::Bind<&UINotificationTag::OnNotificationTagUpdated>(this));
    if (UIButton* button = uiButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&UINotificationTag::OnClick>(this));
    }
    if (UIToggle* toggle = uiToggle.Get()) {
        toggle->onSelectedEvent.Remove(Engine::Action<>::Bind<&UINotificationTag::OnClick>(this));
    }
}

void UINotificationTag::OnNotificationTagUpdated(NotificationTag tag, std::int32_t value) {
    // Zero and negative counts both mean unavailable. The state is not compared with the previous
    // one: a report of 3 after a report of 2 runs the available actions again.
    const NotificationAction::When now =
        value >= 1 ? NotificationAction::When::OnAvaliable : NotificationAction::When::OnUnavailable;
    for (const NotificationAction& entry : actions) {
        if (entry.tag == tag && entry.when == now) {
            SharedUtility::Tools::SafeInvoke(entry.action);
        }
    }
    // Without this exit a tag used only by an action would enter tagValues and inflate the sum.
    if (std::find(displayTags.begin(), displayTags.end(), tag) == displayTags.end()) {
        return;
    }
    tagValues[tag] = value;
    ShowSum();
}

// Counts of 2 and 0 give the text 2, sprite index 1 and active markers. A sum of 0 is still
// written to the label, with sprite index 0 and the markers off. Each target is optional and
// skipped when missing.
void UINotificationTag::ShowSum() const {
    std::int32_t sum = 0;
    for (const auto& [tag, count] : tagValues) {
        sum += count;
    }
    if (LocalizedText* count = notificationCount.Get()) {
        count->SetTextValue(LocalizationOrder::FixOrder(sum));
    }
    if (UISpriteSwapper* swapper = spriteSwaper.Get()) {
        swapper->SwapSprite(sum > 0 ? 1 : 0);
    }
    for (const auto& ref : enableOnNotification) {
        if (Engine::UI::RectTransform* marker = ref.Get()) {
            marker->gameObject()->SetActive(sum > 0);
        }
    }
}

// Serves the button's click and the toggle's selection alike, and leaves the counts untouched.
void UINotificationTag::OnClick() {
    for (NotificationTag tag : onClickRaiseTags) {
        NotificationTagManager::RaiseOnClicked(tag);
    }
}

} // namespace Vorn::UI
