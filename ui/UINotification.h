#pragma once
// A transient message: labels, images and a click callback on an element that hides itself after a
// duration and then plays the next queued message. A caller shows a message directly while the
// notification is hidden and schedules it otherwise: only an expiring message advances the queue.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedKey.h"
#include "ui/localization/LocalizedText.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI {

class UINotification : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UINotification")
public:
    struct ScheduledNotification {
        std::string labelText;
        float duration = 2.0f;

        ScheduledNotification& SetLabelText(std::string text) {
            labelText = std::move(text);
            return *this;
        }
        ScheduledNotification& SetDuration(float seconds) {
            duration = seconds;
            return *this;
        }
    };

    Engine::Ref<UIElementBase> m_Element;
    std::vector<Engine::Ref<LocalizedText>> labels;
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    bool dontClearOnHide = false;
    /// Never hides by itself.
    bool unlimitedDuration = false;
    float defaultDuraton = 2.0f;
    /// Game time at which a visible message hides.
    float hideTimestamp = 0.0f;
    int ShownCount = 0;
    /// Run once when the element hides, then dropped.
    Engine::Event<> callback;
    /// Played in order, each after the message before it expired.
    std::deque<ScheduledNotification> scheduled;

    UINotification() = default;
    UINotification& operator=(const UINotification& other);

    UIElementBase* Element() const { return m_Element.Get(); }

    // An index beyond the designer's list is logged and changes nothing.
    UINotification& SetLabelText(const std::string& text, int index);
    UINotification& SetLabelKey(const LocalizedKey& key, int index) { return SetLabelKey(key.key, index); }
    UINotification& SetLabelKey(const std::string& key, int index);
    UINotification& SetImage(std::shared_ptr<Engine::Sprite> sprite, int index);
    UINotification& SetCallback(const Engine::Action<>& action);
    /// Drops the callback; empties, rescales and deactivates every label and image.
    virtual void Clear();
    /// Shows the element for `duration` seconds, or for defaultDuraton when not above 0.
    UINotification& Show(float duration);
    UINotification& Hide();
    /// A new entry at the end of the queue (2 s), to fill in.
    ScheduledNotification& Schedule();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnElementHidden();
    template <class T>
    T* At(const std::vector<Engine::Ref<T>>& list, int index, const char* what) const;
};

} // namespace Vorn::UI
