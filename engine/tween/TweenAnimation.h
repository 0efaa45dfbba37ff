#pragma once
// A designer-placed tween: a component that holds one tween description (TweenAnimationData) with an
// id, builds the tween when its object is created (Awake) and offers the commands the game's triggers
// use. Restarting "by id" restarts every tween with that id on the animation's target object, the
// tweens of its other animations included.
//
// The tween is built playing unless autoPlay is off (then it waits for a command), and killed when the
// component is destroyed. Its callbacks raise the events of TweenAnimationData: listen there (setting
// the tween's own OnComplete and the like would replace the callbacks that raise them). A fixture built in
// code sets the fields before the object becomes active, or calls CreateTween(true) after setting them.

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimationData.h"

#include <string_view>

namespace Engine {

class GameObject;

class TweenAnimation : public Behaviour, public TweenAnimationData {
    ENGINE_TYPE("Engine.TweenAnimation")
public:
    TweenAnimation() = default;
    /// Settings only: a copy builds its own tween.
    TweenAnimation& operator=(const TweenAnimation& other);

    /// Builds the tween when there is none (or always, with `regenerate`, killing the old one first),
    /// playing or paused.
    void CreateTween(bool regenerate = false, bool andPlay = true);
    /// The tween; invalid before CreateTween and after it was killed.
    Tween GetTween() const { return tween_; }
    bool HasTween() const { return tween_.IsActive(); }

    // Commands. Play and Restart build a missing tween first.
    void DOPlay();
    void DOPause();
    void DOTogglePause();
    void DORestart(bool includeDelay = true);
    void DORewind();
    void DOKill();
    void DOComplete();
    void DOPlayBackwards();
    void DOPlayForward();
    void RecreateTweenAndPlay();
    /// Restarts every tween with `tweenId` on the target object; returns how many.
    int DORestartById(std::string_view tweenId);

    bool IsPlaying() const { return tween_.IsPlaying(); }
    bool IsComplete() const { return tween_.IsComplete(); }

    /// Switch the flags, also on a tween already built (auto-play off pauses a tween that has not yet
    /// run).
    void SetAutoPlay(bool value);
    void SetAutoKill(bool value);
    /// Changes the delay for the next start or restart.
    void SetDelay(float seconds);

    /// A fade whose target is a canvas group.
    bool FadesCanvasGroup() const {
        return animationType == TweenAnimationType::Fade && targetType == TweenTargetType::CanvasGroup;
    }
    /// The game object whose tweens "by id" commands reach.
    GameObject* TargetObject() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Tween Build();

    Tween tween_;
};

} // namespace Engine
