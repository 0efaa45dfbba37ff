#pragma once
// The body world with what fights need: a hero walking up to a point, a hero's whole pose kept and put
// back at rest, and a button pressed for one frame.

#include "BodyWorld.h"
#include "engine/physics/Rigidbody.h"
#include "hero/BodyPart.h"

#include <vector>

namespace Vorn::Character::Testing {

/// Where every part of a ragdoll was, to put it back there at rest.
class Stance {
public:
    explicit Stance(Hero* hero) : hero_(hero) {
        for (BodyPart* part : hero->Body.All) {
            parts_.push_back({part->rigid->position(), part->rigid->rotation()});
        }
    }
    void Restore() const {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            Engine::Rigidbody* body = hero_->Body.All[i]->rigid.Get();
            body->SetPosition(parts_[i].position);
            body->SetRotation(parts_[i].rotation);
            body->SetVelocity({});
            body->SetAngularVelocity({});
        }
    }

private:
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
    };
    Hero* hero_;
    std::vector<Pose> parts_;
};

class FightWorld : public BodyWorld {
protected:
    void PressHit(Hero* hero) {
        hero->Input().Hit.Set(true);
        Frame();
        hero->Input().Hit.Set(false);
    }

    /// Walks the hero until its pelvis is within reach of the point (on the ground plane), at most for
    /// the time given; the horizontal distance left.
    float WalkTo(Hero* hero, const Engine::Vector3& point, float reach, float seconds = 3.0f) {
        float distance = 0.0f;
        for (float t = 0.0f; t < seconds; t += Step) {
            Engine::Vector3 gap = point - hero->Body.Pelvis.trans->position();
            gap.y = 0.0f;
            distance = gap.Magnitude();
            if (distance <= reach) {
                break;
            }
            hero->Input().move = {gap.x / distance, gap.z / distance};
            Frame();
        }
        hero->Input().move = {0.0f, 0.0f};
        return distance;
    }
};

} // namespace Vorn::Character::Testing
