/*
 * Runs the trophy road screen: builds a card and a point for each road item, shows progress, rank
 * and nearby friends, and claims rewards. Showing the screen calls Refresh, which first brings the
 * cards in line with the road and then derives their states from the total and the highest claimed
 * threshold. A tap comes back through OnClicked, which either sends a claim or opens an
 * explanation. The claim's answer updates the player data before the next Refresh, then presents
 * the reward. Cards, points and road items share one index, so Visualizers and Points must be
 * rebuilt together.
 */
#include "progression/trophyroad/TrophyRoadManager.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/assets/ResourceLoading.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "menu/MenuNavigation.h"
#include "menu/UIVideoDescriptionPopUp.h"
#include "models/GD.h"
#include "online/CloudExtensions.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "progression/trophyroad/TrophyRoadFriend.h"
#include "progression/trophyroad/TrophyRoadItemVisualizer.h"
#include "progression/trophyroad/TrophyRoadPoint.h"
#include "progression/trophyroad/TrophyRoadRules.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationEvents.h"

#include <algorithm>
#include <map>

namespace Vorn::Game::Menu {

namespace Rules = TrophyRoadRules;
using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::TrophyRoadRewardItem;
using Networking::LumioManager;

namespace {

// Looks the module up at the time of the call instead of capturing it, so it can serve as a
// callback that runs much later, after a practice scene or a reward presentation. Without a menu
// or a screen it does nothing.
void ShowScreen() {
    if (TrophyRoadManager* road = TrophyRoadManager::Current()) {
        if (UI::UIElementBase* screen = road->uiElement.Get()) {
            screen->Show();
        }
    }
}

/// Applies the claim's progress; M moves only through it.
void ApplyPlayerInfo(const Lumio::Shared::Queries::ClaimTrophyRoadItemResponse& response) {
    // An answer without playerInfo leaves the local progress untouched. The update event is raised
    // after the assignment, so its listeners already read the new values.
    if (!response.playerInfo || !LumioManager::HasInstanceCheck()) {
        return;
    }
    auto& data = LumioManager::Inst()->User.Data;
    if (!data.Value) {
        return;
    }
    data.Value->playerInfo = *response.playerInfo;
    data.RaiseOnUpdated();
}

} // namespace

// Copies the designer setup, not the running state: cards, points, friend markers, ranks, the
// claim guard and the language listener stay with this object. A new designer field has to be
// added here and in DesignerFields.
TrophyRoadManager& TrophyRoadManager::operator=(const TrophyRoadManager& other) {
    MenuModule::operator=(other);
    uiElement = other.uiElement;
    progressSlider = other.progressSlider;
    progressSliderRect = other.progressSliderRect;
    rankSliderFill = other.rankSliderFill;
    scrollRectTween = other.scrollRectTween;
    totalTrophyText = other.totalTrophyText;
    viewRankLabel = other.viewRankLabel;
    viewRankBackground = other.viewRankBackground;
    smallItemTemplate = other.smallItemTemplate;
    bigItemTemplate = other.bigItemTemplate;
    friendTemplate = other.friendTemplate;
    sliderPointTemplate = other.sliderPointTemplate;
    rankPointRankSprites = other.rankPointRankSprites;
    rankProgressSprites = other.rankProgressSprites;
    rankTextKeys = other.rankTextKeys;
    viewRankColors = other.viewRankColors;
    Infos = other.Infos;
    maxFriendCount = other.maxFriendCount;
    return *this;
}

const Engine::FieldTable& TrophyRoadManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &TrophyRoadManager::uiElement)
                                  .Field("progressSlider", &TrophyRoadManager::progressSlider)
                                  .Field("progressSliderRect", &TrophyRoadManager::progressSliderRect)
                                  .Field("rankSliderFill", &TrophyRoadManager::rankSliderFill)
                                  .Field("scrollRectTween", &TrophyRoadManager::scrollRectTween)
                                  .Field("totalTrophyText", &TrophyRoadManager::totalTrophyText)
                                  .Field("viewRankLabel", &TrophyRoadManager::viewRankLabel)
                                  .Field("viewRankBackground", &TrophyRoadManager::viewRankBackground)
                                  .Field("smallItemTemplate", &TrophyRoadManager::smallItemTemplate)
                                  .Field("bigItemTemplate", &TrophyRoadManager::bigItemTemplate)
                                  .Field("friendTemplate", &TrophyRoadManager::friendTemplate)
                                  .Field("sliderPointTemplate", &TrophyRoadManager::sliderPointTemplate)
                                  .Field("rankPointRankSprites", &TrophyRoadManager::rankPointRankSprites)
                                  .Field("rankProgressSprites", &TrophyRoadManager::rankProgressSprites)
                                  .Field("rankTextKeys", &TrophyRoadManager::rankTextKeys)
                                  .Field("viewRankColors", &TrophyRoadManager::viewRankColors)
                                  .Field("Infos", &TrophyRoadManager::Infos)
                                  .Field("maxFriendCount", &TrophyRoadManager::maxFriendCount);
    return table;
}

