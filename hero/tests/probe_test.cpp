/*
 * Steps one spawned hero through a run and prints its state, applied force and body positions
 * every tenth frame for reading by eye, with no expectations checked.
 */
#include "HeroSandbox.h"
#include "engine/physics/Rigidbody.h"
#include "hero/ControlState.h"
#include "hero/WalkAction.h"
#include <cstdio>
#include <cstdlib>

namespace Vorn::Character {
namespace {
class Probe : public Testing::HeroSandbox {};
TEST_F(Probe, Print) {
    Hero* hero = SpawnHero(1);
    auto& b = hero->Body;
    const char* mv = std::getenv("PROBE_MOVE");
    const char* tt = std::getenv("PROBE_T");
    // PROBE_T gives the seconds, 6 by default; at 0.02 s a step that is about 300 frames and 30
    // printed lines.
    float T = tt ? std::atof(tt) : 6.0f;
    for (int i = 0; i < static_cast<int>(T / 0.02f); ++i) {
        // PROBE_MOVE counts by being set, whatever its value.
        if (mv && i * 0.02f > 1.0f) hero->Input().move = {0.0f, 1.0f};
        Frame();
        if (i % 10 == 0) {
            auto p = b.Pelvis.rigid->position(); auto br = b.Breast.rigid->position(); auto s = b.AnchorSphere.rigid->position();
            auto lf = b.LeftFoot.rigid->position();
            std::printf("t=%.2f st=%d af=%.2f pel=(%.2f %.2f %.2f) br=%.2f sph=(%.2f %.2f %.2f) lf=%.2f g=%d\n", i*0.02f, static_cast<int>(StateOf(hero)), hero->Movement.ragdoll->appliedForce,
                        p.x, p.y, p.z, br.y, s.x, s.y, s.z, lf.y, hero->Movement.IsOnGround());
        }
    }
}
}
}
