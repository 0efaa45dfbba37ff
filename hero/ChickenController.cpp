/*
 * Moves a chicken as a body carried by a rolling sphere, following a navigation agent that plans
 * the way. Start prepares the simulation on the authority and the grow-in on clients, which Update
 * plays. On the authority, FixedUpdate checks the ground, picks a target and steers the agent at
 * intervals, then applies forces toward the agent's next position. The ground result gates both
 * walking and the stuck test, and a stuck chicken drops its target in the search. Leash keeps
 * agent and body together by halting or moving the agent when they drift apart.
 */
#include "hero/ChickenController.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/gameplay/PhysX.h"
#include "foundation/tools/Easing.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/ChickenObject.h"
#include "hero/ChickenTarget.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"

#include <cmath>

namespace Vorn::Character {

namespace {

constexpr float PopInDuration = 0.5f;
constexpr float FleeSampleDistance = 3.0f;
constexpr int FleeTries = 5;
// Leash compares both limits with a squared distance: 0.3 is a gap of about 0.55 units and 0.6 one
// of about 0.77.
constexpr float LeashStop = 0.3f;
constexpr float LeashReplace = 0.6f;
// Intervals are counted in fixed steps whose times carry rounding; without this a 0.1 s interval of
// 0.02 s steps would sometimes wait a sixth step.
constexpr float IntervalSlack = 1e-4f;

Engine::Vector3 Direction(const Engine::Vector3& v) {
    const float length = v.Magnitude();
    // A vector too short to have a direction gives zero instead of a division by almost nothing;
    // callers then get no push to any side.
    return length < 0.00001f ? Engine::Vector3::zero : v / length;
}

// A spawned copy knows its side; before spawning, the running server or client decides.
bool RunsOn(const Engine::Component& self, bool server) {
    const auto* identity = self.GetComponentInParent<Netcode::NetworkIdentity>();
    if (identity != nullptr && (identity->isServer() || identity->isClient())) {
        // Where one process is server and client, both questions can be answered yes, and Start
        // then runs its authority part and its client part on the same copy.
        return server ? identity->isServer() : identity->isClient();
    }
    return server ? Netcode::NetworkServer::Active() != nullptr : Netcode::NetworkClient::Active() != nullptr;
}

void Reparent(Engine::Rigidbody* rigid, Engine::Transform* parent) {
    if (rigid != nullptr && parent != nullptr && rigid->transform()->parent() != parent) {
        // The world pose is kept, so changing the parent does not move the body.
        rigid->transform()->SetParent(parent, true);
    }
}

} // namespace

const Engine::FieldTable& ChickenController::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("physicsParent", &ChickenController::physicsParent)
                                  .Field("body", &ChickenController::body)
                                  .Field("bonesRoot", &ChickenController::bonesRoot)
                                  .Field("anchor", &ChickenController::anchor)
                                  .Field("sphere", &ChickenController::sphere)
                                  .Field("debug", &ChickenController::debug)
                                  .Field("bodyRadius", &ChickenController::bodyRadius)
                                  .Field("walkableLayers", &ChickenController::walkableLayers)
                                  .Field("walkSpeedMin", &ChickenController::walkSpeedMin)
                                  .Field("walkSpeedMax", &ChickenController::walkSpeedMax)
                                  .Field("runSpeedMin", &ChickenController::runSpeedMin)
                                  .Field("runSpeedMax", &ChickenController::runSpeedMax)
                                  .Field("walkAnimSpeed", &ChickenController::walkAnimSpeed)
                                  .Field("runAnimSpeed", &ChickenController::runAnimSpeed)
                                  .Field("WalkRelativeTorque", &ChickenController::WalkRelativeTorque)
                                  .Field("RunRelativeTorque", &ChickenController::RunRelativeTorque)
                                  .Field("CounterForce", &ChickenController::CounterForce)
                                  .Field("appliedForce", &ChickenController::appliedForce);
    return table;
}

