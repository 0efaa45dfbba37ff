#pragma once
// The sources serving some sound groups: filled to minCapacity at the first request, grown up to
// maxCapacity while every source is busy, and then a random busy source is taken over. Sources are
// copies of the template, children of the SoundManager's object, never removed.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "ui/sound/SoundSource.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Vorn::UI {

struct SoundSourcePool {
    int minCapacity = 3;
    int maxCapacity = 10;
    Engine::Ref<SoundSource> templateSource;
    /// The live sources, in creation order.
    std::vector<Engine::Ref<SoundSource>> Sources;

    /// A source ready to play: the first one not playing (paused counts as not playing), else a new one,
    /// else a random one to take over. Null when the template is missing.
    SoundSource* Get(Engine::Transform* parent);
    /// A new copy of the template under `parent`.
    SoundSource* Spawn(Engine::Transform* parent);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::UI
