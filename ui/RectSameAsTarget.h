#pragma once
// Keeps a rectangle's width and height equal to another rectangle's, plus an offset: at creation and
// then on every frame whose number is a multiple of the interval (-1: every frame; 0: only at creation).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Vorn::UI {

class RectSameAsTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.RectSameAsTarget")
public:
    Engine::Ref<Engine::UI::RectTransform> target;
    /// The own rectangle; taken from the object when unset.
    Engine::Ref<Engine::UI::RectTransform> mRectTransform;
    /// Authoring only.
    bool executionInEditMode = false;
    bool setWidth = true;
    bool setHeight = true;
    Engine::Vector2 sizeOffset;
    std::int32_t updateIntervalFrames = 5;

    RectSameAsTarget() = default;

    /// Copies the size now; a size already approximately right is left alone.
    void UpdateSize();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Vorn::UI
