/*
 * Runs a planted tower through its life: Begin places and fills it, the server's Update drains its
 * health and sends heal pulses, enemy blows drain it further, and at zero it folds away. Folding
 * keeps the object, so Begin can raise the same tower again. Health and the active flag change
 * through SetHealth and SetIsActive on both sides: the server decides the values, and on a client
 * the sync hooks call the same setters to update the view. Pulses and hit effects travel as RPCs,
 * with a direct call where no client is active.
 */
#include "supers/spawning/HealTowerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "hero/BodyParts.h"
#include "hero/CostumeParts.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/IMatchPresentation.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/spawning/HealTower.h"
#include "ui/TweenPlayer.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

// The scale for the refill in Begin, the drain in Update and the slider's fraction, so the three
// must share it.
constexpr float FullHealth = 100.0f;
/// A hit spark stays this far from the tower's axis, on its surface rather than inside it.
constexpr float HitSparkReach = 0.5f;
/// Another device's blows on the tower sound quieter than this device's own.
constexpr float RemotePunchVolume = 0.55f;

void RestartAll(const std::vector<Engine::Ref<UI::TweenPlayer>>& tweens) {
    for (const auto& tween : tweens) {
        if (UI::TweenPlayer* player = tween.Get()) {
            player->Restart();
        }
    }
}

// Null when the hero has no render bones; the hit effect then goes without its sound and spark.
Engine::Transform* RenderChest(const Character::Hero& hero) {
    const auto bones = Character::HeroRenderBones::Of(hero);
    return bones ? (*bones)[Character::HeroRenderBones::Breast] : nullptr;
}

// A record can exist without a character or hero, so each link is tested and a break gives null.
Character::Hero* HeroOf(PlayerData* record) {
    Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
    return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
}

} // namespace

// Each bit must be the one its setter passes to SetSyncVar. The owner id has no change hook, so
// nothing here reacts to its arrival by itself; Start and Manager look it up when they need it.
const Netcode::SyncClass& HealTowerController::Fields() {
    static const auto table =
        Netcode::SyncClass()
            .Packed(&HealTowerController::playerNetId, PlayerNetIdBit)
            .Field(&HealTowerController::m_isActive, IsActiveBit, &HealTowerController::OnIsActiveChange)
            .Field(&HealTowerController::m_health, HealthBit, &HealTowerController::OnHealthChange);
    return table;
}

// Props is not listed, because Begin copies it from the owner's Super.
const Engine::FieldTable& HealTowerController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("waveParticleFX", &HealTowerController::waveParticleFX)
                                  .Field("towerMeshRenderer", &HealTowerController::towerMeshRenderer)
                                  .Field("rubyRenderers", &HealTowerController::rubyRenderers)
                                  .Field("blueRubyMaterial", &HealTowerController::blueRubyMaterial)
                                  .Field("redRubyMaterial", &HealTowerController::redRubyMaterial)
                                  .Field("healthSliderBlue", &HealTowerController::healthSliderBlue)
                                  .Field("healthSliderRed", &HealTowerController::healthSliderRed)
                                  .Field("raiseUpSfx", &HealTowerController::raiseUpSfx)
                                  .Field("goDownSfx", &HealTowerController::goDownSfx)
                                  .Field("waveSfx", &HealTowerController::waveSfx)
                                  .Field("healTweens", &HealTowerController::healTweens)
                                  .Field("startTweens", &HealTowerController::startTweens)
                                  .Field("disableTweens", &HealTowerController::disableTweens);
    return table;
}

// The id is looked up at the first call and then kept, so the shader system is not asked during
// static initialisation.
std::int32_t HealTowerController::EMISSION_ID() {
    static const std::int32_t id = Engine::Shader::PropertyToID("_Emission");
    return id;
}

// Takes the owner id and the designer's references. Health, the active flag, colliders, slider and
// tweens are not copied here: they describe one tower object, and Awake collects the scene parts
// for each.
HealTowerController& HealTowerController::operator=(const HealTowerController& other) {
    NetworkObject::operator=(other);
    playerNetId = other.playerNetId;
    waveParticleFX = other.waveParticleFX;
    towerMeshRenderer = other.towerMeshRenderer;
    rubyRenderers = other.rubyRenderers;
    blueRubyMaterial = other.blueRubyMaterial;
    redRubyMaterial = other.redRubyMaterial;
    healthSliderBlue = other.healthSliderBlue;
    healthSliderRed = other.healthSliderRed;
    raiseUpSfx = other.raiseUpSfx;
    goDownSfx = other.goDownSfx;
    waveSfx = other.waveSfx;
    healTweens = other.healTweens;
    startTweens = other.startTweens;
    disableTweens = other.disableTweens;
    return *this;
}

