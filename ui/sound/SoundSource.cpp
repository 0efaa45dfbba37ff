/*
 * Plays one clip at a time on the object's audio source and remembers that clip's identity. Awake
 * must come first: it finds the audio source, without which starting, pausing and stopping do
 * nothing, and notes the default position. Both overloads taking a clip place the object and then
 * go through StartClip, which loads only when the identity changes.
 */
#include "ui/sound/SoundSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

namespace Vorn::UI {

// The audio source, the loaded identity and the default position stay this object's own; copying
// the reference would make two sources drive one player.
SoundSource& SoundSource::operator=(const SoundSource& other) {
    Behaviour::operator=(other);
    supportedGroups = other.supportedGroups;
    return *this;
}

const Engine::FieldTable& SoundSource::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("supportedGroups", &SoundSource::supportedGroups);
    return table;
}

void SoundSource::Awake() {
    m_Source = GetComponent<Engine::AudioSource>();
    defaultLocalPosition = transform()->localPosition();
}

void SoundSource::StartClip(SoundClip& soundClip, float volume, float pitch, bool loop) {
    Engine::AudioSource* source = m_Source.Get();
    if (source == nullptr) {
        return;
    }
    // Repeating an identity skips the stop and the load and just restarts with the new settings.
    // The manager's pause and stop search by clipId_, so it has to change together with the clip.
    if (clipId_ != soundClip.identityId) {
        clipId_ = soundClip.identityId;
        source->Stop();
        source->SetClip(Engine::AudioClip::Load(soundClip.clipResource.resourcePath));
    }
    // Handed on as they are; the audio source keeps them in its own ranges.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->Play();
}

void SoundSource::Play(SoundClip& soundClip, float overrideVolume, float overridePitch, bool overrideLoop,
                       std::optional<Engine::Vector3> worldPosition) {
    Engine::AudioClip* clip = soundClip.Clip();
    if (clip == nullptr) {
        Engine::Debug::LogError("Audio Clip is not set :" + std::to_string(soundClip.identityId));
        return;
    }
    // Moved only once the clip is known to exist, so a failed request leaves the object where it
    // was; the overload below moves it first.
    transform()->SetPosition(worldPosition.value_or(defaultLocalPosition));
    StartClip(soundClip, overrideVolume, overridePitch, overrideLoop);
}

void SoundSource::Play(SoundClip& soundClip, std::optional<Engine::Vector3> worldPosition) {
    if (worldPosition) {
        transform()->SetPosition(*worldPosition);
    } else {
        transform()->SetLocalPosition(defaultLocalPosition);
    }
    Engine::AudioClip* clip = soundClip.Clip();
    if (clip == nullptr) {
        return;
    }
    StartClip(soundClip, soundClip.volume, soundClip.GetPitch(), soundClip.loop);
}

void SoundSource::Play() {
    if (Engine::AudioSource* source = m_Source.Get()) {
        source->Play();
    }
}

void SoundSource::Pause() {
    if (Engine::AudioSource* source = m_Source.Get()) {
        source->Pause();
    }
}

void SoundSource::Stop() {
    if (Engine::AudioSource* source = m_Source.Get()) {
        source->Stop();
    }
}

bool SoundSource::SupportsGroup(std::int32_t groupId) const {
    return std::any_of(supportedGroups.begin(), supportedGroups.end(),
                       [groupId](const SoundGroupReference& g) { return g.groupId == groupId; });
}

bool SoundSource::IsPlaying() const {
    const Engine::AudioSource* source = m_Source.Get();
    return source != nullptr && source->isPlaying();
}

} // namespace Vorn::UI
