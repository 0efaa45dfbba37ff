#pragma once
// A warning sign that blinks when a vehicle departs: on each departure it is told of (a follower's
// OnFollowingChanged, on clients) in a direction it watches, and by a follower, track or group it
// watches (an empty list watches every one), it waits startDelay, blinks its sprites' alpha back and
// forth every frequency seconds for duration, then goes dark again. Dark until then. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class SpriteRenderer;
}

namespace Vorn::Gameplay {

class NetworkPathFollower;
class PathFollowerTrack;
class PathFollowerTrackGroup;

class VehicleDangerSignBlinker : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.VehicleDangerSignBlinker")
public:
    VehicleDangerSignBlinker() = default;
    VehicleDangerSignBlinker& operator=(const VehicleDangerSignBlinker& other);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
    /// Seconds from the departure to the first blink.
    float startDelay = 0.0f;
    /// Seconds of blinking.
    float duration = 3.0f;
    /// Seconds of one half-period of the blink.
    float frequency = 0.1f;
    Engine::Ease ease = Engine::Ease::InSine;
    bool targetDirectionForward = true;
    bool targetDirectionReverse = true;
    std::vector<Engine::Ref<PathFollowerTrackGroup>> targetGroups;
    std::vector<Engine::Ref<PathFollowerTrack>> targetTracks;
    std::vector<Engine::Ref<NetworkPathFollower>> targetFollowers;

    float Alpha() const { return m_alpha; }
    /// Sets the alpha of every sprite, keeping the other channels.
    void SetAlpha(float value);
    bool IsBlinking() const { return blinking_.IsRunning(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnFollowingChanged(NetworkPathFollower* follower, bool following, PathFollowerTrack* track,
                            bool reverse);
    bool Watches(NetworkPathFollower* follower, PathFollowerTrack* track, bool reverse) const;
    void StartBlinking();
    void StopBlinking();
    void GoDark();
    Engine::Routine Blink();

    Engine::Coroutine blinking_;
    float m_alpha = 0.0f;
    Engine::Tween alphaTween_;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
