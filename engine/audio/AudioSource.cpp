#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

void AdvanceFrame() {
    AudioSource::AdvanceAll(Time::unscaledDeltaTime());
}

void ResetAudioState() {
    NullAudioLog::Clear();
    AudioListener::Reset();
}

// Sources advance before Update, so a script reads the time of the frame it runs in. An engine reset
// leaves the audio state as at start.
void EnsureInstalled() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        PlayerLoop::Add(LoopPoint::BeforeUpdate, Action<>(&AdvanceFrame));
        Application::shuttingDown() += Action<>(&ResetAudioState);
    }
}

std::string ClipName(const std::shared_ptr<AudioClip>& clip) {
    return clip ? clip->name() : std::string("none");
}
} // namespace

AudioSource& AudioSource::operator=(const AudioSource& other) {
    Behaviour::operator=(other);
    clip_ = other.clip_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    loop_ = other.loop_;
    mute_ = other.mute_;
    playOnAwake_ = other.playOnAwake_;
    spatialBlend_ = other.spatialBlend_;
    minDistance_ = other.minDistance_;
    maxDistance_ = other.maxDistance_;
    ignoreListenerPause_ = other.ignoreListenerPause_;
    output_ = other.output_;
    return *this; // a copy starts silent
}

void AudioSource::Awake() {
    EnsureInstalled();
    Sources().push_back(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    if (playing_ || !oneShots_.empty()) {
        Stop();
    }
}

void AudioSource::OnDestroy() {
    std::erase(Sources(), this);
}

void AudioSource::Record(const std::string& what, const std::shared_ptr<AudioClip>& clip) const {
    NullAudioLog::Record(what + " " + ClipName(clip) + " on " + name());
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    if (playing_) {
        Stop();
    }
    clip_ = std::move(clip);
    time_ = 0.0f;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Mathf::Clamp01(blend);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    if (!clip_) {
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    Record("play", clip_);
}

void AudioSource::Pause() {
    if (playing_ && !paused_) {
        paused_ = true;
        Record("pause", clip_);
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        paused_ = false;
        Record("unpause", clip_);
    }
}

void AudioSource::Stop() {
    const bool audible = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
    if (audible) {
        Record("stop", clip_);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Record("one-shot", clip);
    oneShots_.push_back({std::move(clip), std::max(volumeScale, 0.0f), 0.0f, ++oneShotSerial_});
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, length);
}

std::int32_t AudioSource::timeSamples() const {
    return clip_ ? static_cast<std::int32_t>(time_ * static_cast<float>(clip_->frequency())) : 0;
}

Vector3 AudioSource::position() const {
    return transform()->position();
}

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                          float volume) {
    if (!clip) {
        return nullptr;
    }
    auto* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    source->Play();
    // The clip runs in real time and the destruction delay in game time: scaled so both end together
    // (with a floor, so a near-stopped clock does not make the delay vanish).
    Object::Destroy(object, clip->length() * std::max(Time::timeScale(), 0.01f));
    return source;
}

void AudioSource::Advance(float realSeconds) {
    if (paused_ || (AudioListener::pause() && !ignoreListenerPause_)) {
        return;
    }
    const float step = realSeconds * std::abs(pitch_);
    for (OneShot& shot : oneShots_) {
        shot.time += step;
    }
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->length(); });
    if (!playing_ || !clip_) {
        return;
    }
    time_ += step;
    const float length = clip_->length();
    if (time_ < length) {
        return;
    }
    if (loop_ && length > 0.0f) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

void AudioSource::AdvanceAll(float realSeconds) {
    const auto sources = Sources();
    for (AudioSource* source : sources) {
        if (source->IsAlive() && source->isActiveAndEnabled()) {
            source->Advance(realSeconds);
        }
    }
}

} // namespace Engine
