#pragma once
// Designer references to sound groups and identities, and the calls that play them through the
// scene's SoundManager.

#include "engine/math/Vector3.h"
#include "ui/Identity.h"

#include <cstdint>
#include <optional>

namespace Vorn::UI {

struct SoundGroupReference : IdentityGroupReference {
    static const Engine::FieldTable& DesignerFields() { return IdentityGroupReference::DesignerFields(); }
};

struct SoundIdentityReference : SoundGroupReference {
    std::int32_t identityId = 0;

    virtual ~SoundIdentityReference() = default;
    SoundIdentityReference() = default;
    SoundIdentityReference(const SoundIdentityReference&) = default;
    SoundIdentityReference& operator=(const SoundIdentityReference&) = default;

    /// The clip's own volume, pitch and loop, at the listener.
    virtual void Play();
    virtual void Play(const Engine::Vector3& worldPos);
    virtual void Play(float overrideVolume, float overridePitch, std::optional<bool> overrideloop,
                      std::optional<Engine::Vector3> worldPosition);
    /// The clip's volume times `volumeMultiplier`.
    virtual void PlayWithMultipliedVolume(float volumeMultiplier, float overridePitch,
                                          std::optional<bool> overrideloop,
                                          std::optional<Engine::Vector3> worldPosition);
    /// Every instance of the identity.
    virtual void Pause();
    virtual void Stop();

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
