/*
 * Forwards requests for one sound identity to the current SoundManager and does nothing when there
 * is none. Volume, pitch and loop are left to the clip unless the caller overrides them. Scaling
 * the volume is the one request that needs the clip's own data first.
 */
#include "engine/math/Mathf.h"
#include "ui/sound/SoundGroupReference.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTypes.h"

namespace Vorn::UI {

const Engine::FieldTable& SoundIdentityReference::DesignerFields() {
    static const auto table = Engine::FieldTable(&SoundGroupReference::DesignerFields())
                                  .Field("identityId", &SoundIdentityReference::identityId);
    return table;
}

void SoundIdentityReference::Play() {
    // The four-argument overload is virtual, so a subclass that overrides it changes this call
    // too.
    Play(kOwnVolume, kOwnPitch, std::nullopt, std::nullopt);
}

void SoundIdentityReference::Play(const Engine::Vector3& worldPos) {
    if (SoundManager* manager = SoundManager::Inst()) {
        manager->Play(identityId, worldPos);
    }
}

void SoundIdentityReference::Play(float overrideVolume, float overridePitch, std::optional<bool> overrideloop,
                                  std::optional<Engine::Vector3> worldPosition) {
    if (SoundManager* manager = SoundManager::Inst()) {
        manager->Play(identityId, overrideVolume, overridePitch, overrideloop, worldPosition);
    }
}

void SoundIdentityReference::PlayWithMultipliedVolume(float volumeMultiplier, float overridePitch,
                                                      std::optional<bool> overrideloop,
                                                      std::optional<Engine::Vector3> worldPosition) {
    SoundManager* manager = SoundManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // A factor of about 1 changes nothing, so the manager is left to use the clip's own volume and
    // no lookup is needed here.
    if (Engine::Mathf::Approximately(volumeMultiplier, 1.0f)) {
        manager->Play(identityId, kOwnVolume, overridePitch, overrideloop, worldPosition);
        return;
    }
    SoundClipContainer* container = manager->clipContainer.Get();
    // kOwnVolume is a marker and cannot be scaled, so the stored volume is read here. A clip
    // volume of 0.8 with a factor of 0.5 is sent as 0.4. Without a container or a matching clip
    // nothing is played.
    const SoundClip* clip = container != nullptr ? container->GetClip(identityId) : nullptr;
    if (clip != nullptr) {
        manager->Play(identityId, clip->volume * volumeMultiplier, overridePitch, overrideloop,
                      worldPosition);
    }
}

void SoundIdentityReference::Pause() {
    if (SoundManager* manager = SoundManager::Inst()) {
        manager->Pause(identityId, true);
    }
}

void SoundIdentityReference::Stop() {
    if (SoundManager* manager = SoundManager::Inst()) {
        manager->Stop(identityId, true);
    }
}

} // namespace Vorn::UI