bool HealTowerController::Headless() {
    return Character::Superpower::IsHeadless || Netcode::NetworkServer::IsHeadless();
}

void HealTowerController::Awake() {
    // The names must match the strings given to SendRpc and SendEffect, here and in
    // HealTower::TrySpawn.
    Netcode::RemoteCalls::RegisterRpc<HealTowerController>("RpcBegin", &HealTowerController::RpcBegin);
    Netcode::RemoteCalls::RegisterRpc<HealTowerController>("RpcHeal", &HealTowerController::RpcHeal);
    Netcode::RemoteCalls::RegisterRpc<HealTowerController>("RpcDamageReceivedFX",
                                                           &HealTowerController::RpcDamageReceivedFX);
    NetworkObject::Awake();
    Engine::Transform* self = transform();
    // The first child is the visible body. It is hidden in place of the whole tower, so the root
    // can stay active, keep updating and run the fold-away coroutine.
    childTransform = self->childCount() > 0 ? self->GetChild(0) : nullptr;
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        colliders.emplace_back(collider);
    }
    ApplyColliders();
    if (Headless()) {
        if (Engine::Transform* body = childTransform.Get()) {
            Engine::Object::Destroy(body->gameObject());
        }
        childTransform = nullptr;
        ISuperPresentation::Get().OptimiseForServer(*gameObject());
        // Headless, the slider, level text and tweens stay unset, which is why the view code
        // elsewhere turns back early or tests for null.
        return;
    }
    if (Engine::Transform* body = childTransform.Get(); body != nullptr && !m_isActive) {
        body->gameObject()->SetActive(false);
    }
    // The loop ends after its first pass: one slider is used, with the first text found below it.
    for (Engine::UI::Slider* slider : gameObject()->GetComponentsInChildren<Engine::UI::Slider>(true)) {
        healthSlider = slider;
        auto texts = slider->gameObject()->GetComponentsInChildren<UI::LocalizedText>(true);
        if (!texts.empty()) {
            levelText = texts.front();
        }
        break;
    }
    // The shake turns the body, not the tower: a kept punch replays from the rotation it first saw, and a
    // reused tower is placed at a new rotation.
    Engine::Transform* shaken = childTransform != nullptr ? childTransform.Get() : transform();
    // Kept after it has played, so that every blow can restart the same 0.25 s shake.
    damageTween = Engine::Tweens::PunchRotation(shaken, {4.0f, 4.0f, 4.0f}, 0.25f, 20, 1.0f)
                      .SetEase(Engine::Ease::OutQuad)
                      .SetDelay(0.08f)
                      .SetAutoKill(false)
                      .SetAutoPlay(false);
    damageTween.Pause();
}

void HealTowerController::Start() {
    // On a client the owner is known only from the spawn's full state, so the look that needs it waits
    // until now.
    started_ = true;
    // A tower that is not active yet gets its look from SetIsActive, which tests started_ for this
    // reason.
    if (!Headless() && m_isActive) {
        FirstActiveView();
    }
}