TrophyRoadManager* TrophyRoadManager::Current() {
    if (!MenuManager::HasInstanceCheck()) {
        return nullptr;
    }
    // The cast gives null when the menu's slot is empty or holds another kind of module, so
    // callers have one null check for all of these cases.
    return dynamic_cast<TrophyRoadManager*>(MenuManager::Inst()->trophyRoad.Get());
}

const Lumio::Shared::Models::TrophyRoad& TrophyRoadManager::TrophyRoad() const {
    return Networking::Title::TrophyRoad().Value;
}

// The threshold up to which rewards have been claimed, not the player's trophies. It is 0 before
// the player data has arrived, which makes cards with a positive requirement read as unclaimed.
std::int32_t TrophyRoadManager::MaxClaimedTrophies() {
    if (!LumioManager::HasInstanceCheck()) {
        return 0;
    }
    const auto& data = LumioManager::Inst()->User.Data.Value;
    return data ? data->playerInfo.trophyRoad.maxRewardClaimedTrophies : 0;
}

std::int32_t TrophyRoadManager::TotalTrophies() {
    return LumioManager::HasInstanceCheck() ? LumioManager::Inst()->User.TotalTrophies() : 0;
}

void TrophyRoadManager::OnInitialize() {
    MenuModule::OnInitialize();
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->onShowEvents.Add(Engine::Action<>::Bind<&TrophyRoadManager::OnShow>(this));
    }
    // The templates are scene objects that share a parent with their copies, so they are hidden
    // here and each copy is activated explicitly after it has been filled.
    for (Engine::Component* templ :
         std::initializer_list<Engine::Component*>{smallItemTemplate.Get(), bigItemTemplate.Get(),
                                                   friendTemplate.Get(), sliderPointTemplate.Get()}) {
        if (templ != nullptr) {
            templ->gameObject()->SetActive(false);
        }
    }
    if (ScrollRectTween* tween = scrollRectTween.Get()) {
        if (Engine::UI::ScrollRect* scroll = tween->scrollRect.Get()) {
            scroll->onValueChanged().Add(
                Engine::Action<Engine::Vector2>::Bind<&TrophyRoadManager::OnScroll>(this));
        }
    }
    // Kept in a field so that Unsubscribe removes exactly the listener that was added to the
    // class-wide event.
    languageListener_ =
        Engine::Action<UI::LanguagePreset*>::Bind<&TrophyRoadManager::OnLanguageChanged>(this);
    UI::LocalizationEvents::OnLanguageChanged.Add(languageListener_);
}

void TrophyRoadManager::Destroy() {
    MenuModule::Destroy();
    Unsubscribe();
}

void TrophyRoadManager::OnDestroy() {
    // Also when the object goes without the shell's tear-down: the class-wide event must not keep it.
    Unsubscribe();
}

