/*
 * Gives splat parts their shared clock and progress, and keeps the visualiser's component list
 * free of destroyed parts. Paint parts add a choice of moment: OnStart and OnEnd both lead to the
 * subclass's Paint, and whenToPaint lets at most one of them through.
 */
#include "paint/presentation/SplatComponent.h"

#include "engine/core/Time.h"
#include "paint/presentation/SplatVisualizer.h"

#include <algorithm>

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& SplatComponent::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("visualizer", &SplatComponent::visualizer);
    return table;
}

float SplatComponent::Now() {
    return Engine::Time::time();
}

float SplatComponent::Progress(float now, float start, float end) {
    // Equal times would divide by zero. Otherwise, with start 2 and end 4, a time of 3 gives 0.5
    // and a time of 5 is clamped to 1.
    if (start == end) {
        return 0.0f;
    }
    return std::clamp((now - start) / (end - start), 0.0f, 1.0f);
}

// Takes itself off the list at once, before the destruction. This changes the visualiser's list,
// so it must not be called from a loop running over that same list.
void SplatComponent::DestroyComponent() {
    if (SplatVisualizer* owner = visualizer.Get()) {
        std::erase_if(owner->Components(),
                      [this](const Engine::Ref<SplatComponent>& c) { return c == this; });
    }
    Engine::Object::Destroy(this);
}

// Covers a component destroyed in some other way than through DestroyComponent; after that method
// it simply finds nothing left to erase.
void SplatComponent::OnDestroy() {
    if (SplatVisualizer* owner = visualizer.Get()) {
        std::erase_if(owner->Components(),
                      [this](const Engine::Ref<SplatComponent>& c) { return c == this; });
    }
}

const Engine::FieldTable& SplatPaintComponent::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatComponent::DesignerFields())
                                  .Field("whenToPaint", &SplatPaintComponent::whenToPaint);
    return table;
}

const Engine::EnumTable& DescribeEnum(SplatPaintComponent::WhenToPaint) {
    // The numbers must match the values of WhenToPaint.
    static const Engine::EnumTable table{{{"None", 0}, {"Start", 1}, {"End", 2}}, false};
    return table;
}

// With None neither this nor OnEnd paints. A subclass that overrides one of them must call it to
// keep the painting.
void SplatPaintComponent::OnStart() {
    if (whenToPaint == WhenToPaint::Start) {
        Paint();
    }
}

void SplatPaintComponent::OnEnd() {
    if (whenToPaint == WhenToPaint::End) {
        Paint();
    }
}

} // namespace Vorn::Gameplay::Presentation
