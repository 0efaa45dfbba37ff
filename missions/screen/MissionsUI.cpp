/*
 * Fills the missions list from the containers of the mission manager and keeps it in step with
 * them. Set-up wires the card pool and the listeners; after that a collection update rebuilds
 * cards and badges, and showing the screen rebuilds the cards and scrolls to the daily list. A
 * rebuild returns all cards to the pool before it hands out new ones, so a card does not stay tied
 * to one mission. The unlock check runs apart from this and switches the menu buttons and the
 * mission manager on or off.
 */
#include "missions/screen/MissionsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menu/MenuNavigation.h"
#include "menu/MenuReferences.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionManager.h"
#include "missions/screen/MissionBonusCreator.h"
#include "missions/screen/MissionGoLeads.h"
#include "missions/screen/MissionListOrder.h"
#include "missions/screen/MissionRerollUI.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "progression/store/SceneTexts.h"
#include "ui/NotificationTagManager.h"

#include <algorithm>

namespace Vorn::Gameplay::Missions {

using Networking::LumioManager;
using Networking::Title;

namespace {

// Id looked up among the trophy-road items. A road without this item leaves missions available.
constexpr const char* MissionsUnlockItem = "unlockable_missions";

// Skips empty references, so callers can pass Get() unchecked.
void ShowInList(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

// Asks for the instance before fetching it. The result can be null, and callers must test it.
MissionManager* RunningMissions() {
    return MissionManager::HasInstanceCheck() ? MissionManager::Inst() : nullptr;
}

// A missing manager or container counts as 0. UpdateBadges writes that 0 too, so an old number
// does not stay on the badge.
std::int32_t FinishedIn(const char* saveKey) {
    MissionManager* manager = RunningMissions();
    MissionContainer* container = manager ? manager->Container(saveKey) : nullptr;
    if (container == nullptr) {
        return 0;
    }
    const auto& missions = container->Missions();
    return static_cast<std::int32_t>(std::count_if(
        missions.begin(), missions.end(), [](const auto& m) { return MissionExtensions::IsFinished(m); }));
}

} // namespace

// Copies the designer fields and leaves out visualizerPool, subscribed_ and available_. The pool
// is a unique_ptr owned by one screen, and a copied subscribed_ could make OnInitialize return
// early on the copy. A new designer field has to be added here as well as in DesignerFields.
MissionsUI& MissionsUI::operator=(const MissionsUI& other) {
    Game::Menu::MenuModule::operator=(other);
    uiElement = other.uiElement;
    template_ = other.template_;
    reroll = other.reroll;
    rerollToggle = other.rerollToggle;
    missionInfoElement = other.missionInfoElement;
    missionInfo = other.missionInfo;
    enableOnDailyTab = other.enableOnDailyTab;
    enableOnWeeklyTab = other.enableOnWeeklyTab;
    dailyTimeVisualizer = other.dailyTimeVisualizer;
    dailyStaticTimeVisualizer = other.dailyStaticTimeVisualizer;
    weeklyTimeVisualizer = other.weeklyTimeVisualizer;
    weeklyStaticTimeVisualizer = other.weeklyStaticTimeVisualizer;
    scrollToDaily = other.scrollToDaily;
    scrollToWeekly = other.scrollToWeekly;
    dailyBonusCreator = other.dailyBonusCreator;
    weeklyBonusCreator = other.weeklyBonusCreator;
    goClickedSFX = other.goClickedSFX;
    return *this;
}

const Engine::FieldTable& MissionsUI::DesignerFields() {
    // Built on the first call and shared afterwards. The names are separate from the members:
    // template_ is listed as "template", a word C++ reserves.
    static const auto table =
        Engine::FieldTable()
            .Field("uiElement", &MissionsUI::uiElement)
            .Field("template", &MissionsUI::template_)
            .Field("reroll", &MissionsUI::reroll)
            .Field("rerollToggle", &MissionsUI::rerollToggle)
            .Field("missionInfoElement", &MissionsUI::missionInfoElement)
            .Field("missionInfo", &MissionsUI::missionInfo)
            .Field("enableOnDailyTab", &MissionsUI::enableOnDailyTab)
            .Field("enableOnWeeklyTab", &MissionsUI::enableOnWeeklyTab)
            .Field("dailyTimeVisualizer", &MissionsUI::dailyTimeVisualizer)
            .Field("dailyStaticTimeVisualizer", &MissionsUI::dailyStaticTimeVisualizer)
            .Field("weeklyTimeVisualizer", &MissionsUI::weeklyTimeVisualizer)
            .Field("weeklyStaticTimeVisualizer", &MissionsUI::weeklyStaticTimeVisualizer)
            .Field("scrollToDaily", &MissionsUI::scrollToDaily)
            .Field("scrollToWeekly", &MissionsUI::scrollToWeekly)
            .Field("dailyBonusCreator", &MissionsUI::dailyBonusCreator)
            .Field("weeklyBonusCreator", &MissionsUI::weeklyBonusCreator)
            .Field("goClickedSFX", &MissionsUI::goClickedSFX);
    return table;
}

MissionsUI* MissionsUI::OfMenu() {
    Game::Menu::MenuManager* menu =
        Game::Menu::MenuManager::HasInstanceCheck() ? Game::Menu::MenuManager::Inst() : nullptr;
    // The cast gives null both for an empty slot and for a module of another type.
    return menu != nullptr ? dynamic_cast<MissionsUI*>(menu->missionsUI.Get()) : nullptr;
}

void MissionsUI::OnInitialize() {
    // Keeps a second call from adding the same listeners again.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    // The casts give the braced list one element type. These modules are set up before the first
    // rebuild further down, which can already call RefreshUI on the bonus creators.
    for (auto* module : {static_cast<SharedUtility::MonoModuleBase<MissionsUI>*>(reroll.Get()),
                         static_cast<SharedUtility::MonoModuleBase<MissionsUI>*>(dailyBonusCreator.Get()),
                         static_cast<SharedUtility::MonoModuleBase<MissionsUI>*>(weeklyBonusCreator.Get())}) {
        if (module != nullptr) {
            module->SetUp(this);
        }
    }
    visualizerPool = std::make_unique<TemplatePoolExtended<MissionVisualizerExtended>>(template_.Get());
    const Engine::Ref<MissionsUI> self = this;
    visualizerPool->OnSpawn.Add([self](MissionVisualizerExtended* card) { card->SetScreen(self.Get()); });
    if (auto* card = template_.Get()) {
        card->SetScreen(this);
        // The template is not a mission itself, so it is hidden. CreateVisualizers activates each
        // card it takes from the pool.
        card->gameObject()->SetActive(false);
    }
    if (auto* card = missionInfo.Get()) {
        card->SetScreen(this);
    }

    // The event is static and serves the daily and the weekly container alike. It holds a binding
    // to this object, so Unsubscribe has to remove it before the screen goes away.
    MissionContainer::OnCollectionUpdated.Add(
        Engine::Action<Lumio::Custom::MissionCollection&>::Bind<&MissionsUI::OnMissionsUpdated>(this));
    if (auto* tween = scrollToWeekly.Get(); tween && tween->scrollRect) {
        tween->scrollRect->onValueChanged().Add(
            Engine::Action<Engine::Vector2>::Bind<&MissionsUI::OnScrollRectChanged>(this));
    }
    if (auto* element = uiElement.Get()) {
        element->onShowEvents.Add(Engine::Action<>::Bind<&MissionsUI::OnShow>(this));
    }
    // Containers filled before the listener was added would otherwise stay unseen until their next
    // update. The handler ignores which collection it gets, so two filled containers mean two runs
    // of Visualize.
    if (MissionManager* manager = RunningMissions()) {
        for (const auto& container : manager->MissionContainers()) {
            if (!container->Missions().empty()) {
                OnMissionsUpdated(container->collection);
            }
        }
    }
    // Gives the tab items a first state without waiting for a scroll event.
    OnScrollRectChanged({0.0f, 0.0f});
    if (auto* toggle = rerollToggle.Get()) {
        toggle->onStateChanged.Add(
            Engine::Action<const UI::ToggleState&>::Bind<&MissionsUI::OnRerollToggleChanged>(this));
    }
    // The check needs both the trophy road and the user data, and either may arrive last, so both
    // lead to it. A value that is already present raises at once, which is why available_ can be
    // true by the end of this method.
    Title::TrophyRoad().AddListener(Engine::Action<>::Bind<&MissionsUI::CheckIfMissionsUnlocked>(this),
                                    Networking::ShouldRaise::IfNonDefaultValue);
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.AddListener(
            Engine::Action<>::Bind<&MissionsUI::CheckIfMissionsUnlocked>(this),
            Networking::ShouldRaise::IfNonDefaultValue);
    }
    // Without user data or trophy road yet, neither raises: missions stay unavailable until both come.
    if (!available_) {
        SetMissionsActivity(false);
    }
}

void MissionsUI::Destroy() {
    Game::Menu::MenuModule::Destroy();
    // A reroll drawn but not yet applied is the player's: keep it.
    if (auto* window = reroll.Get()) {
        window->ApplyResult();
    }
    Unsubscribe();
}

void MissionsUI::OnDestroy() {
    Unsubscribe();
    Game::Menu::MenuModule::OnDestroy();
}

// Reached from both Destroy and OnDestroy; the flag makes the second call do nothing.
void MissionsUI::Unsubscribe() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    MissionContainer::OnCollectionUpdated.Remove(
        Engine::Action<Lumio::Custom::MissionCollection&>::Bind<&MissionsUI::OnMissionsUpdated>(this));
    Title::TrophyRoad().RemoveListener(Engine::Action<>::Bind<&MissionsUI::CheckIfMissionsUnlocked>(this));
    // The backend manager may already be gone during teardown, so it is asked for again here.
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.RemoveListener(
            Engine::Action<>::Bind<&MissionsUI::CheckIfMissionsUnlocked>(this));
    }
}