// Reached from both Destroy and OnDestroy, so it can run twice for one object. What OnInitialize
// subscribes must be matched here, with the same method and object in each Bind.
void TrophyRoadManager::Unsubscribe() {
    UI::LocalizationEvents::OnLanguageChanged.Remove(languageListener_);
    // The screen and the scroll view may outlive the module.
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->onShowEvents.Remove(Engine::Action<>::Bind<&TrophyRoadManager::OnShow>(this));
    }
    if (ScrollRectTween* tween = scrollRectTween.Get()) {
        if (Engine::UI::ScrollRect* scroll = tween->scrollRect.Get()) {
            scroll->onValueChanged().Remove(
                Engine::Action<Engine::Vector2>::Bind<&TrophyRoadManager::OnScroll>(this));
        }
    }
}

void TrophyRoadManager::OnShow() {
    Refresh();
    // The delayed action holds a Ref and tests it, because the module may be destroyed before the
    // next frame. The delay also puts the snap after the frame in which Refresh may have replaced
    // the cards.
    const Engine::Ref<TrophyRoadManager> self(this);
    SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([self] {
                                                   if (self) {
                                                       self->ScrollToClaimable();
                                                   }
                                               }),
                                               1);
}

void TrophyRoadManager::ScrollToClaimable() {
    ScrollRectTween* tween = scrollRectTween.Get();
    if (tween == nullptr) {
        return;
    }
    // Relies on Refresh having set the ready flags; it marks at most one card, so the first hit is
    // the claimable one.
    for (const auto& ref : Visualizers) {
        if (TrophyRoadItemVisualizer* card = ref.Get(); card != nullptr && card->ReadyToClaim()) {
            tween->Snap(tween->WorldToNormalizedPosition(card->transform()->position()));
            return;
        }
    }
    // With nothing to claim the view takes the tween's default position, and the rank header is
    // brought up to date directly.
    tween->Snap();
    if (Engine::UI::ScrollRect* scroll = tween->scrollRect.Get()) {
        OnScroll(scroll->normalizedPosition());
    }
}

TrophyRoadItemVisualizer* TrophyRoadManager::TemplateFor(const std::string& id) const {
    return Rules::UsesBigCard(id) ? bigItemTemplate.Get() : smallItemTemplate.Get();
}

// Returns true when the row was rebuilt. An unchanged road keeps its cards and points, so Refresh
// can run often without creating objects and without invalidating references to the cards.
bool TrophyRoadManager::RebuildIfRequired() {
    const auto& road = TrophyRoad();
    // Compares position by position, so a reordered road counts as changed even with the same
    // items. An empty slot or a card without a target also forces a rebuild.
    const auto same = [&] {
        if (Visualizers.size() != road.items.size()) {
            return false;
        }
        for (std::size_t i = 0; i < road.items.size(); ++i) {
            const TrophyRoadItemVisualizer* card = Visualizers[i].Get();
            if (card == nullptr || !card->Target()) {
                return false;
            }
            const TrophyRoadRewardItem& shown = *card->Target();
            const TrophyRoadRewardItem& item = road.items[i];
            if (shown.id != item.id || shown.amount != item.amount ||
                shown.requiredTrophies != item.requiredTrophies) {
                return false;
            }
        }
        return true;
    };
    if (same()) {
        return false;
    }
    // The old copies go at the end of the frame; hidden now so that only the new ones are found by name.
    for (const auto& ref : Visualizers) {
        if (TrophyRoadItemVisualizer* card = ref.Get()) {
            card->gameObject()->SetActive(false);
            Engine::Object::Destroy(card->gameObject());
        }
    }
    Visualizers.clear();
    for (const auto& ref : Points) {
        if (TrophyRoadPoint* point = ref.Get()) {
            point->gameObject()->SetActive(false);
            Engine::Object::Destroy(point->gameObject());
        }
    }
    Points.clear();
    if (Engine::UI::Slider* slider = progressSlider.Get()) {
        slider->transform()->SetAsFirstSibling();
    }
    for (std::size_t k = 0; k < road.items.size(); ++k) {
        const auto i = static_cast<std::int32_t>(k);
        const TrophyRoadRewardItem& item = road.items[k];
        const std::string number = std::to_string(i + 1);
        if (TrophyRoadItemVisualizer* templ = TemplateFor(item.id)) {
            // The copy is named, given its target and placed while its template is hidden, and is
            // activated last. Moving each one to the end of its siblings keeps the cards in road
            // order.
            auto* card = Engine::Instantiate(templ, templ->transform()->parent(), false);
            card->gameObject()->SetName("vis_" + number);
            card->SetTarget(item);
            card->transform()->SetAsLastSibling();
            card->gameObject()->SetActive(true);
            Visualizers.emplace_back(card);
        } else {
            Engine::Debug::LogError("TrophyRoadManager: no card template for " + item.id);
            // The empty slot keeps Visualizers aligned with road.items; without it, each later
            // card would be matched with the wrong item in Refresh and ClaimableCard.
            Visualizers.emplace_back();
        }
        if (TrophyRoadPoint* templ = sliderPointTemplate.Get()) {
            auto* point = Engine::Instantiate(templ, templ->transform()->parent(), false);
            point->SetTrophies(item.requiredTrophies)
                .SetScale(Rules::PointScale(road, i))
                .SetStepsToRankUp(Rules::StepsToRankUp(road, i));
            // The rank is asked for with i + 1, the same count OnScroll uses: the third item has i
            // = 2 and passes 3. Both must change together, or the header and the points would
            // disagree.
            const auto rank = Networking::CloudExtensions::GetCurrentRank(road, i + 1);
            if (const auto* sprite = Rules::RankEntry(rankPointRankSprites, rank)) {
                point->SetRankBackground(*sprite);
            }
            point->gameObject()->SetName("point_" + number);
            point->gameObject()->SetActive(true);
            Points.emplace_back(point);
        }
    }
    return true;
}