void ChickenController::Start() {
    // After spawning, so a copy knows its side even where the authority and a client share a process.
    authority_ = RunsOn(*this, true);
    if (authority_) {
        random01 = Engine::Random::Range(0.0f, 1.0f);
        runSpeed = Engine::Random::Range(runSpeedMin, runSpeedMax);
        walkSpeed = Engine::Random::Range(walkSpeedMin, walkSpeedMax);
        agent = GetComponentInChildren<Engine::NavMeshAgent>(true);
        chickenObject = GetComponentInChildren<Gameplay::ChickenObject>(true);
        Reparent(body.Get(), physicsParent.Get());
        Reparent(anchor.Get(), physicsParent.Get());
        Reparent(sphere.Get(), physicsParent.Get());
        if (body != nullptr && sphere != nullptr) {
            for (Engine::Collider* a :
                 sphere->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
                for (Engine::Collider* b :
                     body->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
                    // The sphere rolls right under the body, so contacts between their colliders
                    // would brake the roll and push the two apart.
                    Engine::Physics::IgnoreCollision(a, b, true);
                }
            }
        }
        currentSpeed = walkSpeed;
        if (sphere != nullptr) {
            // The walking speeds are used as spin speeds of the sphere, and the physics engine
            // caps spin; the cap is set so that the fastest run fits under it.
            sphere->SetMaxAngularVelocity(runSpeedMax);
        }
    }
    if (RunsOn(*this, false) && bonesRoot != nullptr) {
        // The bones start at zero size, and setting the elapsed time to 0 starts the growth in
        // Update. A negative value there means that nothing is playing.
        bonesRoot->SetLocalScale(Engine::Vector3::zero);
        popInElapsed_ = 0.0f;
    }
    if (body != nullptr) {
        // A centre of mass below the middle helps the body to right itself. This is set on every
        // side, not just on the authority.
        body->SetCenterOfMass(Engine::Vector3(0.0f, -0.05f, 0.0f));
    }
}

void ChickenController::Update() {
    if (popInElapsed_ < 0.0f || bonesRoot == nullptr) {
        return;
    }
    popInElapsed_ += Engine::Time::deltaTime();
    const float t = Engine::Mathf::Clamp01(popInElapsed_ / PopInDuration);
    // The easing overshoots, so the bones grow a little past full size before they settle. After
    // 0.25 s t is 0.5, and from 0.5 s on it is 1.
    bonesRoot->SetLocalScale(Engine::Vector3::one * SharedUtility::EasingFunctions::Back::Out(t));
    if (t >= 1.0f) {
        // The exact size is set at the end so that no rounding of the easing stays behind.
        bonesRoot->SetLocalScale(Engine::Vector3::one);
        popInElapsed_ = -1.0f;
    }
}

void ChickenController::OnDestroy() {
    // Leave no stale user behind on the target.
    SetTarget(nullptr);
}

void ChickenController::SetTarget(ChickenTarget* target) {
    ChickenTarget* old = m_target.Get();
    if (old == target) {
        // Setting the same target again changes no user list and raises no event, so SearchTarget
        // can call this after every pass.
        return;
    }
    if (old != nullptr) {
        old->RemoveUser(this);
    }
    m_target = target;
    if (target != nullptr) {
        target->AddUser(this);
    }
    // Listeners are called after m_target and the user lists of both targets are up to date.
    SharedUtility::Tools::SafeInvoke(OnTargetChanged, this);
}

bool ChickenController::HasAppledForce() const {
    const Gameplay::ChickenObject* chicken = chickenObject.Get();
    const bool held = chicken != nullptr && chicken->LiftedBy.CurrentlyPickedUpBy() != nullptr;
    // A chicken that is in the air, held by a hero or given almost no force is left to plain
    // physics. IsStuck asks this first, so such a chicken does not count as stuck however long it
    // rests.
    return IsOnGround && !held && appliedForce >= 0.01f;
}

bool ChickenController::IsStuck() const {
    return HasAppledForce() && Engine::Time::time() - lastSignificantVelocityTimestamp > StuckTime;
}

Engine::Vector3 ChickenController::BodyPosition() const {
    return body != nullptr ? body->transform()->position() : transform()->position();
}