// Rebuilds before scrolling, so the tween starts on the new cards and not on the old ones.
void MissionsUI::OnShow() {
    Visualize();
    if (auto* tween = scrollToDaily.Get()) {
        tween->Tween(ScrollDelay);
    }
}

// The collection is not read: an update of either list rebuilds both lists and both badges.
// UpdateBadges has no other caller, so a plain Visualize does not itself write the badges.
void MissionsUI::OnMissionsUpdated(Lumio::Custom::MissionCollection&) {
    Visualize();
    UpdateBadges();
}

void MissionsUI::UpdateBadges() {
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::CompletedMissions_Daily,
                                            FinishedIn(MissionContainer::DailyKey));
    UI::NotificationTagManager::UpdateValue(UI::NotificationTag::CompletedMissions_Weekly,
                                            FinishedIn(MissionContainer::WeeklyKey));
}

void MissionsUI::Visualize() {
    if (visualizerPool) {
        // Comes before the early returns, so without a manager the list ends up with no cards
        // instead of old ones.
        visualizerPool->ReturnAll();
    }
    MissionManager* manager = RunningMissions();
    if (manager == nullptr) {
        return;
    }
    for (const auto& container : manager->MissionContainers()) {
        // Not loaded yet: nothing to regenerate.
        if (container->collection.nextResetUTC >= 1 && container->TryRegenerate()) {
            // A container that regenerated ends this pass with the list still empty. The next call
            // fills it, and a collection update makes one through OnMissionsUpdated.
            return;
        }
    }
    // Each call moves what it shows to the end of the siblings, so the order of the two calls is
    // the order on the screen.
    CreateVisualizers(MissionContainer::DailyKey, dailyTimeVisualizer.Get(), dailyStaticTimeVisualizer.Get(),
                      dailyBonusCreator.Get());
    CreateVisualizers(MissionContainer::WeeklyKey, weeklyTimeVisualizer.Get(),
                      weeklyStaticTimeVisualizer.Get(), weeklyBonusCreator.Get());
}

