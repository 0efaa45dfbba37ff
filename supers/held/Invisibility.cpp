/*
 * Hides the hero while the Super input is held and the energy lasts, and fades its look to match.
 * UpdateActivation decides and writes the synced isInvisible flag; UpdatePresentation only reads
 * that flag, so the look follows it wherever the decision was made. There the flag moves m_alpha,
 * m_alpha selects state and shader, and their change handlers write the hero's materials and
 * switch its parts. StartUp has to finish first: Update does nothing before IsReady, and the
 * presentation also waits for presenting_. How faint the hero gets depends on the viewer, which
 * StartUp settles once.
 */
#include "supers/held/Invisibility.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/assets/SpriteShadowProjector.h"
#include "hero/AimDriver.h"
#include "hero/Hero.h"
#include "hero/HeroChickenTarget.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netplay/InputState.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "supers/EnergyConsumers.h"
#include "supers/ISuperPresentation.h"

#include <memory>

namespace Vorn::Gameplay::Super {
namespace {

using Material = ISuperPresentation::HeroMaterial;

constexpr const char* MainColor = "_Color";
// Above this the hero counts as shown, below the low mark as faded.
constexpr float ShownAlpha = 0.99f;
// Between the two marks the hero is dissolving: an alpha of 0.5 gives Dissolve, 0.005 gives
// Invisible and 0.995 gives Idle.
constexpr float FadedAlpha = 0.01f;
// The share of the way the material alpha moves towards its goal each frame.
constexpr float MaterialAlphaShare = 0.35f;
// Someone else's hero is heard more quietly than one's own.
constexpr float OthersVolume = 0.275f;
constexpr float PitchMin = 0.9f;
constexpr float PitchMax = 1.1f;
constexpr float DissolveGradientWidth = 0.15f;

// Wait condition for StartUp. Without a local player there is no record to wait for, so it holds
// at once; with one, its data must be a PlayerData that is ready, since the team comparison
// depends on it.
bool LocalRecordSettled() {
    Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
    if (local == nullptr) {
        return true;
    }
    const auto* record = dynamic_cast<PlayerData*>(local->Data());
    return record != nullptr && record->IsReady();
}

} // namespace

// Extends the base class's table by the one flag. The bit given here is the one SetInvisible marks
// dirty, and the two must stay the same.
const Netcode::SyncClass& Invisibility::Fields() {
    static const auto table =
        Netcode::SyncClass(&Superpower::Fields()).Field(&Invisibility::isInvisible, IsInvisibleBit);
    return table;
}

const Engine::FieldTable& Invisibility::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("characterDissolve", &Invisibility::characterDissolve)
            .Field("characterInvisible", &Invisibility::characterInvisible)
            .Field("characterInvisibleSilhouette", &Invisibility::characterInvisibleSilhouette)
            .Field("rimInvisibleColor", &Invisibility::rimInvisibleColor)
            .Field("dissolveCurve", &Invisibility::dissolveCurve)
            .Field("visibleAlpha", &Invisibility::visibleAlpha);
    return table;
}

// Copies settings, properties and the flag, the latter by plain assignment and not through
// SetInvisible. The fade's progress, the current shader and the hero parts found in StartUp remain
// the target's own.
Invisibility& Invisibility::operator=(const Invisibility& other) {
    SuperpowerBase::operator=(other);
    invisibleInSfx = other.invisibleInSfx;
    invisibleOutSfx = other.invisibleOutSfx;
    characterDissolve = other.characterDissolve;
    characterInvisible = other.characterInvisible;
    characterInvisibleSilhouette = other.characterInvisibleSilhouette;
    invisibilityIcon = other.invisibilityIcon;
    dissolveRamp = other.dissolveRamp;
    dissolveMap = other.dissolveMap;
    rimInvisible = other.rimInvisible;
    rimInvisibleColor = other.rimInvisibleColor;
    dissolveCurve = other.dissolveCurve;
    visibleAlpha = other.visibleAlpha;
    Props = other.Props;
    isInvisible = other.isInvisible;
    return *this;
}

