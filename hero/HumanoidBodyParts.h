#pragma once
// The eighteen parts of a humanoid ragdoll found by name under its physics root, their bodies tuned for an
// active ragdoll, and the pairs of neighbouring parts that never collide.

#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"

#include <array>
#include <string_view>

namespace Vorn::Character {

class HumanoidBodyParts {
public:
    static constexpr std::size_t PartCount = 18;

    HumanoidBodyParts();
    virtual ~HumanoidBodyParts() = default;
    HumanoidBodyParts(const HumanoidBodyParts&) = delete;
    HumanoidBodyParts& operator=(const HumanoidBodyParts&) = delete;

    /// Reads null once the hierarchy is gone (a rebuilt or resized body replaces it while the hero lives).
    Engine::Ref<Engine::Transform> PhysicsParent;
    BodyPartExtended Head;
    BodyPart Breast, Middle, Pelvis;
    BodyPart LeftShoulder, LeftArm;
    BodyPartExtended LeftHand;
    BodyPart LeftFemur, LeftKnee, LeftFoot;
    BodyPart RightShoulder, RightArm;
    BodyPartExtended RightHand;
    BodyPart RightFemur, RightKnee, RightFoot;
    BodyPart AnchorSphere, Anchor;
    /// Head, breast, middle, pelvis, left arm chain, left leg chain, right arm chain, right leg chain,
    /// anchor sphere, anchor.
    std::array<BodyPart*, PartCount> All;

    /// Builds the body from the parts under physicsParent.
    virtual void Initialize(Engine::Transform* physicsParent);
    bool IsBuilt() const { return PhysicsParent != nullptr; }

    /// Clears the per-step caches; once per physics step.
    void FixedUpdate();

    /// None for AnchorSphere, None, Empty and combinations (a single organ reads the same).
    BodyPart* GetBodyPart(PhysicsUtility::BodyOrgan organ);
    /// By physics name or by the name of its render bone.
    BodyPart* GetBodyPart(std::string_view name);
    /// The part that deals a hit of that kind: the head, a hand or a foot; none for other kinds.
    BodyPart* GetBodyPart(DamageType type);
};

} // namespace Vorn::Character
