/*
 * Runs the pull on one hero, from the thrown rope to the last balloon. Pull lays out a timeline,
 * and FixedUpdate reads the clock against it to choose the state and to run the flight or pull
 * step. Changes of the balloon count end in BalloonChange, which updates the visuals and stops the
 * pull at zero. Damage is counted where the target is simulated and goes out through the Super as
 * a new count. Headless machines keep the timing and the count but skip rope, balloons and sounds.
 * SetUp has to run before Pull, which does nothing without a Hero.
 */
#include "supers/targeted/BalloonPullTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/Easing.h"
#include "hero/Constants.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroRenderBones.h"
#include "hero/JumpKickAction.h"
#include "hero/Superpower.h"
#include "match/PlayerData.h"
#include "match/arena/Rope.h"
#include "netplay/NetworkCharacter.h"
#include "supers/ISuperPresentation.h"
#include "supers/targeted/BalloonPull.h"
#include "supers/targeted/TargetedUse.h"
#include "ui/sound/SoundTypes.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Gameplay::Super {
namespace {

using PhysicsUtility::BodyOrgan;

// Lower limit of the flight time in seconds. At 12 metres per second it applies to targets nearer
// than 1.8 metres.
constexpr float BalloonMinimumFlight = 0.15f;
constexpr float BalloonThrowGestureDuration = 0.15f;
constexpr float BalloonInflateSpacing = 0.2f;
constexpr float BalloonPopSoundDelay = 0.1f;
constexpr float BalloonGroundRayLength = 20.0f;

bool BalloonHeadless() {
    return Character::Superpower::IsHeadless;
}

// Guards the writes to the hero's movement and bodies and the counting of hits, so that machines
// where the hero is not active leave these alone.
bool BalloonSimulated(const Character::Hero* hero) {
    return hero != nullptr && hero->IsActive();
}

// Empty when the hero, its render skeleton or that one bone is missing; callers then leave the
// rope or joint where it was.
std::optional<Engine::Vector3> BalloonRenderBone(const Character::Hero* hero,
                                                 Character::HeroRenderBones::Bone bone) {
    if (hero == nullptr) {
        return std::nullopt;
    }
    const std::optional<Character::HeroRenderBones> bones = Character::HeroRenderBones::Of(*hero);
    const Engine::Transform* found = bones ? (*bones)[bone] : nullptr;
    return found != nullptr ? std::optional(found->position()) : std::nullopt;
}

Character::HeroRenderBones::Bone BalloonRenderKnee(BodyOrgan organ) {
    return organ == BodyOrgan::RightKnee ? Character::HeroRenderBones::RightKnee
                                         : Character::HeroRenderBones::LeftKnee;
}

std::optional<Engine::Vector3> BalloonPhysicsPosition(const Character::BodyPart& part) {
    const Engine::Transform* trans = part.trans.Get();
    return trans != nullptr ? std::optional(trans->position()) : std::nullopt;
}

/// Breast to breast, the render skeletons' where both have one, else the physics bodies'.
float BalloonBreastDistance(Character::Hero& a, Character::Hero& b) {
    std::optional<Engine::Vector3> from = a.BreastPosition();
    std::optional<Engine::Vector3> to = b.BreastPosition();
    // If either render position is missing, both are read again from physics, so the distance does
    // not mix the two skeletons.
    if (!from || !to) {
        from = BalloonPhysicsPosition(a.Body.Breast);
        to = BalloonPhysicsPosition(b.Body.Breast);
    }
    // Zero when a position is still missing, which Pull then raises to the minimum flight time.
    return from && to ? Engine::Vector3::Distance(*from, *to) : 0.0f;
}

void BalloonPlayRandom(UI::SoundIdentityReferenceArray& sounds, float volume,
                       const std::optional<Engine::Vector3>& at) {
    if (sounds.IsEmpty()) {
        return;
    }
    // The upper bound is exclusive, so the pick is a valid index; the empty check above keeps the
    // range from being empty.
    const auto pick =
        static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sounds.sounds.size())));
    sounds.sounds[pick].PlayWithMultipliedVolume(volume, UI::kOwnPitch, std::nullopt, at);
}

