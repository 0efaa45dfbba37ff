#pragma once
// The scene's one canvas of elements: the registered elements (scene data), their groups, showing and
// hiding by element id with the exclusion of Default groups, and the back button (Escape), which
// reaches every visible registered element in list order. There is no stack of shown screens.
//
// The element operations are static and work on the scene's instance; without one they do nothing.

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "ui/ElementGroup.h"
#include "ui/UIElement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vorn::UI {

class UICanvas : public SharedUtility::MonoSingleton<UICanvas> {
    ENGINE_TYPE("Vorn.UI.UICanvas")
public:
    bool AllowElementGroupEditing = false;
    std::vector<ElementGroup> elementGroups;
    /// The registered elements, in the order the scene lists them.
    std::vector<Engine::Ref<UIElement>> uiElements;
    bool mDebugMode = false;

    /// Copied from mDebugMode when a canvas is created; back to false at every engine reset.
    static inline bool DebugMode = false;

    UICanvas() = default;

    static void ShowElement(std::int32_t elementID, bool value);
    static void HideElement(std::int32_t elementID, bool value) { ShowElement(elementID, !value); }
    static void ToggleElement(std::int32_t elementID);
    static void ShowAllGroupElements(std::int32_t groupID, bool value);
    static void HideAllGroupElements(std::int32_t groupID, bool value) {
        ShowAllGroupElements(groupID, !value);
    }
    static void ToggleAllGroupElements(std::int32_t groupID);

    UIElement* GetUIElementByID(std::int32_t id) const;
    bool IsValildElementID(std::int32_t id) const;
    const ElementGroup* FindGroup(std::int32_t id) const;

    /// Appends the element unless registered; needs a canvas instance.
    static void AddUIElement(UIElement* element);
    void RemoveUIElement(const UIElement* element);
    static void RemoveUIElements(const std::function<bool(const UIElement&)>& match);
    std::int32_t GenerateUniqueElementID() const;

    // Group authoring.
    ElementGroup NewGroup() const;
    ElementGroup DefineNewGroup(const std::string& name);
    void RemoveGroup(const ElementGroup& group);
    void ToggleElementGroupEditing() { AllowElementGroupEditing = !AllowElementGroupEditing; }
    void EditorCheckForInvalidItems() {}

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;

private:
    /// The canvas when it has that group; an unknown group is logged.
    static UICanvas* WithGroup(std::int32_t groupID);
    /// Each group member of `groupID` in list order (by index: calls may change the list).
    template <class F>
    void ForEachOfGroup(std::int32_t groupID, F&& visit);
};

} // namespace Vorn::UI
