/*
 * Creates cosmetic skins from catalog ids and moves them on and off a target. SetUp registers the
 * skin with the target, which clears conflicting skins, and then hands each element over to its
 * anchor. Dismantle undoes this in reverse, elements first, and Destroy builds on it. The skin's
 * target reference and the target's applied list describe the same link, so both are changed
 * together here.
 */
#include "hero/Skin.h"

#include "engine/assets/Resources.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/CosmeticIds.h"
#include "hero/SkinElement.h"
#include "hero/SkinTarget.h"

namespace Vorn::Character {

Skin* Skin::Spawn(const std::string& skinId) {
    // Ids arrive in player records from other peers and become resource paths here.
    if (!CosmeticIds::IsCatalogSkin(skinId)) {
        Engine::Debug::LogError("Refusing skin id that the catalog does not list: " + skinId);
        return nullptr;
    }
    const Skin* prefab = Engine::Resources::Load<Skin>("Prefabs/Skins/" + skinId);
    if (prefab == nullptr) {
        return nullptr;
    }
    Skin* skin = Engine::Instantiate(prefab);
    if (skin != nullptr) {
        // Gives the copy the template's exact name, whatever name instantiation left on it.
        skin->gameObject()->SetName(prefab->gameObject()->name());
    }
    return skin;
}

void Skin::Spawn(SkinTarget& target, const std::vector<std::string>& skinIds) {
    for (const std::string& skinId : skinIds) {
        if (Skin* skin = Spawn(skinId)) {
            skin->SetUp(target);
        }
    }
}

// An empty element slot is logged and skipped. A skin without usable elements covers None and
// therefore never conflicts with another skin by area.
SkinArea Skin::CoveredAreas() const {
    SkinArea areas = SkinArea::None;
    for (const Engine::Ref<SkinElement>& element : elements) {
        if (!element) {
            Engine::Debug::LogError("Element is null " + gameObject()->name());
            continue;
        }
        areas = areas | element->coveredAreas;
    }
    return areas;
}

void Skin::SetUp(SkinTarget& target) {
    // Runs before anything is attached, so skins that have to give way are already off the target
    // when this one's elements arrive.
    target.Apply(*this);
    target_ = &target;
    transform()->SetParent(target.transform(), false);
    for (const Engine::Ref<SkinElement>& element : elements) {
        if (element) {
            element->SetUp(target);
        }
    }
    SharedUtility::Tools::SafeInvoke(OnSetUp, this);
}

void Skin::Dismantle() {
    // Elements return under the skin while it is still in place, so they travel with it when it
    // moves to the scene root below.
    for (const Engine::Ref<SkinElement>& element : elements) {
        if (element) {
            element->Dismantle();
        }
    }
    if (SkinTarget* target = target_.Get()) {
        target->Remove(*this);
    }
    target_ = nullptr;
    transform()->SetParent(nullptr);
    transform()->SetAsLastSibling();
}

void Skin::Destroy() {
    Dismantle();
    // An element without a skin reference goes to the scene root in Dismantle, not under this
    // object, so destroying this object alone would leave it behind.
    for (const Engine::Ref<SkinElement>& element : elements) {
        if (element) {
            Engine::Object::Destroy(element->gameObject());
        }
    }
    Engine::Object::Destroy(gameObject());
}

void Skin::SetVisibility(bool visible) {
    for (const Engine::Ref<SkinElement>& element : elements) {
        if (!element) {
            continue;
        }
        if (Engine::Renderer* renderer = element->Renderer()) {
            renderer->SetEnabled(visible);
        }
    }
}

const Engine::FieldTable& Skin::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("id", &Skin::id)
                                  .Field("destroyWhenOverriden", &Skin::destroyWhenOverriden)
                                  .Field("elements", &Skin::elements);
    return table;
}

} // namespace Vorn::Character