// Takes the damage type as the raw byte of the event. The listed types do not wear balloons down;
// any other value counts, including one that matches no enumerator.
bool BalloonCountsHit(std::uint8_t type) {
    using Character::DamageType;
    switch (static_cast<DamageType>(type)) {
    case DamageType::AgeDecay:
    case DamageType::Magic:
    case DamageType::Fire:
    case DamageType::Projectile:
    case DamageType::PaintProjectile:
        return false;
    default:
        return true;
    }
}

} // namespace

const Engine::FieldTable& BalloonPullTargetController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("balloonJoint", &BalloonPullTargetController::balloonJoint)
                                  .Field("balloonEtalon", &BalloonPullTargetController::balloonEtalon)
                                  .Field("balloonPopFX", &BalloonPullTargetController::balloonPopFX)
                                  .Field("balloonZapSfx", &BalloonPullTargetController::balloonZapSfx)
                                  .Field("balloonInflateSfx", &BalloonPullTargetController::balloonInflateSfx)
                                  .Field("balloonPopSfx", &BalloonPullTargetController::balloonPopSfx)
                                  .Field("balloonColor", &BalloonPullTargetController::balloonColor)
                                  .Field("popFXColor", &BalloonPullTargetController::popFXColor);
    return table;
}

// Copies the designer values and leaves the state of a running pull out: target, Super, times,
// balloons and pools stay those of the assigned object. A new designer field has to be added here
// as well as in DesignerFields.
BalloonPullTargetController&
BalloonPullTargetController::operator=(const BalloonPullTargetController& other) {
    MonoSpawnable::operator=(other);
    balloonJoint = other.balloonJoint;
    balloonEtalon = other.balloonEtalon;
    balloonPopFX = other.balloonPopFX;
    balloonZapSfx = other.balloonZapSfx;
    balloonInflateSfx = other.balloonInflateSfx;
    balloonPopSfx = other.balloonPopSfx;
    balloonColor = other.balloonColor;
    popFXColor = other.popFXColor;
    return *this;
}

void BalloonPullTargetController::OnInitialized() {
    // The flag keeps a repeated call from subscribing twice and tells OnDestroy whether there is
    // anything to undo.
    if (!listening) {
        listening = true;
        Character::IMatchForHero::Get().Subscribe(*this, Character::MatchEvents::PlayerTookDamage |
                                                             Character::MatchEvents::HealthStateChange);
        Character::Hero::OnDestroyed.Add(
            Engine::Action<Character::Hero*>::Bind<&BalloonPullTargetController::OnHeroDestroyed>(this));
        // When that effect stops, the renderers have to be judged again, because they are kept
        // hidden while it plays.
        Character::SuperCoolEffect::OnStop.Add(
            Engine::Action<>::Bind<&BalloonPullTargetController::ApplyRendererRule>(this));
    }
    if (BalloonHeadless()) {
        ISuperPresentation::Get().OptimiseForServer(*gameObject());
    }
    // A pool exists only if its template is set, so the code that adds and pops balloons checks
    // for null.
    if (Engine::Transform* balloon = balloonEtalon.Get()) {
        balloonPool = std::make_unique<TemplatePool<Engine::Transform>>(balloon);
    }
    if (Engine::ParticleSystem* pop = balloonPopFX.Get()) {
        popPool = std::make_unique<TemplatePool<Engine::ParticleSystem>>(pop);
    }
}