// Builds one section by moving its header, open cards, locked cards and bonus offer to the end of
// the siblings in turn. Sorted missions A (locked), B and C therefore appear as header, B, C, A,
// offer.
void MissionsUI::CreateVisualizers(const std::string& saveKey, Game::Menu::TimeVisualizer* timeVisualizer,
                                   Game::Menu::TimeVisualizer* staticTimeVisualizer,
                                   MissionBonusCreator* bonusCreator) {
    MissionManager* manager = RunningMissions();
    MissionContainer* container = manager ? manager->Container(saveKey) : nullptr;
    // The header is whatever object the countdown sits under, so the prefab has to keep that
    // nesting.
    Engine::Transform* header = timeVisualizer ? timeVisualizer->transform()->parent() : nullptr;
    const bool empty = container == nullptr || container->Missions().empty();
    if (header != nullptr) {
        // An empty or missing list hides its header, but the bonus offer is still dealt with
        // below.
        header->gameObject()->SetActive(!empty);
    }
    if (!empty) {
        if (header != nullptr) {
            header->SetAsLastSibling();
        }
        for (auto* countdown : {timeVisualizer, staticTimeVisualizer}) {
            if (countdown != nullptr) {
                countdown->timeFlow = Game::Menu::TimeVisualizer::TimeFlow::CoundDown;
                countdown->SetTimerUtc(static_cast<double>(container->collection.nextResetUTC)).StartTask();
            }
        }
        // This is the container's own list, so the new order stays in the manager's data. The sort
        // has to come before the loop passes out addresses of elements, because sorting later
        // would put other missions at those addresses.
        auto& missions = container->Missions();
        MissionListOrder::SortByProgress(missions);
        // Locked cards are only collected during the loop. Moving one to the end at once would not
        // keep it there, since the next card is placed after it. The second loop keeps their order
        // among themselves.
        std::vector<MissionVisualizerExtended*> locked;
        for (const auto& mission : missions) {
            if (!visualizerPool || !visualizerPool->template_) {
                break;
            }
            MissionVisualizerExtended* card = visualizerPool->Get();
            card->SetScreen(this);
            card->gameObject()->SetActive(true);
            card->transform()->SetAsLastSibling();
            card->Visualize(&mission);
            // The object takes the tracker's name, or an empty one if there is none. The test
            // fixture reads the list back through these names.
            card->gameObject()->SetName(mission.tracker.value_or(""));
            if (card->RequiredHeroesAreLocked() || card->RequiredModesAreLocked()) {
                locked.push_back(card);
            }
            Game::Menu::RegisterSceneTexts(*card->gameObject());
        }
        for (MissionVisualizerExtended* card : locked) {
            card->transform()->SetAsLastSibling();
        }
    }
    if (bonusCreator == nullptr) {
        return;
    }
    // An allowance of 0 or less switches the offer off.
    if (Title::Settings::Ads().Value.bonusMissionsPerDay < 1) {
        bonusCreator->gameObject()->SetActive(false);
        return;
    }
    bonusCreator->transform()->SetAsLastSibling();
    // The SetActive after this call has the last word on whether the offer is visible.
    bonusCreator->RefreshUI();
    bonusCreator->gameObject()->SetActive(true);
}

