#pragma once
// A break sound for a prop held by a joint on the same object: on the first frame the joint is gone (the
// physics broke it) the component removes itself and asks the networked sound player for one of its
// sounds, picked at random, at the object's position. Placed by the arena's designers.

#include "engine/core/FieldTable.h"
#include "match/arena/JointBreakReaction.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

class JointBrakeSFX : public JointBreakReaction {
    ENGINE_TYPE("JointBrakeSFX")
public:
    JointBrakeSFX() = default;
    JointBrakeSFX& operator=(const JointBrakeSFX& other);

    /// At least one entry is expected; an empty list plays nothing.
    Vorn::UI::SoundIdentityReferenceArray sounds;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override { FindJoint("JointBrakeSFX"); }
    void OnJointGone() override;
};