void BalloonPullTargetController::OnDestroy() {
    MonoSpawnable::OnDestroy();
    // The match and the static events hold a pointer to this object, so each subscription made in
    // OnInitialized has to be removed before the object is gone.
    if (listening) {
        listening = false;
        Character::IMatchForHero::Get().Unsubscribe(*this);
        Character::Hero::OnDestroyed.Remove(
            Engine::Action<Character::Hero*>::Bind<&BalloonPullTargetController::OnHeroDestroyed>(this));
        Character::SuperCoolEffect::OnStop.Remove(
            Engine::Action<>::Bind<&BalloonPullTargetController::ApplyRendererRule>(this));
    }
    // Also releases the Super's Controller reference if it still points here, so the Super does
    // not count as in use because of a destroyed controller.
    Stop();
}

void BalloonPullTargetController::SetUp(Character::Hero& target) {
    Hero = &target;
    transform()->SetParent(target.transform(), false);
    // The flag includes inactive children, so a rope that is switched off in the template is found
    // too.
    const auto ropes = gameObject()->GetComponentsInChildren<RopeWithPositions>(true);
    rope = ropes.empty() ? nullptr : ropes.front();
    // A headless machine draws no rope. Clearing the reference makes the later rope checks skip
    // it.
    if (BalloonHeadless() && rope) {
        Engine::Object::Destroy(rope->gameObject());
        rope = nullptr;
    }
    // Stays disabled until Pull enables it, so no FixedUpdate runs between set-up and the first
    // pull.
    SetEnabled(false);
}

// Resolved through Manager at each call, so it turns null as soon as Stop clears Manager or the
// Super is gone.
Character::Hero* BalloonPullTargetController::Attacker() const {
    BalloonPull* manager = Manager.Get();
    return manager != nullptr ? manager->Hero() : nullptr;
}

int BalloonPullTargetController::PopThreshold() const {
    // The attacker's whole attack, without its multipliers.
    const Character::Hero* attacker = Attacker();
    Networking::NetworkCharacter* character = attacker != nullptr ? attacker->Character() : nullptr;
    const auto* record = character != nullptr ? dynamic_cast<const PlayerData*>(character->Data()) : nullptr;
    // Without a player record the attack counts as 0 and so does the threshold, and then any
    // counted hit pops a balloon.
    return props.PopThreshold(record != nullptr ? record->Attack() : 0);
}

// The fixed volume applies once Manager is empty. Stop clears Manager before it pops the remaining
// balloons, so those pops use it.
float BalloonPullTargetController::Volume() const {
    return Manager ? Targeted::LocalVolume(Attacker(), Hero.Get()) : 0.55f;
}

void BalloonPullTargetController::Pull(BalloonPull& superpower, BodyOrgan organ) {
    Character::Hero* target = Hero.Get();
    if (target == nullptr) {
        return;
    }
    if (Manager.Get() != &superpower) {
        // Another Super takes this controller over. The old one is released only if it still
        // points here, since it may have started a newer pull on another hero.
        if (BalloonPull* old = Manager.Get(); old != nullptr && old->Controller.Get() == this) {
            old->Controller = nullptr;
        }
        Manager = &superpower;
        Character::Hero* attacker = superpower.Hero();
        // Kept as a copy because the pop colour is still needed after Stop has cleared Manager and
        // the attacker can no longer be reached.
        attackingHeroTeamId = attacker != nullptr ? Targeted::TeamOf(*attacker) : 0;
    }
    Character::Hero* attacker = superpower.Hero();
    // A copy, so the running pull keeps its own values whatever happens to the Super.
    props = superpower.Props;
    const float now = Engine::Time::time();
    projectileCastTime = now;
    // The division relies on a positive speed, which Sanitise restores. At 12 metres per second, 6
    // metres take 0.5 seconds; 1 metre would take 0.083 and is raised to 0.15 below.
    const float flight =
        attacker != nullptr ? BalloonBreastDistance(*target, *attacker) / props.projectileSpeed : 0.0f;
    startTime = projectileCastTime + std::max(flight, BalloonMinimumFlight);
    endTime = startTime + props.pullDuration;
    // Starts FixedUpdate, which makes the state change on its next step; Pull itself leaves the
    // state as it is.
    SetEnabled(true);
    bodyOrgan = organ;

    if (!BalloonHeadless()) {
        if (RopeWithPositions* line = rope.Get(); line != nullptr && line->segmentCount > 0) {
            // Spreads 80 percent of the rope length over the segments: 3 metres and 20 segments
            // give 0.12 metres each. The rope is rebuilt only when this spacing has changed.
            const float spacing = props.pullRopeDistance / static_cast<float>(line->segmentCount) * 0.8f;
            if (!Engine::Mathf::Approximately(spacing, line->segmentDistance)) {
                line->segmentDistance = spacing;
                line->Build();
            }
        }
        BalloonPlayRandom(balloonZapSfx, Targeted::LocalVolume(attacker, target), target->PelvisPosition());
    }

    // A countdown that hits reduce, started afresh with each pull so that damage from an earlier
    // one does not count.
    requiredDamageForBalloonPop = PopThreshold();

    // Movement belongs to the machine that simulates the target. Both delays count from the throw,
    // not from the arrival of the rope.
    if (BalloonSimulated(target)) {
        target->Movement.disableUntil = now + 0.5f;
        if (auto* kick = target->Movement.GetAction<Character::JumpKickAction>()) {
            kick->delayUntil = now + props.pullDuration;
        }
    }
}