TrophyRoadItemVisualizer* TrophyRoadManager::ClaimableCard() const {
    // The index is -1 or otherwise negative when nothing can be claimed. The upper bound matters
    // as well, because the road data can change before the next Refresh rebuilds the cards. A slot
    // without a card also gives null.
    const std::int32_t index = Rules::ClaimableIndex(TrophyRoad(), TotalTrophies(), MaxClaimedTrophies());
    if (index < 0 || static_cast<std::size_t>(index) >= Visualizers.size()) {
        return nullptr;
    }
    return Visualizers[static_cast<std::size_t>(index)].Get();
}

// Returns the first entry with this id, or null. The pointer goes into Infos, so it holds only
// until that vector is changed; rebuilding the cards does not affect it.
const TrophyRoadItemInfo* TrophyRoadManager::FindInfo(const std::string& id) const {
    const auto it = std::find_if(Infos.begin(), Infos.end(),
                                 [&id](const TrophyRoadItemInfo& info) { return info.itemId == id; });
    return it == Infos.end() ? nullptr : &*it;
}

void TrophyRoadManager::Refresh() {
    // Must come first: the loops below use card and road indices interchangeably, and
    // ClaimableCard would otherwise pick from the old row.
    RebuildIfRequired();
    const auto& road = TrophyRoad();
    const std::int32_t total = TotalTrophies();
    const std::int32_t maxClaimed = MaxClaimedTrophies();
    TrophyRoadItemVisualizer* claimable = ClaimableCard();
    for (const auto& ref : Visualizers) {
        TrophyRoadItemVisualizer* card = ref.Get();
        if (card == nullptr || !card->Target()) {
            continue;
        }
        const std::string id = card->Target()->id;
        const bool hasVideo = std::any_of(Infos.begin(), Infos.end(), [&id](const TrophyRoadItemInfo& info) {
            return info.itemId == id && info.HasVideo();
        });
        card->SetInfoButtonActive(hasVideo);
        // Resets the ready state on each card, so the one claimed last time loses its decorations.
        // The claimed icon is settled in the branches below.
        card->SetReadyToClaim(false);
        bool claimed = false;
        if (card == claimable) {
            card->SetReadyToClaim(true);
        } else {
            // With a claimed threshold of 200, cards requiring 100 and 200 are claimed and one
            // requiring 300 is not. The claimable card skips this test and keeps claimed false.
            claimed = maxClaimed >= card->Target()->requiredTrophies;
            card->SetClaimed(claimed);
        }
        if (UI::UIButton* button = card->button.Get()) {
            // A claimed card without a video has nothing left to open, so it stops taking taps.
            // The claimable card stays tappable with or without a video, since claimed is false
            // for it.
            button->SetInteractable(hasVideo || !claimed);
        }
    }
    if (UI::LocalizedText* text = totalTrophyText.Get()) {
        text->SetTextValue("<sprite name=trophy>" + std::to_string(total));
    }
    if (Engine::UI::Slider* slider = progressSlider.Get()) {
        slider->SetValue(GetSliderPosition(total));
    }
    // Friend markers follow two frames later. The Ref keeps the action from running on a module
    // that was destroyed in between.
    const Engine::Ref<TrophyRoadManager> self(this);
    SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([self] {
                                                   if (self) {
                                                       self->UpdateFriends();
                                                   }
                                               }),
                                               2);
    // Taken from the claimed threshold, not from the total: trophies that have been won but not
    // yet claimed move the slider, while the rank fill waits for the claim.
    currentRank = Rules::CurrentRank(road, maxClaimed);
    for (std::size_t k = 0; k < Points.size() && k < road.items.size(); ++k) {
        if (TrophyRoadPoint* point = Points[k].Get()) {
            const auto i = static_cast<std::int32_t>(k);
            // The claimable item is never passed as claimed, so its point agrees with its card.
            // Points may be empty when there is no point template, hence the double bound on the
            // loop.
            point->SetAlpha(Rules::PointAlpha(
                road, i, maxClaimed >= road.items[k].requiredTrophies && Visualizers[k].Get() != claimable));
        }
    }
    if (Engine::UI::Image* fill = rankSliderFill.Get()) {
        if (const auto* sprite = Rules::RankEntry(rankProgressSprites, currentRank)) {
            fill->SetSprite(*sprite);
        }
    }
    // No real rank is shown as -1, so OnScroll cannot return early and rewrites the label and its
    // colour even if the rank is the same as before.
    viewRank = -1;
    Engine::Vector2 position;
    if (ScrollRectTween* tween = scrollRectTween.Get(); tween != nullptr && tween->scrollRect) {
        position = tween->scrollRect->normalizedPosition();
    }
    OnScroll(position);
}

