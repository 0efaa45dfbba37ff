/*
 * Turns events raised for the whole match into the life of one clone. Awake subscribes and
 * OnDestroy unsubscribes; the character handlers pick out their own clone by data_, the player
 * record on the same object. Init stores the owner's net id and the tuning, OnHeroSpawned starts
 * the ageing clock, and ShowAsClone builds the look and both tweens. Update then deals the ageing
 * damage, a knock-out or death schedules blink and removal, and OnCharacterDestroy passes the
 * score on. Clock and tweens are set anew for each hero, since one controller serves several in
 * turn.
 */
#include "supers/spawning/MirrorCloneController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/TaskMaster.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/HeroVelocitySnapshotEffect.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/Prefabs.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "supers/ISuperPresentation.h"
#include "supers/spawning/MirrorClone.h"

#include <limits>

namespace Vorn::Gameplay::Super {

namespace {

// Either flag alone is enough to skip the look, the tweens and the sound.
bool CloneHeadless() {
    return Character::Superpower::IsHeadless || Netcode::NetworkServer::IsHeadless();
}

// Null when the hero has no render bones, so callers test the result before reading a position.
Engine::Transform* RenderBone(const Character::Hero& hero, Character::HeroRenderBones::Bone bone) {
    const auto bones = Character::HeroRenderBones::Of(hero);
    return bones ? (*bones)[bone] : nullptr;
}

// Auto-kill is off because both tweens are replayed: one that died at its first end would fail the
// IsActive checks, and later flashes and the vanish blink would not show. It is handed back
// paused, so nothing moves until Restart.
Engine::Tween KeepPaused(Engine::Sequence sequence) {
    Engine::Tween kept(sequence.SetAutoKill(false).SetAutoPlay(false));
    kept.Pause();
    return kept;
}

} // namespace

// Looked up at the first call and kept in a function-local static, so the shader system is not
// asked during static initialisation.
std::int32_t MirrorCloneController::OutlineColorVertex() {
    static const std::int32_t id = Engine::Shader::PropertyToID("_OutlineColorVertex");
    return id;
}

std::int32_t MirrorCloneController::EmissionColor() {
    static const std::int32_t id = Engine::Shader::PropertyToID("_Emission");
    return id;
}

// A head at height 1.6 puts the display at 2.15 (1.6 + 0.55). A full swap takes two calls with the
// heroes exchanged: ShowAsClone moves the clone's display, ShadowClone::Spawn the owner's.
void MirrorCloneController::MoveStatusDisplay(Character::Hero& of, Character::Hero& over) {
    Character::PlayerStatusUI* status = of.Refs.statusUI.Get();
    const Engine::Transform* head = RenderBone(over, Character::HeroRenderBones::Head);
    if (status != nullptr && head != nullptr) {
        status->transform()->SetPosition(head->position() + Engine::Vector3(0.0f, StatusAboveHead, 0.0f));
    }
}

// The bit ties the field to the SetSyncVar call in Init, so both places must use the same one.
const Netcode::SyncClass& MirrorCloneController::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&MirrorCloneController::m_originalDataNetId, OriginalDataNetIdBit);
    return table;
}

const Engine::FieldTable& MirrorCloneController::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("spawnSfx", &MirrorCloneController::spawnSfx)
            .Field("characterSnapshotEmissive", &MirrorCloneController::characterSnapshotEmissive);
    return table;
}

// A copied listening_ would make Awake skip subscribing, and shared tweens could be killed by the
// other controller, so neither is copied. The cached owner is left out too, as OriginalData finds
// it again from the id.
MirrorCloneController& MirrorCloneController::operator=(const MirrorCloneController& other) {
    NetworkObject::operator=(other);
    m_originalDataNetId = other.m_originalDataNetId;
    props_ = other.props_;
    spawnSfx = other.spawnSfx;
    characterSnapshotEmissive = other.characterSnapshotEmissive;
    return *this;
}

void MirrorCloneController::Awake() {
    NetworkObject::Awake();
    data_ = GetComponent<PlayerData>();
    // The flag keeps a second Awake from adding the handlers twice, and tells OnDestroy whether
    // there is anything to remove.
    if (!listening_) {
        listening_ = true;
        Character::Hero::OnSpawned.Add(
            Engine::Action<Character::Hero*>::Bind<&MirrorCloneController::OnHeroSpawned>(this));
        Character::Hero::OnDestroyed.Add(
            Engine::Action<Character::Hero*>::Bind<&MirrorCloneController::OnHeroDestroyed>(this));
        Networking::NetworkCharacter::OnDestroyed.Add(
            Engine::Action<Networking::NetworkCharacter*>::Bind<&MirrorCloneController::OnCharacterDestroy>(
                this));
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::HealthStateChange |
                                                             Character::MatchEvents::PlayerTookDamage);
        ModeEventsBase::OnMatchStatusChange.Add(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&MirrorCloneController::OnMatchStatusChange>(
                this));
    }
}

