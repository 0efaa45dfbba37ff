#pragma once
// The football world with heroes that have a physics body where the ball actions drive one: a rigid
// body per part around a chosen pelvis, without colliders or gravity, and both ball modules.

#include "FootballWorld.h"
#include "engine/physics/Rigidbody.h"
#include "match/modes/football/FootballActions.h"

#include <memory>

namespace Vorn::Gameplay::Testing {

class BallActionWorld : public FootballWorld {
protected:
    struct Kicker {
        Player player;
        InterceptBallAction* intercept;
        DartBallAction* dart;
    };

    /// A hero of `team` whose physics pelvis is at `pelvis` (head 0.7 above, knees 0.45 below and 0.15
    /// to each side), with both ball modules added as the football mode adds them.
    Kicker Body(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& pelvis) {
        Player player = Join(controller, team, pelvis - Engine::Vector3(0.0f, 0.9f, 0.0f));
        Step();
        Character::BodyParts& body = player.hero->Body;
        const auto part = [&](Character::BodyPart& slot, const char* name, const Engine::Vector3& offset) {
            Engine::GameObject* object = Engine::GameObject::Create(name);
            object->transform()->SetPosition(pelvis + offset);
            slot.trans = object->transform();
            slot.rigid = object->AddComponent<Engine::Rigidbody>();
            slot.rigid->SetUseGravity(false);
        };
        part(body.Pelvis, "pelvis", {});
        part(body.Head, "head", {0.0f, 0.7f, 0.0f});
        part(body.Breast, "breast", {0.0f, 0.4f, 0.0f});
        part(body.LeftArm, "left arm", {-0.3f, 0.3f, 0.0f});
        part(body.RightArm, "right arm", {0.3f, 0.3f, 0.0f});
        part(body.LeftHand, "left hand", {-0.4f, 0.1f, 0.0f});
        part(body.RightHand, "right hand", {0.4f, 0.1f, 0.0f});
        part(body.LeftKnee, "left knee", {-0.15f, -0.45f, 0.0f});
        part(body.RightKnee, "right knee", {0.15f, -0.45f, 0.0f});
        part(body.LeftFoot, "left foot", {-0.15f, -0.85f, 0.0f});
        part(body.RightFoot, "right foot", {0.15f, -0.85f, 0.0f});
        player.pelvis = body.Pelvis.trans.Get();
        auto intercept = std::make_unique<InterceptBallAction>(*player.hero);
        auto dart = std::make_unique<DartBallAction>(*player.hero);
        Kicker made{player, intercept.get(), dart.get()};
        player.hero->Movement.AddAction(std::move(intercept));
        player.hero->Movement.AddAction(std::move(dart));
        return made;
    }

    /// A straight flight along `path` from its start, launched by setting the state as a kick does.
    void Fly(BallMotion& flight, const Engine::Vector3& from, const Engine::Vector3& to) {
        flight.path.Create(from, Engine::Vector3::Lerp(from, to, 1.0f / 3.0f),
                           Engine::Vector3::Lerp(from, to, 2.0f / 3.0f), to);
        ballRigid->transform()->SetPosition(from);
        flight.startVelocity = 20.0f;
        ball->SetState(&flight);
    }
};

} // namespace Vorn::Gameplay::Testing
