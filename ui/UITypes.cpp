#include "ui/UITypes.h"

#include "engine/core/ComponentType.h"
#include "ui/AnimationCommandTrigger.h"
#include "ui/SetTweenCapacity.h"
#include "ui/TweenPlayerTrigger.h"
#include "ui/TweenSequences.h"
#include "ui/UIAutonomeElementGroup.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "ui/UIElementChild.h"
#include "ui/UIElementSwitch.h"
#include "ui/UIExtendedSlider.h"
#include "ui/UIInvertedMaskImage.h"
#include "ui/UINavigationTrigger.h"
#include "ui/UIParticleSystemTrigger.h"
#include "ui/UIPathAnimatedImage.h"
#include "ui/UIPathAnimator.h"
#include "ui/UIPieChart.h"
#include "ui/UIPopup.h"
#include "ui/UIRectSizeLimiter.h"
#include "ui/UISafeArea.h"
#include "ui/UISpriteAnimator.h"
#include "ui/UIToggleGroup.h"

namespace Vorn::UI {

namespace {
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
    RegisterComponents<UIButton, UIAutonomeButton, UIToggle, UIToggleGroup, UIExtendedSlider,
                       TweenPlayerTrigger, TweenPlayerArrayTrigger, AnimationCommandTrigger>();
    RegisterComponents<UIPathAnimator, UIPathAnimatedImage, UIPathAnimatedSprite, UISpriteAnimator,
                       UIPieChart, UIParticleSystemTrigger>();
    RegisterComponents<UIPopup, UIPopupButton, UIPopUpTextMeshInputField>();
}

} // namespace Vorn::UI
