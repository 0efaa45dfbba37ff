#pragma once
// A handle on the fourteen render bones of one skeleton: the hero's own (through its pose syncher) or a
// copy made for a clone or a skeleton effect, which can take over the hero's role or mirror its pose.

#include "hero/HeroBones.h"

namespace Vorn::Character {

class HeroTransformSyncher;

class HeroRig : public HeroBones {
public:
    /// The syncher's bones root and bones.
    explicit HeroRig(const HeroTransformSyncher& syncher);
    /// Finds the bones under a copied skeleton, then renames every node below the root to the first
    /// character of its name (so the copy is never found in place of the hero's own bones).
    explicit HeroRig(Engine::Transform* _bonesRoot);

    /// Makes this skeleton the syncher's: it takes the syncher's root placement and bone poses, and the
    /// syncher and its replicator's targets point at this rig's bones from then on.
    void Replace(HeroTransformSyncher& syncher);
    /// Copies another rig's pose: root placement, the pelvis, the pop scales and the limb rotations (not
    /// the hands' rotations).
    void SyncTransforms(const HeroRig& target);
};

} // namespace Vorn::Character
