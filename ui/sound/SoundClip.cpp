/*
 * Resolves a sound entry to its audio clip and to the pitch of one playback.
 */
#include "ui/sound/SoundClip.h"

#include "engine/math/Random.h"
#include "ui/sound/SilentClip.h"

namespace Vorn::UI {

const Engine::FieldTable& SoundClip::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("groupId", &SoundClip::groupId)
                                  .Field("identityId", &SoundClip::identityId)
                                  .Field("clipResource", &SoundClip::clipResource)
                                  .Field("loop", &SoundClip::loop)
                                  .Field("randomizePitch", &SoundClip::randomizePitch)
                                  .Field("minPitch", &SoundClip::minPitch)
                                  .Field("maxPitch", &SoundClip::maxPitch)
                                  .Field("pitch", &SoundClip::pitch)
                                  .Field("volume", &SoundClip::volume);
    return table;
}

Engine::AudioClip* SoundClip::Clip() {
    // This has to come before Value(), so that a path described only by a document is already
    // registered when it is looked up.
    SilentClip::EnsureRegistered(clipResource.resourcePath);
    return clipResource.Value();
}

float SoundClip::GetPitch() const {
    // Each call draws anew under randomizePitch, so a caller that needs the value twice must keep
    // it. The fixed pitch is then ignored.
    return randomizePitch ? Engine::Random::Range(minPitch, maxPitch) : pitch;
}

} // namespace Vorn::UI