// Runs once per tower object, so a reused tower keeps the colours and the flash set up at its
// first rise.
void HealTowerController::FirstActiveView() {
    if (viewReady_) {
        return;
    }
    viewReady_ = true;
    PlayerData* owner = Owner();
    Character::Hero* hero = HeroOf(owner);
    // The hero's team is preferred, then the record's, then 0. Without an owner record the tower
    // shows red, whichever team is local.
    const std::uint8_t team =
        hero != nullptr ? Character::BodyParts::TeamOf(*hero) : (owner != nullptr ? owner->TeamID() : 0);
    UseBlueColor = owner != nullptr && Teams::LocalTeam() == team;
    if (Engine::UI::Slider* slider = healthSlider.Get()) {
        if (Engine::UI::RectTransform* fill = slider->fillRect()) {
            if (auto* image = fill->gameObject()->GetComponent<Engine::UI::Image>()) {
                image->SetColor(UseBlueColor ? healthSliderBlue : healthSliderRed);
            }
        }
    }
    if (const Engine::Ref<Engine::MaterialAsset>& gem = UseBlueColor ? blueRubyMaterial : redRubyMaterial) {
        for (const auto& ruby : rubyRenderers) {
            if (Engine::Renderer* renderer = ruby.Get()) {
                renderer->SetMaterialAssets({gem});
            }
        }
    }
    if (Engine::Renderer* mesh = towerMeshRenderer.Get()) {
        if (const std::shared_ptr<Engine::Material> material = mesh->material()) {
            // Both lambdas hold the shared pointer, so the material lives as long as the tween
            // that colours it.
            const auto get = [material] { return material->GetColor(EMISSION_ID()); };
            const auto set = [material](Engine::Color color) { material->SetColor(EMISSION_ID(), color); };
            // The flash takes 0.21 s: 0.03 up to white, 0.15 held, 0.03 down to black. It ends on
            // black whatever the emission was before.
            damageEmissionTween =
                Engine::Tweens::Sequence()
                    .Append(Engine::Tweens::To(get, set, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.03f)
                                .SetEase(Engine::Ease::Linear))
                    .AppendInterval(0.15f)
                    .Append(Engine::Tweens::To(get, set, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.03f)
                                .SetEase(Engine::Ease::Linear))
                    .SetAutoKill(false)
                    .SetAutoPlay(false);
            damageEmissionTween.Pause();
        }
    }
    // Costume parts are checked against a hero, so without one they keep the look they have.
    if (hero != nullptr) {
        for (Character::CostumeMeshRenderer* costume :
             gameObject()->GetComponentsInChildren<Character::CostumeMeshRenderer>(true)) {
            costume->Check(hero);
        }
    }
}

// Tweens made with SetAutoKill(false) do not end by themselves; left alone they would outlast the
// body and material they work on.
void HealTowerController::OnDestroy() {
    damageTween.Kill();
    damageEmissionTween.Kill();
    NetworkObject::OnDestroy();
}

// Sends an effect to the clients and tells the caller whether to run it here as well: true when no
// client is active in this process, since the RPC then has no local receiver. Ignoring the result
// would leave a server without a client with no healing at all.
template <class... Args>
bool HealTowerController::SendEffect(std::string_view rpc, int channel, const Args&... args) {
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, args...);
    SendRpc(rpc, *writer, channel);
    return !Netcode::NetworkClient::active();
}

PlayerData* HealTowerController::Owner() const {
    return PlayerData::Find(playerNetId);
}

// Walks from the owner's record to the hero, its status and its Super. The cast gives null when
// the hero carries a different Super, and a null result is looked up again at the next call.
HealTower* HealTowerController::Manager() {
    if (HealTower* cached = m_manager.Get()) {
        return cached;
    }
    Character::Hero* hero = HeroOf(Owner());
    const Character::StatusHandler* status = hero != nullptr ? hero->Status() : nullptr;
    m_manager = status != nullptr ? dynamic_cast<HealTower*>(status->superpower.Get()) : nullptr;
    return m_manager.Get();
}

void HealTowerController::SetPlayerNetId(std::uint32_t value) {
    SetSyncVar<HealTowerController>(playerNetId, value, PlayerNetIdBit);
    // The cached Super belongs to the former owner, so it is dropped along with the id.
    m_manager = nullptr;
}

