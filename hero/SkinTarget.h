#pragma once
// Where skins are applied: a hero, or a display copy of one. `id` is the hero kind that selects the
// elements' placements; `anchors` are the bones the elements hang on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "hero/SkinArea.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class FieldTable;
class Transform;
} // namespace Engine

namespace Vorn::Character {

class Skin;

class SkinTarget : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Character.SkinTarget")
public:
    std::string id;
    std::vector<Engine::Ref<Engine::Transform>> anchors;
    /// The applied skins in order of application.
    std::vector<Engine::Ref<Skin>> Applied;

    /// Destroys every applied skin with the same id, or covering one of its areas when either of the two
    /// may be overridden, then appends the skin.
    void Apply(Skin& skin);
    void Remove(Skin& skin);
    /// Destroys every applied skin covering one of the areas.
    void Destroy(SkinArea coveredAreas);
    void DestroyAll();
    std::vector<std::string> AppliedIds() const;
    /// Shows or hides every applied skin covering one of the areas.
    void SetVisibility(SkinArea coveredAreas, bool isVisible);
    /// The first anchor of that name, or null.
    Engine::Transform* Get(std::string_view anchorName) const;
    /// Gathers the anchors below the target; takes the object's name as `id` when it is a hero id.
    void SetUp();

    static std::vector<std::string> PossibleIds();

    static const Engine::FieldTable& DesignerFields();

private:
    /// The live applied skins, taken aside so that destroying some while walking is safe.
    std::vector<Skin*> AppliedNow() const;
};

} // namespace Vorn::Character