float TrophyRoadManager::GetSliderPosition(std::int32_t trophies) const {
    return Rules::GetSliderPosition(TrophyRoad(), trophies);
}

// The argument is unused: the rank follows from where the label stands among the points. Callers
// may therefore pass a default position, as Refresh does without a scroll view.
void TrophyRoadManager::OnScroll(Engine::Vector2 /*position*/) {
    UI::LocalizedText* label = viewRankLabel.Get();
    if (label == nullptr) {
        return;
    }
    const float x = label->transform()->position().x;
    std::int32_t index = 0;
    // Keeps the last point to the left of the label. With points at x 100, 300 and 500 and the
    // label at 350, index is 1 and the rank is asked for with 2. If no point is to the left, index
    // stays 0.
    for (std::size_t k = 0; k < Points.size(); ++k) {
        if (const TrophyRoadPoint* point = Points[k].Get();
            point != nullptr && point->transform()->position().x < x) {
            index = static_cast<std::int32_t>(k);
        }
    }
    const std::int32_t rank = Networking::CloudExtensions::GetCurrentRank(TrophyRoad(), index + 1);
    // This runs on each scroll change, so the text and colour are written only when the rank
    // differs from the one shown.
    if (rank == viewRank) {
        return;
    }
    viewRank = rank;
    if (const auto* key = Rules::RankEntry(rankTextKeys, rank)) {
        label->SetKey(*key);
    }
    if (Engine::UI::Image* background = viewRankBackground.Get()) {
        if (const auto* colour = Rules::RankEntry(viewRankColors, rank)) {
            background->SetColor(*colour);
        }
    }
}