void Invisibility::Awake() {
    SuperpowerBase::Awake();
    Engine::AudioSource* source = GetComponentInChildren<Engine::AudioSource>(true);
    if (source != nullptr && IsHeadless) {
        // The sound hangs on an object of its own; on the Super's object only the source goes.
        if (source->gameObject() == gameObject()) {
            Engine::Object::Destroy(source);
        } else {
            Engine::Object::Destroy(source->gameObject());
        }
        return;
    }
    audioSource = source;
}

// Three paths lead through here: a headless server needs only the energy consumer, the controlling
// player knows its view at once, and other viewers wait until the local record can tell their
// team. OnReady comes last on each path, because it opens Update to the code that uses what was
// set up.
Engine::Routine Invisibility::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<InvisibilityProperties>();
    if (Character::Hero* owner = Hero()) {
        if (auto* target = owner->GetComponent<Character::HeroChickenTarget>()) {
            // The original target type is noted before any activation can replace it with Ignore,
            // so that UpdateActivation can put it back.
            chickenTarget = target;
            defaultChickenTargetType = target->targetType;
        }
    }
    if (IsHeadless) {
        SetEnergyConsumer(std::make_unique<EnergyPerSecondConsumer>(*this));
        OnReady();
        co_return;
    }
    if (ControlledHere()) {
        isInLocalTeam = true;
        invisibleAlpha = visibleAlpha;
    } else {
        co_await Engine::WaitUntil(LocalRecordSettled);
        if (Character::Hero* owner = Hero()) {
            DecideViewer(*owner);
        }
    }
    // Fetched again because the wait above may have lasted many frames and the hero may be gone.
    // In that case the Super never becomes ready.
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        co_return;
    }
    FindHeroParts(*owner);
    // Added only on this path, after the hero's parts are found, so a headless server never
    // reaches the sound code.
    trackIsInvisible.OnChanged.Add(Engine::Action<bool>::Bind<&Invisibility::OnInvisibleChanged>(this));
    if (Engine::AudioSource* source = audioSource.Get(); source != nullptr && !ControlledHere()) {
        // Scales the volume set on the source instead of replacing it: 0.8 becomes 0.22. It must
        // run only once, as a second pass would scale it again.
        source->SetVolume(source->volume() * OthersVolume);
    }
    listening_ = true;
    Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTookDamage);
    presenting_ = true;
    SetEnergyConsumer(std::make_unique<EnergyPerSecondConsumer>(*this));
    OnReady();
}

void Invisibility::DecideViewer(Character::Hero& owner) {
    Networking::NetworkCharacter* character = owner.Character();
    const std::uint8_t team = character != nullptr ? character->TeamID() : 0;
    // Team 0 is no team: a viewer without one is nobody's teammate.
    isInLocalTeam = team != 0 && Teams::LocalTeam() == team;
    // Teammates see a faint hero at visibleAlpha, everyone else sees nothing.
    invisibleAlpha = isInLocalTeam ? visibleAlpha : 0.0f;
}

void Invisibility::FindHeroParts(Character::Hero& owner) {
    Engine::GameObject* root = owner.gameObject();
    snapshotPlayer = root->GetComponentInChildren<Character::HeroSnapshotPlayer>(true);
    worldCanvas = root->GetComponentInChildren<Engine::UI::Canvas>(true);
    shadowProjector = root->GetComponentInChildren<Components::SpriteShadowProjector>(true);
    skinTarget = root->GetComponentInChildren<Character::HeroSkinTarget>(true);
    ISuperPresentation& presentation = ISuperPresentation::Get();
    presentation.SetStatusDetailIcon(owner, invisibilityIcon);
    presentation.ShowStatusDetailIcon(owner, false);
    // Remembers the body colour before any fade, because the invisible look overwrites all four
    // channels. If the material has no such colour, the preset default stays.
    defaultBodyColor =
        presentation.HeroMaterialColor(owner, Material::Body, MainColor).value_or(defaultBodyColor);
}

void Invisibility::OnDestroy() {
    Superpower::OnDestroy();
    Character::Hero* owner = Hero();
    // The aim list is touched only for a hero that is still active. The match events are left only
    // if StartUp got as far as joining them.
    if (owner != nullptr && owner->IsActive()) {
        Character::AimDriver::RemoveFromIgnored(owner);
    }
    trackIsInvisible.OnChanged.Remove(Engine::Action<bool>::Bind<&Invisibility::OnInvisibleChanged>(this));
    if (listening_) {
        listening_ = false;
        Character::IMatchForHero::Get().Unsubscribe(*this);
    }
}