void ChickenController::FixedUpdate() {
    if (!authority_ || body == nullptr || sphere == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    // The order matters: the search and the walk both read the ground state and the movement time
    // that GroundCheck refreshes.
    GroundCheck(now);
    SearchTarget(now);
    WalkCycle(now);
}

void ChickenController::GroundCheck(float now) {
    // The limit is squared, so a speed above about 0.32 units per second counts as moving. This
    // runs in every step, ahead of the interval check, so short movements between ground checks
    // are noticed too.
    if (sphere->velocity().SqrMagnitude() > 0.1f) {
        lastSignificantVelocityTimestamp = now;
    }
    if (now + IntervalSlack < nextGroundCheckTimestamp) {
        return;
    }
    nextGroundCheckTimestamp = now + GroundCheckInterval;
    // The ray starts at the body's position: with a radius of 0.25 it is 0.3 long and reaches 0.05
    // beyond the radius.
    IsOnGround =
        Engine::Physics::Raycast(BodyPosition(), Engine::Vector3::down, bodyRadius * 1.2f, walkableLayers);
}

void ChickenController::SearchTarget(float now) {
    // While the agent is off the navigation mesh the timestamp is left alone, so a search that has
    // become due runs as soon as the agent is back on it.
    if (agent == nullptr || !agent->isOnNavMesh() ||
        now + IntervalSlack < lastSearchTargetTimestamp + SearchInterval) {
        return;
    }
    lastSearchTargetTimestamp = now;
    const Engine::Vector3 position = BodyPosition();

    // Keep or drop the current target.
    if (ChickenTarget* current = Target()) {
        const bool stuck = IsStuck();
        // A target to flee from is taken up inside its inner radius but kept until the chicken is
        // beyond the outer one, so it does not flicker at a single border. A target to walk to is
        // done once the inner radius is reached.
        const bool keep =
            !stuck && ((current->IsAway() && current->IsInsideOuterRadius(position, bodyRadius)) ||
                       (current->IsTowards() && !current->IsInsideInnerRadius(position, bodyRadius)));
        if (!keep) {
            if (stuck) {
                // The agent is put back where the body really is, so the next path does not start
                // from a place the chicken failed to reach.
                agent->Warp(position);
            }
            SetTarget(nullptr);
            agent->Stop();
            // Restarting the clock gives the chicken the full StuckTime for its next target.
            lastSignificantVelocityTimestamp = now;
        }
    }

    // One pass over every target from a random start: strictly higher priority wins.
    const auto& targets = ChickenTarget::Spawned;
    // A kept target is the one to beat: an equal priority does not replace it, so the chicken does
    // not hop between equals.
    ChickenTarget* chosen = Target();
    const int count = static_cast<int>(targets.size());
    // The random start settles ties when there is no target yet, since the first of equal
    // candidates stays chosen. With three targets and a start of 2 the order is 2, 0, 1.
    const int start = count > 0 ? Engine::Random::Range(0, count) : 0;
    for (int i = 0; i < count; ++i) {
        ChickenTarget* candidate = targets[static_cast<std::size_t>((start + i) % count)];
        const bool eligible =
            (candidate->IsTowards() && candidate->IsInsideOuterRadius(position, bodyRadius) &&
             !candidate->IsInsideInnerRadius(position, bodyRadius)) ||
            (candidate->IsAway() && candidate->IsInsideInnerRadius(position, bodyRadius));
        if (eligible && (chosen == nullptr || candidate->priority > chosen->priority)) {
            chosen = candidate;
        }
    }
    SetTarget(chosen);

    if (chosen == nullptr) {
        agent->Stop();
        return;
    }
    agent->Resume();
    if (chosen->IsTowards()) {
        // A destination already inside the inner radius is kept, so a new path is asked for only
        // when the target has moved away from it.
        if (!chosen->IsInsideInnerRadius(agent->destination(), bodyRadius)) {
            agent->SetDestination(chosen->Position());
        }
    } else if (chosen->IsInsideOuterRadius(agent->destination(), bodyRadius)) {
        // The old flee point serves as long as it lies outside the outer radius.
        PickFleePoint(*chosen, position);
    }
    currentSpeed = chosen->IsRunning() ? runSpeed : walkSpeed;
}

void ChickenController::PickFleePoint(const ChickenTarget& target, const Engine::Vector3& position) {
    const Engine::Vector3 centre = target.Position();
    // The point lies two body radii past the outer radius: with an outer radius of 4 and a body
    // radius of 0.25 it is 4.5 from the centre, before the mesh sample shifts it.
    const float distance = target.outerRadius + 2.0f * bodyRadius;
    for (int i = 0; i < FleeTries; ++i) {
        Engine::Vector3 direction;
        // The first try leads straight away from the target and the other four go in random flat
        // directions, for a chicken with a wall or an edge behind it. If all fail, the agent keeps
        // its destination and a later search can try again.
        if (i == 0) {
            direction = Direction(position - centre);
        } else {
            const Engine::Vector2 flat = Engine::Random::InsideUnitCircle();
            direction = Direction(Engine::Vector3(flat.x, 0.0f, flat.y));
        }
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(centre + direction * distance, hit, FleeSampleDistance,
                                            Engine::NavMesh::AllAreas)) {
            agent->SetDestination(hit.position);
            return;
        }
    }
}

