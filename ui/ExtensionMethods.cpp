/*
 * Gathers tween animations into lists that their owner can start by one shared id.
 * AssignParamsToList writes that id onto the entries, while the AddIfMissing pair grows a list
 * without duplicates. Both routes turn off auto-play and auto-kill on the animations they claim,
 * and AnyPlaying then reports on the list as a whole.
 */
#include "ui/ExtensionMethods.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/UICanvas.h"

#include <algorithm>

namespace Vorn::UI {

void ExtensionMethods::AssignParamsToList(const Animations& animations, std::string_view tweenID,
                                          const Engine::Component* target) {
    for (const auto& ref : animations) {
        Engine::TweenAnimation* animation = ref.Get();
        if (animation == nullptr) {
            Engine::Debug::Log("Null animation is found " + target->gameObject()->name());
            continue;
        }
        // Containing the id is enough: with tweenID "Show", an animation called "ShowFast" keeps
        // its id, and its auto-play and auto-kill flags are left alone too.
        if (animation->id.find(tweenID) != std::string::npos) {
            continue;
        }
        if (UICanvas::DebugMode) {
            Engine::Debug::Log("[" + std::string(tweenID) + "] Wrong animation ID : " + animation->id +
                               " - " + animation->gameObject()->name());
        }
        animation->id = std::string(tweenID);
        if (animation->HasTween()) {
            // A tween built at the animation's creation answers "by id" commands under its new id too.
            Engine::Tween tween = animation->GetTween();
            tween.SetId(animation->id);
        }
        animation->SetAutoPlay(false);
        animation->SetAutoKill(false);
    }
}

void ExtensionMethods::AddIfMissing(Animations& animations, Engine::TweenAnimation* newMember) {
    if (newMember == nullptr) {
        return;
    }
    newMember->SetAutoPlay(false);
    newMember->SetAutoKill(false);
    // Only the append depends on this search; the two flags above are switched off even for an
    // animation already listed.
    if (std::none_of(animations.begin(), animations.end(),
                     [newMember](const auto& ref) { return ref.Get() == newMember; })) {
        animations.emplace_back(newMember);
    }
}

void ExtensionMethods::AddIfMissing(Animations& animations, const Animations& newMembers) {
    // Each append is visible to the next check, so an animation repeated in newMembers goes in
    // once. Null entries drop out.
    for (const auto& ref : newMembers) {
        AddIfMissing(animations, ref.Get());
    }
}

bool ExtensionMethods::AnyPlaying(const Animations& animations) {
    return std::any_of(animations.begin(), animations.end(),
                       [](const auto& r) { return r.Get() != nullptr && r.Get()->IsPlaying(); });
}

} // namespace Vorn::UI
