/*
 * Shows the saucer: model, light beam, sounds, camera target and hit flash. OnInitialize builds
 * the tweens, subscribes to the UFO's two events and runs both handlers once, so the model matches
 * the present flags; after that the events drive sounds and tweens, and Update trails the saucer
 * each frame with sway and tilt. The UFO's flags and position are only read here, never changed.
 * OnDestroy has to undo the subscriptions and kill the tweens, since these point back to this
 * object.
 */
#include "supers/saucer/UFORenderer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/curves/PerlinNoise.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "match/Teams.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "supers/ISuperPresentation.h"
#include "supers/saucer/UFO.h"

#include <algorithm>

namespace Vorn::Gameplay::Super {
namespace {

using Engine::Vector3;

constexpr float RendererCameraWeight = 10.0f;
constexpr float RendererCameraRadius = 1.0f;
// Share of the remaining turn taken per frame.
constexpr float RendererRotationStep = 0.1f;
// Squared horizontal speed above which the model tilts along its travel.
constexpr float RendererTiltSpeedSqr = 0.05f;

float RendererNoise(float x, float y) {
    // Centres the noise on zero, so the sway has no lean to one side.
    return Engine::PerlinNoise(x, y) - 0.5f;
}

Vector3 RendererScale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

} // namespace

std::int32_t UFORenderer::EmissionId() {
    static const std::int32_t id = Engine::Shader::PropertyToID("_Emission");
    return id;
}

const Engine::FieldTable& UFORenderer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("liftActivateSFX", &UFORenderer::liftActivateSFX)
                                  .Field("liftDeactivateSFX", &UFORenderer::liftDeactivateSFX)
                                  .Field("activateSFX", &UFORenderer::activateSFX)
                                  .Field("deactivateSFX", &UFORenderer::deactivateSFX)
                                  .Field("shipRenderer", &UFORenderer::shipRenderer)
                                  .Field("lightRenderer", &UFORenderer::lightRenderer)
                                  .Field("liftParticles", &UFORenderer::liftParticles)
                                  .Field("hoverSfx", &UFORenderer::hoverSfx)
                                  .Field("blueLight", &UFORenderer::blueLight)
                                  .Field("redLight", &UFORenderer::redLight)
                                  .Field("cameraOffset", &UFORenderer::cameraOffset)
                                  .Field("noiseFrequency", &UFORenderer::noiseFrequency)
                                  .Field("posNoiseAmplitude", &UFORenderer::posNoiseAmplitude)
                                  .Field("rotNoiseAmplitude", &UFORenderer::rotNoiseAmplitude);
    return table;
}

// Takes the designer's settings only. Tweens, subscriptions and the camera target belong to one
// instance and are made in OnInitialize.
UFORenderer& UFORenderer::operator=(const UFORenderer& other) {
    MonoModuleBase::operator=(other);
    liftActivateSFX = other.liftActivateSFX;
    liftDeactivateSFX = other.liftDeactivateSFX;
    activateSFX = other.activateSFX;
    deactivateSFX = other.deactivateSFX;
    shipRenderer = other.shipRenderer;
    lightRenderer = other.lightRenderer;
    liftParticles = other.liftParticles;
    hoverSfx = other.hoverSfx;
    blueLight = other.blueLight;
    redLight = other.redLight;
    cameraOffset = other.cameraOffset;
    noiseFrequency = other.noiseFrequency;
    posNoiseAmplitude = other.posNoiseAmplitude;
    rotNoiseAmplitude = other.rotNoiseAmplitude;
    return *this;
}

// False while the hero or its character is missing, so no camera target is made for such a rider.
bool UFORenderer::RiderIsLocal() const {
    UFO* ufo = Manager();
    Character::Hero* rider = ufo != nullptr ? ufo->Hero() : nullptr;
    Networking::NetworkCharacter* character = rider != nullptr ? rider->Character() : nullptr;
    return character != nullptr && character->IsControlledLocally();
}

