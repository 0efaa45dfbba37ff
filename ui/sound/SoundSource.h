#pragma once
// One pooled player of the sound layer: an engine audio source with the sound groups its pool serves and
// the identity of the clip last loaded into it. Presentation code may own one and drive it directly.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/sound/SoundClip.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorn::UI {

class SoundSource : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.SoundSource")
public:
    std::vector<SoundGroupReference> supportedGroups;

    SoundSource() = default;
    SoundSource& operator=(const SoundSource& other);

    /// Loads the clip unless it is the one loaded (a new one stops the source first), places the object
    /// (world position, else the default position taken as a world position) and starts it.
    void Play(SoundClip& soundClip, float overrideVolume, float overridePitch, bool overrideLoop,
              std::optional<Engine::Vector3> worldPosition);
    /// The clip's own volume, pitch and loop; without a position the object goes back to its default
    /// local position.
    void Play(SoundClip& soundClip, std::optional<Engine::Vector3> worldPosition);
    /// Restarts the audio source as it is.
    void Play();
    void Pause();
    void Stop();
    bool SupportsGroup(std::int32_t groupId) const;

    Engine::AudioSource* Source() const { return m_Source.Get(); }
    bool IsPlaying() const;
    std::int32_t ClipId() const { return clipId_; }
    void SetClipId(std::int32_t id) { clipId_ = id; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;

private:
    void StartClip(SoundClip& soundClip, float volume, float pitch, bool loop);

    Engine::Ref<Engine::AudioSource> m_Source;
    std::int32_t clipId_ = 0;
    Engine::Vector3 defaultLocalPosition;
};

} // namespace Vorn::UI
