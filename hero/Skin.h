#pragma once
// A cosmetic item ("s_" ids) made of elements fixed to a target's anchor bones. A skin is free (no target,
// at the scene root) or applied to exactly one target.

#include "engine/core/Behaviour.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "hero/SkinArea.h"

#include <string>
#include <vector>

namespace Engine {
class FieldTable;
}

namespace Vorn::Character {

class SkinElement;
class SkinTarget;

class Skin : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.Skin")
public:
    std::string id;
    bool destroyWhenOverriden = true;
    std::vector<Engine::Ref<SkinElement>> elements;

    /// Raised after a skin was set up on a target.
    static inline Engine::ClassEvent<Skin*> OnSetUp;

    /// A copy of the skin's template under the template's name; null (after the logged reason) when the
    /// id is no catalog skin or nothing is stored for it.
    static Skin* Spawn(const std::string& skinId);
    /// Spawns each id in order and sets it up on the target; ids that give no skin are skipped.
    static void Spawn(SkinTarget& target, const std::vector<std::string>& skinIds);

    SkinTarget* Target() const { return target_.Get(); }
    /// The union of the elements' areas.
    SkinArea CoveredAreas() const;

    void SetUp(SkinTarget& target);
    /// Free again: off the target and back at the scene root, its elements back under it.
    void Dismantle();
    /// Dismantles, then destroys the elements and itself at the end of the frame.
    void Destroy();
    void SetVisibility(bool visible);

    static const Engine::FieldTable& DesignerFields();

private:
    Engine::Ref<SkinTarget> target_;
};

} // namespace Vorn::Character
