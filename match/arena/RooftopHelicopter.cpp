/*
 * Pushes the heads and hands of heroes inside a cylinder trigger outwards from its centre, like
 * air from a rotor. Start runs first and, on the server, decides whether the helicopter stays at
 * all; if not, it removes both the track group and this object. Each physics step, FixedUpdate
 * then works out one gust for the whole zone, asks Push for one velocity change per hero from the
 * pelvis position, and hands that to the three parts.
 */
#include "match/arena/RooftopHelicopter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/curves/PerlinNoise.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"
#include "hero/HeadbuttAction.h"
#include "hero/Hero.h"
#include "match/RangeFields.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/PathFollowerTrackGroup.h"
#include "netcode/NetworkServer.h"
#include "netplay/MatchHandoffSeams.h"

#include <vector>

namespace Vorn::Gameplay {

using Engine::Vector3;

const Engine::FieldTable& RooftopHelicopter::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("trackGroup", &RooftopHelicopter::trackGroup)
                                  .Field("trigger", &RooftopHelicopter::trigger)
                                  .Field("windForce", &RooftopHelicopter::windForce)
                                  .Field("windForceDivingMultiplier", &RooftopHelicopter::windForceDivingMultiplier)
                                  .Field("windNoiseFrequency", &RooftopHelicopter::windNoiseFrequency)
                                  .Field("windNoiseAmplitude", &RooftopHelicopter::windNoiseAmplitude)
                                  .Field("maxWindVelocity", &RooftopHelicopter::maxWindVelocity)
                                  .Field("minAmountOfMatches", &RooftopHelicopter::minAmountOfMatches);
    return table;
}

// With the default minimum of 0 the helicopter stays even for a count of 0. The comparison is
// inclusive, so a minimum of 5 keeps it from the fifth finished match on.
void RooftopHelicopter::Start() {
    if (Netcode::NetworkServer::Active() == nullptr) {
        return;
    }
    const int finished = Networking::IMatchHistory::Get().FinishedMatches();
    if (finished >= minAmountOfMatches) {
        return;
    }
    // The track group lives on an object of its own, so destroying this object alone would leave
    // it behind.
    if (PathFollowerTrackGroup* group = trackGroup.Get()) {
        Engine::Object::Destroy(group->gameObject());
    }
    Engine::Object::Destroy(gameObject());
}

void RooftopHelicopter::FixedUpdate() {
    const Hero_VolumeTrigger* zone = trigger.Get();
    if (zone == nullptr || zone->InsideVolume.empty() || Netcode::NetworkServer::Active() == nullptr) {
        return;
    }
    using Engine::Mathf;
    const Vector3 centre = zone->GetCenter();
    const float radius = zone->volume.cylinder.radius;
    const float time = Engine::Time::time();
    // The noise is centred on 0 by taking off 0.5, so the gust swings round 1. With the default
    // amplitude of 0.3, a noise value of 0.7 gives 1 - 0.2 * 0.3 = 0.94.
    const float gust =
        1.0f - (Engine::PerlinNoise(time * windNoiseFrequency, (time + 1.0f) * windNoiseFrequency) - 0.5f) *
                   windNoiseAmplitude;
    // A copy, so the loop does not depend on the zone's list staying unchanged while heroes are
    // pushed.
    const std::vector<Character::Hero*> heroes = zone->InsideVolume;
    for (Character::Hero* hero : heroes) {
        if (!hero->Body.IsBuilt()) {
            continue;
        }
        const Character::HeadbuttAction* headbutt = hero->Movement.headbutting;
        const bool diving = headbutt != nullptr && headbutt->dive.Value();
        // The simulated pelvis: on the authority the render skeleton need not follow the body.
        const Vector3 push = Push(centre, radius, hero->Body.Pelvis.trans->position(), gust, diving);
        for (Character::BodyPart* part : {static_cast<Character::BodyPart*>(&hero->Body.Head),
                                          static_cast<Character::BodyPart*>(&hero->Body.LeftHand),
                                          static_cast<Character::BodyPart*>(&hero->Body.RightHand)}) {
            // The limit looks at the part's whole speed, whatever its direction, and is tested
            // before the push. VelocityChange ignores mass, so head and hands gain the same speed.
            if (part->rigid->velocity().Magnitude() < maxWindVelocity) {
                part->rigid->AddForce(push, Engine::ForceMode::VelocityChange);
            }
        }
    }
}

// The closeness to the centre, 1 - rim, counts twice: it picks the force from the windForce range
// and then scales it. With the default 10 to 20, a radius of 10 and a pelvis 2.5 away
// horizontally, rim is 0.25, the force 17.5 and the push 0.75 * 17.5 = 13.125 at gust 1; the
// default dive factor of 0.1 cuts that to about 1.31.
Vector3 RooftopHelicopter::Push(const Vector3& centre, float radius, const Vector3& pelvis, float gust,
                                bool diving) const {
    Vector3 outwards = pelvis - centre;
    outwards.y = 0.0f;
    // Height is already removed, so only horizontal distance counts. Clamping makes the push 0
    // beyond the rim instead of turning it inwards, and the radius test avoids a division by zero.
    const float rim = radius > 0.0f ? Engine::Mathf::Clamp01(outwards.Magnitude() / radius) : 0.0f;
    const float force = windForce.Lerp(1.0f - rim);
    const float dive = diving ? windForceDivingMultiplier : 1.0f;
    // Right under the centre there is no horizontal direction: no push there.
    return Vector3::Normalize(outwards) * (gust * (1.0f - rim) * force * dive);
}

} // namespace Vorn::Gameplay
