#pragma once
// Turns a yoyo's state, output or elapsed time into an in-range flag: by state (the state is one of
// `targetStates`), by output (within `normalizedTime`, bounds included) or by elapsed time (within
// `elapsedTime`, checked every frame), flipped by `reversed`. The state and output are followed through
// the yoyo's events, so they change where the yoyo runs (the authority). Subclasses act on the flag in
// OnInRangeChanged.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "match/arena/YoyoRigidbody.h"

#include <cstdint>

namespace Vorn::Gameplay {

class YoyoActionTrigger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.YoyoActionTrigger")
public:
    enum class TargetMethod : std::int32_t { YoYoState = 0, NormalizedTime = 1, ElapsedTime = 2 };

    YoyoActionTrigger() = default;
    /// A copy takes the designer's settings; it subscribes to its own controller when it wakes.
    YoyoActionTrigger& operator=(const YoyoActionTrigger& other);

    Engine::Ref<YoyoRigidbody> controller;
    TargetMethod targetMethod = TargetMethod::YoYoState;
    YoYoState targetStates = YoYoState::Disabled;
    /// Lower and upper bound of the output.
    Engine::Vector2 normalizedTime;
    /// Lower and upper bound of the elapsed time, seconds.
    Engine::Vector2 elapsedTime;
    bool m_inRange = false;
    bool reversed = false;
    bool debug = false;

    virtual bool InRange() const { return m_inRange; }
    /// Stores a changed value and runs OnInRangeChanged.
    virtual void SetInRange(bool inRange);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void OnNormalizedTimeChanged(float t);
    virtual void OnElapsedTimeChanged(float t);
    virtual void OnStateChanged(YoYoState state);
    virtual void OnInRangeChanged(bool inRange);

private:
    void Subscribe(bool subscribe);

    Engine::Ref<YoyoRigidbody> subscribed_;
};

const Engine::EnumTable& DescribeEnum(YoyoActionTrigger::TargetMethod);

} // namespace Vorn::Gameplay