void TrophyRoadManager::OnClicked(TrophyRoadItemVisualizer* card) {
    if (card == nullptr) {
        return;
    }
    // Asked again at the time of the tap instead of using the card's ready flag, so it follows the
    // current trophies and progress. The card is never null here, so a null claimable card cannot
    // match.
    if (card == ClaimableCard()) {
        ClaimTrophyRoadItem();
        return;
    }
    OpenExplanation(*card);
}

void TrophyRoadManager::OpenExplanation(TrophyRoadItemVisualizer& card) {
    const std::string id = card.ItemId().value_or(std::string());
    // These ids are turned away before the lookup in Infos, so an entry with such an id would not
    // be opened either.
    if (id.starts_with("game_event_")) {
        // The mode-selection entries carry no slideshow in this menu, so a mode's explanation is never found.
        Engine::Debug::LogError("Unable to find Event Visualizer Info");
        return;
    }
    const TrophyRoadItemInfo* info = FindInfo(id);
    UIVideoDescriptionPopUp* popup = UIVideoDescriptionPopUp::Main();
    if (info == nullptr || !info->HasVideo() || popup == nullptr) {
        return;
    }
    popup->Clear();
    popup->SetTitle(info->title);
    popup->SetDescription(UI::Localization::Translate(info->description));
    popup->SetVideo(SharedUtility::ResourceLoading<Engine::VideoClip>::Load(info->videoClip));
    popup->AddCloseButtons({});
    if (id.starts_with("h_")) {
        // The practice room's settings are static and outlive this popup. Clearing them drops an
        // ability left by an earlier explanation, so the hero is tried without it.
        Gameplay::PracticeRoomManager::ExtraRagdollActions.clear();
        Gameplay::PracticeRoomManager::SelectedHeroId = id;
        popup->AddButton("Try", Engine::Action<>([] {
                             Gameplay::PracticeRoomManager::LoadScene(Engine::Action<>(&ShowScreen));
                         }),
                         UI::ButtonStyle::Green, true);
    } else if (id.starts_with("ability_") && !id.ends_with("revive_teammates")) {
        // Only the part after the prefix is passed on: "ability_dash" becomes "dash". The ability
        // is paired with the player's own hero instead of one from the road.
        Gameplay::PracticeRoomManager::ExtraRagdollActions = {id.substr(std::string_view("ability_").size())};
        Gameplay::PracticeRoomManager::SelectedHeroId = LocalData::HeroId();
    }
    popup->Open();
}

bool TrophyRoadManager::ClaimInFlight() const {
    return claimGuard_.InFlight(Engine::Time::realtimeSinceStartup());
}

void TrophyRoadManager::ClaimTrophyRoadItem() {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    // Taken before anything is sent, so a second tap cannot start a second claim while the first
    // is waiting. Both answer paths release it while the module exists: OnClaimed on success, the
    // error handler on failure.
    if (!claimGuard_.TryBegin(Engine::Time::realtimeSinceStartup())) {
        Engine::Debug::Log("TrophyRoadManager: a claim is already waiting for its answer");
        return;
    }
    if (MenuNavigation* navigation = MenuNavigation::Inst()) {
        navigation->ShowProcessing(ClaimTimeoutSeconds);
    }
    // The answer can arrive after the menu has gone, so the handlers hold a Ref and test it
    // instead of using this.
    const Engine::Ref<TrophyRoadManager> self(this);
    // A failure still reaches the global error popup; here it only frees the next claim.
    LumioManager::Inst()->Client.Inventory.ClaimTrophyRoadItem.Execute(
        Lumio::Shared::Queries::ClaimTrophyRoadItemRequest{},
        [self](const Lumio::Shared::Queries::ClaimTrophyRoadItemResponse& response) {
            if (self) {
                self->OnClaimed(response);
                return;
            }
            // The screen went meanwhile: what was granted still reaches the local data.
            ApplyPlayerInfo(response);
            // With no screen to present the reward, an item with a known class is added to the
            // local inventory directly. The Inst check is repeated because the manager may also
            // have gone while the request was under way.
            if (response.claimedItem &&
                !Lumio::Shared::Models::GD::ItemClass::ExtractFromId(response.claimedItem->id).empty() &&
                LumioManager::HasInstanceCheck()) {
                const TheoreticalItem item(response.claimedItem->id, response.claimedItem->amount);
                LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(std::span(&item, 1));
            }
        },
        [self](const Lumio::Shared::Queries::ClaimTrophyRoadItemRequest&,
               const Lumio::Messaging::InternalMessages::ErrorResponse&) {
            if (self) {
                self->claimGuard_.End();
            }
        });
}

