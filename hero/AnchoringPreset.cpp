/*
 * Copies a transform's local placement into a preset and writes it back, with rotation held as
 * Euler angles in both directions. The four stored fields are also listed by name in a table.
 */
#include "hero/AnchoringPreset.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"

namespace Vorn::Character {

void AnchoringPreset::CopyFrom(const Engine::Transform& target) {
    localPosition = target.localPosition();
    localRotation = target.localEulerAngles();
    localScale = target.localScale();
}

void AnchoringPreset::ApplyTo(Engine::Transform& target) const {
    target.SetLocalPosition(localPosition);
    target.SetLocalEulerAngles(localRotation);
    target.SetLocalScale(localScale);
}

const Engine::FieldTable& AnchoringPreset::DesignerFields() {
    // Built once, on the first call; later calls return the same object, so the reference may be
    // kept.
    static const auto table = Engine::FieldTable()
                                  .Field("targetId", &AnchoringPreset::targetId)
                                  .Field("localPosition", &AnchoringPreset::localPosition)
                                  .Field("localRotation", &AnchoringPreset::localRotation)
                                  .Field("localScale", &AnchoringPreset::localScale);
    return table;
}

} // namespace Vorn::Character
