#pragma once
// A sound emitter on an object: plays its clip (looping or once), pauses, stops, and one-shots.
//
// Silent: the backend records plays, pauses and stops ("play Hit on Player"). While playing, time
// advances each frame by the frame's real time times |pitch| (audio is not slowed by the time scale; set
// the pitch for that), and a clip that is not looping stops at its end. The spatial position is the
// object's. Disabling the source stops it; enabling it plays the clip when playOnAwake is set.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;
struct AudioMixerGroup;

class AudioSource : public Behaviour {
    ENGINE_TYPE("Engine.AudioSource")
public:
    /// A clip played once over the source's own clip.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        /// Seconds of the clip played so far.
        float time = 0.0f;
        /// Counts the source's one-shots from 1, so that a sound device can tell them apart.
        std::uint32_t serial = 0;
    };

    AudioSource() = default;
    AudioSource& operator=(const AudioSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Swapping the clip stops what plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0..1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// -3..3.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    /// 0 = 2D, 1 = fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    /// Plays the clip from the start; refused (warning) on a disabled source, nothing without a clip.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// Plays `clip` once over whatever plays, without changing the source's own clip.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    /// The clip or a one-shot is audible (paused sources are not).
    bool isPlaying() const;
    /// The source's own clip is audible (not a one-shot alone).
    bool isPlayingClip() const { return playing_ && !paused_; }
    /// The one-shots still sounding, oldest first.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    bool isPaused() const { return paused_; }
    /// Seconds into the clip.
    float time() const { return time_; }
    /// Clamped into the clip.
    void SetTime(float seconds);
    std::int32_t timeSamples() const;
    Vector3 position() const;

    /// Makes an object at `position` that plays `clip` once and destroys itself when done.
    static AudioSource* PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                        float volume = 1.0f);

    /// Advances every awake source by `realSeconds` (the audio layer's loop calls it).
    static void AdvanceAll(float realSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Advance(float realSeconds);
    void Record(const std::string& what, const std::shared_ptr<AudioClip>& clip) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    bool ignoreListenerPause_ = false;
    std::shared_ptr<AudioMixerGroup> output_;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::vector<OneShot> oneShots_;
    std::uint32_t oneShotSerial_ = 0;
};

} // namespace Engine
