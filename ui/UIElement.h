#pragma once
// An element registered in the scene's UICanvas under an element id and a group id: shown and hidden
// by id (navigation records, code), exclusive within a Default group, reached by the back button.

#include "ui/NavigatioEvent.h"
#include "ui/UIElementBase.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::UI {

class UIElement : public UIElementBase {
    ENGINE_TYPE("Vorn.UI.UIElement")
public:
    std::int32_t mID = ConstIDs::unassigned;
    /// -1 while a new group is being defined.
    std::int32_t group = 0;
    /// The element's designer name (the object keeps its own).
    std::string elementName = "Unnamed";
    std::string newGroupName;
    bool EditElement = false;
    WaitForAnimations navWaitForAnimations = WaitForAnimations::OnHide;
    std::vector<NavigatioEvent> onShowNavEvents;
    std::vector<NavigatioEvent> onHideNavEvents;
    std::vector<NavigatioEvent> onBackButtonNavEvents;
    Engine::Event<> onBackButtonEvents;

    UIElement() = default;
    UIElement& operator=(const UIElement& other);

    std::int32_t GetID() const { return mID; }
    std::int32_t RawID() const { return mID; }

    /// Through the canvas, which then calls OnShow or OnHide.
    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void OnVisiable() override;
    void OnInVisiable() override;

    /// When visible: the back-button navigation, then the designer events.
    void OnBackButtonPressed();

    std::string ElementName() const override { return elementName; }

    // Authoring (the inspector); never used at run time.
    std::vector<std::pair<std::string, std::int32_t>> GetElementGroups() const;
    void OnEditElement() { EditElement = !EditElement; }
    std::string EditButtonName() const { return EditElement ? "Save" : "Edit"; }
    bool difiningNewGropup() const { return group == -1; }
    void OnDefiningGroup();
    void OnCancelDefiningGroup();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    static void InvokeAll(const std::vector<NavigatioEvent>& events);
};

} // namespace Vorn::UI
