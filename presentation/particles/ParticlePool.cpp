/*
 * Hands out particle systems by searching the pool for one that isn't playing and cloning the
 * template when there is none. Being idle is judged by isPlaying() alone, so a caller has to play
 * what it took before the next take, or it gets the same system again.
 */
#include "presentation/particles/ParticlePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Vorn::Gameplay::Other {

ParticlePool::ParticlePool(Engine::ParticleSystem* original) : given_(original) {}

Engine::ParticleSystem* ParticlePool::Template() {
    if (Engine::ParticleSystem* given = given_.Get()) {
        return given;
    }
    return template_.IsSet() ? template_.Value() : nullptr;
}

Engine::ParticleSystem* ParticlePool::Get() {
    // Walks from the back so that an erase doesn't shift entries still to be visited; the loop
    // below can then dereference every entry.
    for (auto it = pool.size(); it-- > 0;) {
        if (!pool[it]) {
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(it));
        }
    }
    for (const auto& system : pool) {
        if (!system->isPlaying()) {
            return system.Get();
        }
    }
    Engine::ParticleSystem* original = Template();
    if (original == nullptr) {
        return nullptr;
    }
    const Engine::Transform* place = original->transform();
    Engine::GameObject* copy =
        Engine::Instantiate(original->gameObject(), place->position(), place->rotation());
    copy->SetName(original->gameObject()->name());
    auto* system = copy->GetComponent<Engine::ParticleSystem>();
    pool.emplace_back(system);
    return system;
}

Engine::ParticleSystem* ParticlePool::Get(const Engine::Vector3& position, Engine::Transform* parent,
                                          float scale) {
    Engine::ParticleSystem* system = Get();
    if (system == nullptr) {
        return nullptr;
    }
    Engine::Transform* placed = system->transform();
    // Detached first, so the scale is set free of an old parent's: a template scale of 2 with
    // `scale` 0.5 gives 1 in the world, which the new parenting then keeps.
    placed->SetParent(nullptr, true);
    placed->SetLocalScale(Template()->transform()->localScale() * scale);
    placed->SetParent(parent, true);
    placed->SetPosition(position);
    return system;
}

const Engine::FieldTable& ParticlePool::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("template", &ParticlePool::template_);
    return table;
}

} // namespace Vorn::Gameplay::Other
