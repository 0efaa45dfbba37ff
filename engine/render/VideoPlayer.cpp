#include "engine/render/VideoPlayer.h"

#include "engine/render/NullRenderLog.h"
#include "engine/render/RenderLoop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {
std::vector<VideoPlayer*>& Players() {
    static std::vector<VideoPlayer*> players;
    return players;
}
} // namespace

VideoPlayer& VideoPlayer::operator=(const VideoPlayer& other) {
    Behaviour::operator=(other);
    clip_ = other.clip_;
    url_ = other.url_;
    renderMode_ = other.renderMode_;
    targetTexture_ = other.targetTexture_;
    looping_ = other.looping_;
    speed_ = other.speed_;
    playOnAwake_ = other.playOnAwake_;
    return *this;
}

void VideoPlayer::Awake() {
    RenderLoop::EnsureInstalled();
    Players().push_back(this);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake_ && (clip_ || !url_.empty())) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::OnDestroy() {
    std::erase(Players(), this);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == clip_) {
        return;
    }
    Stop();
    clip_ = std::move(clip);
}

void VideoPlayer::SetUrl(std::string url) {
    Stop();
    url_ = std::move(url);
}

std::uint64_t VideoPlayer::frameCount() const {
    return clip_ ? static_cast<std::uint64_t>(std::max<std::int64_t>(0, clip_->frameCount)) : 0;
}

void VideoPlayer::Prepare() {
    if (prepared_) {
        return;
    }
    if (!clip_) {
        if (!url_.empty()) {
            errorReceived_.Invoke(this, "Cannot play " + url_ + ": no video decoder on this backend");
        }
        return;
    }
    prepared_ = true;
    prepareCompleted_.Invoke(this);
}

void VideoPlayer::Play() {
    Prepare();
    if (!prepared_) {
        return;
    }
    playing_ = true;
    started_ = true;
    NullRenderLog::Record("video play " + clip_->name + " on " + name());
}

void VideoPlayer::Pause() {
    if (playing_) {
        playing_ = false;
        NullRenderLog::Record("video pause " + clip_->name + " on " + name());
    }
}

void VideoPlayer::Stop() {
    const bool wasActive = started_;
    playing_ = false;
    started_ = false;
    prepared_ = false;
    time_ = 0.0;
    frame_ = -1;
    if (wasActive && clip_) {
        NullRenderLog::Record("video stop " + clip_->name + " on " + name());
    }
}

void VideoPlayer::Advance(float deltaSeconds) {
    if (!playing_ || !clip_) {
        return;
    }
    const double length = clip_->length();
    if (frame_ < 0) {
        frame_ = 0; // the first frame shows one frame after Play, as a decoder's would
        return;
    }
    time_ += static_cast<double>(deltaSeconds) * static_cast<double>(speed_);
    if (length > 0.0 && time_ >= length) {
        loopPointReached_.Invoke(this);
        if (!looping_) {
            // Stop() may have run inside a handler; stopping again is harmless.
            Stop();
            return;
        }
        time_ = std::fmod(time_, length);
    }
    const auto last = std::max<std::int64_t>(0, clip_->frameCount - 1);
    frame_ = std::min(last, static_cast<std::int64_t>(std::floor(time_ * clip_->frameRate)));
}

void VideoPlayer::AdvanceAll(float deltaSeconds) {
    const auto players = Players();
    for (VideoPlayer* player : players) {
        if (player->IsAlive() && player->isActiveAndEnabled()) {
            player->Advance(deltaSeconds);
        }
    }
}

} // namespace Engine
