/*
 * Plays back the poses received for one node. Deserialize builds a full state from each message
 * and pushes it to the front of Buffer, or snaps at once when the Teleport flag is set.
 * Synchronize picks a render time behind the authority's clock, tries Interpolate, then
 * Extrapolate, then a snap, and has the resulting targetState applied to the node. targetState,
 * LastSyncState and timeSpentExtrapolating carry over between steps, so extrapolation can continue
 * from where it stopped.
 */
#include "netplay/TransformSyncProcessor.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "netplay/NetworkCompression.h"
#include "netplay/NetworkTransform.h"
#include "netplay/TransformSyncSettings.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Networking {

namespace {
// An angle in degrees within (-180, 180].
float Signed(float degrees) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 becomes
    // -10 and -190 becomes 170.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    } else if (a <= -180.0f) {
        a += 360.0f;
    }
    return a;
}

// Used on rates per second: below 0.001 on each axis counts as standing still.
bool Moves(const Engine::Vector3& v) {
    return std::fabs(v.x) >= 0.001f || std::fabs(v.y) >= 0.001f || std::fabs(v.z) >= 0.001f;
}

bool Has(TransformFlags flags, TransformFlags flag) {
    return Helpers::IsFlagSet(flags, flag);
}
} // namespace

TransformSyncProcessor::TransformSyncProcessor(NetworkTransform& owner, std::size_t index)
    : Buffer(BufferCapacity(owner.targets[index].interpolationBackTime, owner.SendInterval())), owner_(owner),
      index_(index) {
    // The seeded states give Deserialize a Buffer[0] to build on before the first message arrives.
    Buffer.PushFront(TransformState{});
    Buffer.PushFront(TransformState{});
}

int TransformSyncProcessor::BufferCapacity(float interpolationBackTime, float sendInterval) {
    // The floor keeps a zero send interval from dividing by zero.
    const float interval = std::max(sendInterval, 1.0f / 60.0f);
    // Single precision, as the designer's values are: 0.1 / (1/60) is 6 steps, not 5.99...
    const float ratio = interpolationBackTime / interval;
    // A back time of 0.1 s at 1/60 s gives 2 + 2 x 6 = 14 states; 0.002 s gives 2, raised to
    // MinBufferCount. The clamp comes before the cast because a double too large for int can't be
    // converted.
    const double capacity = 2.0 + 2.0 * std::trunc(static_cast<double>(ratio));
    return static_cast<int>(
        std::clamp(capacity, static_cast<double>(MinBufferCount), static_cast<double>(MaxBufferCount)));
}

TransformSyncSettings& TransformSyncProcessor::Settings() const {
    return owner_.targets[index_];
}

void TransformSyncProcessor::Deserialize(Netcode::NetworkReader& reader, double time) {
    // The flags word alone takes two bytes.
    if (reader.Remaining() < 2) {
        return;
    }
    const TransformSyncSettings& settings = Settings();
    // Messages carry only changed axes, so the state starts as a copy of the newest one and the
    // missing axes keep their last received values.
    TransformState state = Buffer[0];
    state.timeStamp = time;
    state.payloadFlags = static_cast<TransformFlags>(reader.ReadUInt16());
    // Reads must follow the order in which TransformSyncSettings::Serialize writes: position,
    // rotation, scale, each as x, y, z, with the same compression per axis.
    const auto read = [&](const std::optional<CompressionSettings>& axis) {
        return NetworkCompression::ReadCompressedSingle(reader, TransformSyncSettings::Of(axis));
    };
    const TransformFlags flags = state.payloadFlags;
    if (Has(flags, TransformFlags::PosX)) {
        state.position.x = read(settings.posXCompress);
    }
    if (Has(flags, TransformFlags::PosY)) {
        state.position.y = read(settings.posYCompress);
    }
    if (Has(flags, TransformFlags::PosZ)) {
        state.position.z = read(settings.posZCompress);
    }
    if (Has(flags, TransformFlags::RotX)) {
        state.eulerAngles.x = read(settings.rotXCompress);
    }
    if (Has(flags, TransformFlags::RotY)) {
        state.eulerAngles.y = read(settings.rotYCompress);
    }
    if (Has(flags, TransformFlags::RotZ)) {
        state.eulerAngles.z = read(settings.rotZCompress);
    }
    // One value stands for all three axes and uses the x compression, as on the sending side.
    if (Has(flags, TransformFlags::ScaleUnified)) {
        const float s = read(settings.scaleXCompress);
        state.scale = {s, s, s};
    } else {
        if (Has(flags, TransformFlags::ScaleX)) {
            state.scale.x = read(settings.scaleXCompress);
        }
        if (Has(flags, TransformFlags::ScaleY)) {
            state.scale.y = read(settings.scaleYCompress);
        }
        if (Has(flags, TransformFlags::ScaleZ)) {
            state.scale.z = read(settings.scaleZCompress);
        }
    }
    // After a failed read the whole state is dropped; neither Buffer nor the node has been touched
    // yet.
    if (reader.Failed()) {
        return;
    }
    // Rebuilt from all three angles, since a message may change just one of them.
    state.rotation = Engine::Quaternion::Euler(state.eulerAngles);
    if (Has(flags, TransformFlags::Teleport)) {
        Teleport(state);
    } else {
        Buffer.PushFront(state);
    }
}

