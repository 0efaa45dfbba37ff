/*
 * Registers the toolkit's types with the engine, components through ComponentType and the sprite
 * container, a ScriptableObject, through AssetType.
 */
#include "menu/toolkit/ToolkitRegistration.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "menu/toolkit/EnableOnToggle.h"
#include "menu/toolkit/FlagIsoImage.h"
#include "menu/toolkit/ImageAspectRatioFitter.h"
#include "menu/toolkit/LayoutContentSizeFitter.h"
#include "menu/toolkit/OnNearestChangedEnableObjects.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "menu/toolkit/SimpleSpriteContainer.h"
#include "menu/toolkit/UIScrollRectPullToRefresh.h"

namespace Vorn::Game::Menu {

void RegisterMenuToolkitTypes() {
    // The static's initialiser runs on the first call only, so calling this again does no further
    // work. A new toolkit type needs its own line in the lambda.
    static const bool done = [] {
        Engine::ComponentType::Of<EnableOnToggle>();
        Engine::ComponentType::Of<FlagIsoImage>();
        Engine::ComponentType::Of<ImageAspectRatioFitter>();
        Engine::ComponentType::Of<LayoutContentSizeFitter>();
        Engine::ComponentType::Of<OnNearestChangedEnableObjects>();
        Engine::ComponentType::Of<ScrollRectTween>();
        Engine::ComponentType::Of<UIScrollRectPullToRefresh>();
        Engine::AssetType::Of<SimpleSpriteContainer>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Menu