void BalloonPullTargetController::FixedUpdate() {
    const float now = Engine::Time::time();
    // The windows include their start and exclude their end. Cast at 100 with 0.5 seconds of
    // flight and 10 of pull, the rope flies until 100.5, the pull lasts until 110.5, and the step
    // at or after that stops it.
    if (now >= projectileCastTime && now < startTime) {
        SetState(PullState::ProjectileCasting);
        RopeFlightStep(now);
    } else if (now >= projectileCastTime && now < endTime) {
        SetState(PullState::Pull);
        PullStep(now);
    } else {
        Stop();
    }
}

// FixedUpdate calls this on every step, so the comparison makes the entry work run once per
// change. The new state is stored before OnStateChanged, which reads it and may call Stop again.
void BalloonPullTargetController::SetState(PullState value) {
    if (state == value) {
        return;
    }
    state = value;
    OnStateChanged();
}

void BalloonPullTargetController::OnStateChanged() {
    if (isBeingDestroyed) {
        return;
    }
    switch (state) {
    case PullState::None:
        if (balloonCount != 0) {
            // The count is zeroed before BalloonChange, which then hides the joint and calls Stop;
            // that nested Stop returns at once because the state is already None.
            const int popped = balloonCount;
            balloonCount = 0;
            BalloonChange(-popped);
        }
        break;
    case PullState::Pull:
        // Balloons appear when the rope arrives, not at the throw. If none are up and the
        // configured count is zero or less, nothing changes and the pull runs for its full time
        // without balloons.
        SetBalloonCount(props.balloonCount);
        if (BalloonSimulated(Hero.Get())) {
            // Casts on entry instead of waiting for the next fourth frame, so the first pull step
            // already has a current ground result.
            CastGroundRay();
        }
        break;
    case PullState::ProjectileCasting:
        break;
    }
    if (BalloonHeadless()) {
        return;
    }
    if (RopeWithPositions* line = rope.Get()) {
        line->gameObject()->SetActive(state != PullState::None);
        if (state == PullState::ProjectileCasting) {
            if (const auto hand = BalloonRenderBone(Attacker(), Character::HeroRenderBones::RightHand)) {
                // Gathers the whole rope in the throwing hand, so it does not start from the shape
                // of an earlier pull. Both positions are set, so neither keeps an old point.
                for (RopeSegment& segment : line->segments) {
                    segment.posNow = *hand;
                    segment.posOld = *hand;
                }
            }
        }
    }
    ApplyRendererRule();
}

