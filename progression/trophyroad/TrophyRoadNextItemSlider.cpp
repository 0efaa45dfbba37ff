/*
 * Draws the next-item bar from the title's road, the player's claimed progress and a trophy total.
 * Scene start, menu readiness, re-enabling and data changes lead to Refresh(), which passes the
 * player's total to Refresh(int); the numbers come from TrophyRoadRules and are copied onto
 * whichever objects are assigned. The picture takes a separate path: Refresh(int) stores spriteId
 * and asks the provider, and SetSprite reads that id to pick the image.
 */
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"

#include "engine/assets/SpriteValue.h"
#include "menu/MenuManager.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/trophyroad/TrophyRoadManager.h"
#include "progression/trophyroad/TrophyRoadRules.h"
#include "ui/UIButtonBase.h"

namespace Vorn::Game::Menu {

namespace Rules = TrophyRoadRules;
using Networking::LumioManager;
using Networking::ShouldRaise;

namespace {

// The cast picks the overload without arguments, as Refresh names two methods. Listeners are added
// and removed with separately built actions, so both sides must use the same helper to bind the
// same method and object.
Engine::Action<> RefreshAction(TrophyRoadNextItemSlider* slider) {
    return Engine::Action<>::Bind<static_cast<void (TrophyRoadNextItemSlider::*)()>(
        &TrophyRoadNextItemSlider::Refresh)>(slider);
}

Engine::Action<const bool&> ReadyAction(TrophyRoadNextItemSlider* slider) {
    return Engine::Action<const bool&>::Bind<&TrophyRoadNextItemSlider::OnMenuReady>(slider);
}

Engine::Action<> ClickAction(TrophyRoadNextItemSlider* slider) {
    return Engine::Action<>::Bind<&TrophyRoadNextItemSlider::OnClicked>(slider);
}

} // namespace

// Copies the designer fields and nothing else of this class: spriteId stays the target's own, and
// no listener is added or moved. A new designer field needs a line here and one in DesignerFields.
TrophyRoadNextItemSlider& TrophyRoadNextItemSlider::operator=(const TrophyRoadNextItemSlider& other) {
    Engine::Behaviour::operator=(other);
    fillSliderImage = other.fillSliderImage;
    sliderShadow = other.sliderShadow;
    rankImage = other.rankImage;
    nextItemImage = other.nextItemImage;
    nextItemFlippedImage = other.nextItemFlippedImage;
    displayValue = other.displayValue;
    rankValue = other.rankValue;
    enableOnReadyToClaim = other.enableOnReadyToClaim;
    rankCustomization = other.rankCustomization;
    prependTrophyIcon = other.prependTrophyIcon;
    nextItemDisabled = other.nextItemDisabled;
    return *this;
}

const Engine::FieldTable& TrophyRoadNextItemSlider::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("fillSliderImage", &TrophyRoadNextItemSlider::fillSliderImage)
            .Field("sliderShadow", &TrophyRoadNextItemSlider::sliderShadow)
            .Field("rankImage", &TrophyRoadNextItemSlider::rankImage)
            .Field("nextItemImage", &TrophyRoadNextItemSlider::nextItemImage)
            .Field("nextItemFlippedImage", &TrophyRoadNextItemSlider::nextItemFlippedImage)
            .Field("displayValue", &TrophyRoadNextItemSlider::displayValue)
            .Field("rankValue", &TrophyRoadNextItemSlider::rankValue)
            .Field("enableOnReadyToClaim", &TrophyRoadNextItemSlider::enableOnReadyToClaim)
            .Field("rankCustomization", &TrophyRoadNextItemSlider::rankCustomization)
            .Field("prependTrophyIcon", &TrophyRoadNextItemSlider::prependTrophyIcon)
            .Field("nextItemDisabled", &TrophyRoadNextItemSlider::nextItemDisabled);
    return table;
}

void TrophyRoadNextItemSlider::OnSceneStart() {
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Heroes.AddListener(RefreshAction(this),
                                                           ShouldRaise::IfNonDefaultValue);
        LumioManager::Inst()->User.Data.AddListener(RefreshAction(this), ShouldRaise::IfNonDefaultValue);
    }
    MenuManager::IsReady().AddListener(ReadyAction(this), ShouldRaise::IfNonDefaultValue);
    // Draws once directly, so the first drawing does not depend on a listener being raised.
    Refresh();
}

// Can run twice for one bar, at the scene's end and again from OnDestroy, so its steps must stay
// repeatable.
void TrophyRoadNextItemSlider::OnSceneDestroy() {
    if (LumioManager::HasInstance()) {
        LumioManager::Inst()->Inventory.Heroes.RemoveListener(RefreshAction(this));
        LumioManager::Inst()->User.Data.RemoveListener(RefreshAction(this));
    }
    MenuManager::IsReady().RemoveListener(ReadyAction(this));
}

void TrophyRoadNextItemSlider::Start() {
    if (auto* button = GetComponent<UI::UIButtonBase>()) {
        button->onClickEvent.Add(ClickAction(this));
    }
}

void TrophyRoadNextItemSlider::OnDestroy() {
    // A bar destroyed before the scene ends must not stay a listener.
    OnSceneDestroy();
    if (auto* button = GetComponent<UI::UIButtonBase>()) {
        button->onClickEvent.Remove(ClickAction(this));
    }
}

