#pragma once
// Fits rectangles into the screen's safe area (notches, rounded corners) by their anchors, and follows a
// changed safe area (a rotation) at every thirtieth frame. Rectangles listed to keep their places are
// moved back to where they stood in the world.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace Vorn::UI {

class UISafeArea : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UISafeArea")
public:
    enum class When : std::int32_t { OnAwake = 0, OnStart = 1 };

    When when = When::OnAwake;
    bool width = true;
    bool height = true;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> rectTransforms;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> keepPositions;
    /// The safe area last applied, in screen pixels.
    Engine::UI::Rect current;

    UISafeArea() = default;

    void Apply();
    /// Anchors one rectangle (anchors as fractions of the screen), keeping the anchors of an axis that is
    /// off.
    void Apply(Engine::UI::RectTransform& rect, Engine::Vector2 minAnchor, Engine::Vector2 maxAnchor) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

const Engine::EnumTable& DescribeEnum(UISafeArea::When);

} // namespace Vorn::UI