void MirrorCloneController::OnDestroy() {
    // Each Remove must name the same method and object as its Add in Awake; a handler left behind
    // would be called on a destroyed controller.
    if (listening_) {
        listening_ = false;
        Character::Hero::OnSpawned.Remove(
            Engine::Action<Character::Hero*>::Bind<&MirrorCloneController::OnHeroSpawned>(this));
        Character::Hero::OnDestroyed.Remove(
            Engine::Action<Character::Hero*>::Bind<&MirrorCloneController::OnHeroDestroyed>(this));
        Networking::NetworkCharacter::OnDestroyed.Remove(
            Engine::Action<Networking::NetworkCharacter*>::Bind<&MirrorCloneController::OnCharacterDestroy>(
                this));
        Character::IMatchForHero::Get().Unsubscribe(*this);
        ModeEventsBase::OnMatchStatusChange.Remove(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&MirrorCloneController::OnMatchStatusChange>(
                this));
    }
    // The handlers are already gone here, so this controller's OnCharacterDestroy does not run for
    // this removal and hands over no score.
    if (PlayerData* record = data_.Get(); record != nullptr && Netcode::NetworkServer::active()) {
        if (Networking::NetworkCharacter* character = record->Character()) {
            character->NetworkDestroy();
        }
    }
    NetworkObject::OnDestroy();
}

// A missing owner, character or record is no failure: the id becomes 0, OriginalData then gives
// null, and the method still returns true.
bool MirrorCloneController::Init(MirrorClone& superpower) {
    if (!Netcode::NetworkServer::active()) {
        Engine::Debug::LogWarning("MirrorCloneController.Init runs on the authority only");
        return false;
    }
    props_ = superpower.Props;
    Character::Hero* owner = superpower.Hero();
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    SetSyncVar<MirrorCloneController>(m_originalDataNetId, record != nullptr ? record->netId() : 0u,
                                      OriginalDataNetIdBit);
    originalData_ = record;
    return true;
}

// The cached reference counts only while its net id equals the synchronised one: if 7 is cached
// and the id turns to 12, record 12 is looked up. A miss is not remembered, so a record that
// appears later is found by a later call. Id 0 stands for no owner and skips the lookup.
PlayerData* MirrorCloneController::OriginalData() {
    PlayerData* cached = originalData_.Get();
    if (cached == nullptr || cached->netId() != m_originalDataNetId) {
        cached = m_originalDataNetId != 0 ? PlayerData::Find(m_originalDataNetId) : nullptr;
        originalData_ = cached;
    }
    return cached;
}

// Without a character or a record the answer is no, so two nulls do not pass for a match.
bool MirrorCloneController::IsOwnCharacter(Networking::NetworkCharacter* character) const {
    const PlayerData* record = data_.Get();
    return character != nullptr && record != nullptr && character->Data() == record;
}

void MirrorCloneController::OnHeroSpawned(Character::Hero* hero) {
    if (hero == nullptr || !IsOwnCharacter(hero->Character())) {
        return;
    }
    gameObject()->SetActive(true);
    // An active hero first ages a second after it spawns. For an inactive one the largest float
    // keeps Update returning early, so it does not age.
    nextHealthUpdateTime_ =
        hero->IsActive() ? Engine::Time::time() + 1.0f : std::numeric_limits<float>::max();
    if (!CloneHeadless()) {
        ShowAsClone(*hero);
    }
}

