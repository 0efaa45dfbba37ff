#pragma once
// The designer asset listing every sound identity and group. Requests carry the numeric id only, so the
// preset is needed by tools and lookups, not to play a sound.

#include "ui/IdentityPreset.h"

namespace Vorn::UI {

struct SoundIdentity : Identity {
    static const Engine::FieldTable& DesignerFields() { return Identity::DesignerFields(); }
};

class SoundIdentityPreset : public IdentityPreset<SoundIdentityPreset, SoundIdentity> {
    ENGINE_TYPE("Vorn.UI.SoundIdentityPreset")
public:
    SoundIdentityPreset() = default;

    /// The cached preset; when none is cached, the scene's SoundManager's preset (then cached).
    static SoundIdentityPreset* Inst();
    static bool HasInstance();

private:
    static inline Engine::Ref<SoundIdentityPreset> cached_;
};

} // namespace Vorn::UI
