#pragma once
// Plays a video clip into a render texture (a stand-in: time and frame index run, no pixels are made).
//
// Play starts (or resumes) the clip; the frame index is -1 until the first frame is shown, in the frame
// after Play. A looping clip wraps and raises loopPointReached at each end; one that does not loop stops
// there. Playing a URL, which needs a decoder, raises errorReceived. Disabling the player stops it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/render/VideoClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class RenderTexture;

enum class VideoRenderMode : std::int32_t {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};

class VideoPlayer : public Behaviour {
    ENGINE_TYPE("Engine.VideoPlayer")
public:
    VideoPlayer() = default;
    VideoPlayer& operator=(const VideoPlayer& other);

    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    /// A new clip stops what plays.
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    VideoRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    bool isLooping() const { return looping_; }
    void SetIsLooping(bool loop) { looping_ = loop; }
    float playbackSpeed() const { return speed_; }
    void SetPlaybackSpeed(float speed) { speed_ = speed; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return prepared_ && !playing_ && started_; }

    double time() const { return time_; }
    /// The frame shown, or -1 before the first.
    std::int64_t frame() const { return frame_; }
    std::uint64_t frameCount() const;
    double length() const { return clip_ ? clip_->length() : 0.0; }

    Event<VideoPlayer*>& prepareCompleted() { return prepareCompleted_; }
    Event<VideoPlayer*>& loopPointReached() { return loopPointReached_; }
    Event<VideoPlayer*, std::string>& errorReceived() { return errorReceived_; }

    /// Advances every playing player by `deltaSeconds` of real time (the render layer's loop calls it).
    static void AdvanceAll(float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Advance(float deltaSeconds);

    std::shared_ptr<VideoClip> clip_;
    std::string url_;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    std::shared_ptr<RenderTexture> targetTexture_;
    bool looping_ = false;
    float speed_ = 1.0f;
    bool playOnAwake_ = true;
    bool prepared_ = false;
    bool playing_ = false;
    bool started_ = false;
    double time_ = 0.0;
    std::int64_t frame_ = -1;
    Event<VideoPlayer*> prepareCompleted_;
    Event<VideoPlayer*> loopPointReached_;
    Event<VideoPlayer*, std::string> errorReceived_;
};

} // namespace Engine
