#pragma once
// Keeps its own rectangle within a maximum and a minimum size inside the automatic layout; an axis whose
// limit is 0 or less is free. When the minimum exceeds the maximum, the minimum wins.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::UI {

class UIRectSizeLimiter : public Engine::Behaviour, public Engine::UI::ILayoutController {
    ENGINE_TYPE("Vorn.UI.UIRectSizeLimiter")
public:
    UIRectSizeLimiter() = default;
    UIRectSizeLimiter& operator=(const UIRectSizeLimiter& other);

    Engine::Vector2 MaxSize() const { return maxSize; }
    void SetMaxSize(Engine::Vector2 value);
    Engine::Vector2 MinSize() const { return minSize; }
    void SetMinSize(Engine::Vector2 value);

    /// Asks the layout system to rebuild this rectangle's layout (when active).
    void SetDirty();
    void SetLayoutHorizontal() override { Limit(0); }
    void SetLayoutVertical() override { Limit(1); }
    bool controlsSelf() const override { return true; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Limit(int axis);

    Engine::Vector2 maxSize;
    Engine::Vector2 minSize;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::UI::DrivenRectTransformTracker m_Tracker;
};

} // namespace Vorn::UI
