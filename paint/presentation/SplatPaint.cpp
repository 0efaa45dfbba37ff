/*
 * Stamps a splat's paint with one tool picked from a designer's list. Paint in the decal and
 * sphere classes turns its typed references into plain tool pointers and hands them to PaintWith,
 * which does the shared work. Place, normal, size, team and seed come from the visualizer, so
 * Visualize must have stored them first.
 */
#include "paint/presentation/SplatPaint.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/TeamGraphics.h"
#include "paint/presentation/SplatVisualizer.h"

namespace Vorn::Gameplay::Presentation {

const Engine::FieldTable& SplatToolPaint::DesignerFields() {
    static const auto table = Engine::FieldTable(&SplatPaintComponent::DesignerFields())
                                  .Field("skipIfUnpaintedGrid", &SplatToolPaint::skipIfUnpaintedGrid);
    return table;
}

void SplatToolPaint::PaintWith(const std::vector<Engine::PaintTool*>& painters) {
    const SplatVisualizer* owner = visualizer.Get();
    if (owner == nullptr || painters.empty() ||
        (skipIfUnpaintedGrid && owner->GridPaintedArea() < UnpaintedArea)) {
        return;
    }
    const std::int32_t seed = owner->Seed();
    // Only the pick sits inside the seeded section. A shot seed of 7 picks with 207, apart from
    // the 406 used for the orientation; a seed of 0 draws from the running sequence.
    if (seed != 0) {
        SharedUtility::Tools::BeginRandomSeed(seed + PainterSeedOffset);
    }
    // The index must stay below the list's size, so this relies on the integer Range leaving out
    // its upper bound.
    Engine::PaintTool* painter = painters[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<std::int32_t>(painters.size())))];
    if (seed != 0) {
        SharedUtility::Tools::EndRandomSeed();
    }
    // Checked after the draw, so an empty slot still takes part in the choice and does not shift
    // the others.
    if (painter == nullptr) {
        return;
    }
    // The tool's own radius is put back after the stamp, so the splat's size does not stick to it.
    const float radius = painter->radius();
    painter->SetRadius(owner->Size());
    painter->SetColor(Character::TeamGraphics::ColorReference{"paint"}.Get(owner->TeamId()));
    painter->HandleHitPoint(false, 0, 1.0f, seed, owner->WorldPosition(),
                            Engine::Quaternion::LookRotation(owner->Normal() * -1.0f));
    painter->SetRadius(radius);
}

const Engine::FieldTable& SplatDecalPaint::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&SplatToolPaint::DesignerFields()).Field("painters", &SplatDecalPaint::painters);
    return table;
}

void SplatDecalPaint::Paint() {
    std::vector<Engine::PaintTool*> tools;
    for (const auto& painter : painters) {
        // Empty references are kept as null so that the indices match the designer's list.
        tools.push_back(painter.Get());
    }
    PaintWith(tools);
}

const Engine::FieldTable& SplatSpherePaint::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&SplatToolPaint::DesignerFields()).Field("painters", &SplatSpherePaint::painters);
    return table;
}

void SplatSpherePaint::Paint() {
    std::vector<Engine::PaintTool*> tools;
    for (const auto& painter : painters) {
        tools.push_back(painter.Get());
    }
    PaintWith(tools);
}

} // namespace Vorn::Gameplay::Presentation
