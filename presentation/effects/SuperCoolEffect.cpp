/*
 * Plays a short full-screen highlight for a knock-out, a kill, a crown pick-up or a goal: recorded
 * renderers and canvases are switched off except those of the actors involved, and speed lines, a
 * blue or red panel and another far clip plane take over. Start records the scene and subscribes
 * to the match events, and later spawns add to the same list of states. The event handlers decide
 * whether a play concerns the local player and which transforms stay visible, then call Play or
 * PlayDirected. Both end in EnableEffect, which sets a stop time that Update watches to restore
 * the scene. One play runs at a time, and requests made meanwhile are dropped.
 */
#include "presentation/effects/SuperCoolEffect.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroBonesSnapshot.h"
#include "hero/HeroPresentation.h"
#include "hero/InteractableObject.h"
#include "hero/Skin.h"
#include "hero/SkinTarget.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "match/modes/crown/CrownModeEvents.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/football/BallTransform.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/LocalTeamGoalpost.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>
#include <limits>

namespace Vorn::Gameplay {
// Registered with the match's types.
const Engine::EnumTable& DescribeEnum(GameplayMode);
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Other {
namespace {

using FallHandler = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
using CrownHandler = Engine::Action<PlayerData*, PlayerData*, CrownObject*>;
using FootballHandler = Engine::Action<FootballEventType, PlayerData*>;
using SpawnHandler = Engine::Action<Netcode::NetworkIdentity*>;
using SkinHandler = Engine::Action<Character::Skin*>;
using SnapshotHandler = Engine::Action<Character::HeroBonesSnapshot*>;

// Common part of the recorded switches: it holds the target by a Ref, so a state can outlive its
// object. IsValid then turns false, and DisableStates and RestoreStates drop the entry on their
// next pass.
template <class T>
class RendererStateBase : public IRendererState {
public:
    // The recorder saves the switch once the state is whole.
    explicit RendererStateBase(T& target) : target_(&target) {}
    // The other methods test the target themselves, so a state whose object is gone answers false
    // and ignores writes.
    bool IsValid() const override { return static_cast<bool>(target_); }
    bool IsChildOf(const Engine::Transform& parent) const override {
        return target_ && target_->transform()->IsChildOf(&parent);
    }

protected:
    Engine::Ref<T> target_;
};

class RendererState : public RendererStateBase<Engine::Renderer> {
public:
    using RendererStateBase::RendererStateBase;
    bool State() const override { return target_ && target_->enabled(); }
    void SetState(bool value) override {
        if (target_) {
            target_->SetEnabled(value);
        }
    }
};

class CanvasState : public RendererStateBase<Engine::UI::Canvas> {
public:
    using RendererStateBase::RendererStateBase;
    bool State() const override { return target_ && target_->enabled(); }
    void SetState(bool value) override {
        if (target_) {
            target_->SetEnabled(value);
        }
    }
};

class CanvasGroupState : public RendererStateBase<Engine::UI::CanvasGroup> {
public:
    using RendererStateBase::RendererStateBase;
    // A nearly transparent group, at an alpha of 0.01 or less, counts as hidden and is not brought
    // back after the play.
    bool State() const override { return target_ && target_->alpha() > 0.01f; }
    // Shown means fully opaque: a group faded to half before the play comes back at 1.
    void SetState(bool value) override {
        if (target_) {
            target_->SetAlpha(value ? 1.0f : 0.0f);
        }
    }
};

// Null counts as not local, so handlers can pass a missing aggressor or victim straight in.
bool IsLocal(PlayerData* player) {
    return player != nullptr && player->IsControlledLocally();
}

Engine::Transform* CharacterOf(PlayerData* player) {
    Networking::NetworkCharacter* character = player != nullptr ? player->Character() : nullptr;
    return character != nullptr ? character->transform() : nullptr;
}

// Empty if the player, the character or its Hero component is missing, or if the hero has no
// breast position to give; callers choose their own fallback.
std::optional<Engine::Vector3> BreastOf(PlayerData* player) {
    Networking::NetworkCharacter* character = player != nullptr ? player->Character() : nullptr;
    const Character::Hero* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    return hero != nullptr ? hero->BreastPosition() : std::nullopt;
}

bool InModes(const std::vector<GameplayMode>& modes, GameplayMode mode) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

} // namespace

// Copies the designer's settings only. Recorded states, camera references, the subscription flag
// and a running play stay with each instance.
SuperCoolEffect& SuperCoolEffect::operator=(const SuperCoolEffect& other) {
    MonoSingleton::operator=(other);
    effectCanvas = other.effectCanvas;
    speedLines = other.speedLines;
    directedSpeedLines = other.directedSpeedLines;
    bluePanel = other.bluePanel;
    redPanel = other.redPanel;
    whenToPlayKoEffect = other.whenToPlayKoEffect;
    whenToPlayKillEffect = other.whenToPlayKillEffect;
    effectDuration = other.effectDuration;
    positiveSwooshSfx = other.positiveSwooshSfx;
    negativeSwooshSfx = other.negativeSwooshSfx;
    defaultFarClipPlane = other.defaultFarClipPlane;
    effectFarClipPlane = other.effectFarClipPlane;
    return *this;
}

const Engine::FieldTable& SuperCoolEffect::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("effectCanvas", &SuperCoolEffect::effectCanvas)
                                  .Field("speedLines", &SuperCoolEffect::speedLines)
                                  .Field("directedSpeedLines", &SuperCoolEffect::directedSpeedLines)
                                  .Field("bluePanel", &SuperCoolEffect::bluePanel)
                                  .Field("redPanel", &SuperCoolEffect::redPanel)
                                  .Field("whenToPlayKoEffect", &SuperCoolEffect::whenToPlayKoEffect)
                                  .Field("whenToPlayKillEffect", &SuperCoolEffect::whenToPlayKillEffect)
                                  .Field("effectDuration", &SuperCoolEffect::effectDuration)
                                  .Field("positiveSwooshSfx", &SuperCoolEffect::positiveSwooshSfx)
                                  .Field("negativeSwooshSfx", &SuperCoolEffect::negativeSwooshSfx)
                                  .Field("defaultFarClipPlane", &SuperCoolEffect::defaultFarClipPlane)
                                  .Field("effectFarClipPlane", &SuperCoolEffect::effectFarClipPlane);
    return table;
}

void SuperCoolEffect::Start() {
    // The flag keeps a second Start from recording the scene and adding the handlers twice.
    if (IsBeingDestroyed() || subscribed_) {
        return;
    }
    // Takes in all that the active scene holds at this moment; what appears later comes through
    // the spawn, skin and snapshot handlers or the defineStates hook.
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        DefineStates(*root->transform());
    }
    Engine::Camera* main = Engine::Camera::main();
    // Without a main camera the first one listed is used, and with no camera at all the reference
    // stays empty.
    if (main == nullptr) {
        const std::vector<Engine::Camera*> cameras = Engine::Camera::allCameras();
        main = cameras.empty() ? nullptr : cameras.front();
    }
    camera_ = Engine::Ref<Engine::Camera>(main);
    if (Engine::UI::Canvas* canvas = effectCanvas.Get()) {
        canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(main);
    }
    // The rig's virtual camera sets the lens where the arena has one; else the camera is its own.
    virtualCamera_ = Engine::Ref<Engine::Component>(Engine::FindObjectOfType<Engine::VirtualCamera>());
    // The lens in use replaces the designer's value, which remains only where there is no camera
    // to read. It has to be read after both camera references are set and before DisableEffect,
    // which writes it back.
    defaultFarClipPlane = FarClipPlane();
    if (Engine::UI::Canvas* canvas = effectCanvas.Get()) {
        canvas->gameObject()->SetActive(true);
    }
    // Brings canvas, panels and lines to their idle state. The canvas object was activated just
    // before, so from here on only its enabled switch decides whether it shows.
    DisableEffect();

