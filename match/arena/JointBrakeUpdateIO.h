#pragma once
// Frees a prop held by a joint on the same object for new interactions: on the first frame the joint is
// gone the component removes itself and, when setProperty is set, gives the interactable object on the
// object its new property flags. Placed by the arena's designers.

#include "engine/core/FieldTable.h"
#include "hero/InteractableObject.h"
#include "match/arena/JointBreakReaction.h"

class JointBrakeUpdateIO : public JointBreakReaction {
    ENGINE_TYPE("JointBrakeUpdateIO")
public:
    using Property = Vorn::PhysicsUtility::InteractableObject::Property;

    JointBrakeUpdateIO() = default;
    JointBrakeUpdateIO& operator=(const JointBrakeUpdateIO& other);

    /// Found at creation.
    Engine::Ref<Vorn::PhysicsUtility::InteractableObject> io;
    bool setProperty = false;
    /// The interactable object's flags once the joint is gone.
    Property property = Property::Unset;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnJointGone() override;
};
