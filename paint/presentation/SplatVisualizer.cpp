/*
 * Runs one splat from its placement to its return to the pool. Visualize stores the hit's values
 * before any callback, because components read them back through the getters, then places the
 * object and starts the components. Update polls them and calls OnEnd once none is unfinished.
 * OnEnd can also come from a component or from ForceFinish, and running_ lets only the first call
 * in a run take effect.
 */
#include "paint/presentation/SplatVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "foundation/tools/ToolsRandom.h"
#include "paint/presentation/SplatComponent.h"

#include <exception>

namespace Vorn::Gameplay::Presentation {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Calls each live component from the last to the first. An exception is logged and the loop goes
// on, so one failing component cannot keep OnEnd from reaching the pool.
template <class Call>
void EachLastFirst(std::vector<Engine::Ref<SplatComponent>>& list, Call&& call) {
    for (std::size_t i = list.size(); i-- > 0;) {
        // A call may shrink the list: if five entries become two during the first call, indices 3
        // and 2 are skipped and 1 and 0 still run.
        if (i >= list.size()) {
            continue;
        }
        SplatComponent* component = list[i].Get();
        if (component == nullptr) {
            continue;
        }
        try {
            call(*component);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
}

} // namespace

const Engine::FieldTable& SplatVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("components", &SplatVisualizer::components)
                                  .Field("randomizeRotation", &SplatVisualizer::randomizeRotation);
    return table;
}

void SplatVisualizer::Visualize(std::uint8_t teamId, const Vector3& worldPos, const Vector3& normal,
                                float size, std::int32_t seed, float gridPaintedArea) {
    worldPosition_ = worldPos;
    normal_ = normal;
    size_ = size;
    seed_ = seed;
    gridPaintedArea_ = gridPaintedArea;

    Quaternion rotation;
    if (randomizeRotation) {
        // A sum of 0 draws unseeded, still inside a section so the game's sequence is left alone.
        SharedUtility::Tools::BeginRandomSeed(seed + OrientationSeedOffset);
        rotation = Engine::Random::RotationUniform();
        SharedUtility::Tools::EndRandomSeed();
    } else {
        // The tilt from up to the normal is applied first, then the spin about the normal, so the
        // splat stays flat on the surface. This draw uses no seed.
        const Quaternion spin = Quaternion::AngleAxis(Engine::Random::Range(0.0f, 360.0f), normal);
        rotation = spin * Quaternion::FromToRotation(Vector3::up, normal);
    }
    Engine::Transform* place = transform();
    place->SetPositionAndRotation(worldPos, rotation);
    place->SetLocalScale(Vector3{size, size, size});
    gameObject()->SetActive(true);
    // Set before the components start, since OnEnd returns at once while this is false and a
    // component may want to end the splat from its OnStart.
    running_ = true;

    if (teamId != teamId_) {
        // Stored before the callback because components ask TeamId() for the new value.
        teamId_ = teamId;
        OnTeamChanged();
    }
    OnStart();
}

void SplatVisualizer::OnTeamChanged() {
    for (const Engine::Ref<SplatComponent>& component : components) {
        if (SplatComponent* live = component.Get()) {
            live->OnTeamChanged();
        }
    }
}

void SplatVisualizer::OnStart() {
    EachLastFirst(components, [](SplatComponent& component) { component.OnStart(); });
}

void SplatVisualizer::Update() {
    if (!running_) {
        return;
    }
    // Empty references do not hold the splat back, so with no live component it ends on its first
    // update.
    bool finished = true;
    // Every component is asked, also after one said no.
    for (std::size_t i = components.size(); i-- > 0;) {
        if (i < components.size()) {
            if (SplatComponent* component = components[i].Get();
                component != nullptr && !component->IsFinished()) {
                finished = false;
            }
        }
    }
    // Asked again because a component could have ended the splat while being polled.
    if (running_ && finished) {
        OnEnd();
    }
}

void SplatVisualizer::OnEnd() {
    if (!running_) {
        return;
    }
    // Cleared before the components are told, so one that calls OnEnd again does not start a
    // second round.
    running_ = false;
    EachLastFirst(components, [](SplatComponent& component) { component.OnEnd(); });
    // Looked up on the first end and kept for later runs of this object.
    if (!pool_) {
        pool_ = gameObject()->GetComponent<PooledGameObject>();
    }
    if (PooledGameObject* pooled = pool_.Get()) {
        pooled->Return();
        return;
    }
    // Without a pool to return to, the object is destroyed so that it does not stay in the scene.
    Engine::Debug::LogError("PooledGameObject component was not found");
    Engine::Object::Destroy(gameObject());
}

} // namespace Vorn::Gameplay::Presentation
