/*
 * On the sender, Serialize packs the targets into a shared buffer and copies the result into the
 * message. On a pure client, Deserialize first corrects the estimate of the authority's clock,
 * then lets each processor read its part, and Synchronize later runs the processors from the one
 * engine callback chosen by m_SynchMethod. Initialize ties the two ends together by building one
 * processor per target in list order, and must have run before a message is read.
 */
#include "netplay/NetworkTransform.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "netcode/NetworkManager.h"

#include <array>
#include <cmath>

namespace Vorn::Networking {

namespace {
// One object's body, assembled before it is copied into the message.
std::array<std::uint8_t, NetworkTransform::MaxBodySize>& Scratch() {
    // One buffer serves every instance. It needs no clearing, because Serialize copies out only
    // the bytes it has just written.
    static std::array<std::uint8_t, NetworkTransform::MaxBodySize> buffer{};
    return buffer;
}
} // namespace

// Processors, the clock estimate and the manager subscription are not copied: each processor is
// built for one particular owner, so the copy gets its own through Initialize.
NetworkTransform& NetworkTransform::operator=(const NetworkTransform& other) {
    NetworkSerializer::operator=(other);
    m_SendMethod = other.m_SendMethod;
    m_SynchMethod = other.m_SynchMethod;
    m_SendInterval = other.m_SendInterval;
    disableColliders = other.disableColliders;
    rigidsToKinematic = other.rigidsToKinematic;
    targets = other.targets;
    disabledSynchronization = other.disabledSynchronization;
    timeCorrectionSpeed = other.timeCorrectionSpeed;
    snapTimeThreshold = other.snapTimeThreshold;
    return *this;
}

// An interval of 0.05 s gives 20, and anything shorter than a 60th of a second gives 60. From 2 s
// upwards the result is 0, since 0.5 rounds to the even 0, and Deserialize then has no warm-up
// phase.
int NetworkTransform::SendRate() const {
    const float interval = SendInterval();
    const double perSecond =
        interval >= 1.0f / 60.0f ? 1.0 / static_cast<double>(std::min(interval, 1000.0f)) : 59.999996;
    return static_cast<int>(Engine::Mathf::RoundHalfEven(perSecond));
}

void NetworkTransform::Awake() {
    NetworkSerializer::Awake();
    Initialize();
    manager_ = Netcode::NetworkManager::singleton();
    if (manager_) {
        // Initialize runs again when the server starts or a client connects, so an object that
        // becomes a pure client only then is still tuned.
        manager_->OnServerStarted().Add(Engine::Action<>::Bind<&NetworkTransform::Initialize>(this));
        manager_->OnClientConnected().Add(Engine::Action<>::Bind<&NetworkTransform::Initialize>(this));
    }
}

void NetworkTransform::OnDestroy() {
    // The subscriptions hold a pointer to this object, so they have to go before it does.
    if (manager_) {
        manager_->OnServerStarted().Remove(Engine::Action<>::Bind<&NetworkTransform::Initialize>(this));
        manager_->OnClientConnected().Remove(Engine::Action<>::Bind<&NetworkTransform::Initialize>(this));
    }
    NetworkSerializer::OnDestroy();
}

void NetworkTransform::Update() {
    NetworkSerializer::Update();
    if (m_SynchMethod == CallbackMethod::OnUpdate) {
        Synchronize();
    }
}

void NetworkTransform::FixedUpdate() {
    NetworkSerializer::FixedUpdate();
    if (m_SynchMethod == CallbackMethod::OnFixedUpdate) {
        Synchronize();
    }
}

void NetworkTransform::LateUpdate() {
    NetworkSerializer::LateUpdate();
    if (m_SynchMethod == CallbackMethod::OnLateUpdate) {
        Synchronize();
    }
}

void NetworkTransform::Initialize() {
    if (IsReceiver() && !IsSender()) {
        TunePureClient();
    }
    // Repeated calls keep the processors and their playback state as long as the number of targets
    // is unchanged; only a different count rebuilds them.
    if (Processors.size() != targets.size()) {
        Processors.clear();
        Processors.reserve(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Processors.emplace_back(*this, i);
        }
    }
}

void NetworkTransform::TunePureClient() {
    for (const auto& settings : targets) {
        Engine::Transform* node = settings.target.Get();
        if (node == nullptr) {
            continue;
        }
        if (disableColliders) {
            for (Engine::Collider* collider :
                 node->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
                collider->SetEnabled(false);
            }
        }
        if (rigidsToKinematic) {
            for (Engine::Rigidbody* body :
                 node->gameObject()->GetComponentsInChildren<Engine::Rigidbody>(true)) {
                const auto mode = body->collisionDetectionMode();
                // The two continuous modes are replaced before the body turns kinematic; a body in
                // another mode keeps it.
                if (mode == Engine::CollisionDetectionMode::Continuous ||
                    mode == Engine::CollisionDetectionMode::ContinuousDynamic) {
                    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
                }
                body->SetIsKinematic(true);
            }
        }
    }
}

void NetworkTransform::SendInitial() {
    if (!IsSender()) {
        Engine::Debug::LogError("Network Transform is not a sender");
        return;
    }
    if (!WriteMessage(true)) {
        Engine::Debug::LogError("Send Initial, nothing was serialized to send");
        return;
    }
    Synchronize();
    SendToListeners(true);
}

void NetworkTransform::Synchronize() {
    // An object that also sends holds the true pose, which playback would overwrite. With
    // disabledSynchronization set, Deserialize still feeds the processors and the clock; only the
    // playback pauses.
    if (!IsReceiver() || IsSender() || disabledSynchronization) {
        return;
    }
    for (auto& processor : Processors) {
        processor.Synchronize();
    }
}

double NetworkTransform::ApproximateNetworkTimeOnOwner() const {
    // The estimate runs on between messages with the local clock: set to 12.0 at local time 100.0,
    // it reads 12.25 at 100.25.
    return ownerTime_ + (Netcode::NetworkTime::LocalTime() - ownerTimeSetAt_);
}

void NetworkTransform::SetApproximateNetworkTimeOnOwner(double seconds) {
    ownerTime_ = seconds;
    ownerTimeSetAt_ = Netcode::NetworkTime::LocalTime();
}

bool NetworkTransform::Serialize(Netcode::NetworkWriter& writer, bool initial) {
    int size = 0;
    // The worst case is summed before anything is written, so an oversized pose is refused whole
    // instead of being cut off. Exactly 1000 bytes still pass.
    for (const auto& settings : targets) {
        size += settings.MaxSerializedSize();
    }
    if (size > MaxBodySize) {
        if (!oversizeLogged_) {
            oversizeLogged_ = true;
            Engine::Debug::LogError("Network Transform " + gameObject()->name() + ": a pose of " +
                                    std::to_string(size) + " bytes passes the " +
                                    std::to_string(MaxBodySize) + "-byte buffer; nothing is sent");
        }
        return false;
    }
    auto& scratch = Scratch();
    std::int32_t position = 0;
    bool any = false;
    for (auto& settings : targets) {
        // The call stands left of the || on purpose: the other way round, the first target that
        // reports true would stop all later ones from being written, and the reader would lose its
        // place.
        any = settings.Serialize(scratch, position, initial, !IsAnsweringOneConnection()) || any;
    }
    writer.WriteBytes(std::span<const std::uint8_t>(scratch.data(), static_cast<std::size_t>(position)));
    // An initial state counts as worth sending even when no target reported anything.
    return initial || any;
}

void NetworkTransform::Deserialize(Netcode::NetworkReader& reader,
                                   Netcode::NetworkConnection& /*connection*/) {
    // The message tick is in milliseconds, so 12345 becomes 12.345 s.
    receivedOwnerTime = static_cast<double>(Tick()) / 1000.0;
    const int rate = SendRate();
    if (receivedStatesCounter < rate) {
        ++receivedStatesCounter;
    }
    if (receivedOwnerTime >= 0.0) {
        const double maxStep = static_cast<double>(timeCorrectionSpeed) * Engine::Time::deltaTime();
        const double estimate = ApproximateNetworkTimeOnOwner();
        const double diff = std::fabs(estimate - receivedOwnerTime);
        // The estimate jumps to the received time while fewer than one second's worth of messages
        // has been counted, when the gap is within one step, or when it exceeds snapTimeThreshold.
        // Otherwise it creeps: with the default speed and a 0.02 s frame maxStep is 0.004, so an
        // estimate of 10.0 against a received 10.05 becomes 10.004.
        if (diff < maxStep || receivedStatesCounter < rate || diff > snapTimeThreshold) {
            SetApproximateNetworkTimeOnOwner(receivedOwnerTime);
        } else {
            SetApproximateNetworkTimeOnOwner(estimate + (receivedOwnerTime > estimate ? maxStep : -maxStep));
        }
    }
    // All processors read from the same stream one after another, so both sides need the same
    // targets in the same order.
    for (auto& processor : Processors) {
        processor.Deserialize(reader, receivedOwnerTime);
    }
}

} // namespace Vorn::Networking