void UFORenderer::OnInitialize() {
    MonoModuleBase::OnInitialize();
    UFO* ufo = Manager();
    if (ufo == nullptr) {
        return;
    }
    Character::Hero* rider = ufo->Hero();
    if (rider != nullptr) {
        skinTarget = rider->gameObject()->GetComponentInChildren<Character::HeroSkinTarget>(true);
        eventTrigger =
            rider->gameObject()->GetComponentInChildren<Networking::NetworkPlayerEventTrigger>(true);
    }
    // Before the handlers are called below, because they restart these tweens.
    BuildTweens();
    if (RiderIsLocal()) {
        // Made for the local rider alone; on other machines cameraTarget stays empty and
        // OnActiveChanged leaves the camera be. As a child of the model it sways along with it.
        Engine::Transform* target = Engine::GameObject::Create("ufo_camera_target")->transform();
        target->SetParent(transform(), false);
        target->SetLocalPosition(cameraOffset);
        cameraTarget = target;
    }
    BuildDamageTweens();
    if (Engine::Renderer* light = lightRenderer.Get()) {
        Networking::NetworkCharacter* character = rider != nullptr ? rider->Character() : nullptr;
        // Coloured as seen from this machine's team; a rider without a character gets the red
        // light.
        const bool mate = character != nullptr && Teams::LocalTeam() == character->TeamID();
        if (const auto material = light->material()) {
            material->SetColor(mate ? blueLight : redLight);
        }
    }
    if (Networking::NetworkPlayerEventTrigger* trigger = eventTrigger.Get()) {
        trigger->HealthChangeListeners.insert(this);
    }
    if (!listening_) {
        listening_ = true;
        ufo->OnActiveChanged.Add(Engine::Action<>::Bind<&UFORenderer::OnActiveChanged>(this));
        ufo->OnLiftingChanged.Add(Engine::Action<>::Bind<&UFORenderer::OnLiftingChanged>(this));
        Character::SuperCoolEffect::OnStop.Add(Engine::Action<>::Bind<&UFORenderer::CheckVisibility>(this));
    }
    OnActiveChanged();
    OnLiftingChanged();
    // Set after the two calls above, so sounds are switched on only once the model has caught up
    // with flags that may have been up for long.
    playSfx = true;
}

void UFORenderer::BuildTweens() {
    Engine::Transform* self = transform();
    const auto scaleSelf = Engine::Action<Vector3>([self](Vector3 v) { self->SetLocalScale(v); });
    // Without auto-kill a finished tween stays usable, and without auto-play it waits for the
    // Restart in the handlers.
    onActivateTween = Engine::Tweens::Vector(Vector3::zero, Vector3::one, ScaleDuration, scaleSelf)
                          .SetEase(Engine::Ease::OutBack)
                          .SetAutoKill(false)
                          .SetAutoPlay(false)
                          .SetTarget(self);
    onDeactivateTween = Engine::Tweens::Vector(Vector3::one, Vector3::zero, ScaleDuration, scaleSelf)
                            .SetEase(Engine::Ease::InBack)
                            .SetAutoKill(false)
                            .SetAutoPlay(false)
                            .SetTarget(self);
    Engine::Renderer* light = lightRenderer.Get();
    if (light == nullptr) {
        return;
    }
    Engine::Transform* beam = light->transform();
    // Read before a tween has touched the beam; later the scale may be part-way or folded.
    liftScale_ = beam->localScale();
    // The beam closes to a line but keeps its length: a scale of (2, 5, 2) folds to (0, 5, 0).
    const Vector3 folded{0.0f, liftScale_.y, 0.0f};
    const auto scaleBeam = Engine::Action<Vector3>([beam](Vector3 v) { beam->SetLocalScale(v); });
    onLiftTween = Engine::Tweens::Vector(folded, liftScale_, ScaleDuration, scaleBeam)
                      .SetEase(Engine::Ease::OutBack)
                      .SetAutoKill(false)
                      .SetAutoPlay(false)
                      .SetTarget(beam);
    onDropTween = Engine::Tweens::Vector(liftScale_, folded, ScaleDuration, scaleBeam)
                      .SetEase(Engine::Ease::InBack)
                      .SetAutoKill(false)
                      .SetAutoPlay(false)
                      .SetTarget(beam);
}

void UFORenderer::BuildDamageTweens() {
    Engine::Renderer* ship = shipRenderer.Get();
    if (ship != nullptr) {
        for (const auto& material : ship->materials()) {
            if (material != nullptr && material->HasProperty(EmissionId())) {
                emissionMaterial_ = material;
                break;
            }
        }
    }
    if (emissionMaterial_ == nullptr) {
        Engine::Debug::LogError("Error: Renderers do not have emission materials");
        return;
    }
    // Held weakly, so the tween does not keep the material alive; once it is gone, get returns a
    // default colour and set does nothing.
    const std::weak_ptr<Engine::Material> weak = emissionMaterial_;
    const auto get = Engine::Func<Engine::Color>([weak] {
        const auto material = weak.lock();
        return material != nullptr ? material->GetColor(EmissionId()) : Engine::Color{};
    });
    const auto set = Engine::Action<Engine::Color>([weak](Engine::Color c) {
        if (const auto material = weak.lock()) {
            material->SetColor(EmissionId(), c);
        }
    });
    damageEmissionTween = Engine::Tweens::Sequence();
    // White within 0.03 s, held for 0.15 s, then to black within 0.03 s: 0.21 s in all. It ends on
    // black, whatever the emission was before.
    damageEmissionTween
        .Append(Engine::Tweens::To(get, set, Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.03f)
                    .SetEase(Engine::Ease::Linear))
        .AppendInterval(0.15f)
        .Append(Engine::Tweens::To(get, set, Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.03f)
                    .SetEase(Engine::Ease::Linear));
    damageEmissionTween.SetAutoKill(false).SetAutoPlay(false).SetTarget(this);
    // Up to 4 degrees about each axis. The delay of 0.08 s starts the shake while the flash is at
    // full white, which lasts from 0.03 to 0.18 s.
    damageTween = Engine::Tweens::PunchRotation(transform(), Vector3{4.0f, 4.0f, 4.0f}, 0.25f, 20, 1.0f)
                      .SetEase(Engine::Ease::OutQuad)
                      .SetDelay(0.08f)
                      .SetAutoKill(false)
                      .SetAutoPlay(false);
}

