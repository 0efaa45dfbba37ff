/*
 * Applies a steady push to the heroes listed by the presence volume on the same object. Awake
 * finds that volume, and FixedUpdate reads its list without testing positions itself. The list
 * changes only when the volume polls, so a hero who has just left is still pushed until the next
 * poll.
 */
#include "match/arena/HeroForceVolume.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "netcode/NetworkServer.h"

namespace Engine {

// The force modes by the names designers know them.
static const EnumTable& DescribeEnum(ForceMode) {
    static const EnumTable table{
        {{"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2}, {"Acceleration", 5}}, false};
    return table;
}

} // namespace Engine

namespace Vorn::Gameplay {

const Engine::FieldTable& HeroForceVolume::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("forceMode", &HeroForceVolume::forceMode)
                                  .Field("force", &HeroForceVolume::force)
                                  .Field("forceMultiplier", &HeroForceVolume::forceMultiplier)
                                  .Field("onlyWhenOnGround", &HeroForceVolume::onlyWhenOnGround);
    return table;
}

void HeroForceVolume::Awake() {
    volume = GetComponent<Hero_VolumeTrigger>();
}

void HeroForceVolume::FixedUpdate() {
    Hero_VolumeTrigger* inside = volume.Get();
    if (inside == nullptr || Netcode::NetworkServer::Active() == nullptr) {
        return;
    }
    for (Character::Hero* hero : inside->InsideVolume) {
        // Airborne heroes are skipped for this step only and get the force again once they stand
        // on ground.
        if (onlyWhenOnGround && !hero->Movement.IsOnGround()) {
            continue;
        }
        if (Engine::Rigidbody* anchor = hero->Body.Anchor.rigid.Get()) {
            // A force of (0, 10, 0) with a multiplier of 2 adds (0, 20, 0) on every step, so even
            // Impulse repeats while the hero stays.
            anchor->AddForce(force * forceMultiplier, forceMode);
        }
    }
}

} // namespace Vorn::Gameplay