void TransformSyncProcessor::Teleport(const TransformState& state) {
    targetState = state;
    Apply(targetState, 1.0f);
    // With the same state in each slot, later steps can't blend from a pose before the snap, and
    // Extrapolate finds no time span to take a velocity from.
    for (int i = 0; i < Buffer.Size(); ++i) {
        Buffer[i] = state;
    }
}

void TransformSyncProcessor::Synchronize() {
    if (Buffer.IsEmpty()) {
        return;
    }
    const TransformSyncSettings& settings = Settings();
    const double renderTime =
        owner_.ApproximateNetworkTimeOnOwner() - static_cast<double>(settings.interpolationBackTime);
    if (Interpolate(renderTime)) {
        LastSyncState = SyncState::Interpolation;
    } else if (Extrapolate(renderTime)) {
        LastSyncState = SyncState::Extrapolation;
    } else if (settings.extrapolateLimitTime <= 0.0f &&
               (LastSyncState == SyncState::Interpolation || settings.interpolationBackTime <= 0.0f)) {
        Teleport(Buffer[0]);
        LastSyncState = SyncState::Teleport;
        return;
    } else {
        return;
    }
    // A lerpSpeed of 0.85 closes 85% of the remaining gap per step, which smooths jumps in the
    // target.
    Apply(targetState, settings.lerpSpeed);
}

bool TransformSyncProcessor::Interpolate(double renderTime) {
    // Needs a state later than the render time to move towards; this also guarantees that older -
    // 1 below is a valid index.
    if (Buffer.Size() < 2 || !(Buffer[0].timeStamp > renderTime)) {
        return false;
    }
    // If no state is old enough, the oldest one is the start and the clamp on t keeps the pose
    // from running back beyond it.
    int older = Buffer.Size() - 1;
    for (int i = 1; i < Buffer.Size(); ++i) {
        if (Buffer[i].timeStamp <= renderTime) {
            older = i;
            break;
        }
    }
    const TransformState& from = Buffer[older];
    const TransformState& to = Buffer[older - 1];
    const double span = to.timeStamp - from.timeStamp;
    // Between stamps 10.0 and 10.1, a render time of 10.025 gives 0.25. Equal stamps would divide
    // by zero, so the newer state is taken whole.
    const float t =
        span > 0.0 ? Engine::Mathf::Clamp01(static_cast<float>((renderTime - from.timeStamp) / span)) : 1.0f;
    const Engine::Vector3 euler = targetState.eulerAngles;
    // Apply moves only the parts flagged here, so the newer state decides which ones take part.
    targetState.payloadFlags = to.payloadFlags;
    targetState.position = Engine::Vector3::Lerp(from.position, to.position, t);
    targetState.scale = Engine::Vector3::Lerp(from.scale, to.scale, t);
    targetState.rotation = Engine::Quaternion::Lerp(from.rotation, to.rotation, t);
    targetState.timeStamp = from.timeStamp + (to.timeStamp - from.timeStamp) * static_cast<double>(t);
    targetState.eulerAngles = euler;
    return true;
}