// Runs on the server and on each client that receives RpcBegin. Props and the friendly team are
// taken over before the tower goes active, as healing and damage depend on them.
void HealTowerController::Begin(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    transform()->SetPositionAndRotation(position, rotation);
    PlayerData* owner = Owner();
    HealTower* manager = Manager();
    if (owner == nullptr || manager == nullptr) {
        // Towers are placed by their owner's Super; without it the tower keeps its defaults.
        if (!ownerMissingLogged_) {
            ownerMissingLogged_ = true;
            Engine::Debug::LogError(gameObject()->name() + ": no owner record or heal tower Super for " +
                                    std::to_string(playerNetId) + "; the defaults apply");
        }
    } else {
        Props = manager->Props;
        if (Character::Hero* hero = HeroOf(owner)) {
            friendlyTeamId = Character::BodyParts::TeamOf(*hero);
        } else {
            friendlyTeamId = owner->TeamID();
        }
    }
    // Clients get both values by synchronisation. Health is filled first, because a reused tower
    // still holds the empty health it folded with.
    if (Netcode::NetworkServer::active()) {
        SetHealth(FullHealth);
        SetIsActive(true);
    }
    if (Headless()) {
        return;
    }
    if (UI::LocalizedText* text = levelText.Get()) {
        // The stored level counts from zero: a "hero_lvl" of 4 is shown as 5, and a missing value
        // or owner as 1.
        const int level = owner != nullptr ? owner->GetDataOrDefault<int>("hero_lvl", 0) + 1 : 1;
        text->SetTextValue(UI::LocalizationOrder::FixOrder(std::to_string(level)));
    }
    if (Engine::ParticleSystem* wave = waveParticleFX.Get()) {
        // The wave grows in step with the reach that Heal tests: a radius of 5 gives scale 1, a
        // radius of 10 gives scale 2.
        const float scale = Props.maxRadius / 10.0f * 2.0f;
        wave->transform()->SetLocalScale({scale, scale, scale});
    }
    if (!raiseUpSfx.IsEmpty()) {
        raiseUpSfx.PlayRandom(position);
    }
}

void HealTowerController::Update() {
    if (!Netcode::NetworkServer::active() || !m_isActive) {
        return;
    }
    const float now = Engine::Time::time();
    if (now > nextHealTime) {
        // healRate is the pause in seconds between pulses. It counts from this frame, so with a
        // rate of 2 a pulse at 10.3 is followed by one after 12.3, and a long frame brings no
        // extra pulses to catch up.
        nextHealTime = now + Props.healRate;
        if (SendEffect("RpcHeal", 1)) {
            Heal();
        }
    }
    // The drain alone empties a full tower in maxLifetime seconds: with 20 s and a frame of 0.02
    // s, each frame takes 0.1.
    SetHealth(Health() - Engine::Time::deltaTime() * FullHealth / Props.maxLifetime);
    // SetHealth cannot be relied on to fold the tower here. At 0.4 the synchronised byte is
    // already 0, so the step below zero changes no byte and returns before its own test. This
    // check catches that case, also after a blow.
    if (Health() <= 0.0f) {
        SetHealth(0.0f);
        SetIsActive(false);
    }
}

// Runs on both sides: clients play the pulse, and past the server test below health is really
// changed.
void HealTowerController::Heal() {
    ++healRuns_;
    if (!Headless()) {
        RestartAll(healTweens);
        if (Engine::ParticleSystem* wave = waveParticleFX.Get()) {
            wave->Emit(1);
        }
        if (!waveSfx.IsEmpty()) {
            waveSfx.PlayRandom(transform()->position());
        }
    }
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    const Engine::Vector3 origin = transform()->position();
    // Squared lengths are compared, which saves a root. A hero exactly on the edge is healed: with
    // radius 5, offsets of 3 and 4 give 25, which is not above 25.
    const float reachSqr = Props.maxRadius * Props.maxRadius;
    // A copy of the list is walked, so records that come or go during the healing cannot
    // invalidate the loop.
    for (PlayerData* record : std::vector<PlayerData*>(PlayerData::Spawned)) {
        if (record->TeamID() != friendlyTeamId) {
            continue;
        }
        Networking::NetworkCharacter* character = record->Character();
        Character::Hero* hero = character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
        const Engine::Transform* pelvis = hero != nullptr ? hero->Body.Pelvis.trans.Get() : nullptr;
        if (pelvis == nullptr) {
            continue;
        }
        // Height is left out, so the reach is an upright cylinder and a hero on a floor above or
        // below is healed too.
        const Engine::Vector3 at = pelvis->position();
        const float dx = at.x - origin.x;
        const float dz = at.z - origin.z;
        if (dx * dx + dz * dz > reachSqr) {
            continue;
        }
        // healValue is a share of the hero's full hitpoints: 0.1 of 200 adds 20, and a hero at 190
        // stops at 200.
        const float hitpoints = record->Hitpoints();
        character->SetHealth(std::clamp(character->Health() + Props.healValue * hitpoints, 0.0f, hitpoints));
    }
}