void ChickenController::WalkCycle(float now) {
    if (!HasAppledForce()) {
        return;
    }
    const Engine::Vector3 position = BodyPosition();
    // Without an agent the next point is the body's own position, which makes the direction zero
    // and the roll below stop.
    const Engine::Vector3 next = agent != nullptr ? agent->nextPosition() : position;
    const Engine::Vector3 direction = Direction(next - position);
    walkTargetDirection = direction;

    // Lift the body off the sphere and press the sphere down.
    body->AddForce(CounterForce * appliedForce, Engine::ForceMode::VelocityChange);
    sphere->AddForce(-CounterForce * appliedForce, Engine::ForceMode::VelocityChange);

    Engine::Transform* bodyTransform = body->transform();
    const Engine::Vector3 forward = bodyTransform->forward();
    const float alignSpeed = appliedForce * 20.0f;
    // The wanted vector keeps the body's own forward.y, so this call asks for a new heading only;
    // the second call deals with standing upright.
    PhysicsUtility::PhysX::ATV1(*body, forward, Engine::Vector3(direction.x, forward.y, direction.z),
                                alignSpeed);
    PhysicsUtility::PhysX::ATV1(*body, bodyTransform->up(), Engine::Vector3::up, alignSpeed);

    // Roll the sphere under the body.
    const float roll =
        Engine::Mathf::Clamp01(1.3f * Engine::Vector3::Dot(forward, direction)) * appliedForce * currentSpeed;
    // Rolling along a direction needs a spin about the flat axis at right angles to it: for
    // direction (0, 0, 1) and a roll of 6 the spin is (6, 0, 0). The roll is full while the
    // heading is within about 40 degrees of the direction and zero when facing away, so the
    // chicken turns before it runs.
    const Engine::Vector3 spin(direction.z * roll, 0.0f, -direction.x * roll);
    // The spin changes by at most 5 per step, so going from rest to 6 takes two steps.
    sphere->SetAngularVelocity(Engine::Vector3::MoveTowards(sphere->angularVelocity(), spin, 5.0f));

    // Waddle.
    if (runSpeedMax != 0.0f &&
        Engine::Mathf::Clamp01(sphere->angularVelocity().Magnitude() / runSpeedMax) > 0.05f) {
        // The mix is 0 at walking speed and 1 at running speed; equal speeds would divide by zero
        // and count as walking.
        const float mix = walkSpeed == runSpeed
                              ? 0.0f
                              : Engine::Mathf::Clamp01((currentSpeed - walkSpeed) / (runSpeed - walkSpeed));
        const float frequency = walkAnimSpeed + mix * (runAnimSpeed - walkAnimSpeed);
        // The sine swings the torque both ways, and random01 shifts its time so that chickens do
        // not all sway in step.
        const Engine::Vector3 torque = Engine::Vector3::Lerp(WalkRelativeTorque, RunRelativeTorque, mix) *
                                       appliedForce * std::sin(frequency * (now + random01));
        body->AddRelativeTorque(torque, Engine::ForceMode::VelocityChange);
    }

    // This is reached only while the chicken walks, so the agent of a held or falling chicken is
    // not leashed.
    Leash();
}

void ChickenController::Leash() {
    if (agent == nullptr || !agent->isOnNavMesh()) {
        return;
    }
    const Engine::Vector3 position = BodyPosition();
    const float gap = (position - agent->nextPosition()).SqrMagnitude();
    if (gap > LeashStop) {
        // The agent waits for a body that lags behind. It resumes only with a target, because the
        // search halts it when there is none.
        agent->Stop();
    } else if (Target() != nullptr) {
        agent->Resume();
    }
    if (gap > LeashReplace) {
        const Engine::Vector3 destination = agent->destination();
        // Warping drops the agent's path, so the destination is saved before and set again after.
        // The small step ahead of the body keeps the next direction from being zero.
        if (agent->Warp(position + body->transform()->forward() * 0.1f)) {
            agent->SetDestination(destination);
        }
    }
}

} // namespace Vorn::Character
