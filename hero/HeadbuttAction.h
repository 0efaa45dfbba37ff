#pragma once
// The Dive button: held, it sets the dive flag that walking and jumping read; tapped (released within
// 0.3 s), it starts a headbutt, a short lunge of the head with the head harmful and its sphere enlarged.
// The punch also starts a headbutt when Hit is pressed while a hand holds something.

#include "engine/math/Vector3.h"
#include "foundation/gameplay/StackedFloatDictionary.h"
#include "foundation/gameplay/TrackableBool.h"
#include "hero/ActionState.h"
#include "hero/MovementModule.h"

namespace Engine {
class Collider;
}

namespace Vorn::Character {

class HeadbuttAction : public RagdollAction {
public:
    explicit HeadbuttAction(Hero& hero);

    int ExecutionOrder() const override { return 60; }
    void Update() override;
    void FixedUpdate() override;
    /// Dive flag off, the head harmless and back to its idle size.
    void Reset() override;
    void HeadbuttStart();

    /// Lunge strengths along the direction for the breast and the head, for a body scale.
    struct LungePush {
        float breast;
        float head;
    };
    static LungePush LungeStrength(bool onGround, float scale);
    /// The radius change allowed in one step: towards `target` by at most `maxDelta`.
    static float RadiusTowards(float current, float target, float maxDelta);
    /// Where the head lunges now: at the centre of the aim target's collider, else along the move direction.
    Engine::Vector3 Direction() const;

    ActionState dive;
    TrackableBool IsHeadbutting;
    float startTime = 0.0f;
    float delayUntil = 0.0f;
    StackedFloatDictionary HeadbuttIntervalMultiplier{1.0f};
    float idleRadius = 0.0f;
    float headbuttRadius = 0.0f;

private:
    /// The aim driver's current target, or null.
    Engine::Collider* FindTarget() const;
    void Readying(const Engine::Vector3& dir, float s);
    void Lunge(const Engine::Vector3& dir);
    void GrowHead(float maxDelta);
    void RestoreHead();
};

} // namespace Vorn::Character