// Acts on the server and for a standing tower only. Blows without an aggressor, or from the
// tower's own team, are ignored.
void HealTowerController::ReceiveDamage(const Character::DamageInfo& info) {
    if (!Netcode::NetworkServer::active() || !m_isActive) {
        return;
    }
    Character::Hero* aggressor = info.aggressor.Get();
    if (aggressor == nullptr || Character::BodyParts::TeamOf(*aggressor) == friendlyTeamId) {
        return;
    }
    Networking::NetworkCharacter* character = aggressor->Character();
    // The attack value is read from the concrete player record, so a character with another kind
    // of data does no damage.
    auto* record = character != nullptr ? dynamic_cast<PlayerData*>(character->Data()) : nullptr;
    if (record == nullptr) {
        return;
    }
    // The damage comes from the aggressor's record and not from the blow: an attack value of 40
    // with a multiplier of 0.5 takes 20. The effect is sent even when this blow has just folded
    // the tower.
    SetHealth(Health() - record->AttackValue * Props.damageMultiplier);
    // The controller id fits in one byte, and each receiver finds its own copy of the hero by it.
    const std::uint8_t controllerId = record->ControllerID();
    if (SendEffect("RpcDamageReceivedFX", 1, controllerId)) {
        DamageReceivedFX(controllerId);
    }
}

void HealTowerController::DamageReceivedFX(std::uint8_t aggressorControllerId) {
    if (Headless()) {
        return;
    }
    Character::Hero* aggressor = HeroOf(PlayerData::FindByController(aggressorControllerId));
    if (aggressor == nullptr) {
        return;
    }
    // Outside a running mode (the practice room's own tests, a scene being left) there is no slow motion.
    if (const ModeManagerBase* mode = ModeManagerBase::Inst()) {
        const auto& slowMotion = mode->Settings().slowMoTookDamage;
        if (slowMotion.enabled) {
            IMatchPresentation::Get().PlaySlowMotion(*aggressor, slowMotion);
        }
    }
    damageTween.Restart();
    // The flash exists only once FirstActiveView has found a mesh material, unlike the shake,
    // which Awake builds.
    if (damageEmissionTween.IsActive()) {
        damageEmissionTween.Restart();
    }
    const Engine::Transform* chest = RenderChest(*aggressor);
    // The shake and flash are already running at this point; only the sound and spark need the
    // chest's place.
    if (chest == nullptr) {
        return;
    }
    Networking::NetworkCharacter* character = aggressor->Character();
    const bool controlledHere = character != nullptr && character->IsControlledLocally();
    ISuperPresentation::Get().PlaySound("punch", chest->position(),
                                        controlledHere ? 1.0f : RemotePunchVolume);
    const Engine::Vector3 origin = transform()->position();
    Engine::Vector3 spark = chest->position();
    // The spark is drawn in towards the tower and keeps the chest's height: a chest offset of (3,
    // 0, 4) puts it at (0.3, 0, 0.4). A chest within 0.5 is used as it is.
    if ((spark - origin).SqrMagnitude() > HitSparkReach * HitSparkReach) {
        const Engine::Vector3 toward = Engine::Vector3::Normalize(spark - origin);
        spark.x = origin.x + toward.x * HitSparkReach;
        spark.z = origin.z + toward.z * HitSparkReach;
    }
    const bool blue = Teams::LocalTeam() == Character::BodyParts::TeamOf(*aggressor);
    ISuperPresentation::Get().PlayParticle(blue ? "blueHit" : "redHit", spark,
                                           character != nullptr ? character->transform() : nullptr, 1.0f);
}

// The Rpc methods are the receiving ends of the sends; their parameter types and order must match
// the arguments written there.
void HealTowerController::RpcBegin(Engine::Vector3 position, Engine::Quaternion rotation) {
    Begin(position, rotation);
}

void HealTowerController::RpcHeal() {
    Heal();
}

void HealTowerController::RpcDamageReceivedFX(std::uint8_t aggressorControllerId) {
    DamageReceivedFX(aggressorControllerId);
}

