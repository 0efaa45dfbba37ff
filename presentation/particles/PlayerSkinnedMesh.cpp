/*
 * Controls how a hero's skinned mesh looks: its body and clothing shaders, rim, emission and team
 * colour. OnMaterialsChanged sorts the renderer's materials into a body slot and a clothing slot,
 * and the setters reach them through BodyMaterial() and ClothingMaterial(), so it has to run
 * before them and again when the materials are swapped. For the local hero, Update tests whether
 * scenery hides the chest from the camera and moves both slots to the silhouette shaders and back.
 * Damage starts a coroutine that raises the emission and lets it fade, while team changes tint the
 * clothing.
 */
#include "presentation/particles/PlayerSkinnedMesh.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/tools/ToolsInvoke.h"
#include "foundation/tools/ToolsSearch.h"
#include "hero/Hero.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Gameplay::Other {
namespace {

struct PropertyIds {
    std::int32_t emission = Engine::Shader::PropertyToID("_Emission");
    std::int32_t silhouetteColor = Engine::Shader::PropertyToID("_SilhouetteColor");
    std::int32_t rimColor = Engine::Shader::PropertyToID("_RimColor");
    std::int32_t rimMinVert = Engine::Shader::PropertyToID("_RimMinVert");
    std::int32_t rimMaxVert = Engine::Shader::PropertyToID("_RimMaxVert");
};

// Built on the first call, so the property names are looked up once and not during static
// initialisation.
const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

bool IsClothingShader(const Engine::Shader* shader) {
    if (shader == nullptr) {
        return false;
    }
    std::string name = shader->name();
    // The shader's name is lowered but the tag is not, so the tag itself must be lower case. The
    // unsigned char parameter matters because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find(PlayerSkinnedMesh::ClothingShaderTag) != std::string::npos;
}

// An empty name gives null, which the shader setters take as leave the material as it is.
std::shared_ptr<Engine::Shader> Named(const std::string& name) {
    return name.empty() ? nullptr : Engine::Shader::Find(name);
}

// Does not clamp `t`; callers keep it between 0 and 1. Alpha is blended along with the colours.
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    return a + (b - a) * t;
}

} // namespace

// Only the designer's values are copied. Slots, overrides, the running flash and the listener flag
// belong to one instance, and Awake and Start set up the new one for itself.
PlayerSkinnedMesh& PlayerSkinnedMesh::operator=(const PlayerSkinnedMesh& other) {
    Behaviour::operator=(other);
    color = other.color;
    characterDefault = other.characterDefault;
    characterSilhouette = other.characterSilhouette;
    clothingDefault = other.clothingDefault;
    clothingSilhouette = other.clothingSilhouette;
    return *this;
}

const Engine::FieldTable& PlayerSkinnedMesh::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("color", &PlayerSkinnedMesh::color)
                                  .Field("characterDefault", &PlayerSkinnedMesh::characterDefault)
                                  .Field("characterSilhouette", &PlayerSkinnedMesh::characterSilhouette)
                                  .Field("clothingDefault", &PlayerSkinnedMesh::clothingDefault)
                                  .Field("clothingSilhouette", &PlayerSkinnedMesh::clothingSilhouette);
    return table;
}

void PlayerSkinnedMesh::Awake() {
    // A headless server draws nothing, so the component removes itself before it registers with
    // the relay.
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(this);
        return;
    }
    rend = GetComponent<Engine::SkinnedMeshRenderer>();
    trigger = GetComponentInParent<Networking::NetworkPlayerEventTrigger>(true);
    hero_ = GetComponentInParent<Character::Hero>(true);
    if (Character::Hero* hero = hero_.Get(); hero != nullptr && rend) {
        if (Engine::Transform* pelvis =
                SharedUtility::Tools::FindTransformViaName(hero->transform(), "pelvis_bone")) {
            rend->SetRootBone(pelvis);
        }
    }
    // Fills the slots that Start and the relay's callbacks depend on, so it comes before the
    // listeners are added.
    OnMaterialsChanged();
    if (Networking::NetworkPlayerEventTrigger* relay = trigger.Get()) {
        relay->HealthChangeListeners.insert(this);
        relay->TeamChangeListeners.insert(this);
        listening_ = true;
    }
}

// The relay holds plain pointers to this object, so they must be taken out before it goes. The
// relay may have gone first, in which case its reference reads as null and there is nothing to
// erase.
void PlayerSkinnedMesh::OnDestroy() {
    if (flash_) {
        StopCoroutine(flash_);
    }
    if (Networking::NetworkPlayerEventTrigger* relay = trigger.Get(); relay != nullptr && listening_) {
        relay->HealthChangeListeners.erase(this);
        relay->TeamChangeListeners.erase(this);
    }
    listening_ = false;
}