bool TransformSyncProcessor::Extrapolate(double renderTime) {
    const TransformSyncSettings& settings = Settings();
    const TransformState& newest = Buffer[0];
    // Starts again from the newest state on entering extrapolation or when a later one has
    // arrived; otherwise targetState keeps the motion added so far.
    if (LastSyncState != SyncState::Extrapolation || newest.timeStamp > targetState.timeStamp) {
        targetState = newest;
        timeSpentExtrapolating = 0.0;
    }
    const double limit = settings.extrapolateLimitTime;
    // With a limit of 5 s and a newest stamp of 10, prediction ends once the render time passes
    // 15.
    if (limit <= 0.001 || newest.timeStamp + limit < renderTime || timeSpentExtrapolating > limit ||
        Buffer.Size() < 2) {
        return false;
    }
    const TransformState& previous = Buffer[1];
    const auto span = static_cast<float>(newest.timeStamp - previous.timeStamp);
    if (!(span > 0.0f)) {
        return false;
    }
    const Engine::Vector3 velocity = (newest.position - previous.position) / span;
    const Engine::Vector3 turn =
        (newest.rotation * Engine::Quaternion::Inverse(previous.rotation)).EulerAngles();
    // A small backward turn can come out as 350 degrees; Signed makes it -10, so the node isn't
    // spun the long way round.
    const Engine::Vector3 angular = Engine::Vector3(Signed(turn.x), Signed(turn.y), Signed(turn.z)) / span;
    if (!Moves(velocity) && !Moves(angular)) {
        return false;
    }
    // Only the time since the previous extrapolation step: newest stamp 10.0, 0.05 s already spent
    // and render time 10.07 give 0.02 s.
    const auto dt = static_cast<float>(renderTime - (targetState.timeStamp + timeSpentExtrapolating));
    if (Moves(velocity)) {
        targetState.position = targetState.position + velocity * dt;
    }
    if (Moves(angular)) {
        // The length of angular is the speed in degrees per second and its direction the axis. The
        // step multiplies from the left, matching how turn was formed from the two rotations.
        targetState.rotation = Engine::Quaternion::AngleAxis(angular.Magnitude() * dt, angular.Normalized()) *
                               targetState.rotation;
    }
    // Measured from the newest state's stamp, which targetState keeps while extrapolating; moving
    // that stamp as well would count the time twice.
    timeSpentExtrapolating = renderTime - targetState.timeStamp;
    return true;
}

void TransformSyncProcessor::Apply(const TransformState& state, float factor) {
    Engine::Transform* node = Settings().target.Get();
    if (node == nullptr) {
        return;
    }
    const TransformSyncSettings& settings = Settings();
    // Clamped so that a lerpSpeed above 1 can't overshoot the goal.
    const float k = Engine::Mathf::Clamp01(factor);
    if (state.HasPosition()) {
        const bool global = settings.positionSpace == TransformSpace::Global;
        const Engine::Vector3 current = global ? node->position() : node->localPosition();
        // Starting from the current pose leaves axes outside positionSynchMode as they are. Axes
        // inside it are taken even when their own flag is off, since the state carries their last
        // received value.
        Engine::Vector3 goal = current;
        if (Helpers::HasX(settings.positionSynchMode)) {
            goal.x = state.position.x;
        }
        if (Helpers::HasY(settings.positionSynchMode)) {
            goal.y = state.position.y;
        }
        if (Helpers::HasZ(settings.positionSynchMode)) {
            goal.z = state.position.z;
        }
        const Engine::Vector3 moved = Engine::Vector3::Lerp(current, goal, k);
        if (global) {
            node->SetPosition(moved);
        } else {
            node->SetLocalPosition(moved);
        }
    }
    if (state.HasRotation()) {
        const bool global = settings.rotationSpace == TransformSpace::Global;
        const Engine::Quaternion current = global ? node->rotation() : node->localRotation();
        // Rotation is blended as a whole, without a choice of axes.
        const Engine::Quaternion turned = Engine::Quaternion::Lerp(current, state.rotation, k);
        if (global) {
            node->SetRotation(turned);
        } else {
            node->SetLocalRotation(turned);
        }
    }
    if (state.HasScale()) {
        const Engine::Vector3 current = node->localScale();
        // Unlike position, scale picks its axes by the state's flags, and it is local in either
        // space.
        Engine::Vector3 goal = current;
        const TransformFlags flags = state.payloadFlags;
        const bool all = Has(flags, TransformFlags::ScaleUnified);
        if (all || Has(flags, TransformFlags::ScaleX)) {
            goal.x = state.scale.x;
        }
        if (all || Has(flags, TransformFlags::ScaleY)) {
            goal.y = state.scale.y;
        }
        if (all || Has(flags, TransformFlags::ScaleZ)) {
            goal.z = state.scale.z;
        }
        node->SetLocalScale(Engine::Vector3::Lerp(current, goal, k));
    }
}

} // namespace Vorn::Networking
