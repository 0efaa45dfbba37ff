#pragma once
// One piece of a skin, hung on one of the eight anchor bones of a skin target with the placement chosen
// for that target's hero kind.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "hero/AnchoringPreset.h"
#include "hero/SkinArea.h"

#include <string>
#include <vector>

namespace Engine {
class FieldTable;
class Renderer;
} // namespace Engine

namespace Vorn::Character {

class Skin;
class SkinTarget;

class SkinElement : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.SkinElement")
public:
    /// The anchor bone names, in order; a new list on each call.
    static std::vector<std::string> AnchorBones();

    Engine::Ref<Skin> skin;
    SkinArea coveredAreas = SkinArea::Head;
    std::string anchorBone = "head_bone";
    std::vector<AnchoringPreset> presets;

    /// The first renderer under the element, inactive ones included; found on first use and kept.
    Engine::Renderer* Renderer();

    /// Hangs the element on the target's anchor with the target's placement; a missing placement is
    /// logged and leaves the element where it is.
    void SetUp(SkinTarget& target);
    /// Back under its skin (the scene root without one).
    void Dismantle();

    static const Engine::FieldTable& DesignerFields();

private:
    const AnchoringPreset* PresetFor(const std::string& targetId) const;

    Engine::Ref<Engine::Renderer> m_renderer;
};

} // namespace Vorn::Character