void BalloonPullTargetController::ApplyRendererRule() {
    if (BalloonHeadless() || isBeingDestroyed || !Character::SuperCoolEffect::Exists()) {
        return;
    }
    // Visible during a pull unless the cool effect is playing. Exists is tested above, before
    // IsPlaying is asked.
    const bool shown = state != PullState::None && !Character::SuperCoolEffect::IsPlaying();
    // Inactive children are included, so an object that is switched on later already has the right
    // renderer setting.
    for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderer->SetEnabled(shown);
    }
}

void BalloonPullTargetController::RopeFlightStep(float now) {
    Character::Hero* attacker = Attacker();
    Character::Hero* target = Hero.Get();
    if (!BalloonHeadless()) {
        const auto hand = BalloonRenderBone(attacker, Character::HeroRenderBones::RightHand);
        const auto knee = BalloonRenderBone(target, BalloonRenderKnee(bodyOrgan));
        if (RopeWithPositions* line = rope.Get(); line != nullptr && hand && knee) {
            // The share of the flight that has passed, eased so that the rope shoots out fast and
            // slows near the knee: halfway through the time, cubic easing puts its end at 87.5
            // percent of the distance.
            const float t = Engine::Mathf::InverseLerp(projectileCastTime, startTime, now);
            const float eased = Engine::Mathf::Clamp01(SharedUtility::EasingFunctions::Cubic::Out(t));
            line->useWorldSpace = true;
            line->SetStartPoint(*hand);
            line->SetEndPoint(Engine::Vector3::Lerp(*hand, *knee, eased));
        }
    }
    // Run where the attacker is simulated. The gesture window is as long as the minimum flight, so
    // it does not outlast the flight.
    if (BalloonSimulated(attacker) && target != nullptr &&
        now < projectileCastTime + BalloonThrowGestureDuration) {
        Targeted::ThrowGesture(*attacker, *target, Targeted::ThrowHands::Right);
    }
}

void BalloonPullTargetController::CastGroundRay() {
    Character::Hero* target = Hero.Get();
    const std::optional<Engine::Vector3> breast =
        target != nullptr ? BalloonPhysicsPosition(target->Body.Breast) : std::nullopt;
    // Without a breast position both the last hit and the groundHit flag stay as they were.
    if (!breast) {
        return;
    }
    Engine::RaycastHit hit;
    groundHit = Engine::Physics::Raycast(*breast, Engine::Vector3::down, hit, BalloonGroundRayLength,
                                         Character::Constants::Layers::EnvironmentShifted());
    // No ground: the hover point keeps the last hit, and nothing pulls the knee.
    if (groundHit) {
        groundRaycast = hit;
    }
}