    subscribed_ = true;
    // The hero code reaches the effect through these three hooks. They capture nothing and look up
    // the instance at each call, so without one they do nothing or answer false and 0.
    Character::SuperCoolEffect::defineStates = [](Engine::Transform& root) {
        if (SuperCoolEffect* effect = Inst()) {
            effect->DefineStates(root);
        }
    };
    Character::SuperCoolEffect::isPlaying = [] {
        const SuperCoolEffect* effect = Inst();
        return effect != nullptr && effect->IsPlaying();
    };
    Character::SuperCoolEffect::duration = [] {
        const SuperCoolEffect* effect = Inst();
        return effect != nullptr ? effect->effectDuration : 0.0f;
    };
    ModeEventsBase::OnPlayerKnockedOut.Add(FallHandler::Bind<&SuperCoolEffect::OnPlayerKnockedOut>(this));
    ModeEventsBase::OnPlayerKilled.Add(FallHandler::Bind<&SuperCoolEffect::OnPlayerKilled>(this));
    CrownModeEvents::OnCrownOwnerChanged.Add(CrownHandler::Bind<&SuperCoolEffect::OnCrownOwnerChanged>(this));
    FootballModeEvents::OnFootballEvent.Add(FootballHandler::Bind<&SuperCoolEffect::FootballEvent>(this));
    if (Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
        client->OnSpawned().Add(SpawnHandler::Bind<&SuperCoolEffect::OnNetworkSpawned>(this));
    }
    Character::Skin::OnSetUp.Add(SkinHandler::Bind<&SuperCoolEffect::OnSkinSetUp>(this));
    Character::HeroBonesSnapshot::OnSpawned.Add(
        SnapshotHandler::Bind<&SuperCoolEffect::OnSnapshotSpawned>(this));
}

