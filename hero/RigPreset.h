#pragma once
// The rest pose of one hero kind, measured once from its template relative to the pelvis: it puts a
// physics body or a set of render bones back into that pose (Supers, paint swimming, position resets).
// Presets are built on first request and kept for the run.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class Transform;
}

namespace Vorn::Character {

class BodyParts;
class HeroTransformSyncher;

class RigPreset {
public:
    /// A part's pose in its origin part's space.
    struct RelativeTransform {
        /// The part's world position in the origin's local space.
        Engine::Vector3 pos;
        /// The part's world rotation relative to the origin's.
        Engine::Quaternion rot;
        /// The part's own local scale.
        Engine::Vector3 scale = Engine::Vector3::one;

        RelativeTransform() = default;
        RelativeTransform(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                          const Engine::Vector3& localScale)
            : pos(position), rot(rotation), scale(localScale) {}
        RelativeTransform(const Engine::Transform& part, const Engine::Transform& origin);
        /// Local scale, then world rotation, then world position (through the origin's scale too).
        void Apply(Engine::Transform& part, const Engine::Transform& originPart) const;
    };
    using Relative = std::optional<RelativeTransform>;

    static inline std::map<std::string, RigPreset> CachedPresets;

    /// The preset of a hero id, built from "Prefabs/Characters/<heroId>" on first request.
    static const RigPreset& Get(const std::string& heroId);
    /// Measures a character template: its maker's "bones" and its humanoid preset's feet.
    static RigPreset Build(const Engine::Transform& characterTemplate);

    /// Poses the body's seventeen parts around its pelvis (each foot around its knee).
    void Apply(BodyParts& body) const;
    /// Poses thirteen render bones around the pelvis bone.
    void Apply(HeroTransformSyncher& syncher) const;

    /// Missing when the template lacks the bone (a content error).
    Relative leftFemur, leftKnee, leftFoot, rightFemur, rightKnee, rightFoot, middle, breast, head,
        leftShoulder, leftArm, leftHand, rightShoulder, rightArm, rightHand, anchor, anchorSphere;
};

} // namespace Vorn::Character