void BalloonPullTargetController::PullStep(float now) {
    Character::Hero* target = Hero.Get();
    Character::Hero* attacker = Attacker();
    if (BalloonSimulated(target)) {
        // A ray every fourth rendered frame is enough; the steps in between reuse the last result.
        if (Engine::Time::frameCount() % 4 == 0) {
            CastGroundRay();
        }
        // The hover point swings between 2 and 3 metres above the ground hit, about once in 6.3
        // seconds.
        Engine::Vector3 hover =
            groundRaycast.point + Engine::Vector3(0.0f, 2.5f + 0.5f * std::sin(now), 0.0f);
        const auto breast =
            attacker != nullptr ? BalloonPhysicsPosition(attacker->Body.Breast) : std::nullopt;
        const auto pelvis =
            attacker != nullptr ? BalloonPhysicsPosition(attacker->Body.Pelvis) : std::nullopt;
        if (breast && pelvis) {
            // Only the horizontal distance counts against the rope length, so the hover height
            // does not use up rope.
            const Engine::Vector3 away(hover.x - breast->x, 0.0f, hover.z - breast->z);
            if (away.Magnitude() > props.pullRopeDistance) {
                const Engine::Vector3 flatHover(hover.x, 0.0f, hover.z);
                const Engine::Vector3 flatPelvis(pelvis->x, 0.0f, pelvis->z);
                // Draws the point towards the attacker's pelvis by at most 60 metres per second,
                // which is 1.2 metres in a 0.02 second step. A point 5 metres straight out moves
                // to 3.8. The next step starts again from the ground hit, so the shift does not
                // add up.
                const Engine::Vector3 moved = Engine::Vector3::MoveTowards(
                    flatHover, flatPelvis, 60.0f * Engine::Time::fixedDeltaTime());
                hover = Engine::Vector3(moved.x, hover.y, moved.z);
            }
        }
        Character::BodyPart* knee = target->Body.GetBodyPart(bodyOrgan);
        Engine::Rigidbody* body = knee != nullptr ? knee->rigid.Get() : nullptr;
        if (groundHit && body != nullptr && knee->trans != nullptr) {
            // Replaces the knee's velocity with one that covers 35 percent of the remaining way in
            // a step: 1 metre away with a 0.02 second step gives 17.5 metres per second. The knee
            // therefore slows as it nears the point. Without ground below, it is left alone.
            body->SetVelocity((hover - knee->trans->position()) / Engine::Time::fixedDeltaTime() * 0.35f);
        }
    }
    // Drawing follows the render bones and runs on each machine with graphics, whether or not it
    // simulates the target.
    if (!BalloonHeadless()) {
        const auto hand = BalloonRenderBone(attacker, Character::HeroRenderBones::RightHand);
        const auto knee = BalloonRenderBone(target, BalloonRenderKnee(bodyOrgan));
        if (RopeWithPositions* line = rope.Get(); line != nullptr && hand && knee) {
            line->useWorldSpace = true;
            line->SetStartPoint(*hand);
            line->SetEndPoint(*knee);
        }
        if (Engine::Transform* joint = balloonJoint.Get(); joint != nullptr && knee) {
            joint->SetPosition(*knee);
        }
    }
}

// Negative values become zero, and an unchanged value returns early, which also ends the repeat
// call from Stop. The count is stored before BalloonChange, which reads it; going from 3 to 2
// passes -1.
void BalloonPullTargetController::SetBalloonCount(int value) {
    value = std::max(value, 0);
    if (value == balloonCount) {
        return;
    }
    const int delta = value - balloonCount;
    balloonCount = value;
    BalloonChange(delta);
}

// Can lower the count but not raise it. With 2 balloons left, a target of 1 gives 1 and a target
// of 3 leaves 2, so a late or repeated message does no harm.
void BalloonPullTargetController::ReduceBalloonsTo(int target) {
    SetBalloonCount(std::min(balloonCount, std::max(target, 0)));
}

void BalloonPullTargetController::BalloonChange(int delta) {
    if (!BalloonHeadless() && !isBeingDestroyed) {
        if (Engine::Transform* joint = balloonJoint.Get()) {
            if (const auto knee = BalloonRenderBone(Hero.Get(), BalloonRenderKnee(bodyOrgan))) {
                // Placed before any balloon is added, because AddBalloon copies the joint's
                // position.
                joint->SetPosition(*knee);
            }
            joint->gameObject()->SetActive(balloonCount > 0);
        }
        const float volume = Volume();
        // The sign of delta selects the loop: 3 adds three balloons and skips the second loop, -2
        // skips this one and pops two.
        for (int i = 0; i < delta; ++i) {
            AddBalloon(volume);
        }
        for (int i = 0; i > delta; --i) {
            PopBalloon(volume);
        }
    }
    // Outside the headless check, so losing the last balloon ends the pull on machines without
    // graphics too.
    if (balloonCount == 0) {
        Stop();
    }
}