void TrophyRoadManager::OnClaimed(const Lumio::Shared::Queries::ClaimTrophyRoadItemResponse& response) {
    // Released before anything else, so the early return for an answer without an item cannot
    // leave the next claim blocked.
    claimGuard_.End();
    ShowScreen();
    // Must precede Refresh, which reads the claimed threshold from this data; in the reverse order
    // the claimed card would be drawn as claimable again.
    ApplyPlayerInfo(response);
    // A screen that stayed visible under the overlay is not shown again, so it would keep the claimed card
    // ready; redraw with the new progress.
    Refresh();
    if (!response.claimedItem) {
        return;
    }
    const TrophyRoadRewardItem claimed = *response.claimedItem;
    // An id with a known item class is presented as an inventory item; one without a class goes to
    // OnRewardClaimed, which shows its explanation.
    if (!Lumio::Shared::Models::GD::ItemClass::ExtractFromId(claimed.id).empty()) {
        OnTheoreticalRewardClaimed(TheoreticalItem(claimed.id, claimed.amount));
    } else {
        OnRewardClaimed(claimed);
    }
    SharedUtility::Tools::SafeInvoke(GameEvents::OnTrophyRoadItemClaimed, claimed);
}

void TrophyRoadManager::OnTheoreticalRewardClaimed(const TheoreticalItem& item) {
    // Without a menu nothing can be presented, so the item goes straight into the local inventory
    // if there is one.
    if (!MenuManager::HasInstanceCheck()) {
        if (LumioManager::HasInstanceCheck()) {
            LumioManager::Inst()->Inventory.ModifyItemAmountsLocally(std::span(&item, 1));
        }
        return;
    }
    ShowScreen();
    if (item.itemClass != Lumio::Shared::Models::GD::ItemClass::CHEST) {
        RewardDescription::Create({item})
            .SetSkipSummary(true)
            .SetCallback(Engine::Action<>(&ShowScreen))
            .Reward();
        return;
    }
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    // Each chest of the amount is opened and presented on its own.
    for (std::int32_t k = 0; k < std::max(item.amount, 1); ++k) {
        Lumio::Shared::Queries::OpenChestRequest request;
        request.chestId = item.id;
        // Copied because item is a reference whose object may be gone when the answer arrives. The
        // handler captures nothing of the module, so it can still present the chest's contents
        // after the module is destroyed.
        const std::string chestId = item.id;
        LumioManager::Inst()->Client.Inventory.OpenChest.Execute(
            std::move(request), [chestId](const Lumio::Shared::Queries::OpenChestResponse& opened) {
                RewardDescription::Create(opened.claimedItems.value_or(RewardDescription::Items{}))
                    .SetBonus(opened.bonusItems.value_or(RewardDescription::Items{}))
                    .SetChestId(chestId)
                    .SetCallback(Engine::Action<>(&ShowScreen))
                    .Reward();
            });
    }
}

void TrophyRoadManager::OnRewardClaimed(const TrophyRoadRewardItem& reward) {
    if (!MenuManager::HasInstanceCheck()) {
        return;
    }
    TrophyRoadItemVisualizer* card = nullptr;
    for (const auto& ref : Visualizers) {
        if (TrophyRoadItemVisualizer* candidate = ref.Get();
            candidate != nullptr && candidate->ItemId() == std::optional<std::string>(reward.id)) {
            card = candidate;
            break;
        }
    }
    const TrophyRoadItemInfo* info = card != nullptr ? FindInfo(card->Target()->id) : nullptr;
    // Refresh may replace the cards, but a replaced one is destroyed only at the end of the frame,
    // so card can still be used below. Without an explanation entry, redrawing is all that
    // happens.
    Refresh();
    if (info == nullptr) {
        return;
    }
    // The explanation itself, not the click routing: without the answer's progress the card would still
    // read as claimable, and a click would claim again.
    OpenExplanation(*card);
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear();
        toast->SetTitleValue(UI::Localization::Translate(unlockedKey) + " - " +
                             UI::Localization::Translate(info->title));
        toast->Open();
    }
}

