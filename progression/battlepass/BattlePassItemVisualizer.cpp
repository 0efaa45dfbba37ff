/*
 * Shows one reward slot and keeps its locked, claimed and ready states consistent with each other.
 * Locked and claimed are stored nowhere but in the active flags of their icons, while ready has a
 * field of its own. The setters therefore depend on order: locking clears the other two states,
 * and becoming ready clears the check mark.
 */
#include "progression/battlepass/BattlePassItemVisualizer.h"

#include "progression/rewards/ReadyToClaimObjects.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::BattlePassRewardItem;

// Takes over the designer fields but not the target or the ready flag, which belong to the slot
// itself.
BattlePassItemVisualizer& BattlePassItemVisualizer::operator=(const BattlePassItemVisualizer& other) {
    BasicUniversalVisualizer::operator=(other);
    button = other.button;
    lockIcon = other.lockIcon;
    checkIcon = other.checkIcon;
    enableOnReadyToClaim = other.enableOnReadyToClaim;
    onClaimable = other.onClaimable;
    highlightScale = other.highlightScale;
    return *this;
}

const Engine::FieldTable& BattlePassItemVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&BasicUniversalVisualizer::DesignerFields())
            .Field("button", &BattlePassItemVisualizer::button)
            .Field("lockIcon", &BattlePassItemVisualizer::lockIcon)
            .Field("checkIcon", &BattlePassItemVisualizer::checkIcon)
            .Field("enableOnReadyToClaim", &BattlePassItemVisualizer::enableOnReadyToClaim)
            .Field("onClaimable", &BattlePassItemVisualizer::onClaimable)
            .Field("highlightScale", &BattlePassItemVisualizer::highlightScale);
    return table;
}

// Without a lock icon the slot reads as unlocked, whatever SetLocked was given. Claimed follows
// the same rule with the check icon.
bool BattlePassItemVisualizer::Locked() const {
    const Engine::UI::Image* icon = lockIcon.Get();
    return icon != nullptr && icon->gameObject()->activeSelf();
}

bool BattlePassItemVisualizer::Claimed() const {
    const Engine::UI::Image* icon = checkIcon.Get();
    return icon != nullptr && icon->gameObject()->activeSelf();
}

std::optional<std::string> BattlePassItemVisualizer::ItemId() const {
    if (!target_) {
        return std::nullopt;
    }
    return target_->id;
}

void BattlePassItemVisualizer::SetTarget(std::optional<BattlePassRewardItem> target) {
    target_ = std::move(target);
    if (target_) {
        SetPicture(target_->id);
        SetCount(static_cast<float>(target_->amount));
    } else {
        // An empty slot wipes the picture and count, so nothing of an earlier reward stays
        // visible.
        SetSprite(nullptr);
        SetCount(0);
    }
    RaiseUpdated();
}

void BattlePassItemVisualizer::SetHighlighted(bool highlighted) {
    const auto scale = highlighted ? highlightScale : 1.0f;
    transform()->SetLocalScale(Engine::Vector3(scale, scale, scale));
}

BattlePassItemVisualizer& BattlePassItemVisualizer::SetLocked(bool locked) {
    if (Engine::UI::Image* icon = lockIcon.Get()) {
        icon->gameObject()->SetActive(locked);
    }
    // Unlocking just hides the lock. The check mark and ready state stay cleared until the screen
    // sets them again.
    if (locked) {
        SetClaimed(false);
        SetReadyToClaim(false);
    }
    return *this;
}

BattlePassItemVisualizer& BattlePassItemVisualizer::SetClaimed(bool claimed) {
    if (Engine::UI::Image* icon = checkIcon.Get()) {
        icon->gameObject()->SetActive(claimed);
    }
    return *this;
}

BattlePassItemVisualizer& BattlePassItemVisualizer::SetReadyToClaim(bool ready) {
    // A slot cannot be ready and claimed at once. Passing false leaves the check mark as it is, so
    // SetClaimed(true) followed by SetReadyToClaim(false) keeps it.
    if (ready) {
        SetClaimed(false);
    }
    readyToClaim_ = ready;
    // The helper's result decides whether the animations are touched. The flag above is stored
    // first, so ReadyToClaim is right even on this early return.
    if (!SetReadyToClaimObjects(enableOnReadyToClaim, ready)) {
        return *this;
    }
    for (const auto& sequence : onClaimable) {
        if (UI::ScaleTweenSequence* tween = sequence.Get()) {
            if (ready) {
                tween->Restart();
            } else {
                tween->Stop();
            }
        }
    }
    return *this;
}

} // namespace Vorn::Game::Menu