bool PlayerSkinnedMesh::IsLocal() const {
    Character::Hero* hero = hero_.Get();
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

void PlayerSkinnedMesh::Start() {
    // The default shaders go on first, so that the rim settings below are made on the shader in
    // use.
    RefreshShader();
    damageEmissionColor = IsLocal() ? LocalDamageEmission : RemoteDamageEmission;
    SetUseRim(false);
    if (auto body = BodyMaterial()) {
        body->SetFloat(Ids().rimMinVert, 0.4f);
        body->SetFloat(Ids().rimMaxVert, 0.8f);
    }
    Engine::Camera* camera = Engine::Camera::main();
    // With no main camera the first one found is used. With none at all the reference stays null
    // and HiddenFromCamera() answers false.
    if (camera == nullptr) {
        const auto cameras = Engine::FindObjectsOfType<Engine::Camera>();
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    mainCamera = camera;
}

std::shared_ptr<Engine::Material> PlayerSkinnedMesh::BodyMaterial() {
    // An index of -1 means the slot doesn't exist. It's ruled out before the cast below, where it
    // would turn into a huge unsigned number; the size check there covers a list that has become
    // shorter since the slots were sorted.
    if (!rend || bodyMatIdx < 0) {
        return nullptr;
    }
    const auto& materials = rend->materials();
    return static_cast<std::size_t>(bodyMatIdx) < materials.size() ? materials[bodyMatIdx] : nullptr;
}

std::shared_ptr<Engine::Material> PlayerSkinnedMesh::ClothingMaterial() {
    if (!rend || clothingMatIdx < 0) {
        return nullptr;
    }
    const auto& materials = rend->materials();
    return static_cast<std::size_t>(clothingMatIdx) < materials.size() ? materials[clothingMatIdx] : nullptr;
}

void PlayerSkinnedMesh::OnMaterialsChanged() {
    bodyMatIdx = -1;
    clothingMatIdx = -1;
    if (!rend) {
        rend = GetComponent<Engine::SkinnedMeshRenderer>();
    }
    if (!rend) {
        return;
    }
    // Every material whose shader isn't a clothing one counts as body, and the last match wins:
    // with body, clothing, body the body slot is 2. Empty entries are skipped, and a mesh without
    // clothing keeps -1 there.
    const auto& shared = rend->sharedMaterials();
    for (std::size_t i = 0; i < shared.size(); ++i) {
        if (!shared[i]) {
            continue;
        }
        if (IsClothingShader(shared[i]->shader().get())) {
            clothingMatIdx = static_cast<int>(i);
        } else {
            bodyMatIdx = static_cast<int>(i);
            m_defaultBodyColor = shared[i]->color();
        }
    }
}

// Doesn't raise OnUseSilhouetteShaderChanged. On the local hero the next sight test in Update sets
// the flag again if its result differs.
void PlayerSkinnedMesh::SetUseSilhouetteShader(bool value) {
    m_useSilhouetteShader = value;
    RefreshShader();
}

bool PlayerSkinnedMesh::UseRim() {
    auto body = BodyMaterial();
    return body != nullptr && body->IsKeywordEnabled(RimKeyword);
}

void PlayerSkinnedMesh::SetUseRim(bool value) {
    if (auto body = BodyMaterial()) {
        if (value) {
            body->EnableKeyword(RimKeyword);
        } else {
            body->DisableKeyword(RimKeyword);
        }
    }
}

Engine::Color PlayerSkinnedMesh::RimColor() {
    auto body = BodyMaterial();
    return body != nullptr ? body->GetColor(Ids().rimColor) : Engine::Color{};
}

void PlayerSkinnedMesh::SetRimColor(const Engine::Color& value) {
    if (auto body = BodyMaterial()) {
        body->SetColor(Ids().rimColor, value);
    }
    if (auto clothing = ClothingMaterial()) {
        clothing->SetColor(Ids().rimColor, value);
    }
}

// True only when the shader really changed. A missing body, a null shader or the one already in
// place changes nothing.
bool PlayerSkinnedMesh::SetBodyShader(const std::shared_ptr<Engine::Shader>& shader) {
    auto body = BodyMaterial();
    if (body == nullptr || shader == nullptr || body->shader() == shader) {
        return false;
    }
    // A shader change would drop the outline's state and colour: they are carried over.
    const bool rim = UseRim();
    const Engine::Color rimColor = RimColor();
    body->SetShader(shader);
    SetUseRim(rim);
    SetRimColor(rimColor);
    return true;
}

bool PlayerSkinnedMesh::SetClothingShader(const std::shared_ptr<Engine::Shader>& shader) {
    auto clothing = ClothingMaterial();
    if (clothing == nullptr || shader == nullptr || clothing->shader() == shader) {
        return false;
    }
    clothing->SetShader(shader);
    return true;
}

void PlayerSkinnedMesh::SetSilhouetteColorEverywhere(const Engine::Color& value) {
    if (!rend) {
        return;
    }
    for (const auto& material : rend->materials()) {
        if (material) {
            material->SetColor(Ids().silhouetteColor, value);
        }
    }
}

// Applies the wanted shader to each slot that isn't overridden. The silhouette colour goes last,
// so it's written to the materials with their new shaders.
void PlayerSkinnedMesh::RefreshShader() {
    if (!isBodyShaderOverriden) {
        SetBodyShader(Named(m_useSilhouetteShader ? characterSilhouette : characterDefault));
    }
    if (!isClothingShaderOverriden && HasClothing()) {
        SetClothingShader(Named(m_useSilhouetteShader ? clothingSilhouette : clothingDefault));
    }
    SetSilhouetteColorEverywhere(SilhouetteColor);
}

void PlayerSkinnedMesh::OverrideBodyShader(const std::shared_ptr<Engine::Shader>& shader) {
    if (shader != nullptr) {
        isBodyShaderOverriden = true;
        SetBodyShader(shader);
    } else {
        // The flag has to be cleared first, or RefreshShader would still skip the body and the
        // override would stay on.
        isBodyShaderOverriden = false;
        RefreshShader();
    }
}

void PlayerSkinnedMesh::OverrideClothingShader(const std::shared_ptr<Engine::Shader>& shader) {
    if (shader != nullptr) {
        isClothingShaderOverriden = true;
        if (HasClothing()) {
            SetClothingShader(shader);
        }
    } else {
        isClothingShaderOverriden = false;
        RefreshShader();
    }
}

// The value is stored even without a body material, as the next flash starts from it.
void PlayerSkinnedMesh::SetEmissionColor(const Engine::Color& value) {
    m_EmissionColor = value;
    if (auto body = BodyMaterial()) {
        body->SetColor(Ids().emission, value);
    }
    if (IsLocal()) {
        const float peak = damageEmissionColor.r;
        // The red channel tells how far the flash has got: with a peak red of 0.8, a value of 0.4
        // gives 0.5 and the silhouette is halfway to its flash colour. Black gives 0, so the end
        // of a flash also brings back the normal silhouette colour. A peak without red would
        // divide by zero and counts as 0.
        const float t = peak != 0.0f ? std::clamp(value.r / peak, 0.0f, 1.0f) : 0.0f;
        SetSilhouetteColorEverywhere(Lerp(SilhouetteColor, SilhouetteEmissionColor, t));
    }
}

// The running flash is stopped first, or two coroutines would write the emission in turn. The new
// one begins at the current colour, so a second hit during the fade rises again without a jump.
void PlayerSkinnedMesh::FlashDamage() {
    if (flash_) {
        StopCoroutine(flash_);
    }
    if (isActiveAndEnabled()) {
        flash_ = StartCoroutine(Flash());
    }
}

// Rises from the current colour to the peak, holds it, then falls to black, timed by the clock and
// not by frames. Halfway through the fall the colour is half the peak. A frame longer than the
// whole flash ends the loop at once.
Engine::Routine PlayerSkinnedMesh::Flash() {
    const Engine::Color from = m_EmissionColor;
    const Engine::Color peak = damageEmissionColor;
    const Engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    const float began = Engine::Time::time();
    for (float t = 0.0f; t < FlashRise + FlashHold + FlashFall; t = Engine::Time::time() - began) {
        if (t < FlashRise) {
            SetEmissionColor(Lerp(from, peak, t / FlashRise));
        } else if (t < FlashRise + FlashHold) {
            SetEmissionColor(peak);
        } else {
            SetEmissionColor(Lerp(peak, black, (t - FlashRise - FlashHold) / FlashFall));
        }
        co_await Engine::NextFrame{};
    }
    // The last pass in the loop stops short of the full time, so black is set here exactly.
    SetEmissionColor(black);
}

void PlayerSkinnedMesh::OnHealthChanged(std::uint16_t /*health*/, int delta) {
    // Healing and zero changes cause no flash.
    if (delta < 0) {
        FlashDamage();
    }
}

void PlayerSkinnedMesh::OnTeamChanged(std::uint8_t teamId) {
    if (auto clothing = ClothingMaterial()) {
        clothing->SetColor(color.Get(teamId));
    }
}

// Tests the line from the chest to the camera against the Environment layer only, so other heroes
// in the way don't count, nor do triggers. Without a camera or a chest position the hero counts as
// visible.
bool PlayerSkinnedMesh::HiddenFromCamera() {
    Character::Hero* hero = hero_.Get();
    Engine::Camera* camera = mainCamera.Get();
    const auto chest = hero != nullptr ? hero->BreastPosition() : std::nullopt;
    if (camera == nullptr || !chest) {
        return false;
    }
    const std::int32_t environment = Engine::LayerMask::GetMask({"Environment"});
    return Engine::Physics::Linecast(*chest, camera->transform()->position(), environment,
                                     Engine::QueryTriggerInteraction::Ignore);
}

void PlayerSkinnedMesh::Update() {
    // The frame count spares a ray cast on most frames, at the price of noticing a change a few
    // frames late.
    if (Engine::Time::frameCount() % SilhouetteTestFrames != 0 || !IsLocal()) {
        return;
    }
    const bool hidden = HiddenFromCamera();
    // Acts only on a change. The flag is set before RefreshShader, which reads it, and listeners
    // are told once the shaders are in place.
    if (hidden != m_useSilhouetteShader) {
        m_useSilhouetteShader = hidden;
        RefreshShader();
        SharedUtility::Tools::SafeInvoke(OnUseSilhouetteShaderChanged, hidden);
    }
}

} // namespace Vorn::Gameplay::Other
