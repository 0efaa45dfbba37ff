/*
 * Puts two lookup functions into the hero layer on awake, and these lead back to the static
 * accessors here. An accessor finds the scene's manager, has it resolve its preset and returns one
 * collection inside that preset. The preset is thus chosen at the first lookup and not on awake.
 * On destruction the lookups are withdrawn only if they are still the ones set here.
 */
#include "presentation/team/TeamGraphicsManager.h"

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"

namespace Vorn::Gameplay {
namespace {

// The team index is narrowed to eight bits, so it has to lie within 0 to 255.
Engine::Color LookUpColor(const Character::TeamGraphics::ColorReference& reference, int teamIdx) {
    const TeamColors* colors = TeamGraphicsManager::Colors();
    if (colors == nullptr) {
        // Without a manager or preset a look keeps its untinted colour, as with no lookup at all.
        return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    return colors->Get(reference.color, static_cast<std::uint8_t>(teamIdx), reference.referenceType);
}

std::shared_ptr<Engine::Material> LookUpMaterial(const Character::TeamGraphics::MaterialReference& reference,
                                                 int teamIdx) {
    const TeamMaterials* materials = TeamGraphicsManager::Materials();
    if (materials == nullptr) {
        return nullptr;
    }
    const Engine::Ref<Engine::MaterialAsset> asset =
        materials->Get(reference.id, static_cast<std::uint8_t>(teamIdx), reference.referenceType);
    // An id the collection lacks gives an empty reference, and so a null material.
    return asset ? asset->GetMaterial() : nullptr;
}

// A std::function cannot be compared with a function directly; target() gives a pointer only if
// the stored type matches exactly, and that pointer's value is then compared.
bool IsLookUpColor(const Character::TeamGraphics& graphics) {
    const auto* target =
        graphics.lookup.target<Engine::Color (*)(const Character::TeamGraphics::ColorReference&, int)>();
    return target != nullptr && *target == &LookUpColor;
}

// The result points into the preset itself, so it is valid only as long as the preset lives. The
// call may trigger the first resolve, random draw included.
template <class C>
const C* CollectionOf(C TeamGraphicsPreset::*member) {
    TeamGraphicsManager* manager = TeamGraphicsManager::Inst();
    TeamGraphicsPreset* preset = manager != nullptr ? manager->Preset() : nullptr;
    return preset != nullptr ? &(preset->*member) : nullptr;
}

} // namespace

const SharedUtility::PersistentString& TeamGraphicsManager::SelectedPreset() {
    static const SharedUtility::PersistentString selected("team_graphics_preset");
    return selected;
}

// The resolved preset is not copied; a copy resolves its own on first read.
TeamGraphicsManager& TeamGraphicsManager::operator=(const TeamGraphicsManager& other) {
    MonoSingleton::operator=(other);
    allPresets = other.allPresets;
    return *this;
}

const Engine::FieldTable& TeamGraphicsManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("allPresets", &TeamGraphicsManager::allPresets);
    return table;
}

void TeamGraphicsManager::OnAwake() {
    Character::TeamGraphics::Inst().lookup = &LookUpColor;
    Character::TeamGraphics::Inst().materialLookup = &LookUpMaterial;
}

void TeamGraphicsManager::OnDestroy() {
    // Read before the base teardown, which may release the instance.
    const bool bound = m_Inst.Get() == this;
    MonoSingleton::OnDestroy();
    // A rejected duplicate leaves the bound manager's lookup in place.
    if (bound && IsLookUpColor(Character::TeamGraphics::Inst())) {
        Character::TeamGraphics::Inst().lookup = nullptr;
        Character::TeamGraphics::Inst().materialLookup = nullptr;
    }
}

TeamGraphicsPreset* TeamGraphicsManager::Preset() {
    // Both are tested, so a preset that has since gone away is resolved again.
    if (inited_ && preset_) {
        return preset_.Get();
    }
    TeamGraphicsPreset* found = nullptr;
    const std::optional<std::string> stored = SelectedPreset().Value();
    if (stored.has_value() && !stored->empty()) {
        // Resources refuses a path leaving the resources folder; that counts as nothing loaded.
        found = Engine::Resources::Load<TeamGraphicsPreset>(*stored);
    }
    // Also reached when a stored path no longer loads, so an outdated choice falls back to a draw.
    if (found == nullptr) {
        found = DrawAtRandom();
    }
    preset_ = Engine::Ref<TeamGraphicsPreset>(found);
    // Stays false after a failure, which makes the next read start over.
    inited_ = found != nullptr;
    return found;
}

TeamGraphicsPreset* TeamGraphicsManager::DrawAtRandom() {
    if (allPresets.empty()) {
        return nullptr;
    }
    // The draw leaves the shared generator where it was: seeded picks and shots replay the same whether
    // or not a scene's look was resolved in between.
    const Engine::Random::State kept = Engine::Random::GetState();
    // The upper bound is exclusive: three presets give 0, 1 or 2. An empty list has already
    // returned, so the range holds at least one index.
    const auto at =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(allPresets.size())));
    // As the state is put back, drawing again from the same state and list size gives the same
    // index.
    Engine::Random::SetState(kept);
    return allPresets[at].Value();
}

// This and the accessors below differ only in the member they pick; callers check for null on each
// use.
const TeamColors* TeamGraphicsManager::Colors() {
    return CollectionOf(&TeamGraphicsPreset::colors);
}

const TeamMaterials* TeamGraphicsManager::Materials() {
    return CollectionOf(&TeamGraphicsPreset::materials);
}

const TeamSprites* TeamGraphicsManager::Sprites() {
    return CollectionOf(&TeamGraphicsPreset::sprites);
}

const TeamTexts* TeamGraphicsManager::Texts() {
    return CollectionOf(&TeamGraphicsPreset::texts);
}

} // namespace Vorn::Gameplay