// The order matters: the tint is read from the HeroSnapshotPlayer before that component is
// destroyed, and the material is made before the tweens that drive it. Without a body renderer, a
// snapshot or its material the body keeps its mesh and materials, while the extras are still
// removed.
void MirrorCloneController::ShowAsClone(Character::Hero& clone) {
    PlayerData* owner = OriginalData();
    Networking::NetworkCharacter* ownerCharacter = owner != nullptr ? owner->Character() : nullptr;
    auto* ownerHero =
        ownerCharacter != nullptr ? dynamic_cast<Character::Hero*>(ownerCharacter->Hero()) : nullptr;
    Engine::SkinnedMeshRenderer* body = clone.Refs.skinnedMeshRenderer.Get();
    // The owner's hero kind picks the afterimage; the clone's own is the fallback when the owner's
    // record is not found.
    const std::string& heroId = owner != nullptr ? owner->HeroId() : clone.HeroId();
    const auto* snapshot = Prefabs::GetCharacterSnapshot<Engine::SkinnedMeshRenderer>(heroId);
    if (body != nullptr && snapshot != nullptr && snapshot->sharedMaterial() != nullptr) {
        auto* afterimages = clone.gameObject()->GetComponentInChildren<Character::HeroSnapshotPlayer>(true);
        Engine::Color color = afterimages != nullptr ? afterimages->GetSnapshotColor() : Engine::Color::white;
        color.a = AfterimageAlpha;
        // A material of its own, so that one clone's blink and flash leave the others and the
        // afterimages of that hero kind alone.
        afterimage_ = std::make_shared<Engine::Material>(*snapshot->sharedMaterial());
        if (!characterSnapshotEmissive.empty()) {
            afterimage_->SetShader(Engine::Shader::Find(characterSnapshotEmissive));
        }
        afterimage_->SetColor(color);
        if (afterimage_->HasProperty(OutlineColorVertex())) {
            afterimage_->SetColor(OutlineColorVertex(), Engine::Color::white);
        }
        body->SetSharedMesh(snapshot->sharedMesh());
        body->SetSharedMaterials({afterimage_});
    }
    if (Character::PlayerSkinnedMesh* mesh = clone.Refs.playerSkinnedMesh.Get()) {
        mesh->OnMaterialsChanged();
        // Its team tint would paint over the afterimage.
        if (auto* listener = dynamic_cast<Networking::ITeamChangeListener*>(mesh)) {
            // The listener leaves the trigger's set before its component is destroyed, or a team
            // change could reach an object that is gone.
            if (auto* trigger =
                    clone.gameObject()->GetComponentInChildren<Networking::NetworkPlayerEventTrigger>(true)) {
                trigger->TeamChangeListeners.erase(listener);
            }
        }
        Engine::Object::Destroy(mesh);
    }
    if (auto* afterimages = clone.gameObject()->GetComponentInChildren<Character::HeroSnapshotPlayer>(true)) {
        Engine::Object::Destroy(afterimages);
    }
    if (auto* trail =
            clone.gameObject()->GetComponentInChildren<Character::HeroVelocitySnapshotEffect>(true)) {
        Engine::Object::Destroy(trail);
    }
    ISuperPresentation::Get().RemoveCloneExtras(clone);
    if (ownerHero != nullptr) {
        MoveStatusDisplay(clone, *ownerHero);
    }
    // Tweens with auto-kill off do not end by themselves, so those of an earlier hero are killed
    // before their handles are overwritten.
    FreeTweens();
    if (const std::shared_ptr<Engine::Material> material = afterimage_) {
        // Both closures share ownership of the material, so it lives as long as a tween that uses
        // it, even if afterimage_ is replaced meanwhile.
        const auto get = [material] { return material->GetColor(EmissionColor()); };
        const auto set = [material](Engine::Color value) { material->SetColor(EmissionColor(), value); };
        const Engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
        const Engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
        // The flash lasts 0.2 s: 0.025 up to white, 0.15 held and 0.025 down to black, which adds
        // no glow.
        damageReceivedTween = KeepPaused(Engine::Tweens::Sequence()
                                             .Append(Engine::Tweens::To(get, set, white, 0.025f))
                                             .AppendInterval(0.15f)
                                             .Append(Engine::Tweens::To(get, set, black, 0.025f)));
        // One loop takes 0.01 + 0.05 + 0.01 + 0.05 = 0.12 s, so five take 0.6 s.
        spawnDestroyTween = KeepPaused(Engine::Tweens::Sequence()
                                           .Append(Engine::Tweens::To(get, set, white, 0.01f))
                                           .AppendInterval(0.05f)
                                           .Append(Engine::Tweens::To(get, set, black, 0.01f))
                                           .AppendInterval(0.05f)
                                           .SetLoops(5)
                                           .SetEase(Engine::Ease::InQuint));
        spawnDestroyTween.Restart();
    }
    if (ownerHero != nullptr) {
        if (const Engine::Transform* chest = RenderBone(*ownerHero, Character::HeroRenderBones::Breast)) {
            spawnSfx.Play(chest->position());
        }
    }
}

void MirrorCloneController::FreeTweens() {
    spawnDestroyTween.Kill();
    damageReceivedTween.Kill();
}

