#pragma once
// A joint that pulls the anchors of two bodies together like a spring, free to turn: no force while
// their distance lies within [minDistance, maxDistance] (widened by `tolerance`).

#include "engine/physics/Joint.h"

namespace Engine {

class SpringJoint : public Joint {
    ENGINE_TYPE("Engine.SpringJoint")
public:
    SpringJoint() = default;
    SpringJoint& operator=(const SpringJoint& other) = default;

    float spring() const { return spring_; }
    void SetSpring(float spring);
    float damper() const { return damper_; }
    void SetDamper(float damper);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);
    float tolerance() const { return tolerance_; }
    void SetTolerance(float tolerance) { tolerance_ = tolerance; }

protected:
    void Describe(Detail::JointSetup& setup) const override;

private:
    float spring_ = 10.0f;
    float damper_ = 0.2f;
    float minDistance_ = 0.0f;
    float maxDistance_ = 0.0f;
    float tolerance_ = 0.025f;
};

} // namespace Engine
