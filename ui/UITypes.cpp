/*
 * Lists the UI's component types for the engine and fills the slots through which lower layers
 * reach the UI without including it. The lists are explicit: a new component class is registered
 * here only once its name is added to one of them. The order of the blocks carries no data from
 * one to the next.
 */
#include "ui/UITypes.h"

#include "engine/core/ComponentType.h"
#include "foundation/assets/UIServices.h"
#include "foundation/storage/GraphicsSettings.h"
#include "ui/AnimationCommandTrigger.h"
#include "ui/RectSameAsTarget.h"
#include "ui/SetTweenCapacity.h"
#include "ui/TweenPlayerTrigger.h"
#include "ui/TweenSequences.h"
#include "ui/UIAutonomeElementGroup.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElementChild.h"
#include "ui/UIElementSwitch.h"
#include "ui/UIExtendedSlider.h"
#include "ui/UIFilledImage.h"
#include "ui/UIGestureListener.h"
#include "ui/UIGestureManager.h"
#include "ui/UIInvertedMaskImage.h"
#include "ui/UIKeyboardPositionAdjust.h"
#include "ui/UILoadingWindow.h"
#include "ui/UIMaterialSwapper.h"
#include "ui/UINavigationTrigger.h"
#include "ui/UINotification.h"
#include "ui/UINotificationTag.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/UIParticleSystemTrigger.h"
#include "ui/UIPathAnimatedImage.h"
#include "ui/UIPathAnimator.h"
#include "ui/UIPieChart.h"
#include "ui/UIPopup.h"
#include "ui/UIRectSizeLimiter.h"
#include "ui/UISafeArea.h"
#include "ui/UISceneLoader.h"
#include "ui/UISpriteAnimator.h"
#include "ui/UISpriteSwapper.h"
#include "ui/UITimerText.h"
#include "ui/UIToggleGroup.h"
#include "ui/UIToggleGroupPointer.h"
#include "ui/UIToggleSpriteSwapper.h"
#include "ui/UIUnclickableMaterialSwapper.h"
#include "ui/UIUtility.h"
#include "ui/UIVibration.h"
#include "ui/Utility.h"

namespace Vorn::UI {

namespace {
// The fold over the comma operator calls ComponentType::Of once per type, from left to right:
// RegisterComponents<UIButton, UIToggle>() becomes Of<UIButton>(), Of<UIToggle>(). The results are
// dropped; the calls are made for their effect.
template <class... T>
void RegisterComponents() {
    (Engine::ComponentType::Of<T>(), ...);
}
} // namespace

void RegisterUITypes() {
    RegisterComponents<UICanvas, UIElement, UIAutonomeElement, UIAutonomeElementGroup, UIElementChild,
                       UIElementSwitch, UINavigationTrigger, SetTweenCapacity, ColorTweenSequence,
                       PositionTweenSequence, RotationTweenSequence, ScaleTweenSequence, UISafeArea,
                       UIRectSizeLimiter, UIInvertedMaskImage>();
    RegisterComponents<UIGestureManager, UIGestureListener, UIFilledImage, UIVibration, UIMaterialSwapper,
                       UISpriteSwapper, RectSameAsTarget, UIKeyboardPositionAdjust>();
    RegisterComponents<UINumericalText, UINumericalTextTweener, UITimerText>();
    // The foundation's networked images and video players fit their pictures and test their visibility
    // through the UI, which stands above it.
    SharedUtility::UIServices::CountCornersVisibleFromHook() = &UIUtility::CountCornersVisibleFrom;
    // An adapter is needed because the foundation has its own AspectMode and passes width and
    // height separately, while Utility takes the UI's enum and one size.
    SharedUtility::UIServices::AdjustRectSizeHook() =
        [](Engine::UI::RectTransform& rect, EasyUI::AspectMode mode, float width, float height, float ratio) {
            // The cast carries the number over unchecked, so the two AspectMode enums must give
            // the same value to the same mode.
            return Utility::AdjustRectSize(rect, static_cast<AspectMode>(mode), {width, height}, ratio);
        };
    RegisterComponents<UIButton, UIAutonomeButton, UIToggle, UIToggleGroup, UIExtendedSlider,
                       TweenPlayerTrigger, TweenPlayerArrayTrigger, AnimationCommandTrigger>();
    RegisterComponents<UIPathAnimator, UIPathAnimatedImage, UIPathAnimatedSprite, UISpriteAnimator,
                       UIPieChart, UIParticleSystemTrigger>();
    RegisterComponents<UIPopup, UIPopupButton, UIPopUpTextMeshInputField>();
    RegisterComponents<UILoadingWindow, UISceneLoader, UINotification, UINotificationTag>();
    // These components react to toggles and other clickables through events they subscribe to in
    // Awake or Start.
    RegisterComponents<UIToggleGroupPointer, UIToggleSpriteSwapper, UIUnclickableMaterialSwapper>();
    // The resolution follows the scenes the loader is asked for.
    Game::GraphicsSettings::SceneLoading() = &UISceneLoader::OnSceneLoading;
}

} // namespace Vorn::UI
