#pragma once
// The splat's timed parts: a scale pop, a growth that paints once when it completes (or when the splat ends
// early), and dripping under gravity that ends a splat on the ground after a while. Times are game time.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "paint/presentation/SplatComponent.h"

#include <limits>

namespace Vorn::Gameplay::Presentation {

class SplatScale : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatScale")
public:
    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override;
    void OnStart() override;

    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float delay = 0.0f;
    float duration = 0.15f;
    Engine::Vector3 fromValue;
    Engine::Vector3 toValue{1.0f, 1.0f, 1.0f};

protected:
    void Update() override;

private:
    void Apply();
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
};

class SplatExplosion : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatExplosion")
public:
    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override { return isFinished; }
    void OnStart() override;
    void OnEnd() override;
    /// One frame of the growth.
    virtual void Step();

    Engine::Ref<SplatPaintComponent> splatPaint;
    float delay = 0.0f;
    float duration = 0.15f;
    Engine::Vector3 startScale;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool isFinished = true;

protected:
    void Update() override;

private:
    void Finish();
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
    Engine::Vector3 endScale_;
};

class SplatGravity : public SplatComponent {
    ENGINE_TYPE("Vorn.Gameplay.Presentation.SplatGravity")
public:
    /// Below this angle from straight up a surface is ground.
    static constexpr float GroundAngle = 60.0f;

    static const Engine::FieldTable& DesignerFields();
    bool IsFinished() const override;
    void OnStart() override;
    float ForceFinishTime() const { return forceFinishTime_; }

    Engine::Vector3 gravity{0.0f, -9.81f, 0.0f};
    float delay = 0.0f;
    float maxDuration = 1.2f;
    float maxDurationWhenHitGround = 999.0f;

protected:
    void Update() override;

private:
    float statTime_ = 0.0f;
    float endTime_ = 0.0f;
    float forceFinishTime_ = std::numeric_limits<float>::max();
    Engine::Vector3 velocity_;
};

} // namespace Vorn::Gameplay::Presentation