// Killed tweens are no longer active, so a vanish blink still waiting in the TaskMaster finds
// nothing to restart.
void MirrorCloneController::OnHeroDestroyed(Character::Hero* hero) {
    if (hero != nullptr && IsOwnCharacter(hero->Character())) {
        FreeTweens();
    }
}

void MirrorCloneController::OnPlayerTookDamage(Networking::IPlayerData*, Networking::IPlayerData* victim,
                                               std::uint16_t, std::uint8_t, std::uint8_t) {
    // A hit during a flash starts it over. The tween is inactive until ShowAsClone has built it
    // and again after FreeTweens, so hits at those times show nothing.
    if (victim != nullptr && victim == data_.Get() && !CloneHeadless() && damageReceivedTween.IsActive()) {
        damageReceivedTween.Restart();
    }
}

void MirrorCloneController::Update() {
    const float now = Engine::Time::time();
    if (nextHealthUpdateTime_ >= now) {
        return;
    }
    // The next tick is counted from now and not from the time it was due, so a long frame costs
    // one tick and not a burst of them.
    nextHealthUpdateTime_ = now + 1.0f;
    PlayerData* record = data_.Get();
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    Character::StatusHandler* status = hero != nullptr && hero->IsActive() ? hero->Status() : nullptr;
    if (status == nullptr) {
        return;
    }
    // Each tick takes an equal share of the maximum health: 3000 over 30 s gives 100 a tick. The
    // division needs a maxLifetime above zero, which is what Sanitise restores.
    status->AddDamage(Character::DamageInfo(nullptr, Character::DamageType::AgeDecay,
                                            Character::DamageFlags::None,
                                            static_cast<float>(status->maxHealth) / props_.maxLifetime));
}

// A knock-out followed by a death schedules the removal twice. With the death 2 s later, the first
// removal comes 5 s after the knock-out, and the second finds the reference empty or the character
// already being destroyed and does nothing.
void MirrorCloneController::OnHealthStateChange(Networking::NetworkCharacter* character,
                                                Character::HealthState state) {
    if (!IsOwnCharacter(character) ||
        (state != Character::HealthState::Unconscious && state != Character::HealthState::Dead)) {
        return;
    }
    // The restart is set early by the blink's full length: 5 - 0.6 = 4.4 s after the event. The
    // task may outlive this controller, so it holds a Ref and tests it instead of capturing this.
    if (!CloneHeadless() && spawnDestroyTween.IsActive()) {
        // The blink ends as the character goes.
        const Engine::Ref<MirrorCloneController> self(this);
        ::SharedUtility::TaskMaster::AddDelayed(
            [self] {
                if (MirrorCloneController* controller = self.Get();
                    controller != nullptr && controller->spawnDestroyTween.IsActive()) {
                    controller->spawnDestroyTween.Restart();
                }
            },
            VanishDelay - spawnDestroyTween.Duration(true));
    }
    // Other machines only schedule the blink; removing the character is left to the authority.
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    // A revive within the delay does not save the clone.
    Engine::Ref<Networking::NetworkCharacter> doomed = character;
    ::SharedUtility::TaskMaster::AddDelayed(
        [doomed] {
            if (Networking::NetworkCharacter* still = doomed.Get();
                still != nullptr && !still->IsBeingDestroyed()) {
                still->NetworkDestroy();
            }
        },
        VanishDelay);
}

// There is no delay here, and unlike a knock-out this takes the record too, so no further clone
// can use it.
void MirrorCloneController::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    if (status != MatchStatus::Finished || !Netcode::NetworkServer::active()) {
        return;
    }
    // The character's removal hands its score over before the record goes.
    if (PlayerData* record = data_.Get()) {
        if (Networking::NetworkCharacter* character = record->Character()) {
            character->NetworkDestroy();
        }
        record->NetworkDestroy();
    }
}

void MirrorCloneController::OnCharacterDestroy(Networking::NetworkCharacter* character) {
    if (Engine::Application::isQuitting() || !IsOwnCharacter(character)) {
        return;
    }
    auto* hero = dynamic_cast<Character::Hero*>(character->Hero());
    PlayerData* record = data_.Get();
    if (hero == nullptr || !hero->IsActive() || record == nullptr) {
        return;
    }
    // The owner's record may be gone (it left): the clone's points then go nowhere.
    if (PlayerData* owner = OriginalData()) {
        // An owner at 12 whose clone has 3 ends at 15.
        owner->SetScore(owner->Score() + record->Score());
    }
    // Cleared even when there is no owner: the record serves the next clone, and points left on it
    // would be handed over a second time.
    record->SetScore(0.0f);
}

} // namespace Vorn::Gameplay::Super
