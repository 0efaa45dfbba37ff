#pragma once
// Decides when and where a hero leaves afterimages: it records the hero's render pose at a fixed
// interval into a ring of recent poses and, before the cameras render, shows the recorded poses that lie
// far enough from the current pose and from the last afterimage. Remote heroes leave afterimages only
// shortly after the local player hit them, or while they are knocked out.
//
// Presentation only: on a headless server the component removes itself. Main thread; the check runs at
// most once per `updateInterval` however many cameras render.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "hero/CachedSnapshot.h"
#include "hero/HeroRenderBones.h"
#include "hero/IMatchForHero.h"
#include "netplay/CircularBuffer.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Engine {
class Camera;
class FieldTable;
class Transform;
} // namespace Engine

namespace Vorn::Networking {
class IPlayerData;
}

namespace Vorn::Character {

class Hero;
class HeroSnapshotPlayer;

class HeroVelocitySnapshotEffect : public Engine::Behaviour, public IMatchEventListener {
    ENGINE_TYPE("Vorn.Character.HeroVelocitySnapshotEffect")
public:
    HeroVelocitySnapshotEffect() = default;
    /// A copy takes the settings; its recordings are its own.
    HeroVelocitySnapshotEffect& operator=(const HeroVelocitySnapshotEffect& other);

    float updateInterval = 0.05f;
    float minSnapshotDistance = 1.8f;
    float maxTimeBetweenShots = 0.375f;
    float knockedOutMaxTimeBetweenShots = 0.5f;

    Engine::Ref<HeroSnapshotPlayer> player;
    /// Exists from Start.
    std::optional<Networking::CircularBuffer<CachedSnapshot>> cachedSnapshots;
    float nextUpdateTime = 0.0f;
    Engine::Vector3 lastSnapshotPlayPos;
    float lastSnapshotPlayTime = -std::numeric_limits<float>::infinity();
    float damageReceivedFromLocalPlayerTime = -std::numeric_limits<float>::infinity();
    Engine::Ref<Engine::Transform> cameraTransform;

    /// How many poses the ring holds for the settings.
    int BufferCapacity() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCameraPreRender(Engine::Camera* camera);
    void OnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                            std::uint16_t damage, std::uint8_t type, std::uint8_t flags) override;
    void Check();
    bool Record(CachedSnapshot& entry);
    Hero* OwnHero();

    Engine::Ref<Hero> hero_;
    HeroRenderBonesCache bones_;
    bool subscribed_ = false;
};

} // namespace Vorn::Character