void SuperCoolEffect::OnDestroy() {
    // Only an instance that got through Start has anything to undo. An instance that never
    // subscribed must not clear the hooks, which may belong to another one.
    if (subscribed_) {
        subscribed_ = false;
        // Each Remove binds the same method and instance as the matching Add, since that pair
        // identifies the handler. An added subscription needs its counterpart here, or the event
        // would keep calling a destroyed object.
        ModeEventsBase::OnPlayerKnockedOut.Remove(
            FallHandler::Bind<&SuperCoolEffect::OnPlayerKnockedOut>(this));
        ModeEventsBase::OnPlayerKilled.Remove(FallHandler::Bind<&SuperCoolEffect::OnPlayerKilled>(this));
        CrownModeEvents::OnCrownOwnerChanged.Remove(
            CrownHandler::Bind<&SuperCoolEffect::OnCrownOwnerChanged>(this));
        FootballModeEvents::OnFootballEvent.Remove(
            FootballHandler::Bind<&SuperCoolEffect::FootballEvent>(this));
        for (Netcode::NetworkClient* client : {Netcode::NetworkClient::Active()}) {
            if (client != nullptr) {
                client->OnSpawned().Remove(SpawnHandler::Bind<&SuperCoolEffect::OnNetworkSpawned>(this));
            }
        }
        Character::Skin::OnSetUp.Remove(SkinHandler::Bind<&SuperCoolEffect::OnSkinSetUp>(this));
        Character::HeroBonesSnapshot::OnSpawned.Remove(
            SnapshotHandler::Bind<&SuperCoolEffect::OnSnapshotSpawned>(this));
        Character::SuperCoolEffect::defineStates = nullptr;
        Character::SuperCoolEffect::isPlaying = nullptr;
        Character::SuperCoolEffect::duration = nullptr;
    }
    MonoSingleton::OnDestroy();
}