void BalloonPullTargetController::AddBalloon(float volume) {
    if (balloonPool == nullptr) {
        return;
    }
    // Has to be asked before Get, while the pool still shows whether a parked balloon is at hand.
    // With none parked, the balloon counts as new and gets its colour below.
    const bool fresh = std::none_of(balloonPool->Pool.begin(), balloonPool->Pool.end(),
                                    [](const Engine::Ref<Engine::Transform>& parked) { return parked; });
    Engine::Transform* balloon = balloonPool->Get();
    if (balloon == nullptr) {
        return;
    }
    // Hidden until its turn to inflate; the delayed action below switches it on.
    balloon->gameObject()->SetActive(false);
    if (const Engine::Transform* joint = balloonJoint.Get()) {
        balloon->SetPosition(joint->position());
    }
    if (fresh) {
        for (Engine::Renderer* renderer :
             balloon->gameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
            if (auto material = renderer->material()) {
                material->SetColor(balloonColor.Get(attackingHeroTeamId));
            }
        }
    }
    // Taken before the balloon joins the list, so three balloons added to an empty list appear
    // after 0, 0.2 and 0.4 seconds.
    const float delay = static_cast<float>(balloons.size()) * BalloonInflateSpacing;
    SharedUtility::TaskMaster::AddDelayed(
        Engine::Action<>([self = Engine::Ref<BalloonPullTargetController>(this),
                          shown = Engine::Ref<Engine::Transform>(balloon), volume] {
            BalloonPullTargetController* controller = self.Get();
            Engine::Transform* item = shown.Get();
            if (controller == nullptr || item == nullptr) {
                return;
            }
            if (controller->balloonPool == nullptr) {
                return;
            }
            const auto& parked = controller->balloonPool->Pool;
            // A balloon popped before its turn is parked in the pool again and must not be shown.
            if (std::any_of(parked.begin(), parked.end(),
                            [item](const auto& p) { return p.Get() == item; })) {
                return;
            }
            item->gameObject()->SetActive(true);
            const Character::Hero* hero = controller->Hero.Get();
            BalloonPlayRandom(controller->balloonInflateSfx, volume,
                              hero != nullptr ? hero->PelvisPosition() : std::nullopt);
        }),
        delay);
    // Joins the list while still hidden, so a quick pop can already take it.
    balloons.emplace_back(balloon);
}

void BalloonPullTargetController::PopBalloon(float volume) {
    // Drops references to destroyed balloons first, so the front entry used below is a live
    // object.
    std::erase_if(balloons, [](const Engine::Ref<Engine::Transform>& balloon) { return !balloon; });
    if (balloons.empty()) {
        return;
    }
    Engine::Transform* first = balloons.front().Get();
    // Copied now, because the balloon goes back to the pool before the delayed sound plays there.
    const Engine::Vector3 at = first->position();
    if (popPool != nullptr) {
        if (Engine::ParticleSystem* pop = popPool->Get()) {
            pop->transform()->SetParent(transform(), true);
            pop->transform()->SetPosition(at);
            pop->main().startColor = Engine::MinMaxGradient(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                                            popFXColor.Get(attackingHeroTeamId));
            pop->gameObject()->SetActive(true);
            pop->Play();
            // Emission time plus the longest particle lifetime: 1 second and 0.5 give 1.5, when
            // the last particle has faded and the effect can be reused.
            const float done = pop->main().duration + pop->main().startLifetime.constantMax;
            SharedUtility::TaskMaster::AddDelayed(
                Engine::Action<>([self = Engine::Ref<BalloonPullTargetController>(this),
                                  effect = Engine::Ref<Engine::ParticleSystem>(pop)] {
                    BalloonPullTargetController* controller = self.Get();
                    if (controller != nullptr && controller->popPool != nullptr) {
                        controller->popPool->Return(effect.Get());
                    }
                }),
                done);
        }
    }
    if (balloonPool != nullptr) {
        balloonPool->Return(first);
    } else {
        first->gameObject()->SetActive(false);
    }
    balloons.erase(balloons.begin());
    SharedUtility::TaskMaster::AddDelayed(
        Engine::Action<>([self = Engine::Ref<BalloonPullTargetController>(this), at, volume] {
            if (BalloonPullTargetController* controller = self.Get()) {
                BalloonPlayRandom(controller->balloonPopSfx, volume, at);
            }
        }),
        BalloonPopSoundDelay);
}