void Invisibility::Update() {
    if (!IsReady()) {
        return;
    }
    if (CanDecide()) {
        UpdateActivation();
    }
    if (presenting_ && !IsHeadless) {
        UpdatePresentation();
    }
}

// Works as a two-way switch on the usable test: the first usable frame hides the hero, each usable
// frame pays, and the first unusable one undoes it all. Releasing the input, running out of energy
// and CanBeUsed turning false therefore share one way out.
void Invisibility::UpdateActivation() {
    Character::Hero* owner = Hero();
    Character::EnergyConsumer* consumer = GetEnergyConsumer();
    // The per-second consumer's own test includes the movement disable: a dizzy hero cannot hide.
    const bool usable = owner != nullptr && consumer != nullptr && owner->Input().Super.State() &&
                        consumer->CanConsume() && CanBeUsed();
    if (usable && !isInvisible) {
        // What is changed here for aiming, chickens and energy must be undone in the branch below,
        // or the hero would stay ignored after showing again.
        Character::AimDriver::AddToIgnored(owner);
        if (Character::HeroChickenTarget* target = chickenTarget.Get()) {
            target->targetType = Character::ChickenTarget::TargetType::Ignore;
        }
        SetInvisible(true);
        if (Props.disableEnergyCollectionWhenInvisible) {
            owner->Status()->collectEnergy = false;
        }
    }
    if (usable) {
        // Unlike the other held Supers it pays on the frame it starts, too.
        consumer->Consume();
    } else if (isInvisible) {
        // Without an owner there is nothing to undo on the hero, but the flag still has to fall.
        if (owner != nullptr) {
            Character::AimDriver::RemoveFromIgnored(owner);
            owner->Status()->collectEnergy = true;
        }
        if (Character::HeroChickenTarget* target = chickenTarget.Get()) {
            target->targetType = defaultChickenTargetType;
        }
        SetInvisible(false);
    }
}

// Marks the field dirty only on a real change, so holding the input does not send the same value
// again and again.
void Invisibility::SetInvisible(bool value) {
    if (isInvisible != value) {
        isInvisible = value;
        SetDirtyBit(IsInvisibleBit);
    }
}

void Invisibility::UpdatePresentation() {
    // Reports the flag to the track whose OnChanged leads to OnInvisibleChanged and its sound. It
    // runs before the fade, so the sound belongs to the start of the fade and not to its end.
    trackIsInvisible.Check(isInvisible);
    const float goal = isInvisible ? 0.0f : 1.0f;
    // A full fade takes dissolveDuration seconds: with a duration of 0.5, a frame of 0.05 s moves
    // alpha by 0.1. Reversing midway continues from the current alpha, so the look does not jump.
    SetAlpha(Engine::Mathf::MoveTowards(m_alpha, goal, Engine::Time::deltaTime() / Props.dissolveDuration));
    if (state != InvisibleState::Invisible) {
        return;
    }
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    // A spotted hero rises to visibleAlpha for every viewer and loses the icon until the time runs
    // out, while state and shader stay those of an invisible hero.
    const bool spotted = spottedUntilTime > Engine::Time::time();
    ISuperPresentation::Get().ShowStatusDetailIcon(*owner, !spotted);
    MoveMaterialAlpha(spotted ? visibleAlpha : invisibleAlpha);
}

void Invisibility::MoveMaterialAlpha(float target) {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    ISuperPresentation& presentation = ISuperPresentation::Get();
    for (const Material material : {Material::Body, Material::Clothing}) {
        if (auto color = presentation.HeroMaterialColor(*owner, material, MainColor)) {
            // Covers 35 percent of the remaining way per frame: from 0 towards 0.5 it gives 0.175,
            // then about 0.289. It starts from the alpha the material holds now, so a changed
            // target is approached smoothly.
            color->a = Engine::Mathf::Lerp(color->a, target, MaterialAlphaShare);
            presentation.SetHeroMaterialColor(*owner, material, MainColor, *color);
        }
    }
}

