/*
 * Carries out a costume's changes on one target at a time. Apply is called from the Awake of a
 * target or of a modifier, once the modifier's list holds the target's id. A modifier writes only
 * the properties whose set flag is on and leaves the others alone. The same pair may meet twice,
 * which is harmless because Apply assigns fixed values and adds nothing up. If two modifiers set
 * the same property of a target, the later one wins.
 */
#include "hero/CostumeParts.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vorn::Character {

void CostumeMeshRendererModifier::Apply(CostumeTarget<Engine::MeshRenderer>& costumeTarget) {
    Engine::MeshRenderer* renderer = costumeTarget.target.Get();
    // A target whose reference yields no renderer is passed over without a log entry.
    if (renderer == nullptr) {
        return;
    }
    // Two flags are needed for three outcomes: setEnabled off leaves visibility as it was, and
    // with it on enabledValue shows or hides the renderer.
    if (setEnabled) {
        renderer->SetEnabled(enabledValue);
    }
    if (setMesh) {
        // A plain mesh renderer does not hold its mesh; the MeshFilter on the same object does. If
        // that is missing, the error is logged and the materials are still applied.
        if (auto* filter = renderer->GetComponent<Engine::MeshFilter>()) {
            filter->SetSharedMesh(mesh);
        } else {
            Engine::Debug::LogError("No mesh filter on the costume target " + costumeTarget.TargetID());
        }
    }
    if (setMaterials) {
        renderer->SetMaterials(materials);
    }
}

const Engine::FieldTable& CostumeMeshRendererModifier::DesignerFields() {
    // Starts from the base class's table, which adds targetIDs. Without it a designer file could
    // not name targets, and the modifier would match none.
    static const auto table = Engine::FieldTable(&CostumeTargetModifier::DesignerFields())
                                  .Field("setEnabled", &CostumeMeshRendererModifier::setEnabled)
                                  .Field("enabledValue", &CostumeMeshRendererModifier::enabledValue)
                                  .Field("setMesh", &CostumeMeshRendererModifier::setMesh)
                                  .Field("setMaterials", &CostumeMeshRendererModifier::setMaterials);
    return table;
}

const Engine::FieldTable& ParticleColorOverLifetime::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("start", &ParticleColorOverLifetime::start)
                                  .Field("end", &ParticleColorOverLifetime::end);
    return table;
}

void CostumeParticleSystemModifier::Apply(CostumeTarget<Engine::ParticleSystem>& costumeTarget) {
    Engine::ParticleSystem* particles = costumeTarget.target.Get();
    if (particles != nullptr && setColorOverLifetime) {
        // Both ends are written together, so an end left at its default turns white instead of
        // keeping the particle system's own colour.
        particles->colorOverLifetime().start = colorOverLifetime.start;
        particles->colorOverLifetime().end = colorOverLifetime.end;
    }
}

const Engine::FieldTable& CostumeParticleSystemModifier::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&CostumeTargetModifier::DesignerFields())
            .Field("setColorOverLifetime", &CostumeParticleSystemModifier::setColorOverLifetime)
            .Field("colorOverLifetime", &CostumeParticleSystemModifier::colorOverLifetime);
    return table;
}

void CostumeSkinnedRendererModifier::Apply(CostumeTarget<Engine::SkinnedMeshRenderer>& costumeTarget) {
    Engine::SkinnedMeshRenderer* renderer = costumeTarget.target.Get();
    if (renderer == nullptr) {
        return;
    }
    // A skinned renderer holds its mesh itself, so no filter is involved. Its bones are not
    // changed here, so the new mesh has to be skinned to the same bones in the same order.
    if (setMesh) {
        renderer->SetSharedMesh(mesh);
    }
    if (setMaterials) {
        renderer->SetMaterials(materials);
    }
}

const Engine::FieldTable& CostumeSkinnedRendererModifier::DesignerFields() {
    static const auto table = Engine::FieldTable(&CostumeTargetModifier::DesignerFields())
                                  .Field("setMesh", &CostumeSkinnedRendererModifier::setMesh)
                                  .Field("setMaterials", &CostumeSkinnedRendererModifier::setMaterials);
    return table;
}

} // namespace Vorn::Character
