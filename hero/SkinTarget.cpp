/*
 * Keeps the list of skins worn by one target and settles conflicts between them. A skin enters
 * through Skin::SetUp, which calls Apply, and leaves through Skin::Dismantle, which calls Remove.
 * Destroying a skin therefore edits the list, and the methods that act on several skins walk a
 * copy from AppliedNow. SetUp has to fill the anchors before elements can find their bones through
 * Get.
 */
#include "hero/SkinTarget.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Skin.h"
#include "hero/SkinElement.h"
#include "models/GDIDs.h"

#include <algorithm>

namespace Vorn::Character {

std::vector<Skin*> SkinTarget::AppliedNow() const {
    std::vector<Skin*> live;
    for (const Engine::Ref<Skin>& skin : Applied) {
        if (skin) {
            live.push_back(skin.Get());
        }
    }
    return live;
}

void SkinTarget::Apply(Skin& skin) {
    const SkinArea areas = skin.CoveredAreas();
    for (Skin* applied : AppliedNow()) {
        if (applied == &skin) {
            continue;
        }
        // One willing side is enough. A new Chest skin (16) and a worn Chest | Back skin (48)
        // share 16, so the worn one goes if either has destroyWhenOverriden, and both stay if
        // neither has. Equal ids replace each other regardless of areas and flags.
        const bool overridable = applied->destroyWhenOverriden || skin.destroyWhenOverriden;
        if (applied->id == skin.id || (overridable && Intersects(applied->CoveredAreas(), areas))) {
            applied->Destroy();
        }
    }
    // Applying a skin that is already listed moves it to the end instead of listing it twice.
    Remove(skin);
    Applied.emplace_back(&skin);
}

void SkinTarget::Remove(Skin& skin) {
    std::erase_if(Applied, [&skin](const Engine::Ref<Skin>& applied) { return applied.Get() == &skin; });
}

void SkinTarget::Destroy(SkinArea coveredAreas) {
    for (Skin* applied : AppliedNow()) {
        if (Intersects(applied->CoveredAreas(), coveredAreas)) {
            applied->Destroy();
        }
    }
}

// The list is not cleared here; each skin takes itself out through its own Dismantle.
void SkinTarget::DestroyAll() {
    for (Skin* applied : AppliedNow()) {
        applied->Destroy();
    }
}

std::vector<std::string> SkinTarget::AppliedIds() const {
    std::vector<std::string> ids;
    for (Skin* applied : AppliedNow()) {
        ids.push_back(applied->id);
    }
    return ids;
}

void SkinTarget::SetVisibility(SkinArea coveredAreas, bool isVisible) {
    for (Skin* applied : AppliedNow()) {
        if (Intersects(applied->CoveredAreas(), coveredAreas)) {
            applied->SetVisibility(isVisible);
        }
    }
}

Engine::Transform* SkinTarget::Get(std::string_view anchorName) const {
    for (const Engine::Ref<Engine::Transform>& anchor : anchors) {
        if (anchor && anchor->gameObject()->name() == anchorName) {
            return anchor.Get();
        }
    }
    return nullptr;
}

void SkinTarget::SetUp() {
    // Cleared first, so a repeated SetUp does not list the same bones twice.
    anchors.clear();
    for (Engine::Transform* found :
         SharedUtility::Tools::FindAllChildren<Engine::Transform>(this, SkinElement::AnchorBones())) {
        anchors.emplace_back(found);
    }
    // An object whose name is not a hero id keeps the id it already has, such as one set through
    // the designer fields.
    const std::vector<std::string> heroIds = PossibleIds();
    if (std::find(heroIds.begin(), heroIds.end(), gameObject()->name()) != heroIds.end()) {
        id = gameObject()->name();
    }
}

std::vector<std::string> SkinTarget::PossibleIds() {
    const auto& ids = Lumio::Shared::Models::GD::IDs::HERO_IDS;
    return std::vector<std::string>(ids.begin(), ids.end());
}

const Engine::FieldTable& SkinTarget::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("id", &SkinTarget::id).Field("anchors", &SkinTarget::anchors);
    return table;
}

} // namespace Vorn::Character