void Invisibility::SetAlpha(float value) {
    // Once the fade has reached its goal this stops the chain, so shader and state handlers are
    // not run on every frame.
    if (Engine::Mathf::Approximately(value, m_alpha)) {
        return;
    }
    m_alpha = value;
    OnAlphaChanged();
}

void Invisibility::SetState(InvisibleState value) {
    if (state != value) {
        // Stored before the handler runs, because OnStateChanged reads the member, as does
        // OverrideSkinVisibility if it is called from there.
        state = value;
        OnStateChanged();
    }
}

void Invisibility::SetCurrentShader(const std::shared_ptr<Engine::Shader>& shader) {
    if (shader == m_currentShader) {
        return;
    }
    m_currentShader = shader;
    if (Character::Hero* owner = Hero()) {
        // The override goes first, and OnShaderChanged then writes the material values that belong
        // to the new look. A null shader stands for no override.
        ISuperPresentation::Get().OverrideHeroShader(*owner, shader);
    }
    OnShaderChanged();
}

void Invisibility::OnAlphaChanged() {
    // State is settled before the shader, so the hero's parts are switched before its materials
    // are rewritten.
    SetState(m_alpha > ShownAlpha   ? InvisibleState::Idle
             : m_alpha < FadedAlpha ? InvisibleState::Invisible
                                    : InvisibleState::Dissolve);
    if (m_alpha > ShownAlpha) {
        SetCurrentShader(nullptr);
        return;
    }
    if (m_alpha < FadedAlpha) {
        // The controlling player gets a silhouette shader of its own; teammates and others share
        // one and differ only in the alpha that MoveMaterialAlpha aims for.
        SetCurrentShader(ShaderNamed(ControlledHere() ? characterInvisibleSilhouette : characterInvisible));
        return;
    }
    SetCurrentShader(ShaderNamed(characterDissolve));
    if (Character::Hero* owner = Hero()) {
        // The curve takes the progress of the vanishing, not the alpha: an alpha of 0.75 is
        // evaluated at 0.25. Body and clothing get the same value so that they dissolve together.
        const float dissolve = dissolveCurve.Evaluate(1.0f - m_alpha);
        ISuperPresentation& presentation = ISuperPresentation::Get();
        presentation.SetHeroMaterialFloat(*owner, Material::Body, "_DissolveValue", dissolve);
        presentation.SetHeroMaterialFloat(*owner, Material::Clothing, "_DissolveValue", dissolve);
    }
}

void Invisibility::OnStateChanged() {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    ISuperPresentation& presentation = ISuperPresentation::Get();
    if (state == InvisibleState::Idle && ControlledHere()) {
        // Holding must start anew once the hero shows again.
        presentation.ReleaseHudButton("super");
    }
    // Only the fully faded state counts; while dissolving, the parts below stay on or come back
    // on.
    const bool invisible = state == InvisibleState::Invisible;
    if (Character::HeroSnapshotPlayer* snapshots = snapshotPlayer.Get()) {
        snapshots->disabled = invisible;
    }
    presentation.ShowStatusDetailIcon(*owner, invisible);
    if (Character::HeroSkinTarget* skins = skinTarget.Get()) {
        skins->RefreshVisibility();
    }
    // Teammates still see the hero faintly, so its particles, canvas and shadows stay. For anyone
    // else these would give away its position.
    if (isInLocalTeam) {
        return;
    }
    if (Character::PlayerParticles* particles = owner->Refs.particles.Get()) {
        particles->SetEnabled(!invisible);
    }
    if (Engine::UI::Canvas* canvas = worldCanvas.Get()) {
        canvas->SetEnabled(!invisible);
    }
    if (Components::SpriteShadowProjector* shadow = shadowProjector.Get()) {
        shadow->SetEnabled(!invisible);
    }
    if (Engine::SkinnedMeshRenderer* mesh = owner->Refs.skinnedMeshRenderer.Get()) {
        mesh->SetShadowCastingMode(invisible ? Engine::ShadowCastingMode::Off
                                             : Engine::ShadowCastingMode::On);
    }
}

