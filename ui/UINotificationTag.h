#pragma once
// A badge on a button or toggle: shows the sum of the counts of its tags (a number, a swapped sprite,
// marker objects), runs designer actions as counts come and go, and reports its clicks by tag. Main
// thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/NotificationTag.h"
#include "ui/UIButton.h"
#include "ui/UISpriteSwapper.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vorn::UI {

class UINotificationTag : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UINotificationTag")
public:
    struct NotificationAction {
        enum class When : std::int32_t {
            /// The count is 1 or more.
            OnAvaliable = 0,
            /// The count is below 1.
            OnUnavailable = 1,
        };

        NotificationTag tag = NotificationTag::None;
        When when = When::OnAvaliable;
        Engine::Event<> action;

        static const Engine::FieldTable& DesignerFields();
    };

    /// Each tag at most once.
    std::vector<NotificationTag> displayTags;
    std::vector<NotificationTag> onClickRaiseTags;
    /// Optional.
    Engine::Ref<UIButton> uiButton;
    Engine::Ref<UIToggle> uiToggle;
    Engine::Ref<LocalizedText> notificationCount;
    Engine::Ref<UISpriteSwapper> spriteSwaper;
    /// Active exactly while the sum is positive.
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnNotification;
    std::vector<NotificationAction> actions;
    /// The last count seen of each display tag.
    std::map<NotificationTag, std::int32_t> tagValues;

    UINotificationTag() = default;
    UINotificationTag& operator=(const UINotificationTag& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNotificationTagUpdated(NotificationTag tag, std::int32_t value);
    void OnClick();
    void ShowSum() const;
};

const Engine::EnumTable& DescribeEnum(UINotificationTag::NotificationAction::When);

} // namespace Vorn::UI
