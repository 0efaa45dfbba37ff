/*
 * Fills one reward card and forwards its taps. SetTarget stores the reward and draws picture,
 * count and name; the claimed, info and ready states are set separately, by
 * TrophyRoadManager::Refresh. The name needs the manager too, since it is looked up through
 * TrophyRoadManager::Current(), and OnClick hands the card back to that manager, which decides
 * between claiming and explaining.
 */
#include "progression/trophyroad/TrophyRoadItemVisualizer.h"

#include "progression/rewards/ReadyToClaimObjects.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadRules.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedScene.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::TrophyRoadRewardItem;

// Copies the designer fields only. The target, the ready flag and the button found in Awake stay
// those of this object, so a new designer field must be added both here and in DesignerFields.
TrophyRoadItemVisualizer& TrophyRoadItemVisualizer::operator=(const TrophyRoadItemVisualizer& other) {
    BasicUniversalVisualizer::operator=(other);
    itemName = other.itemName;
    claimedIcon = other.claimedIcon;
    infoIcon = other.infoIcon;
    button = other.button;
    enableOnReadyToClaim = other.enableOnReadyToClaim;
    return *this;
}

const Engine::FieldTable& TrophyRoadItemVisualizer::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&BasicUniversalVisualizer::DesignerFields())
            .Field("itemName", &TrophyRoadItemVisualizer::itemName)
            .Field("claimedIcon", &TrophyRoadItemVisualizer::claimedIcon)
            .Field("infoIcon", &TrophyRoadItemVisualizer::infoIcon)
            .Field("button", &TrophyRoadItemVisualizer::button)
            .Field("enableOnReadyToClaim", &TrophyRoadItemVisualizer::enableOnReadyToClaim);
    return table;
}

void TrophyRoadItemVisualizer::Awake() {
    // This is looked up apart from the designer field button: taps are heard here, while Refresh
    // switches interactability on button.
    clickButton_ = gameObject()->GetComponentInChildren<UI::UIButton>(true);
    if (UI::UIButton* clickable = clickButton_.Get()) {
        clickable->onClickEvent.Add(Engine::Action<>::Bind<&TrophyRoadItemVisualizer::OnClick>(this));
    }
}

void TrophyRoadItemVisualizer::Start() {
    if (UI::LocalizedText* name = itemName.Get()) {
        if (UI::LocalizedScene* scene = UI::LocalizedScene::Instance()) {
            scene->Register(name);
        }
    }
}

void TrophyRoadItemVisualizer::OnDestroy() {
    if (UI::UIButton* clickable = clickButton_.Get()) {
        // Remove is given a newly bound action, so it depends on binding the same method and
        // object as in Awake.
        clickable->onClickEvent.Remove(Engine::Action<>::Bind<&TrophyRoadItemVisualizer::OnClick>(this));
    }
}

// Without a claimed icon this is false even after SetClaimed(true).
bool TrophyRoadItemVisualizer::Claimed() const {
    const Engine::UI::Image* icon = claimedIcon.Get();
    return icon != nullptr && icon->gameObject()->activeSelf();
}

std::optional<std::string> TrophyRoadItemVisualizer::ItemId() const {
    if (!target_) {
        return std::nullopt;
    }
    return target_->id;
}

void TrophyRoadItemVisualizer::SetTarget(const TrophyRoadRewardItem& target) {
    // The target must be stored first, because UpdateItemName reads it; RaiseUpdated comes last so
    // that listeners see a finished card.
    target_ = target;
    SetPicture(target.id);
    SetCount(static_cast<float>(target.amount));
    UpdateItemName();
    RaiseUpdated();
}

TrophyRoadItemVisualizer& TrophyRoadItemVisualizer::UpdateItemName() {
    UI::LocalizedText* label = itemName.Get();
    if (!target_ || target_->id.empty() || label == nullptr) {
        return *this;
    }
    // Emptied first, so a reward with neither a kind nor an explanation entry shows no name. With
    // both parts the result is "kind: name"; with one, that part alone.
    label->SetTextValue(std::string());
    std::optional<std::string> value;
    if (const TrophyRoadManager* road = TrophyRoadManager::Current()) {
        if (const TrophyRoadItemInfo* info = road->FindInfo(target_->id)) {
            value = UI::Localization::Translate(info->itemName);
        }
    }
    std::optional<std::string> kind;
    if (const auto key = TrophyRoadRules::KindLabelKey(target_->id)) {
        kind = UI::Localization::Translate(*key);
    }
    if (kind && value) {
        label->SetTextValue(*kind + ": " + *value);
    } else if (kind || value) {
        label->SetTextValue(UI::LocalizationOrder::FixOrder(value ? *value : *kind));
    }
    return *this;
}

TrophyRoadItemVisualizer& TrophyRoadItemVisualizer::SetClaimed(bool claimed) {
    if (Engine::UI::Image* icon = claimedIcon.Get()) {
        icon->gameObject()->SetActive(claimed);
    }
    return *this;
}

TrophyRoadItemVisualizer& TrophyRoadItemVisualizer::SetInfoButtonActive(bool active) {
    if (Engine::UI::Image* icon = infoIcon.Get()) {
        icon->gameObject()->SetActive(active);
    }
    return *this;
}

TrophyRoadItemVisualizer& TrophyRoadItemVisualizer::SetReadyToClaim(bool ready) {
    if (ready) {
        // Only ready touches the claimed icon. SetReadyToClaim(false) leaves it as it was, so
        // Refresh calls SetClaimed afterwards.
        SetClaimed(false);
    }
    readyToClaim_ = ready;
    SetReadyToClaimObjects(enableOnReadyToClaim, ready);
    return *this;
}

void TrophyRoadItemVisualizer::OnClick() {
    if (TrophyRoadManager* road = TrophyRoadManager::Current()) {
        road->OnClicked(this);
    }
}

} // namespace Vorn::Game::Menu
