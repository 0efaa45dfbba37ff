#include "UITestSupport.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <string>
#include <vector>

namespace Engine::UI {
namespace {

using Testing::UITest;

class ControlTest : public UITest {
protected:
    ControlTest() {
        events_ = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas_ = MakeCanvas();
        canvas_->gameObject()->AddComponent<GraphicRaycaster>();
    }

    /// A control of type T on a 100 x 100 image whose lower-left corner is at `corner` on the screen.
    template <class T>
    T* MakeControl(const char* name, Vector2 corner, Vector2 size = {100, 100}) {
        auto* rect = MakeRect(canvas_->rectTransform(), name, {0, 0}, {0, 0}, corner, size, {0, 0});
        rect->gameObject()->AddComponent<Image>();
        return rect->gameObject()->template AddComponent<T>();
    }

    EventSystem* events_ = nullptr;
    Canvas* canvas_ = nullptr;
};

TEST_F(ControlTest, ButtonPressRespectsInteractableAndClearsListeners) {
    auto* button = MakeControl<Button>("button", {0, 0});
    int clicks = 0;
    button->onClick().Add([&clicks] { ++clicks; });
    EXPECT_TRUE(button->Press());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(button->Press());
    button->gameObject()->SetActive(true);
    button->onClick().Clear();
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
}

struct GroupStep {
    int toggle; // which toggle is clicked
    bool on[3]; // states after the click
};

struct GroupCase {
    const char* name;
    bool allowSwitchOff;
    std::vector<GroupStep> steps;
};

const GroupCase kGroupCases[] = {
    {"exclusive", false, {{1, {false, true, false}}, {1, {false, true, false}}, {2, {false, false, true}}}},
    {"allowing all off",
     true,
     {{1, {false, true, false}}, {1, {false, false, false}}, {0, {true, false, false}}}},
};

TEST_F(ControlTest, ToggleGroupKeepsOneOn) {
    for (const auto& c : kGroupCases) {
        auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(c.allowSwitchOff);
        std::vector<Toggle*> toggles;
        std::vector<std::string> changes;
        for (int i = 0; i < 3; ++i) {
            auto* toggle = MakeControl<Toggle>("toggle", {static_cast<float>(200 * i), 0});
            toggle->SetGroup(group);
            toggle->onValueChanged().Add(
                [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
            toggles.push_back(toggle);
        }
        Application::Step(0.02f); // the group starts: one on unless all may be off
        EXPECT_EQ(toggles[0]->isOn(), !c.allowSwitchOff) << c.name;
        if (c.allowSwitchOff) {
            toggles[0]->SetIsOn(true);
            toggles[0]->SetIsOn(false);
        }
        for (const auto& step : c.steps) {
            events_->Click({static_cast<float>(200 * step.toggle + 50), 50});
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(toggles[i]->isOn(), step.on[i]) << c.name << " after clicking " << step.toggle;
            }
        }
        if (!c.allowSwitchOff) {
            // Clicking the one that is on reports it on again: it may not switch off.
            EXPECT_EQ(changes, (std::vector<std::string>{"0 on", "0 off", "1 on", "1 on", "1 off", "2 on"}));
            group->SetAllTogglesOff();
            EXPECT_FALSE(group->AnyTogglesOn());
        }
        for (Toggle* toggle : toggles) {
            Object::DestroyImmediate(toggle->gameObject());
        }
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(ControlTest, ToggleGroupTrimsToTheFirstOnWhenEnabled) {
    auto* group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    group->SetEnabled(false);
    auto* a = MakeControl<Toggle>("a", {0, 0});
    auto* b = MakeControl<Toggle>("b", {200, 0});
    auto* mark = MakeRect(a->rectTransform(), "mark", {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
    a->SetGraphic(mark);
    // Joining while on would turn the others off; switched on while the group is off, both stay on.
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    b->SetIsOn(true);
    EXPECT_TRUE(mark->enabled());
    EXPECT_TRUE(b->isOn());
    group->SetEnabled(true);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
    // Outside a group a toggle switches freely; its graphic follows.
    a->SetGroup(nullptr);
    a->SetIsOn(false);
    EXPECT_FALSE(mark->enabled());
}

TEST_F(ControlTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* slider = MakeControl<Slider>("slider", {100, 100}, {200, 20});
    auto* fill = MakeRect(slider->rectTransform(), "fill", {0, 0}, {1, 1}, {}, {0, 0});
    auto* handle = MakeRect(slider->rectTransform(), "handle", {0, 0}, {0, 1}, {}, {20, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged().Add([&values](float v) { values.push_back(v); });
    slider->SetValue(2.5f);
    EXPECT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
    EXPECT_EQ(handle->anchorMin(), Vector2(0.25f, 0));
    slider->SetValue(20);
    EXPECT_EQ(slider->value(), 10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10.0f, 3.0f}));

    // Pressing at 30% of the track, then dragging to 80%.
    slider->SetWholeNumbers(false);
    events_->PointerDown({160, 110});
    EXPECT_NEAR(slider->value(), 3.0f, 1e-4f);
    events_->PointerMove({260, 110});
    EXPECT_NEAR(slider->value(), 8.0f, 1e-4f);
    events_->PointerUp({260, 110});
    slider->SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fill->anchorMin(), Vector2(0.2f, 0));
}

class ScrollRectTest : public ControlTest {
protected:
    /// A 200 x 200 view at (100, 100) over 200 x 600 content pinned at the top.
    ScrollRectTest() {
        scroll_ = MakeControl<ScrollRect>("scroll", {100, 100}, {200, 200});
        content_ = MakeRect(scroll_->rectTransform(), "content", {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0, 1});
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
    }

    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsToTheContent) {
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 1.0f, 1e-5f); // showing the top
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content_->anchoredPosition().y, 400.0f, 1e-3f);
    scroll_->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content_->anchoredPosition().y, 200.0f, 1e-3f);
    EXPECT_NEAR(scroll_->normalizedPosition().y, 0.5f, 1e-5f);
    std::vector<float> reported;
    scroll_->onValueChanged().Add([&reported](Vector2 p) { reported.push_back(p.y); });
    Application::Step(0.02f);
    Application::Step(0.02f); // nothing moved: not reported again
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndElasticitySpringsItBack) {
    events_->PointerDown({200, 200});
    // The drag starts where the pointer has passed the threshold; movement counts from there.
    events_->PointerMove({200, 215});
    EXPECT_TRUE(scroll_->isDragging());
    EXPECT_NEAR(content_->anchoredPosition().y, 0.0f, 1e-3f);
    events_->PointerMove({200, 275});
    EXPECT_NEAR(content_->anchoredPosition().y, 60.0f, 1e-3f);
    // Past the top edge the content resists.
    events_->PointerMove({200, 100});
    const float over = content_->anchoredPosition().y;
    EXPECT_LT(over, 0.0f);
    EXPECT_GT(over, -100.0f);
    events_->PointerUp({200, 100});
    EXPECT_FALSE(scroll_->isDragging());
    for (int i = 0; i < 60; ++i) {
        Application::Step(0.02f);
    }
    EXPECT_NEAR(content_->anchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(scroll_->velocity(), Vector2::zero);
}

TEST_F(ScrollRectTest, InertiaSlowsAndClampedStopsAtTheEdge) {
    scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll_->SetVelocity({0, 1000});
    Application::Step(0.1f);
    const float first = content_->anchoredPosition().y;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(scroll_->velocity().y, 1000.0f);
    for (int i = 0; i < 100; ++i) {
        Application::Step(0.1f);
    }
    EXPECT_NEAR(content_->anchoredPosition().y, 400.0f, 1e-3f); // stopped at the bottom edge
    scroll_->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll_->SetVelocity({0, 500});
    Application::Step(0.1f);
    EXPECT_GT(content_->anchoredPosition().y, 400.0f);
}

TEST_F(ControlTest, InputFieldEditsWithinItsLimit) {
    auto* field = MakeControl<InputField>("field", {0, 0}, {300, 60});
    auto* label =
        MakeRect(field->rectTransform(), "text", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    auto* placeholder =
        MakeRect(field->rectTransform(), "placeholder", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->onEndEdit().Add([&ended](const std::string& text) { ended.push_back(text); });
    EXPECT_TRUE(placeholder->enabled());

    field->ProcessTyped("ignored"); // not focused
    EXPECT_EQ(field->text(), "");
    events_->Click({50, 30});
    EXPECT_TRUE(field->isFocused());
    field->ProcessTyped("héllo world");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(label->text(), "héllo");
    EXPECT_FALSE(placeholder->enabled());
    field->Backspace();
    field->Backspace();
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "h");

    Input::SimulateKey(KeyCode::Return, true);
    Application::Step(0.02f);
    Input::SimulateKey(KeyCode::Return, false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h"}));

    // Escape restores the text the edit began with; clicking elsewhere ends an edit too.
    events_->Click({50, 30});
    field->ProcessTyped("ey");
    Input::SimulateKey(KeyCode::Escape, true);
    Application::Step(0.02f);
    Input::SimulateKey(KeyCode::Escape, false);
    EXPECT_EQ(field->text(), "h");
    events_->Click({50, 30});
    events_->Click({1000, 1000});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"h", "h", "h"}));
    field->SetText("longer than five");
    EXPECT_EQ(field->text(), "longe");
    Input::ResetState();
}

TEST_F(ControlTest, DropdownSelectsFromItsOpenList) {
    auto* dropdown = MakeControl<Dropdown>("dropdown", {0, 0});
    auto* caption =
        MakeRect(dropdown->rectTransform(), "caption", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
    auto* list = RectTransform::Create("list", dropdown->rectTransform())->gameObject();
    dropdown->SetCaptionText(caption);
    dropdown->SetListObject(list);
    dropdown->AddOptions(std::vector<std::string>{"General", "Suggestions", "Issues"});
    EXPECT_EQ(caption->text(), "General");
    EXPECT_FALSE(list->activeSelf());
    std::vector<int> values;
    dropdown->onValueChanged().Add([&values](int v) { values.push_back(v); });
    dropdown->ChooseOption(2); // closed: nothing
    events_->Click({50, 50});
    EXPECT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(list->activeSelf());
    dropdown->ChooseOption(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(caption->text(), "Issues");
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(values, (std::vector<int>{2}));
}

TEST_F(ControlTest, OnScreenKeyboardEndsDoneCanceledOrLostFocus) {
    auto first = TouchScreenKeyboard::Open("pre-filled");
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    first->TypeText("!");
    EXPECT_EQ(first->text(), "pre-filled!");
    auto second = TouchScreenKeyboard::Open("");
    EXPECT_EQ(first->status(), TouchScreenKeyboard::Status::LostFocus);
    second->Finish();
    EXPECT_EQ(second->status(), TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    second->TypeText("late");
    EXPECT_EQ(second->text(), "");
    auto third = TouchScreenKeyboard::Open("x");
    third->Cancel();
    EXPECT_EQ(third->status(), TouchScreenKeyboard::Status::Canceled);
    TouchScreenKeyboard::CloseAll();
}

} // namespace
} // namespace Engine::UI
