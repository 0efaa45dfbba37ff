#pragma once
// The flight of a paint projectile (key "bullet"): speed, gravity, drag, collision tests and the limits
// that end a flight, and how often it may pass through or bounce off colliders.

#include "paint/weapons/SettingsTypes.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

struct BulletSettings {
    // Passing through (penetrations) or bouncing off (ricochets) colliders of the given layers.
    struct LayerInteraction {
        std::int32_t max = 0; // times per flight
        Engine::LayerMask layerMask;
        float velocityMultiplier = 1; // applied to the velocity each time

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("max", self.max);
            visit("layerMask", self.layerMask);
            visit("velocityMultiplier", self.velocityMultiplier);
        }
        LUMIO_VISIT_FIELDS
    };

    float velocity = 100;
    float gravity = -9.81f;
    float drag = 0;
    float minRaycastInterval = 1;
    float minVelocity = 0.001f; // squared speed at or below which the flight ends
    float maxDistance = 100;
    float maxDuration = 3;
    Engine::LayerMask layerMask;
    Engine::QueryTriggerInteraction queryTrigger = Engine::QueryTriggerInteraction::Collide;
    LayerInteraction penetrations;
    LayerInteraction ricochets;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("velocity", self.velocity);
        visit("gravity", self.gravity);
        visit("drag", self.drag);
        visit("minRaycastInterval", self.minRaycastInterval);
        visit("minVelocity", self.minVelocity);
        visit("maxDistance", self.maxDistance);
        visit("maxDuration", self.maxDuration);
        visit("layerMask", self.layerMask);
        visit("queryTrigger", self.queryTrigger);
        visit("penetrations", self.penetrations);
        visit("ricochets", self.ricochets);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Vorn::Gameplay::Weapons
