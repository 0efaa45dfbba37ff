/*
 * Holds one object reference per slot in a shared array that is built on first use; joining a
 * taken slot replaces its object.
 */
#include "online/OnlineTeardown.h"

#include "engine/core/Object.h"

namespace Vorn::Networking {

std::array<Engine::Ref<Engine::GameObject>, static_cast<std::size_t>(OnlineTeardown::Slot::Count)>&
OnlineTeardown::Slots() {
    static std::array<Engine::Ref<Engine::GameObject>, static_cast<std::size_t>(Slot::Count)> slots;
    return slots;
}

void OnlineTeardown::Join(Slot slot, Engine::GameObject* object) {
    Slots()[static_cast<std::size_t>(slot)] = object;
}

void OnlineTeardown::Leave(Slot slot, const Engine::GameObject* object) {
    auto& held = Slots()[static_cast<std::size_t>(slot)];
    // Compared first, so an object that leaves after a newer one took its slot does not evict the
    // newer one.
    if (held.Get() == object) {
        held.Reset();
    }
}

void OnlineTeardown::DestroyAll() {
    for (auto& held : Slots()) {
        if (Engine::GameObject* object = held.Get()) {
            Engine::Object::Destroy(object);
        }
        held.Reset();
    }
}

} // namespace Vorn::Networking
