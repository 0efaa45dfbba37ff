#include "ui/UICanvas.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <limits>

namespace Vorn::UI {

namespace {
std::int32_t RandomId() {
    return Engine::Random::Range(1, std::numeric_limits<std::int32_t>::max());
}

void InstallReset() {
    static bool resetInstalled = false;
    if (!resetInstalled) {
        resetInstalled = true;
        Engine::Application::shuttingDown() += Engine::Action<>([] { UICanvas::DebugMode = false; });
    }
}
} // namespace

const Engine::FieldTable& UICanvas::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("elementGroups", &UICanvas::elementGroups)
                                  .Field("uiElements", &UICanvas::uiElements)
                                  .Field("mDebugMode", &UICanvas::mDebugMode);
    return table;
}

void UICanvas::OnAwake() {
    InstallReset();
    DebugMode = mDebugMode;
    for (std::size_t i = 0; i < uiElements.size(); ++i) {
        if (UIElement* element = uiElements[i].Get()) {
            element->Initialize();
        }
    }
}

void UICanvas::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        return;
    }
    for (std::size_t i = 0; i < uiElements.size(); ++i) {
        if (UIElement* element = uiElements[i].Get()) {
            element->OnBackButtonPressed();
        }
    }
}

UIElement* UICanvas::GetUIElementByID(std::int32_t id) const {
    for (const auto& ref : uiElements) {
        if (UIElement* element = ref.Get(); element != nullptr && element->mID == id) {
            return element;
        }
    }
    return nullptr;
}

bool UICanvas::IsValildElementID(std::int32_t id) const {
    return id == ConstIDs::allSelected || GetUIElementByID(id) != nullptr;
}

const ElementGroup* UICanvas::FindGroup(std::int32_t id) const {
    for (const auto& group : elementGroups) {
        if (group.ID == id) {
            return &group;
        }
    }
    return nullptr;
}

void UICanvas::ShowElement(std::int32_t elementID, bool value) {
    UICanvas* canvas = Inst();
    if (canvas == nullptr) {
        return;
    }
    UIElement* element = canvas->GetUIElementByID(elementID);
    if (element == nullptr) {
        Engine::Debug::LogError("UI Element not found ! ID : " + std::to_string(elementID));
        return;
    }
    if (!value) {
        element->OnHide();
        return;
    }
    const ElementGroup* group = canvas->FindGroup(element->group);
    if (group != nullptr && group->Settings == GroupSettings::Default) {
        const std::int32_t groupId = element->group;
        const Engine::Ref<UIElement> shown = element;
        canvas->ForEachOfGroup(groupId, [&](UIElement& other) {
            if (other.mID != elementID) {
                other.OnHide();
            }
        });
        element = shown.Get();
        if (element == nullptr) {
            return;
        }
    }
    element->OnShow();
}

void UICanvas::ToggleElement(std::int32_t elementID) {
    UICanvas* canvas = Inst();
    if (canvas == nullptr) {
        return;
    }
    const UIElement* element = canvas->GetUIElementByID(elementID);
    // An unknown id is reported by ShowElement.
    ShowElement(elementID, element == nullptr || !element->IsVisible());
}

template <class F>
void UICanvas::ForEachOfGroup(std::int32_t groupID, F&& visit) {
    for (std::size_t i = 0; i < uiElements.size(); ++i) {
        if (UIElement* element = uiElements[i].Get(); element != nullptr && element->group == groupID) {
            visit(*element);
        }
    }
}

UICanvas* UICanvas::WithGroup(std::int32_t groupID) {
    UICanvas* canvas = Inst();
    if (canvas != nullptr && canvas->FindGroup(groupID) == nullptr) {
        Engine::Debug::Log("Group is not found ID : " + std::to_string(groupID));
        return nullptr;
    }
    return canvas;
}

void UICanvas::ShowAllGroupElements(std::int32_t groupID, bool value) {
    UICanvas* canvas = WithGroup(groupID);
    if (canvas == nullptr) {
        return;
    }
    canvas->ForEachOfGroup(groupID,
                           [value](UIElement& element) { value ? element.OnShow() : element.OnHide(); });
}

void UICanvas::ToggleAllGroupElements(std::int32_t groupID) {
    UICanvas* canvas = WithGroup(groupID);
    if (canvas == nullptr) {
        return;
    }
    canvas->ForEachOfGroup(
        groupID, [](UIElement& element) { element.IsVisible() ? element.OnHide() : element.OnShow(); });
}

void UICanvas::AddUIElement(UIElement* element) {
    UICanvas* canvas = Inst();
    if (canvas == nullptr || element == nullptr) {
        return;
    }
    auto& list = canvas->uiElements;
    if (std::none_of(list.begin(), list.end(), [element](const auto& e) { return e.Get() == element; })) {
        list.emplace_back(element);
    }
}

void UICanvas::RemoveUIElement(const UIElement* element) {
    std::erase_if(uiElements, [element](const auto& e) { return e.Get() == element; });
}

void UICanvas::RemoveUIElements(const std::function<bool(const UIElement&)>& match) {
    UICanvas* canvas = Inst();
    if (canvas == nullptr) {
        return;
    }
    std::erase_if(canvas->uiElements, [&match](const auto& e) {
        const UIElement* element = e.Get();
        return element != nullptr && match(*element);
    });
}

std::int32_t UICanvas::GenerateUniqueElementID() const {
    std::int32_t id = RandomId();
    while (GetUIElementByID(id) != nullptr) {
        id = RandomId();
    }
    return id;
}

ElementGroup UICanvas::NewGroup() const {
    std::int32_t id = RandomId();
    while (FindGroup(id) != nullptr) {
        id = RandomId();
    }
    return ElementGroup("Group_" + std::to_string(id), id);
}

ElementGroup UICanvas::DefineNewGroup(const std::string& name) {
    for (const auto& group : elementGroups) {
        if (group.Name == name) {
            return group;
        }
    }
    ElementGroup group = NewGroup();
    group.Name = name;
    elementGroups.push_back(group);
    return group;
}

void UICanvas::RemoveGroup(const ElementGroup& group) {
    std::erase_if(elementGroups,
                  [&group](const ElementGroup& g) { return g.ID == group.ID && g.Name == group.Name; });
}

} // namespace Vorn::UI
