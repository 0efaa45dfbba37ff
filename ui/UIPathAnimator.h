#pragma once
// Flies a group of path items: restarts them, shares its sprite frames with them, drives their frame
// animation each frame while they play, and reports the start, every completion and the completion of
// all. Its end handling runs one update after the first update that saw it stopped.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "ui/NavigatioEvent.h"
#include "ui/UIPathAnimatedItem.h"

#include <memory>
#include <vector>

namespace Vorn::UI {

class UIPathAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UIPathAnimator")
public:
    /// When set, the last waypoint of every item.
    Engine::Ref<Engine::Transform> finalPoint;
    std::vector<Engine::Ref<UIPathAnimatedItem>> items;
    /// Shared by the items that use no frames of their own.
    std::vector<std::shared_ptr<Engine::Sprite>> frames;
    std::vector<NavigatioEvent> onStartNav;
    std::vector<NavigatioEvent> onEndNav;
    Engine::Event<> OnStartListener;
    Engine::Event<> OnCompletedAnyListener;
    Engine::Event<> OnCompletedAllListener;
    bool deactivateOnEnd = false;
    bool isPlaying = false;
    bool lastFrameWasPlaying = false;
    bool beforeLastFrameWasPlaying = false;

    UIPathAnimator() = default;
    /// Settings only, no listeners.
    UIPathAnimator& operator=(const UIPathAnimator& other);

    void RestartAll(bool forceRestart) { Restart(static_cast<int>(items.size()), forceRestart); }
    /// Restarts up to `count` items, skipping (uncounted) those still playing unless forced.
    void Restart(int count, bool forceRestart);
    bool IsAnyTweenPlaying() const;
    /// Authoring: the path items among the active children become the items.
    void GetFromChildren();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCompleatedAny();
};

} // namespace Vorn::UI