void UFORenderer::PlayAt(UI::SoundIdentityReference& sound, const Vector3& position) {
    sound.Play(position);
}

void UFORenderer::OnActiveChanged() {
    UFO* ufo = Manager();
    if (ufo == nullptr) {
        return;
    }
    Character::Hero* rider = ufo->Hero();
    // The event comes after FlightStop has parked the saucer, so the landing sound needs the
    // rider's pelvis; the saucer's own position is only the fallback.
    const Vector3 pelvis = rider != nullptr ? rider->PelvisPosition().value_or(ufo->transform()->position())
                                            : ufo->transform()->position();
    Engine::AudioSource* hover = hoverSfx.Get();
    if (ufo->IsActive()) {
        onActivateTween.Restart();
        if (playSfx) {
            if (hover != nullptr) {
                hover->Play();
            }
            PlayAt(activateSFX, pelvis);
        }
    } else {
        onDeactivateTween.Restart();
        if (hover != nullptr) {
            hover->Stop();
        }
        if (playSfx) {
            PlayAt(deactivateSFX, pelvis);
        }
    }
    // Jumps along with the saucer, so on a start the model does not have to travel up from the
    // parking place.
    transform()->SetPosition(ufo->transform()->position());
    CheckVisibility();
    if (Engine::Transform* target = cameraTarget.Get()) {
        if (ufo->IsActive()) {
            ISuperPresentation::Get().AddCameraTarget(*target, RendererCameraWeight, RendererCameraRadius);
        } else {
            ISuperPresentation::Get().RemoveCameraTarget(*target);
        }
    }
}

void UFORenderer::OnLiftingChanged() {
    UFO* ufo = Manager();
    if (ufo == nullptr) {
        return;
    }
    Engine::ParticleSystem* particles = liftParticles.Get();
    if (ufo->IsLifting()) {
        onLiftTween.Restart();
        if (particles != nullptr) {
            particles->Play();
        }
        if (playSfx) {
            PlayAt(liftActivateSFX, transform()->position());
        }
    } else {
        onDropTween.Restart();
        if (particles != nullptr) {
            particles->Stop();
        }
        if (playSfx) {
            PlayAt(liftDeactivateSFX, transform()->position());
        }
    }
}

// Works from the present state alone, so it can be called repeatedly, as it is by OnActiveChanged
// and by SuperCoolEffect::OnStop.
void UFORenderer::CheckVisibility() {
    UFO* ufo = Manager();
    if (ufo == nullptr) {
        return;
    }
    const bool active = ufo->IsActive();
    SetEnabled(active);
    if (Engine::Renderer* ship = shipRenderer.Get()) {
        ship->SetEnabled(active);
    }
    if (Engine::Renderer* light = lightRenderer.Get()) {
        light->SetEnabled(active);
    }
    if (Engine::ParticleSystem* particles = liftParticles.Get()) {
        particles->gameObject()->SetActive(active);
    }
    Character::Hero* rider = ufo->Hero();
    // Until the UFO is ready the hero's own mesh is left as it is.
    if (!ufo->IsReady() || rider == nullptr) {
        return;
    }
    if (Engine::SkinnedMeshRenderer* mesh = rider->Refs.skinnedMeshRenderer.Get()) {
        // Hero and saucer trade places: the mesh is switched off when the ship is switched on, and
        // back again.
        mesh->SetEnabled(!active);
    }
    if (Character::HeroSkinTarget* skin = skinTarget.Get()) {
        skin->RefreshVisibility();
    }
}

void UFORenderer::OnHealthChanged(std::uint16_t /*health*/, int delta) {
    UFO* ufo = Manager();
    // Healing and zero changes are skipped, and so are hits taken on foot, when the ship is
    // hidden.
    if (delta >= 0 || ufo == nullptr || !ufo->IsActive()) {
        return;
    }
    damageEmissionTween.Restart();
    damageTween.Restart();
}

