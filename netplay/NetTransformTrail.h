#pragma once
// Draws the recent positions of one pose target of a NetworkTransform as the line of its own object's
// line renderer, with a small sphere at each point; the newest sphere is coloured by how the target's
// last pose was produced (interpolated, extrapolated or teleported). A developer view. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {
class LineRenderer;
class Material;
class Renderer;
} // namespace Engine

namespace Vorn::Networking {

class NetworkTransform;

class NetTransformTrail : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Networking.NetTransformTrail")
public:
    NetTransformTrail() = default;
    /// A copy makes its own spheres.
    NetTransformTrail& operator=(const NetTransformTrail& other);

    Engine::Ref<NetworkTransform> netTransform;
    /// The target's index among the transform's processors.
    int procIndex = 0;
    std::shared_ptr<Engine::Material> onDefault;
    std::shared_ptr<Engine::Material> onInterpolate;
    std::shared_ptr<Engine::Material> onExtrapolate;
    std::shared_ptr<Engine::Material> onTeleport;
    float sphereSize = 0.225f;

    /// Newest first, as on the line.
    const std::vector<Engine::Vector3>& Positions() const { return positions; }
    /// The spheres' renderers, the newest point's first.
    const std::vector<Engine::Ref<Engine::Renderer>>& Spheres() const { return spheres; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Rebuild(int count);
    void DestroySpheres();

    Engine::Ref<Engine::LineRenderer> line;
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Ref<Engine::Renderer>> spheres;
};

} // namespace Vorn::Networking
