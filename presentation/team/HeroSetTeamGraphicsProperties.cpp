/*
 * Applies a hero's team look to renderers below that hero, in two components that share the
 * lookups RootHero and TeamOf. Each starts a coroutine in Start that waits frame by frame until
 * the root hero is ready, because the team is read only then. The first component runs its colour
 * presets, then its material presets, and destroys itself; the second colours one mesh renderer
 * and remains. The field tables expose the presets under their designer names.
 */
#include "presentation/team/HeroSetTeamGraphicsProperties.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "hero/Hero.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {
namespace {

// Looks only at the topmost object of the hierarchy. A hero sitting on a lower object is not
// found, and the callers then end without applying anything.
Character::Hero* RootHero(Engine::Component& self) {
    Engine::Transform* root = self.transform()->root();
    return root != nullptr ? root->GetComponent<Character::Hero>() : nullptr;
}

// Team 0 doubles as the fallback when the character or its player data is missing, so a result of
// 0 does not prove that the hero belongs to team 0.
std::uint8_t TeamOf(Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    Networking::IPlayerData* data = character != nullptr ? character->Data() : nullptr;
    return data != nullptr ? data->TeamID() : 0;
}

} // namespace

void HeroSetTeamGraphicsProperties::ColorPreset::UpdateValue(std::uint8_t teamIndex) {
    if (target.renderer) {
        target.SetValue(reference.Get(teamIndex));
    }
}

const Engine::FieldTable& HeroSetTeamGraphicsProperties::ColorPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &ColorPreset::target)
                                  .Field("reference", &ColorPreset::reference);
    return table;
}

// The slots are edited in a local list and handed over in one call. Every kept slot is
// overwritten: a renderer with 3 slots and 2 references ends with 2, and an empty reference list
// leaves it with none.
void HeroSetTeamGraphicsProperties::MaterialPreset::UpdateValue(std::uint8_t teamIndex) {
    if (!target) {
        return;
    }
    std::vector<std::shared_ptr<Engine::Material>> slots = target->sharedMaterials();
    slots.resize(reference.size());
    for (std::size_t i = 0; i < reference.size(); ++i) {
        slots[i] = reference[i].Get(teamIndex);
    }
    target->SetSharedMaterials(std::move(slots));
}

const Engine::FieldTable& HeroSetTeamGraphicsProperties::MaterialPreset::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("target", &MaterialPreset::target)
                                  .Field("reference", &MaterialPreset::reference);
    return table;
}

// The copy is written out by hand, so a field added to the class must be added here as well or it
// will not be carried over.
HeroSetTeamGraphicsProperties&
HeroSetTeamGraphicsProperties::operator=(const HeroSetTeamGraphicsProperties& other) {
    Behaviour::operator=(other);
    colors = other.colors;
    materials = other.materials;
    return *this;
}

const Engine::FieldTable& HeroSetTeamGraphicsProperties::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("colors", &HeroSetTeamGraphicsProperties::colors)
                                  .Field("materials", &HeroSetTeamGraphicsProperties::materials);
    return table;
}

void HeroSetTeamGraphicsProperties::Start() {
    StartCoroutine(ApplyWhenReady());
}

Engine::Routine HeroSetTeamGraphicsProperties::ApplyWhenReady() {
    Character::Hero* hero = RootHero(*this);
    if (hero == nullptr) {
        co_return;
    }
    // The hero can be destroyed while the coroutine is suspended, so it is held through a Ref and
    // tested on every pass and once more after the loop.
    const Engine::Ref<Character::Hero> held(hero);
    while (held && !held->IsReady()) {
        co_await Engine::NextFrame{};
    }
    if (held) {
        ApplyValues(*held.Get());
    }
}

void HeroSetTeamGraphicsProperties::ApplyValues(Character::Hero& hero) {
    if (!hero.IsReady()) {
        Engine::Debug::LogError("Hero should be ready in order to apply team colors");
        return;
    }
    const std::uint8_t team = TeamOf(hero);
    for (ColorPreset& preset : colors) {
        preset.UpdateValue(team);
    }
    for (MaterialPreset& preset : materials) {
        preset.UpdateValue(team);
    }
    // Comes last because the loops above still use this object's presets. The early return for an
    // unready hero skips it, so the component stays and can be applied later.
    Engine::Object::Destroy(this);
}

HeroSetTeamRendererProperties&
HeroSetTeamRendererProperties::operator=(const HeroSetTeamRendererProperties& other) {
    Behaviour::operator=(other);
    color = other.color;
    return *this;
}

const Engine::FieldTable& HeroSetTeamRendererProperties::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("color", &HeroSetTeamRendererProperties::color);
    return table;
}

void HeroSetTeamRendererProperties::Start() {
    StartCoroutine(ApplyWhenReady());
}

// The renderer is looked up only after the wait, so no raw pointer is kept across frames. A lost
// hero, a missing mesh renderer or a null material each end the routine without a change or a log
// entry.
Engine::Routine HeroSetTeamRendererProperties::ApplyWhenReady() {
    const Engine::Ref<Character::Hero> hero(RootHero(*this));
    if (!hero) {
        co_return;
    }
    while (hero && !hero->IsReady()) {
        co_await Engine::NextFrame{};
    }
    auto* renderer = GetComponent<Engine::MeshRenderer>();
    if (!hero || renderer == nullptr) {
        co_return;
    }
    if (const std::shared_ptr<Engine::Material> material = renderer->material()) {
        material->SetColor(color.Get(TeamOf(*hero.Get())));
    }
}

} // namespace Vorn::Gameplay
