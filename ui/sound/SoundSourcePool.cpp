/*
 * Hands out sources to the manager, creating copies of the template as demand grows. Get drops
 * dead references before anything else, so its size checks count live sources and its search can
 * dereference each one.
 */
#include "ui/sound/SoundSourcePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace Vorn::UI {

const Engine::FieldTable& SoundSourcePool::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("minCapacity", &SoundSourcePool::minCapacity)
                                  .Field("maxCapacity", &SoundSourcePool::maxCapacity)
                                  .Field("template", &SoundSourcePool::templateSource);
    return table;
}

SoundSource* SoundSourcePool::Spawn(Engine::Transform* parent) {
    const SoundSource* original = templateSource.Get();
    if (original == nullptr) {
        Engine::Debug::LogError("Sound source pool has no template");
        return nullptr;
    }
    SoundSource* copy = Engine::Instantiate(original, parent);
    Sources.emplace_back(copy);
    return copy;
}

SoundSource* SoundSourcePool::Get(Engine::Transform* parent) {
    // Sources die with the manager's object; a pool outliving them starts over.
    std::erase_if(Sources, [](const Engine::Ref<SoundSource>& s) { return !s; });
    while (static_cast<int>(Sources.size()) < minCapacity) {
        if (Spawn(parent) == nullptr) {
            return nullptr;
        }
    }
    for (const auto& source : Sources) {
        if (!source->IsPlaying()) {
            return source.Get();
        }
    }
    // With the defaults 3 and 10, a fourth simultaneous sound creates the fourth source, and an
    // eleventh takes over a random one of the ten.
    if (static_cast<int>(Sources.size()) < maxCapacity) {
        return Spawn(parent);
    }
    // The list is empty here only when both capacities are zero or less; there is then nothing to
    // draw from.
    if (Sources.empty()) {
        return nullptr;
    }
    return Sources[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(Sources.size())))]
        .Get();
}

} // namespace Vorn::UI
