#pragma once
// How elements, buttons and toggles claim their tween animation components: the animations of one
// moment share one tween id, and the element (not the animation) decides when they play.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"

#include <string_view>
#include <vector>

namespace Vorn::UI {

struct ExtensionMethods {
    using Animations = std::vector<Engine::Ref<Engine::TweenAnimation>>;

    /// Gives every animation whose id does not contain `tweenID` that id, with auto-play and auto-kill
    /// off. An empty entry is logged with the name of `target`'s object and skipped.
    static void AssignParamsToList(const Animations& animations, std::string_view tweenID,
                                   const Engine::Component* target);
    /// Switches auto-play and auto-kill off and appends the animation unless the list holds it.
    static void AddIfMissing(Animations& animations, Engine::TweenAnimation* newMember);
    static void AddIfMissing(Animations& animations, const Animations& newMembers);
    /// Whether a tween of the list is playing.
    static bool AnyPlaying(const Animations& animations);
};

} // namespace Vorn::UI
