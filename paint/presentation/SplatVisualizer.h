#pragma once
// The short client effect where paint lands: a pooled object placed at the hit, turned to the surface,
// scaled to the paint size and coloured for the painting side, that runs its splat components and goes back
// to its pool once every one of them is finished. Seeded choices (orientation, painter) come out the same on
// every client for the same shot. Clients only; main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/gameplay/PooledGameObject.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay::Presentation {

class SplatComponent;

class SplatVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatVisualizer")
public:
    /// Added to the shot's seed for a random orientation.
    static constexpr std::int32_t OrientationSeedOffset = 399;

    static const Engine::FieldTable& DesignerFields();

    /// Starts a splat on an instance just taken from its pool; a seed of 0 draws unseeded.
    virtual void Visualize(std::uint8_t teamId, const Engine::Vector3& worldPos,
                           const Engine::Vector3& normal, float size, std::int32_t seed,
                           float gridPaintedArea);
    /// Ends the splat at once.
    void ForceFinish() { OnEnd(); }
    /// Runs every component's end (last first), then parks the object in its pool.
    virtual void OnEnd();

    std::vector<Engine::Ref<SplatComponent>>& Components() { return components; }
    std::uint8_t TeamId() const { return teamId_; }
    const Engine::Vector3& WorldPosition() const { return worldPosition_; }
    const Engine::Vector3& Normal() const { return normal_; }
    float Size() const { return size_; }
    std::int32_t Seed() const { return seed_; }
    float GridPaintedArea() const { return gridPaintedArea_; }
    /// Whether it runs (taken out and not yet ended).
    bool IsRunning() const { return running_; }

    std::vector<Engine::Ref<SplatComponent>> components;
    bool randomizeRotation = false;

protected:
    void Update() override;
    virtual void OnStart();
    virtual void OnTeamChanged();

private:
    std::uint8_t teamId_ = 0;
    Engine::Vector3 worldPosition_;
    Engine::Vector3 normal_{0.0f, 1.0f, 0.0f};
    float size_ = 1.0f;
    std::int32_t seed_ = 0;
    float gridPaintedArea_ = 0.0f;
    bool running_ = false;
    Engine::Ref<PooledGameObject> pool_;
};

} // namespace Vorn::Gameplay::Presentation