void TrophyRoadNextItemSlider::OnClicked() {
    if (TrophyRoadManager* road = TrophyRoadManager::Current()) {
        if (UI::UIElementBase* screen = road->uiElement.Get()) {
            screen->Show();
        }
    }
}

void TrophyRoadNextItemSlider::OnMenuReady(const bool& ready) {
    if (ready) {
        Refresh();
    }
}

void TrophyRoadNextItemSlider::OnEnable() {
    // A bar enabled before the fetch is not drawn here; that is left to the menu-ready and data
    // listeners.
    if (Networking::Title::IsFetched) {
        Refresh();
    }
}

void TrophyRoadNextItemSlider::Refresh() {
    // The 0 is never drawn: without the manager the overload returns before it touches the bar.
    Refresh(LumioManager::HasInstanceCheck() ? LumioManager::Inst()->User.TotalTrophies() : 0);
}

float TrophyRoadNextItemSlider::Fill() const {
    const Engine::UI::Image* fill = fillSliderImage.Get();
    return fill != nullptr ? fill->fillAmount() : 0.0f;
}

// RankEntry clamps the rank, so with five entries rank 7 takes entry 4 and rank -1 takes entry 0;
// an empty list leaves the present look.
void TrophyRoadNextItemSlider::ApplyCustomization(std::int32_t rank) {
    const TrophyRoadSliderCustomization* look = Rules::RankEntry(rankCustomization, rank);
    if (look == nullptr) {
        return;
    }
    if (Engine::UI::Image* fill = fillSliderImage.Get()) {
        fill->SetColor(look->sliderColor);
    }
    if (Engine::UI::Image* shadow = sliderShadow.Get()) {
        shadow->SetColor(look->sliderShadow);
    }
    if (Engine::UI::Image* image = rankImage.Get()) {
        image->SetSprite(look->rankSprite);
    }
}

void TrophyRoadNextItemSlider::Refresh(std::int32_t totalTrophies) {
    const auto& road = Networking::Title::TrophyRoad().Value;
    // With an empty road, no manager or no user data the bar keeps what it last showed. The last
    // check also guards the dereference of the user data below.
    if (road.items.empty() || !LumioManager::HasInstanceCheck() || !LumioManager::Inst()->User.Data.Value) {
        return;
    }
    const std::int32_t maxClaimed =
        LumioManager::Inst()->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies;
    const Rules::NextItemBar bar = Rules::ComputeNextItemBar(road, maxClaimed, totalTrophies);
    if (Engine::UI::Image* fill = fillSliderImage.Get()) {
        fill->SetFillAmount(bar.fill);
    }
    if (UI::LocalizedText* text = displayValue.Get()) {
        text->SetTextValue(Rules::FormatNextItemBar(bar, prependTrophyIcon));
    }
    if (UI::LocalizedText* text = rankValue.Get()) {
        text->SetTextValue(Rules::FormatRankSteps(bar));
    }
    for (const auto& object : enableOnReadyToClaim) {
        if (Engine::GameObject* target = object.Get()) {
            target->SetActive(bar.ready);
        }
    }
    if (bar.allClaimed) {
        // The last look is found by the list's own size, not by bar.rank; an empty list gives -1,
        // for which RankEntry finds nothing. The return keeps itemIndex, now -1, from being used
        // as an index below.
        ApplyCustomization(static_cast<std::int32_t>(rankCustomization.size()) - 1);
        return;
    }
    // Both pictures are hidden before the request, so the previous item's picture does not stand
    // beside the new numbers until SetSprite delivers.
    for (Engine::UI::Image* image : {nextItemImage.Get(), nextItemFlippedImage.Get()}) {
        if (image != nullptr) {
            image->gameObject()->SetActive(false);
        }
    }
    ApplyCustomization(bar.rank);
    // Set before the request because SetSprite reads it, even if the provider answers at once. A
    // disabled picture leaves it empty, which skips the request and makes SetSprite show nothing.
    spriteId = nextItemDisabled ? std::string() : road.items[static_cast<std::size_t>(bar.itemIndex)].id;
    if (!spriteId.empty()) {
        Gameplay::ISpriteProvider::Get().SetSprite(*this, spriteId, "LOADING_MED");
    }
}

void TrophyRoadNextItemSlider::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    // Clearing both images first keeps at most one visible when the item changes between a flipped
    // and an unflipped picture, and leaves none when the id is empty or the sprite null.
    for (Engine::UI::Image* image : {nextItemImage.Get(), nextItemFlippedImage.Get()}) {
        if (image != nullptr) {
            image->SetSprite(nullptr);
            image->gameObject()->SetActive(false);
        }
    }
    if (spriteId.empty() || sprite == nullptr) {
        return;
    }
    Engine::UI::Image* target =
        Rules::UsesFlippedPicture(spriteId) ? nextItemFlippedImage.Get() : nextItemImage.Get();
    if (target != nullptr) {
        target->SetSprite(std::move(sprite));
        target->gameObject()->SetActive(true);
    }
}

} // namespace Vorn::Game::Menu