// Raises OnPlay or OnStop only on a real change, so the DisableEffect call in Start sends no stop
// for a play that never was. The flag is set first, so listeners that ask IsPlaying get the new
// answer.
void SuperCoolEffect::SetIsPlaying(bool value) {
    if (isPlaying_ == value) {
        return;
    }
    isPlaying_ = value;
    SharedUtility::Tools::SafeInvoke(value ? OnPlay : Character::SuperCoolEffect::OnStop);
}

// Reads from the same place SetFarClipPlane writes to: the virtual camera's lens if there is one,
// else the camera itself. The two must keep the same preference, or the restored distance would
// come from the wrong source.
float SuperCoolEffect::FarClipPlane() const {
    if (const auto* rig = dynamic_cast<const Engine::VirtualCamera*>(virtualCamera_.Get())) {
        return rig->Lens.FarClipPlane;
    }
    const Engine::Camera* camera = camera_.Get();
    return camera != nullptr ? camera->farClipPlane() : defaultFarClipPlane;
}

void SuperCoolEffect::SetFarClipPlane(float distance) {
    if (auto* rig = dynamic_cast<Engine::VirtualCamera*>(virtualCamera_.Get())) {
        rig->Lens.FarClipPlane = distance;
    } else if (Engine::Camera* camera = camera_.Get()) {
        camera->SetFarClipPlane(distance);
    }
}

void SuperCoolEffect::DefineStates(Engine::Transform& root) {
    DefineStatesOf(root);
}

// Records every renderer and canvas below the root, inactive ones included, so that those
// activated later are covered too. Recording saves the current switch but hides nothing, so an
// object that spawns during a play stays visible.
void SuperCoolEffect::DefineStatesOf(Engine::Transform& root) {
    const Engine::Transform* own = transform();
    for (Engine::Renderer* renderer : root.gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        // The effect's own renderers and canvases are left out, as the play would otherwise hide
        // its own speed lines and panels.
        if (!renderer->transform()->IsChildOf(own)) {
            states_.push_back(std::make_unique<RendererState>(*renderer));
            states_.back()->SaveState();
        }
    }
    for (Engine::UI::Canvas* canvas : root.gameObject()->GetComponentsInChildren<Engine::UI::Canvas>(true)) {
        if (canvas->transform()->IsChildOf(own)) {
            continue;
        }
        // A canvas with a group on the same object is hidden through the group's alpha, and its
        // enabled switch is left alone. Only one of the two is recorded per canvas.
        if (auto* group = canvas->GetComponent<Engine::UI::CanvasGroup>()) {
            states_.push_back(std::make_unique<CanvasGroupState>(*group));
        } else {
            states_.push_back(std::make_unique<CanvasState>(*canvas));
        }
        states_.back()->SaveState();
    }
}

// One live state anywhere under the root is enough. The spawn handlers use this to avoid recording
// an object again when several events report it.
bool SuperCoolEffect::IsRecorded(const Engine::Transform& root) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const auto& state) { return state->IsValid() && state->IsChildOf(root); });
}

void SuperCoolEffect::OnNetworkSpawned(Netcode::NetworkIdentity* identity) {
    if (identity == nullptr) {
        return;
    }
    // The marker is looked up on the topmost parent, so one marker there exempts whatever spawns
    // anywhere in that hierarchy.
    Engine::Transform* root = identity->transform()->root();
    const auto* marker = root->GetComponent<SuperCoolEffectOverride>();
    if ((marker != nullptr && marker->ignored) || IsRecorded(*identity->transform())) {
        return;
    }
    DefineStatesOf(*identity->transform());
}

void SuperCoolEffect::OnSkinSetUp(Character::Skin* skin) {
    if (skin != nullptr && !IsRecorded(*skin->transform())) {
        DefineStatesOf(*skin->transform());
    }
}

void SuperCoolEffect::OnSnapshotSpawned(Character::HeroBonesSnapshot* snapshot) {
    if (snapshot != nullptr && !IsRecorded(*snapshot->transform())) {
        DefineStatesOf(*snapshot->transform());
    }
}

