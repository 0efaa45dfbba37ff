/*
 * Rotates one slot through the season's extra drops and passes a tap on as a free-track claim.
 * Visualize fills the list and shows the first drop, then Update advances it on a timer through
 * NextItem, which sends each drop to SetTarget for the picture, count and punch animation. The
 * ready flag is separate from the rotation: SetReadyToClaim stores it and OnClicked reads it.
 */
#include "progression/battlepass/BattlePassExtraItemsVisualizer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "progression/battlepass/BattlePassProgress.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::BattlePass;

// Copies the designer fields and leaves the runtime state alone: the item list, ready flag, tween
// and claim callback stay with the target. A new designer field has to be added both here and in
// DesignerFields.
BattlePassExtraItemsVisualizer&
BattlePassExtraItemsVisualizer::operator=(const BattlePassExtraItemsVisualizer& other) {
    BasicUniversalVisualizer::operator=(other);
    nextItemInterval = other.nextItemInterval;
    button = other.button;
    enableOnReadyToClaim = other.enableOnReadyToClaim;
    onClaimable = other.onClaimable;
    return *this;
}

const Engine::FieldTable& BattlePassExtraItemsVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&BasicUniversalVisualizer::DesignerFields())
            .Field("nextItemInterval", &BattlePassExtraItemsVisualizer::nextItemInterval)
            .Field("button", &BattlePassExtraItemsVisualizer::button)
            .Field("enableOnReadyToClaim", &BattlePassExtraItemsVisualizer::enableOnReadyToClaim)
            .Field("onClaimable", &BattlePassExtraItemsVisualizer::onClaimable);
    return table;
}

void BattlePassExtraItemsVisualizer::Awake() {
    Engine::Transform* punched = picture.Get() != nullptr ? picture->transform() : transform();
    // Auto-kill is off so that the same tween can be restarted for every new target, and OnDestroy
    // has to kill it.
    setTargetTween_ = Engine::Tweens::PunchScale(punched, Engine::Vector3(0.2f, 0.2f, 0.2f), 0.25f, 10, 1.0f)
                          .SetAutoKill(false)
                          .SetAutoPlay(false);
    if (UI::UIButton* control = button.Get()) {
        control->onClickEvent.Add(Engine::Action<>::Bind<&BattlePassExtraItemsVisualizer::OnClicked>(this));
    }
}

void BattlePassExtraItemsVisualizer::OnDestroy() {
    setTargetTween_.Kill();
    if (UI::UIButton* control = button.Get()) {
        control->onClickEvent.Remove(
            Engine::Action<>::Bind<&BattlePassExtraItemsVisualizer::OnClicked>(this));
    }
}

void BattlePassExtraItemsVisualizer::Update() {
    if (Engine::Time::time() > nextItemTime_) {
        nextItemTime_ = Engine::Time::time() + nextItemInterval;
        NextItem();
    }
}

void BattlePassExtraItemsVisualizer::Visualize(const BattlePass& battlePass) {
    items_.clear();
    if (battlePass.HasExtraTires()) {
        for (const auto& bucket : battlePass.extraTires) {
            items_.insert(items_.end(), bucket.drops.begin(), bucket.drops.end());
        }
    }
    if (items_.empty()) {
        gameObject()->SetActive(false);
        // An empty id and a count of 0 clear the last drop, so TargetId does not keep naming an
        // item of an earlier season.
        SetTarget(std::string(), 0);
        return;
    }
    gameObject()->SetActive(true);
    // NextItem steps before it reads, so -1 makes the first drop shown index 0.
    index_ = -1;
    NextItem();
}

void BattlePassExtraItemsVisualizer::NextItem() {
    if (items_.empty()) {
        Engine::Debug::LogError("Item count is Zero");
        return;
    }
    // Wraps at the end: with 3 items the index runs 0, 1, 2, 0. A single item is simply shown
    // again.
    index_ = index_ + 1 >= static_cast<int>(items_.size()) ? 0 : index_ + 1;
    const auto& drop = items_[static_cast<std::size_t>(index_)];
    SetTarget(drop.id, ExtraDropCount(drop.amount.min, drop.amount.max));
}

void BattlePassExtraItemsVisualizer::SetTarget(const std::string& targetId, int count) {
    targetId_ = targetId;
    SetPicture(targetId);
    SetCount(static_cast<float>(count));
    RaiseUpdated();
    // The tween is built in Awake and killed in OnDestroy, so a target set outside that span
    // changes without the punch.
    if (setTargetTween_.IsActive()) {
        setTargetTween_.Restart();
    }
}

BattlePassExtraItemsVisualizer& BattlePassExtraItemsVisualizer::SetReadyToClaim(bool ready) {
    readyToClaim_ = ready;
    for (const auto& object : enableOnReadyToClaim) {
        if (Engine::GameObject* target = object.Get()) {
            target->SetActive(ready);
        }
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

void BattlePassExtraItemsVisualizer::OnClicked() {
    // The callback is assigned by the owning screen, so a tap before that does nothing.
    if (readyToClaim_ && claimBattlePassItem) {
        claimBattlePassItem(false);
    }
}

} // namespace Vorn::Game::Menu
