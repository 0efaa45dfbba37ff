#pragma once
// One object flown along waypoints by a path tween (reward and currency flights, sparkles). Two frames
// after it starts it builds its path tween, which it keeps for its lifetime; its animator restarts it.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Vorn::UI {

class UIPathAnimator;

class UIPathAnimatedItem : public Engine::Behaviour {
public:
    Engine::Ease easyType = Engine::Ease::InCirc;
    Engine::PathType pathType = Engine::PathType::CatmullRom;
    int pathResolution = 20;
    float duration = 1.0f;
    float delay = 0.0f;
    /// World positions.
    std::vector<Engine::Vector3> waypoints;
    /// Found among the parents when not set.
    Engine::Ref<UIPathAnimator> animator;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    /// None until built.
    Engine::Tween tween;
    /// Raised after OnTweenComplete whenever the path tween completes; the animator listens here, so it
    /// may join before the tween exists.
    Engine::Event<> onPathCompleted;

    UIPathAnimatedItem() = default;
    UIPathAnimatedItem& operator=(const UIPathAnimatedItem& other);

    /// Restarts the path tween from the beginning, delay included.
    virtual void Restart();
    virtual void Pause();
    /// Back to the start, delay included.
    virtual void Rewind();
    virtual void StartAnimation() {}
    virtual void UpdateAnimation() {}
    virtual void EndAnimation() {}
    /// Authoring: finds the animator among the parents and joins its items.
    virtual void Reset();
    virtual void OnTweenComplete() {}

    bool IsPlaying() const { return tween.IsPlaying(); }

    /// Authoring: `itemCount` randomised copies beside this item.
    void CreateVariant(float randomizationLenght, float startRandomizationLenght,
                       float endRandomizationLenght, float durationRandomization, float delayRandomization,
                       float randomizeZAngle, int itemCount);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    /// A build cut short by a deactivation (an animator hiding its group) starts again.
    void OnEnable() override;

private:
    Engine::Routine BuildPath();
    void OnPathComplete();

    bool buildPending_ = false;
};

} // namespace Vorn::UI
