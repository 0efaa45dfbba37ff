#pragma once
// Paints and shows a paint explosion (a hero knocked out with paint): a sphere of the aggressor's paint in
// the grids and a splat at the spot, on every machine. The authority paints where no client runs and tells
// the clients, each of which paints its own grids and shows the splat. Scene singleton; main thread.

#include "engine/math/Vector3.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkSingleton.h"
#include "paint/presentation/SplatResources.h"

#include <cstdint>
#include <vector>

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Painting {

class PaintSplatsManager : public Networking::NetworkSingleton<PaintSplatsManager> {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintSplatsManager")
public:
    /// The reliable channel: an explosion paints, so every client must get it.
    static constexpr int ExplosionChannel = 0;
    /// No normal test: the sphere paints every point it reaches.
    static constexpr float ExplosionNormalMaxAngle = 181.0f;

    static const Engine::FieldTable& DesignerFields();

    /// Authority: paints and shows an explosion of the aggressor's paint while the match is Active.
    void Explosion(const PlayerData& aggressor, const Engine::Vector3& point, float radius, float duration);
    /// The local work: paints this machine's grids, then (not on a headless server) shows a splat.
    void CreateExplosion(const PlayerData& aggressor, const Engine::Vector3& point, float radius,
                         float duration);
    /// The client call's arguments, as sent.
    static void WriteExplosion(Netcode::NetworkWriter& writer, std::uint32_t aggressorNetId,
                               const Engine::Vector3& point, float radius, float duration);

    /// Client: the authority's call; an aggressor whose record this machine cannot find is skipped, logged.
    void RpcExplosion(std::uint32_t aggressorNetId, Engine::Vector3 point, float radius, float duration);

    std::vector<Presentation::SplatExplosionResource> explosions;

protected:
    void OnAwake() override;
};

} // namespace Vorn::Gameplay::Painting
