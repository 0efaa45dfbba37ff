/*
 * Fills a popup through chained setters, shows its element for a while and hides it when the time
 * is up. Show sets the hide time, Update compares it with the clock, and after a timed hide Update
 * moves on to the next scheduled text. The element's hide event leads to OnElementHidden, which
 * runs the callbacks and usually empties the content.
 */
#include "ui/UINotification.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"

#include <string>
#include <utility>

namespace Vorn::UI {

namespace {
// Leaves the object inactive at normal scale; the setters activate it again, so labels and images
// that were not filled stay hidden.
void ResetShown(Engine::Component& component) {
    component.transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    component.gameObject()->SetActive(false);
}
} // namespace

UINotification& UINotification::operator=(const UINotification& other) {
    Behaviour::operator=(other);
    m_Element = other.m_Element;
    labels = other.labels;
    images = other.images;
    dontClearOnHide = other.dontClearOnHide;
    unlimitedDuration = other.unlimitedDuration;
    defaultDuraton = other.defaultDuraton;
    return *this;
}

const Engine::FieldTable& UINotification::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("m_Element", &UINotification::m_Element)
                                  .Field("labels", &UINotification::labels)
                                  .Field("images", &UINotification::images)
                                  .Field("dontClearOnHide", &UINotification::dontClearOnHide)
                                  .Field("unlimitedDuration", &UINotification::unlimitedDuration)
                                  .Field("defaultDuraton", &UINotification::defaultDuraton);
    return table;
}

// Null comes back in two cases: an index outside the list, which is logged, and an entry whose
// target is gone, which is not. With two entries, -1 and 2 are both outside. The setters skip a
// null and still return the notification, so a chain of calls goes on.
template <class T>
T* UINotification::At(const std::vector<Engine::Ref<T>>& list, int index, const char* what) const {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Engine::Debug::LogError("UINotification: no " + std::string(what) + " " + std::to_string(index) +
                                " on " + gameObject()->name());
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].Get();
}

UINotification& UINotification::SetLabelText(const std::string& text, int index) {
    if (LocalizedText* label = At(labels, index, "label")) {
        label->SetTextValue(text);
        label->gameObject()->SetActive(true);
    }
    return *this;
}

UINotification& UINotification::SetLabelKey(const std::string& key, int index) {
    if (LocalizedText* label = At(labels, index, "label")) {
        label->SetKey(key);
        label->gameObject()->SetActive(true);
    }
    return *this;
}

UINotification& UINotification::SetImage(std::shared_ptr<Engine::Sprite> sprite, int index) {
    if (Engine::UI::Image* image = At(images, index, "image")) {
        image->SetSprite(std::move(sprite));
        image->gameObject()->SetActive(true);
    }
    return *this;
}

// Adds to the callbacks already set instead of replacing them.
UINotification& UINotification::SetCallback(const Engine::Action<>& action) {
    callback.Add(action);
    return *this;
}

// Drops the pending callbacks without running them, along with the content.
void UINotification::Clear() {
    callback.Clear();
    for (const auto& ref : labels) {
        if (LocalizedText* label = ref.Get()) {
            label->SetTextValue(std::string());
            ResetShown(*label);
        }
    }
    for (const auto& ref : images) {
        if (Engine::UI::Image* image = ref.Get()) {
            image->SetSprite(nullptr);
            ResetShown(*image);
        }
    }
}

UINotification& UINotification::Show(float duration) {
    ++ShownCount;
    // At time 10, a duration of 3 gives 13; zero or a negative duration falls back to
    // defaultDuraton. Calling Show again while visible restarts the time.
    hideTimestamp = Engine::Time::time() + (duration > 0.0f ? duration : defaultDuraton);
    if (UIElementBase* element = Element()) {
        element->Show();
    }
    return *this;
}

UINotification& UINotification::Hide() {
    if (UIElementBase* element = Element()) {
        element->Hide();
    }
    return *this;
}

// The caller fills in the returned record, which sits in the queue itself. Do not keep the
// reference, since Update removes the record when its turn comes.
UINotification::ScheduledNotification& UINotification::Schedule() {
    return scheduled.emplace_back();
}

void UINotification::Awake() {
    // Gives an element that is visible from the start, without a call to Show, a hide time as
    // well.
    hideTimestamp = Engine::Time::time() + defaultDuraton;
    if (UIElementBase* element = Element()) {
        element->onHideEvents.Add(Engine::Action<>::Bind<&UINotification::OnElementHidden>(this));
    }
}

void UINotification::Update() {
    // Stops the queue too, as the next scheduled text is taken further down.
    if (unlimitedDuration) {
        return;
    }
    UIElementBase* element = Element();
    if (element == nullptr || !element->IsVisible() || Engine::Time::time() < hideTimestamp) {
        return;
    }
    element->Hide();
    if (scheduled.empty()) {
        return;
    }
    // Copied first, because pop_front destroys the record in the queue.
    const ScheduledNotification next = scheduled.front();
    scheduled.pop_front();
    // Must come before the new text is set, or it would wipe it. It is needed even after the hide,
    // since dontClearOnHide may have kept the old content.
    Clear();
    SetLabelText(next.labelText, 0);
    Show(next.duration);
}

void UINotification::OnDestroy() {
    if (UIElementBase* element = Element()) {
        // The element may outlive this notification and must not call into it afterwards.
        element->onHideEvents.Remove(Engine::Action<>::Bind<&UINotification::OnElementHidden>(this));
    }
}

void UINotification::OnElementHidden() {
    SharedUtility::Tools::SafeInvoke(callback);
    // Callbacks serve one showing, even when dontClearOnHide keeps the content. One added by a
    // running callback is dropped here as well.
    callback.Clear();
    if (!dontClearOnHide) {
        Clear();
    }
}

} // namespace Vorn::UI
