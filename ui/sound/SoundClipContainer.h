#pragma once
// A designer asset binding sound identities to clips, with fall-back containers searched behind it in
// order (recursively).

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "ui/sound/SoundClip.h"

#include <cstdint>
#include <vector>

namespace Vorn::UI {

class SoundClipContainer : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.UI.SoundClipContainer")
public:
    std::vector<SoundClip> soundClips;
    std::vector<Engine::Ref<SoundClipContainer>> fallbacks;
    /// Authoring only.
    static inline bool edit = false;

    SoundClipContainer() = default;

    /// The first clip of the identity here, else in the fall-backs; none, with one information line per
    /// container searched, when no container has it.
    SoundClip* GetClip(std::int32_t identityId);
    /// A random clip of the group here; the fall-backs only when this container has none of the group.
    SoundClip* GetRandomClip(std::int32_t groupId);
    bool Contains(std::int32_t identityId);

    static const Engine::FieldTable& DesignerFields();

private:
    SoundClip* Find(std::int32_t identityId, bool log, int depth);
    SoundClip* FindRandom(std::int32_t groupId, int depth);
};

} // namespace Vorn::UI