// The undirected variant. The lines are switched on only after the check for a running play, so a
// refused request changes nothing on screen.
void SuperCoolEffect::Play(bool isBlue, float duration, bool shakeCamera, const SkipList& skipParents) {
    if (isPlaying_) {
        return;
    }
    SetActive(speedLines.Get(), true);
    EnableEffect(isBlue, duration, shakeCamera, skipParents);
}

void SuperCoolEffect::PlayDirected(bool isBlue, float duration, const Engine::Vector3& direction,
                                   bool shakeCamera, const SkipList& skipParents) {
    if (isPlaying_) {
        return;
    }
    // No new directed play starts once the match is finished; without a mode manager there is no
    // such limit.
    if (const ModeManagerBase* manager = ModeManagerBase::Inst();
        manager != nullptr && manager->GetMatchStatus() == MatchStatus::Finished) {
        return;
    }
    if (Engine::ParticleSystem* lines = directedSpeedLines.Get()) {
        // Must precede activation, so the particles do not start out along the direction of the
        // previous play.
        lines->transform()->SetRotation(Engine::Quaternion::LookRotation(direction));
        lines->gameObject()->SetActive(true);
    }
    EnableEffect(isBlue, duration, shakeCamera, skipParents);
}

// Shared second half of both play methods, which have already ruled out a running play and
// switched on their own lines.
void SuperCoolEffect::EnableEffect(bool isBlue, float duration, bool shakeCamera,
                                   const SkipList& skipParents) {
    // OnPlay is raised before the states are saved, so whatever its listeners switch is part of
    // what gets saved and restored.
    SetIsPlaying(true);
    DisableStates(skipParents);
    if (Engine::UI::Canvas* canvas = effectCanvas.Get()) {
        canvas->SetEnabled(true);
    }
    SetFarClipPlane(effectFarClipPlane);
    SetActive(bluePanel.Get(), isBlue);
    SetActive(redPanel.Get(), !isBlue);
    // The shake is a hook that may be unset, in which case the play goes on without it.
    if (shakeCamera && Character::SuperCoolEffect::playContinuousShake) {
        Character::SuperCoolEffect::playContinuousShake(Engine::Vector3(1.0f, 1.0f, 1.0f), duration);
    }
    // Started at 12.0 with a duration of 0.5, the play ends in the first Update at or after 12.5.
    stopAt_ = Engine::Time::time() + duration;
}

void SuperCoolEffect::Update() {
    if (isPlaying_ && stopAt_ >= 0.0f && Engine::Time::time() >= stopAt_) {
        // A negative value means that no stop is pending. It is cleared before OnStop goes out, so
        // a listener that starts the next play at once keeps the stop time it sets.
        stopAt_ = -1.0f;
        // The scene comes back before DisableEffect raises OnStop, so listeners find the renderers
        // already switched on again.
        RestoreStates();
        DisableEffect();
    }
}