// A smaller y means further towards the weekly list. With a weekly target of 0.30, a position of
// 0.305 shows the weekly items and 0.32 the daily ones. The margin of 0.01 lets a scroll that
// stops just short of the target count as arrived. Without a weekly tween the daily items are
// shown.
void MissionsUI::OnScrollRectChanged(Engine::Vector2 normalizedPosition) {
    const Game::Menu::ScrollRectTween* weekly = scrollToWeekly.Get();
    const bool weeklyInView =
        weekly != nullptr && normalizedPosition.y <= weekly->GetTargetNormalizedPosition().y + 0.01f;
    for (const auto& item : enableOnWeeklyTab) {
        ShowInList(item.Get(), weeklyInView);
    }
    for (const auto& item : enableOnDailyTab) {
        ShowInList(item.Get(), !weeklyInView);
    }
}

void MissionsUI::CheckIfMissionsUnlocked() {
    bool available = false;
    LumioManager* lumio = LumioManager::HasInstanceCheck() ? LumioManager::Inst() : nullptr;
    // Value is tested as well because it is dereferenced below.
    if (lumio != nullptr && lumio->User.Data.HasNonDefaultValue() && lumio->User.Data.Value &&
        Title::TrophyRoad().HasNonDefaultValue()) {
        const auto& items = Title::TrophyRoad().Value.items;
        const auto item = std::find_if(items.begin(), items.end(),
                                       [](const auto& i) { return i.id == MissionsUnlockItem; });
        // The requirement is inclusive: for an item that needs 200 trophies, 199 is too few and
        // 200 is enough. The figure compared is the highest claimed reward, not a current trophy
        // count.
        available =
            item == items.end() ||
            lumio->User.Data.Value->playerInfo.trophyRoad.maxRewardClaimedTrophies >= item->requiredTrophies;
    }
    SetMissionsActivity(available);
}

// The menu and the manager are both optional here, and the flag is stored either way. One that
// appears later gets the state only when this method runs again.
void MissionsUI::SetMissionsActivity(bool available) {
    available_ = available;
    if (Game::Menu::MenuReferences::HasInstanceCheck()) {
        for (const auto& button : Game::Menu::MenuReferences::Inst()->missionsButtons) {
            ShowInList(button.Get(), available);
        }
    }
    if (MissionManager* manager = RunningMissions()) {
        manager->SetActive(available);
    }
}

void MissionsUI::OnRerollToggleChanged(const UI::ToggleState&) {
    if (!visualizerPool) {
        return;
    }
    // The toggle's state is not passed on; the cards now handed out are just told to refresh their
    // button.
    for (const auto& card : visualizerPool->Spawned) {
        if (card) {
            card->UpdateRerollButton();
        }
    }
}

// Returns to the main menu first, then lets the tracker react and follows its lead, so whatever
// these two open comes after the menu change. A finished mission is turned away before any of this
// happens.
void MissionsUI::GoClicked(MissionVisualizerExtended* card) {
    if (card == nullptr || !card->Mission()) {
        return;
    }
    const auto& mission = *card->Mission();
    if (MissionExtensions::IsFinished(mission)) {
        Engine::Debug::LogError("Mission is finished");
        return;
    }
    goClickedSFX.Play();
    if (Game::Menu::MenuNavigation::HasInstanceCheck()) {
        Game::Menu::MenuNavigation::Inst()->ShowMainMenu();
    }
    if (MissionManager* manager = RunningMissions()) {
        for (const auto& tracker : manager->Trackers()) {
            // The first tracker with the mission's id is used, and the return skips the error
            // below. With no match, or no manager, the error is logged after the main menu has
            // already been shown.
            if (tracker && tracker->MissionId() == mission.id) {
                tracker->OnGoClicked();
                FollowGoLead(GoLeadOf(tracker->Type()));
                return;
            }
        }
    }
    Engine::Debug::LogError("Unable to find Mission Tracker " + std::to_string(mission.id));
}

} // namespace Vorn::Gameplay::Missions
