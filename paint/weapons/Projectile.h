#pragma once
// A paint shot every machine simulates for itself from the same start values: a ballistic flight with
// gravity and drag in fixed sub-steps, tested against the world only after a set distance of travel, with a
// limited number of penetrations and ricochets. A plain object its owners pool and restart: a flight
// allocates nothing. Listeners hear it last-added first; one that throws is logged and the rest still hear.
// Main thread.

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/ProjectileListeners.h"

#include <vector>

namespace Vorn::Gameplay::Weapons {

class Projectile {
public:
    virtual ~Projectile() = default;

    const Engine::Vector3& OriginPosition() const { return originPosition_; }
    void SetOriginPosition(const Engine::Vector3& value) { originPosition_ = value; }
    const Engine::Vector3& OriginDirection() const { return originDirection_; }
    void SetOriginDirection(const Engine::Vector3& value) { originDirection_ = value; }
    const Engine::Vector3& Position() const { return position; }
    void SetPosition(const Engine::Vector3& value) { position = value; }
    const Engine::Vector3& Velocity() const { return velocity; }

    /// A new flight from `pos` along `direction`, at simulated time `timestamp`.
    virtual void Start(const Engine::Vector3& pos, const Engine::Vector3& direction, float timestamp);
    /// Advances the flight by `simulateTime` seconds in sub-steps of at most `timeStep`.
    virtual void Update(float simulateTime, float timeStep) = 0;

    bool IsStarted = false;
    /// Simulated time of the flight: set by Start, advanced by every sub-step.
    float Timestamp = 0.0f;
    std::vector<IProjectileListener*> Listeners;

protected:
    virtual void OnStart();
    virtual void OnHit(const Engine::RaycastHit& hit);
    /// Ends the flight, then tells the listeners.
    virtual void OnEnd();

    Engine::Vector3 position;
    Engine::Vector3 velocity;

private:
    template <class Call>
    void Notify(Call&& call);

    Engine::Vector3 originPosition_;
    Engine::Vector3 originDirection_;
};

class BulletProjectile : public Projectile {
public:
    explicit BulletProjectile(BulletSettings settings = {}) : settings_(std::move(settings)) {}

    const BulletSettings& Settings() const { return settings_; }
    void SetSettings(const BulletSettings& value) { settings_ = value; }
    int Ricochets() const { return ricochets_; }
    int Penetrations() const { return penetrations_; }

    void Update(float simulateTime, float timeStep) override;

protected:
    void OnStart() override;

private:
    /// The ray test over the stretch since the last one; true when it ended the flight.
    bool TestStretch(float dt);

    BulletSettings settings_;
    int ricochets_ = 0;
    int penetrations_ = 0;
    float endTime_ = 0.0f;
    Engine::Vector3 prevRaycastPos_;
};

} // namespace Vorn::Gameplay::Weapons