void SuperCoolEffect::DisableStates(const SkipList& skipParents) {
    // Walks backwards so that erasing does not disturb the entries still to visit: with three
    // states and a dead one at index 1, the pass goes 2, 1 (erased), 0.
    for (std::size_t i = states_.size(); i-- > 0;) {
        IRendererState& state = *states_[i];
        if (!state.IsValid()) {
            states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool skipped = std::any_of(skipParents.begin(), skipParents.end(), [&](const auto& parent) {
            // Skip lists may hold empty references, for example for a player without a character,
            // and these match nothing.
            return parent && state.IsChildOf(*parent);
        });
        if (!skipped) {
            // Saved anew at each play, as the switch may have changed since recording. It must
            // come before switching off, or everything would be remembered as hidden.
            state.SaveState();
            state.SetState(false);
        }
    }
}

void SuperCoolEffect::RestoreStates() {
    for (std::size_t i = states_.size(); i-- > 0;) {
        IRendererState& state = *states_[i];
        if (!state.IsValid()) {
            states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (state.SavedState()) {
            state.SetState(true);
        }
    }
}

// Puts the effect's own parts back to idle and ends the play; the hidden scene objects are the
// business of RestoreStates. SetIsPlaying comes last, so OnStop finds everything here already
// reset.
void SuperCoolEffect::DisableEffect() {
    if (Engine::UI::Canvas* canvas = effectCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    SetFarClipPlane(defaultFarClipPlane);
    SetActive(bluePanel.Get(), false);
    SetActive(redPanel.Get(), false);
    SetActive(speedLines.Get(), false);
    SetActive(directedSpeedLines.Get(), false);
    SetIsPlaying(false);
}

// Collects what stays visible: both characters and, for a thrown object, the spawned interactable
// closest to the victim's breast. The event does not say which object hit, so the distance
// decides.
SuperCoolEffect::SkipList SuperCoolEffect::ActorsOf(PlayerData* aggressor, PlayerData* victim,
                                                    std::uint8_t damageType) const {
    SkipList skip{Engine::Ref<Engine::Transform>(CharacterOf(aggressor)),
                  Engine::Ref<Engine::Transform>(CharacterOf(victim))};
    const std::optional<Engine::Vector3> breast = BreastOf(victim);
    if (damageType == static_cast<std::uint8_t>(Character::DamageType::ThrownObject) && breast) {
        PhysicsUtility::InteractableObject* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (PhysicsUtility::InteractableObject* thrown :
             PhysicsUtility::InteractableObject::SpawnedObjectsOnly.ItemsList) {
            if (thrown == nullptr) {
                continue;
            }
            // Squared distances are enough for a comparison: objects 2 and 3 units away give 4 and
            // 9, and the order is the same.
            const float distance = (thrown->transform()->position() - *breast).SqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = thrown;
            }
        }
        if (nearest != nullptr) {
            skip.emplace_back(nearest->transform());
        }
    }
    return skip;
}

void SuperCoolEffect::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                         std::uint8_t) {
    const ModeManagerBase* manager = ModeManagerBase::Inst();
    // A running play also silences the swoosh here, because the handler leaves before reaching it.
    if (isPlaying_ || manager == nullptr) {
        return;
    }
    // A knock-out counts only in the listed modes, with a known aggressor, and with the local
    // player on one of the two sides. Age decay never triggers it.
    if (!InModes(whenToPlayKoEffect, manager->GetGameplayMode()) ||
        damageType == static_cast<std::uint8_t>(Character::DamageType::AgeDecay) || aggressor == nullptr ||
        !(IsLocal(aggressor) || IsLocal(victim))) {
        return;
    }
    // Blue with the positive sound if the local player struck, red with the negative one if the
    // local player was struck.
    const bool blue = IsLocal(aggressor);
    // Points from the victim to the aggressor; PlayDirected turns the speed lines along it.
    const Engine::Vector3 direction =
        BreastOf(aggressor).value_or(Engine::Vector3()) - BreastOf(victim).value_or(Engine::Vector3());
    PlayDirected(blue, effectDuration, direction, true, ActorsOf(aggressor, victim, damageType));
    // The swoosh does not depend on the play: it sounds at the victim even if PlayDirected refused
    // because the match is finished.
    const Engine::Vector3 at = BreastOf(victim).value_or(Engine::Vector3());
    (blue ? positiveSwooshSfx : negativeSwooshSfx).PlayRandom(at);
}

void SuperCoolEffect::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                                     std::uint8_t) {
    if (damageType == static_cast<std::uint8_t>(Character::DamageType::AgeDecay) || isPlaying_) {
        return;
    }
    // The local player's own death is shown in any mode; the list of modes limits only the kills
    // of others.
    if (!IsLocal(victim)) {
        const ModeManagerBase* manager = ModeManagerBase::Inst();
        if (manager == nullptr || !InModes(whenToPlayKillEffect, manager->GetGameplayMode())) {
            return;
        }
    }
    // Unlike a knock-out, a kill may come without an aggressor. It is then never blue, and passes
    // the next check only if the victim is local.
    const bool blue = aggressor != nullptr && IsLocal(aggressor);
    if (!blue && !IsLocal(victim)) {
        return;
    }
    const Engine::Vector3 from = BreastOf(victim).value_or(Engine::Vector3());
    std::optional<Engine::Vector3> toward = aggressor != nullptr ? BreastOf(aggressor) : std::nullopt;
    // With no aggressor position the lines point from the victim to the camera instead. With an
    // aggressor at (5, 1, 0) and the victim at (2, 1, 0), the direction is (3, 0, 0).
    if (!toward && camera_) {
        toward = camera_->transform()->position();
    }
    PlayDirected(blue, effectDuration, toward.value_or(from) - from, true,
                 ActorsOf(aggressor, victim, damageType));
    (blue ? positiveSwooshSfx : negativeSwooshSfx).PlayRandom(from);
}

