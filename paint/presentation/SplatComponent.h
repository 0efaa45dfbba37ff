#pragma once
// The parts of a splat: each starts, ends and hears team changes with its visualiser, and says when it is
// done. A component that is destroyed leaves its visualiser's list. Paint components stamp the side's colour
// into the surface textures at the start or the end. Clients only; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Vorn::Gameplay::Presentation {

class SplatVisualizer;

class SplatComponent : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatComponent")
public:
    static const Engine::FieldTable& DesignerFields();

    virtual bool IsFinished() const = 0;
    virtual void OnStart() {}
    virtual void OnEnd() {}
    virtual void OnTeamChanged() {}
    /// Leaves the visualiser for good and destroys the component.
    virtual void DestroyComponent();

    Engine::Ref<SplatVisualizer> visualizer;

protected:
    void OnDestroy() override;
    /// Game time, the clock of every splat's timing.
    static float Now();
    /// 0 before `start`, 1 after `end`, linear between; 0 when they are equal.
    static float Progress(float now, float start, float end);
};

class SplatPaintComponent : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatPaintComponent")
public:
    enum class WhenToPaint : std::int32_t { None = 0, Start = 1, End = 2 };

    static const Engine::FieldTable& DesignerFields();

    bool IsFinished() const override { return true; }
    void OnStart() override;
    void OnEnd() override;
    virtual void Paint() = 0;

    WhenToPaint whenToPaint = WhenToPaint::Start;
};

const Engine::EnumTable& DescribeEnum(SplatPaintComponent::WhenToPaint);

} // namespace Vorn::Gameplay::Presentation