void UFORenderer::Update() {
    UFO* ufo = Manager();
    if (ufo == nullptr) {
        return;
    }
    const float dt = Engine::Time::deltaTime();
    const float t = Engine::Time::time() * noiseFrequency;
    const float xzSpeed = ufo->Props.xzSpeed;
    const Vector3 saucer = ufo->transform()->position();
    Engine::Transform* self = transform();

    // A gap beyond SnapDistance is treated as a jump, so the model follows at once instead of
    // crossing it at flight speed.
    if (Vector3::Distance(self->position(), saucer) > SnapDistance) {
        self->SetPosition(saucer);
    } else {
        // Each axis samples the noise at its own offsets, so the three do not sway in step.
        const Vector3 noise{RendererNoise(t, t + 1.47f), RendererNoise(t + 2.88f, t + 3.14f),
                            RendererNoise(t + 4.12f, t + 5.31f)};
        // Covers at most xzSpeed * dt, 0.16 units at 8 units/s and 0.02 s. The sway is added
        // afterwards, and the next frame's move pulls the model back towards the saucer, so it
        // does not pile up.
        self->SetPosition(Vector3::MoveTowards(self->position(), saucer, xzSpeed * dt) +
                          RendererScale(noise, posNoiseAmplitude));
    }

    // Measured on the saucer and not on the model, so the sway does not reach pitch or tilt. With
    // a dt of zero there is no speed to measure, and the division is skipped.
    const Vector3 velocity = dt > 0.0f ? (saucer - ufoPrevPosition) / dt : Vector3::zero;
    if (Engine::AudioSource* hover = hoverSfx.Get()) {
        // Full at half of xzSpeed: with xzSpeed 8, a speed of 2 gives 0.5 and a pitch of 0.925;
        // from 4 upwards the pitch stays at 1.1.
        const float share =
            xzSpeed > 0.0f ? Engine::Mathf::Clamp01(velocity.Magnitude() / (xzSpeed * 0.5f)) : 0.0f;
        hover->SetPitch(0.75f + 0.35f * share);
    }

    const Vector3 r = RendererScale(Vector3{RendererNoise(t, t + 0.74f), RendererNoise(t + 1.81f, t + 2.41f),
                                            RendererNoise(t + 3.12f, t + 4.31f)},
                                    rotNoiseAmplitude);
    // Below about 0.22 units/s sideways there is no dependable heading, as when hovering or
    // climbing straight up; the model then levels out and keeps its yaw.
    if (velocity.x * velocity.x + velocity.z * velocity.z > RendererTiltSpeedSqr) {
        const Vector3 look = Engine::Quaternion::LookRotation(velocity).EulerAngles();
        // Euler angles read back in [0, 360): only the upper limit can bite.
        goalEulerAngles = {std::min(look.x, MaxTilt) + r.x, look.y + r.y, std::min(look.z, MaxTilt) + r.z};
    } else {
        goalEulerAngles = {r.x, self->eulerAngles().y + r.y, r.z};
    }
    self->SetRotation(Engine::Quaternion::Lerp(self->rotation(), Engine::Quaternion::Euler(goalEulerAngles),
                                               RendererRotationStep));
    // Last, because the velocity above needs the position of the frame before.
    ufoPrevPosition = saucer;
}

void UFORenderer::OnDestroy() {
    if (listening_) {
        listening_ = false;
        // The UFO may be gone first, and its events with it; SuperCoolEffect::OnStop does not
        // belong to it and is cleared in either case.
        if (UFO* ufo = Manager()) {
            ufo->OnActiveChanged.Remove(Engine::Action<>::Bind<&UFORenderer::OnActiveChanged>(this));
            ufo->OnLiftingChanged.Remove(Engine::Action<>::Bind<&UFORenderer::OnLiftingChanged>(this));
        }
        Character::SuperCoolEffect::OnStop.Remove(
            Engine::Action<>::Bind<&UFORenderer::CheckVisibility>(this));
    }
    if (Networking::NetworkPlayerEventTrigger* trigger = eventTrigger.Get()) {
        trigger->HealthChangeListeners.erase(this);
    }
    // Every tween is killed here: the tween clock must never call into a destroyed renderer.
    for (Engine::Tween* tween :
         {&onActivateTween, &onDeactivateTween, &damageTween, &onLiftTween, &onDropTween}) {
        tween->Kill();
    }
    damageEmissionTween.Kill();
    if (Engine::Transform* target = cameraTarget.Get()) {
        // Covers a renderer destroyed in mid-ride, when no landing event takes the target out.
        ISuperPresentation::Get().RemoveCameraTarget(*target);
    }
}

} // namespace Vorn::Gameplay::Super