void SuperCoolEffect::OnCrownOwnerChanged(PlayerData* owner, PlayerData*, CrownObject* crown) {
    // Only the local player gaining the crown counts, so this play is always blue; losing it to
    // someone else shows nothing.
    if (!IsLocal(owner)) {
        return;
    }
    SkipList skip{Engine::Ref<Engine::Transform>(CharacterOf(owner))};
    if (crown != nullptr) {
        skip.emplace_back(crown->transform());
    }
    Play(true, effectDuration, true, skip);
    // The swoosh plays also when another play was running.
    positiveSwooshSfx.PlayRandom(crown != nullptr ? crown->transform()->position() : Engine::Vector3());
}

// Celebrates a goal for every viewer: blue if the scorer is on the local team, red otherwise.
// Other football events are ignored, and no swoosh is played here.
void SuperCoolEffect::FootballEvent(FootballEventType eventType, PlayerData* player) {
    if (eventType != FootballEventType::Goal) {
        return;
    }
    if (player == nullptr) {
        Engine::Debug::LogError("Goal scorer is not found");
        return;
    }
    PlayerData* local = nullptr;
    // The first locally controlled player found stands for the viewer; with none, the play still
    // runs without that character in the skip list.
    for (PlayerData* record : PlayerData::Spawned) {
        if (IsLocal(record)) {
            local = record;
            break;
        }
    }
    SkipList skip;
    if (local != nullptr) {
        skip.emplace_back(CharacterOf(local));
    }
    // A local scorer is not added here, which avoids listing the viewer's character twice.
    if (!IsLocal(player) && CharacterOf(player) != nullptr) {
        skip.emplace_back(CharacterOf(player));
    }
    BallTransform* ball = BallTransform::Inst();
    if (ball != nullptr) {
        skip.emplace_back(ball->transform());
        // The goalpost nearest to the ball stays visible with it, so the goal can still be read
        // while the rest of the arena is hidden.
        if (LocalTeamGoalpost* goalpost = LocalTeamGoalpost::FindNearest(ball->transform()->position())) {
            skip.emplace_back(goalpost->transform());
        }
    }
    Play(player->TeamID() == Teams::LocalTeam(), effectDuration, true, skip);
}

// The marker's one setting is read by OnNetworkSpawned when an object spawns, so changing it later
// does not remove states already recorded.
SuperCoolEffectOverride& SuperCoolEffectOverride::operator=(const SuperCoolEffectOverride& other) {
    Behaviour::operator=(other);
    ignored = other.ignored;
    return *this;
}

const Engine::FieldTable& SuperCoolEffectOverride::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("ignored", &SuperCoolEffectOverride::ignored);
    return table;
}

} // namespace Vorn::Gameplay::Other