// The cards hold finished translated strings rather than keys, so they have to be composed again
// in the new language. Empty slots are skipped.
void TrophyRoadManager::OnLanguageChanged(UI::LanguagePreset* /*language*/) {
    for (const auto& ref : Visualizers) {
        if (TrophyRoadItemVisualizer* card = ref.Get()) {
            card->UpdateItemName();
        }
    }
}

void TrophyRoadManager::UpdateFriends() {
    // A maximum of 0 turns the markers off before any work is done; this return does not remove
    // markers that already exist.
    if (maxFriendCount == 0 || !LumioManager::HasInstanceCheck()) {
        return;
    }
    const auto& profiles = LumioManager::Inst()->Friends.Profiles;
    // Points into Profiles without copying, so these pointers are valid only during this call.
    // What is kept afterwards are the chosen ids.
    std::vector<const Lumio::Shared::Models::PlayerProfileModel*> all;
    all.reserve(profiles.size());
    for (const auto& [id, profile] : profiles) {
        all.push_back(&profile);
    }
    std::vector<std::string> shown = Rules::NearestFriends(std::move(all), TotalTrophies(), maxFriendCount);
    // Walks backwards so that erasing an entry does not shift those still to be visited; k-- > 0
    // also ends cleanly with an unsigned index. Markers that stay are reused instead of being
    // created again.
    for (std::size_t k = Friends.size(); k-- > 0;) {
        TrophyRoadFriend* marker = Friends[k].Get();
        if (marker == nullptr || std::find(shown.begin(), shown.end(), marker->FriendId) == shown.end()) {
            if (marker != nullptr) {
                marker->gameObject()->SetActive(false);
                Engine::Object::Destroy(marker->gameObject());
            }
            Friends.erase(Friends.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // Drops the friends that already have a marker, which leaves in shown only those that need a
    // new one. Without this a friend would gain another marker on each refresh.
    for (std::size_t k = shown.size(); k-- > 0;) {
        const bool present =
            std::any_of(Friends.begin(), Friends.end(), [&](const Engine::Ref<TrophyRoadFriend>& ref) {
                return ref && ref->FriendId == shown[k];
            });
        if (present) {
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    TrophyRoadFriend* templ = friendTemplate.Get();
    if (templ != nullptr) {
        for (std::size_t k = shown.size(); k-- > 0;) {
            auto* marker = Engine::Instantiate(templ, templ->transform()->parent(), false);
            marker->gameObject()->SetName("friend_" + shown[k]);
            marker->FriendId = shown[k];
            marker->gameObject()->SetActive(true);
            marker->transform()->SetAsFirstSibling();
            Friends.emplace_back(marker);
        }
    }
    // Totals are read once per marker before sorting, so the comparison works on fixed values and
    // the order stays consistent. An empty reference counts as 0.
    std::map<const TrophyRoadFriend*, std::int32_t> totals;
    for (const auto& ref : Friends) {
        totals[ref.Get()] = ref ? ref->GetTotalTrophies() : 0;
    }
    std::stable_sort(Friends.begin(), Friends.end(),
                     [&totals](const auto& a, const auto& b) { return totals[a.Get()] < totals[b.Get()]; });
    for (std::size_t k = 0; k < Friends.size(); ++k) {
        if (TrophyRoadFriend* marker = Friends[k].Get()) {
            // Sibling order follows the ascending totals: markers with 300, 120 and 200 trophies
            // end up as 120, 200, 300. This replaces the order in which new markers were inserted
            // above, and equal totals keep their previous order.
            marker->transform()->SetSiblingIndex(static_cast<int>(k));
            marker->Refresh();
        }
    }
}

} // namespace Vorn::Game::Menu
