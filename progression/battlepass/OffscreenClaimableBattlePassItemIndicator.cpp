/*
 * Keeps a list of claimable slots and shows or hides the bubble according to the one picked from
 * it. A battle-pass update rebuilds the list in OnUpdated, while a scroll event goes straight to
 * Refresh and picks again from the list as it stands. Both subscriptions are made in Start and
 * taken back in OnDestroy.
 */
#include "progression/battlepass/OffscreenClaimableBattlePassItemIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/battlepass/OffscreenIndicatorPick.h"

#include <algorithm>

namespace Vorn::Game::Menu {

// Copies just the designer fields. The canvas group, slot list, target and subscriptions belong to
// each instance, which sets them up in its own Start.
OffscreenClaimableBattlePassItemIndicator&
OffscreenClaimableBattlePassItemIndicator::operator=(const OffscreenClaimableBattlePassItemIndicator& other) {
    Behaviour::operator=(other);
    picture = other.picture;
    showWhenClaimableOnLeft = other.showWhenClaimableOnLeft;
    showWhenClaimableOnRight = other.showWhenClaimableOnRight;
    return *this;
}

const Engine::FieldTable& OffscreenClaimableBattlePassItemIndicator::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("picture", &OffscreenClaimableBattlePassItemIndicator::picture)
            .Field("showWhenClaimableOnLeft",
                   &OffscreenClaimableBattlePassItemIndicator::showWhenClaimableOnLeft)
            .Field("showWhenClaimableOnRight",
                   &OffscreenClaimableBattlePassItemIndicator::showWhenClaimableOnRight);
    return table;
}

void OffscreenClaimableBattlePassItemIndicator::Start() {
    canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    module_ = BattlePassManager::FromMenu();
    if (BattlePassManager* module = module_.Get()) {
        module->OnUpdated.Add(
            Engine::Action<>::Bind<&OffscreenClaimableBattlePassItemIndicator::OnUpdated>(this));
    }
    scrollRect_ = GetComponentInParent<Engine::UI::ScrollRect>(true);
    if (Engine::UI::ScrollRect* scroll = scrollRect_.Get()) {
        scroll->onValueChanged().Add(
            Engine::Action<Engine::Vector2>::Bind<&OffscreenClaimableBattlePassItemIndicator::OnScrolled>(
                this));
    }
    // Run once by hand, so the bubble has its proper state before the first update or scroll
    // event.
    OnUpdated();
}

void OffscreenClaimableBattlePassItemIndicator::OnDestroy() {
    if (BattlePassManager* module = module_.Get()) {
        module->OnUpdated.Remove(
            Engine::Action<>::Bind<&OffscreenClaimableBattlePassItemIndicator::OnUpdated>(this));
    }
    if (Engine::UI::ScrollRect* scroll = scrollRect_.Get()) {
        scroll->onValueChanged().Remove(
            Engine::Action<Engine::Vector2>::Bind<&OffscreenClaimableBattlePassItemIndicator::OnScrolled>(
                this));
    }
}

void OffscreenClaimableBattlePassItemIndicator::OnUpdated() {
    // Without a manager the list stays empty, and Refresh then hides the bubble. Free slots go in
    // ahead of premium ones, which decides a tie in distance, as the pick keeps list order for
    // equals.
    claimable.clear();
    if (const BattlePassManager* module = module_.Get()) {
        for (const auto* track : {&module->free, &module->premium}) {
            for (const auto& view : *track) {
                if (view && view->ReadyToClaim()) {
                    claimable.push_back(view);
                }
            }
        }
    }
    Refresh();
}

void OffscreenClaimableBattlePassItemIndicator::Refresh() {
    Engine::UI::CanvasGroup* group = canvasGroup.Get();
    // Scrolling gets here without a new collection, so a reference may have gone empty since. The
    // loop below dereferences each entry and relies on this.
    std::erase_if(claimable, [](const auto& view) { return !view; });
    if (claimable.empty()) {
        if (group != nullptr) {
            group->SetAlpha(0.0f);
        }
        target = nullptr;
        return;
    }
    const Engine::Vector3 own = transform()->position();
    // Filled in the same order as `claimable`, so the picked index is valid for both.
    std::vector<Engine::Vector3> positions;
    positions.reserve(claimable.size());
    for (const auto& view : claimable) {
        positions.push_back(view->transform()->position());
    }
    float alpha = 0.0f;
    if (const auto pick =
            PickOffscreenSlot(own, positions, showWhenClaimableOnLeft, showWhenClaimableOnRight)) {
        BattlePassItemVisualizer* slot = claimable[*pick].Get();
        // The sprite is set only when the target changes, not on each scroll event.
        if (slot != target.Get()) {
            target = slot;
            if (Engine::UI::Image* image = picture.Get()) {
                image->SetSprite(slot->picture ? slot->picture->sprite() : nullptr);
            }
        }
        alpha = 1.0f;
    }
    if (group != nullptr) {
        group->SetAlpha(alpha);
    }
    // Alpha is exactly 0 or 1 here. Forgetting the target while hidden makes the next showing set
    // the sprite again, even for the same slot.
    if (alpha < 0.1f) {
        target = nullptr;
    }
}

} // namespace Vorn::Game::Menu