// Keeps the exact value beside a rounded byte for the network: 99.9 is stored as it is and sent as
// 100. An unchanged byte ends the call, so small drain steps cause neither traffic nor a redraw of
// the bar.
void HealTowerController::SetHealth(float value) {
    m_healthUncompressed = value;
    // Clamped before the cast, since converting a float outside the byte's range is undefined; a
    // blow that leads to -12 is sent as 0.
    const float rounded = std::nearbyint(std::clamp(value, 0.0f, 255.0f));
    const auto health = static_cast<std::uint8_t>(rounded);
    if (health == m_health) {
        return;
    }
    SetSyncVar(m_health, health, HealthBit, &HealTowerController::OnHealthChange);
    if (!Headless()) {
        ShowHealth();
    }
    // A client showing zero health does not fold the tower by itself but waits for the server's
    // active flag.
    if (Netcode::NetworkServer::active() && value <= 0.0f) {
        SetIsActive(false);
    }
}

void HealTowerController::SetIsActive(bool value) {
    // Update can ask for a fold that SetHealth has already made; without this test the fold-away
    // tweens and sound would start twice.
    if (value == m_isActive) {
        return;
    }
    SetSyncVar(m_isActive, value, IsActiveBit, &HealTowerController::OnIsActiveChange);
    if (!Headless()) {
        if (value) {
            // Before Start a client may not know the owner yet; Start then does it.
            if (started_) {
                FirstActiveView();
            }
            if (Engine::Transform* body = childTransform.Get()) {
                body->gameObject()->SetActive(true);
            }
            RestartAll(startTweens);
            // A fold-away still waiting would hide the risen body.
            StopAllCoroutines();
            if (Engine::ParticleSystem* wave = waveParticleFX.Get()) {
                wave->Play();
            }
        } else {
            RestartAll(disableTweens);
            // The coroutine is started only on an object active in the hierarchy; otherwise the
            // body is hidden at once, without waiting for the tweens.
            if (gameObject()->activeInHierarchy()) {
                StartCoroutine(WaitAndDisable());
            } else if (Engine::Transform* body = childTransform.Get()) {
                body->gameObject()->SetActive(false);
            }
            if (Engine::ParticleSystem* wave = waveParticleFX.Get()) {
                wave->Stop();
            }
            if (!goDownSfx.IsEmpty()) {
                goDownSfx.PlayRandom(transform()->position());
            }
        }
    }
    // Outside the view branch, so colliders follow the flag on a headless server too. In a
    // fold-away they go off at once, while the body stays visible until its tweens end.
    ApplyColliders();
}

// False for an empty list, so a tower without fold-away tweens is hidden without a wait.
bool HealTowerController::DisableTweenIsPlaying() const {
    return std::any_of(disableTweens.begin(), disableTweens.end(),
                       [](const Engine::Ref<UI::TweenPlayer>& tween) {
                           const UI::TweenPlayer* player = tween.Get();
                           return player != nullptr && player->IsPlaying();
                       });
}

// Looks again each frame until the last tween has stopped. SetIsActive(true) stops this coroutine
// when the tower rises in the meantime.
Engine::Routine HealTowerController::WaitAndDisable() {
    while (DisableTweenIsPlaying()) {
        co_await Engine::NextFrame();
    }
    if (Engine::Transform* body = childTransform.Get()) {
        body->gameObject()->SetActive(false);
    }
}

Engine::UI::Slider* HealTowerController::HealthSlider() const {
    return healthSlider.Get();
}

UI::LocalizedText* HealTowerController::LevelText() const {
    return levelText.Get();
}

void HealTowerController::ShowHealth() {
    if (Engine::UI::Slider* slider = healthSlider.Get()) {
        // Set without notifying, so showing the health does not fire the slider's change
        // callbacks. A health of 40 shows as 0.4.
        slider->SetValueWithoutNotify(std::clamp(m_healthUncompressed / FullHealth, 0.0f, 1.0f));
    }
}

void HealTowerController::ApplyColliders() {
    for (const Engine::Ref<Engine::Collider>& each : colliders) {
        if (Engine::Collider* collider = each.Get()) {
            collider->SetEnabled(m_isActive);
        }
    }
}

// The server made the change itself and ignores its own hook; on a client this is where the
// arriving flag raises or folds the tower.
void HealTowerController::OnIsActiveChange(bool value) {
    if (!Netcode::NetworkServer::active()) {
        SetIsActive(value);
    }
}

// A client receives the rounded byte, so its bar moves in whole points of health.
void HealTowerController::OnHealthChange(std::uint8_t value) {
    if (!Netcode::NetworkServer::active()) {
        SetHealth(value);
    }
}

} // namespace Vorn::Gameplay::Super