// Ends the pull from any active state and does nothing when already stopped, which makes the
// nested calls from BalloonChange harmless.
void BalloonPullTargetController::Stop() {
    if (state == PullState::None) {
        return;
    }
    // Releases the Super only if it still points here; a newer pull of the same Super on another
    // hero keeps its reference.
    if (BalloonPull* manager = Manager.Get(); manager != nullptr && manager->Controller.Get() == this) {
        manager->Controller = nullptr;
    }
    Manager = nullptr;
    SetState(PullState::None);
    projectileCastTime = 0.0f;
    startTime = 0.0f;
    endTime = 0.0f;
    // Usually finds the count at zero already. During destruction OnStateChanged returns early,
    // and then this call clears it.
    SetBalloonCount(0);
    SetEnabled(false);
}

void BalloonPullTargetController::OnPlayerTookDamage(Networking::IPlayerData* /*aggressor*/,
                                                     Networking::IPlayerData* victim, std::uint16_t value,
                                                     std::uint8_t type, std::uint8_t /*flags*/) {
    Character::Hero* target = Hero.Get();
    BalloonPull* manager = Manager.Get();
    // Hits count only once the rope has arrived; those during the flight leave the threshold
    // untouched.
    if (!BalloonSimulated(target) || state != PullState::Pull || manager == nullptr ||
        !BalloonCountsHit(type)) {
        return;
    }
    Networking::NetworkCharacter* character = target->Character();
    // The event also reports other victims, so the record has to resolve to this target's own
    // character.
    if (character == nullptr || Networking::NetworkCharacter::OfRecord(victim) != character) {
        return;
    }
    // With a threshold of 300, a hit of 200 leaves 100 and the next of 250 pops one balloon. A
    // threshold of 0 lets each counted hit pop one.
    requiredDamageForBalloonPop -= value;
    if (requiredDamageForBalloonPop > 0) {
        return;
    }
    // Damage beyond the threshold does not carry over to the next balloon.
    requiredDamageForBalloonPop = PopThreshold();
    // Sends the resulting count, not a decrement, so a repeated message cannot take a second
    // balloon. Lowering the count to zero ends the pull.
    if (manager->SendReduceBalloons(character->netId(), balloonCount - 1)) {
        SetBalloonCount(balloonCount - 1);
    }
}

void BalloonPullTargetController::OnHealthStateChange(Networking::NetworkCharacter* character,
                                                      Character::HealthState healthState) {
    if (state == PullState::None) {
        return;
    }
    Character::Hero* attacker = Attacker();
    // Stops when the attacker leaves the Healthy state, or on any health event once the Super is
    // gone. Health changes of other characters, the target included, do not end the pull.
    if (!Manager || (attacker != nullptr && attacker->Character() == character &&
                     healthState != Character::HealthState::Healthy)) {
        Stop();
    }
}

void BalloonPullTargetController::OnHeroDestroyed(Character::Hero* destroyed) {
    if (state == PullState::None) {
        return;
    }
    BalloonPull* manager = Manager.Get();
    // With the Super gone nobody owns the pull, so the destruction of any hero ends it.
    if (manager == nullptr || destroyed == nullptr) {
        if (manager == nullptr) {
            Stop();
        }
        return;
    }
    // The dying hero may no longer be found through the Super's lookup: its character id still names it.
    const Networking::NetworkCharacter* character = destroyed->Character();
    if (destroyed == Attacker() ||
        (character != nullptr && character->netId() == manager->CharacterNetId())) {
        Stop();
    }
}

} // namespace Vorn::Gameplay::Super