void Invisibility::OnShaderChanged() {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    ISuperPresentation& presentation = ISuperPresentation::Get();
    const std::shared_ptr<Engine::Shader>& shader = m_currentShader;
    // Back to the normal look. The body gets its remembered colour, while the clothing keeps its
    // own and only has its alpha restored.
    if (shader == nullptr) {
        presentation.SetHeroMaterialColor(*owner, Material::Body, MainColor, defaultBodyColor);
        if (auto clothing = presentation.HeroMaterialColor(*owner, Material::Clothing, MainColor)) {
            clothing->a = 1.0f;
            presentation.SetHeroMaterialColor(*owner, Material::Clothing, MainColor, *clothing);
        }
        return;
    }
    if (shader == ShaderNamed(characterDissolve)) {
        // These inputs stay the same for every fade, so they are written once; the value that
        // changes during the fade comes from OnAlphaChanged.
        if (dissolveShaderInited) {
            return;
        }
        dissolveShaderInited = true;
        for (const Material material : {Material::Body, Material::Clothing}) {
            presentation.SetHeroMaterialTexture(*owner, material, "_DissolveMap", dissolveMap);
            presentation.SetHeroMaterialTexture(*owner, material, "_DissolveGradientTexture", dissolveRamp);
            presentation.SetHeroMaterialFloat(*owner, material, "_DissolveGradientWidth",
                                              DissolveGradientWidth);
        }
        return;
    }
    // Begins the invisible look at alpha 0. UpdatePresentation then raises it towards the viewer's
    // alpha, so a teammate sees the hero fade in faintly.
    presentation.SetHeroMaterialColor(*owner, Material::Body, MainColor,
                                      Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    if (auto clothing = presentation.HeroMaterialColor(*owner, Material::Clothing, MainColor)) {
        clothing->a = 0.0f;
        presentation.SetHeroMaterialColor(*owner, Material::Clothing, MainColor, *clothing);
    }
    for (const Material material : {Material::Body, Material::Clothing}) {
        presentation.SetHeroMaterialColor(*owner, material, "_RimColor", rimInvisibleColor);
        presentation.SetHeroMaterialFloat(*owner, material, "_RimMinVert", rimInvisible.min);
        presentation.SetHeroMaterialFloat(*owner, material, "_RimMaxVert", rimInvisible.max);
    }
}

void Invisibility::OnInvisibleChanged(bool value) {
    Engine::AudioSource* source = audioSource.Get();
    Character::Hero* owner = Hero();
    if (source == nullptr || owner == nullptr) {
        return;
    }
    // Places the sound where the hero is at the switch; without a breast position the source stays
    // where it was.
    if (const auto breast = owner->BreastPosition()) {
        source->transform()->SetPosition(*breast);
    }
    source->SetClip(value ? invisibleInSfx : invisibleOutSfx);
    source->SetPitch(Engine::Random::Range(PitchMin, PitchMax));
    source->Play();
}

void Invisibility::OnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* /*victim*/,
                                      std::uint16_t /*value*/, std::uint8_t /*type*/,
                                      std::uint8_t /*flags*/) {
    Character::Hero* owner = Hero();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    // Counts only damage dealt by this hero, not damage it takes. Each hit sets the end anew
    // instead of adding to it: with a duration of 2, hits at 10 s and 11 s keep the hero spotted
    // until 13 s. A hit made before hiding counts as well.
    if (aggressor != nullptr && character != nullptr && character->Data() == aggressor) {
        spottedUntilTime = Engine::Time::time() + Props.spottedDuration;
    }
}

std::uint32_t Invisibility::OverrideSkinVisibility(std::uint32_t visible) {
    // Hides all skins as soon as the dissolve begins, not only at full invisibility, and until the
    // hero is fully shown again.
    return state != InvisibleState::Idle ? 0u : SuperpowerBase::OverrideSkinVisibility(visible);
}

std::shared_ptr<Engine::Shader> Invisibility::ShaderNamed(const std::string& name) const {
    // An empty name means no shader, which SetCurrentShader takes as no override.
    return name.empty() ? nullptr : Engine::Shader::Find(name);
}

// False as well while the hero or its character is missing, so such a hero is treated as someone
// else's.
bool Invisibility::ControlledHere() {
    Character::Hero* owner = Hero();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

} // namespace Vorn::Gameplay::Super
