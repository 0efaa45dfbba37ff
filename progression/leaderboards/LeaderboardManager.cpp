/*
 * Runs the leaderboard screen: it connects the tabs, the friends toggle, the page buttons and the
 * online services, and turns a tab's loaded board into rows. OnInitialize subscribes everything
 * and Destroy undoes it, with listening_ guarding both. Visualize is the drawing step: it returns
 * the old rows to the pool, takes new ones, fills the pinned row of the local player and ends the
 * loading display. Apart from that, the handlers keep description_, the local player's own entry,
 * up to date from the account, the user data and the selected hero.
 */
#include "progression/leaderboards/LeaderboardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "online/LumioManager.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardRows.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/UIToggle.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::UserDataModel;
using Networking::ShouldRaise;

} // namespace

const Engine::FieldTable& LeaderboardManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &LeaderboardManager::uiElement)
                                  .Field("dailyTop", &LeaderboardManager::dailyTop)
                                  .Field("mvpTop", &LeaderboardManager::mvpTop)
                                  .Field("globalTop", &LeaderboardManager::globalTop)
                                  .Field("localTop", &LeaderboardManager::localTop)
                                  .Field("heroTop", &LeaderboardManager::heroTop)
                                  .Field("friendsOnlyToggle", &LeaderboardManager::friendsOnlyToggle)
                                  .Field("paginationPrevButton", &LeaderboardManager::paginationPrevButton)
                                  .Field("paginationNextButton", &LeaderboardManager::paginationNextButton)
                                  .Field("playerRibbonText", &LeaderboardManager::playerRibbonText)
                                  .Field("templateEntry", &LeaderboardManager::templateEntry)
                                  .Field("localPlayerEntry", &LeaderboardManager::localPlayerEntry)
                                  .Field("enableOnLoading", &LeaderboardManager::enableOnLoading);
    return table;
}

void LeaderboardManager::Awake() {
    // The shell sets up the screen its `leaderboardManager` names; one it does not name sets itself up.
    if (!IsInitialized() && MenuManager::HasInstanceCheck()) {
        // Remembers that this object did its own setup, so OnDestroy tears down only in that case
        // and otherwise leaves it to whoever called SetUp.
        selfSetUp_ = true;
        SetUp(MenuManager::Inst());
    }
}

void LeaderboardManager::OnDestroy() {
    if (selfSetUp_) {
        Destroy();
    }
}

// Gives null for a screen that exists but is not initialized, so callers do not reach one whose
// pool and description are not set up.
LeaderboardManager* LeaderboardManager::Find() {
    if (!MenuManager::HasInstanceCheck()) {
        return nullptr;
    }
    auto* screen = MenuManager::Inst()->gameObject()->GetComponentInChildren<LeaderboardManager>(true);
    return screen != nullptr && screen->IsInitialized() ? screen : nullptr;
}

// Collects the assigned tabs in a fixed order, so callers can loop over the result without null
// checks.
std::vector<LeaderboardVisualizer*> LeaderboardManager::Tabs() const {
    std::vector<LeaderboardVisualizer*> tabs;
    for (const auto* ref : {&dailyTop, &mvpTop, &globalTop, &localTop, &heroTop}) {
        if (LeaderboardVisualizer* tab = ref->Get()) {
            tabs.push_back(tab);
        }
    }
    return tabs;
}

// Finds the bar as the parent of a page button, the previous one if it is assigned, else the next
// one. Switching the bar off hides whatever sits below it, so the buttons are expected to share
// this parent.
Engine::GameObject* LeaderboardManager::PageBar() const {
    const UI::UIButton* button =
        paginationPrevButton ? paginationPrevButton.Get() : paginationNextButton.Get();
    if (button == nullptr || button->transform()->parent() == nullptr) {
        return nullptr;
    }
    return button->transform()->parent()->gameObject();
}

bool LeaderboardManager::FriendsOnly() const {
    const UI::UIToggle* toggle = friendsOnlyToggle.Get();
    return toggle != nullptr && toggle->IsOn();
}

// A missing uiElement counts as not visible, and Visualize then remembers the tab but draws
// nothing.
bool LeaderboardManager::IsScreenVisible() const {
    const UI::UIElementBase* screen = uiElement.Get();
    return screen != nullptr && screen->IsVisible();
}

// Guarded by listening_, so a repeated call does not subscribe twice. The listeners are kept as
// members because Destroy has to remove the same ones that were added here.
void LeaderboardManager::OnInitialize() {
    MenuModule::OnInitialize();
    if (listening_) {
        return;
    }
    listening_ = true;
    // The template is hidden and becomes the pattern for the pool. Without a template there is no
    // pool, and Visualize then creates no rows.
    if (LeaderboardEntryVisualizer* row = templateEntry.Get()) {
        row->gameObject()->SetActive(false);
        pool_.emplace(row);
    }
    LeaderboardClient* client = LeaderboardClient::Inst();
    // Shares the client's transport when there is a client; otherwise the description gets a
    // transport of its own, so description_ is set in both cases.
    if (client != nullptr) {
        description_ = std::make_shared<PlayerDescription>(client->Transport());
    } else {
        description_ = std::make_shared<PlayerDescription>(std::make_shared<LumioLeaderboardTransport>());
    }
    // The entry gets its id and an empty description right away, so that Visualize can pass it to
    // LeaderboardRows before UpdateDefaultEntry has had anything to fill in.
    description_->entry.entityId = LocalData::PlayerID();
    description_->entry.desctiption.emplace();
    for (LeaderboardVisualizer* tab : Tabs()) {
        tab->SetModule(this);
    }
    showListener_ = Engine::Action<>::Bind<&LeaderboardManager::OnShow>(this);
    hideListener_ = Engine::Action<>::Bind<&LeaderboardManager::OnHide>(this);
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->onShowEvents.Add(showListener_);
        screen->onHideEvents.Add(hideListener_);
    }
    friendsListener_ =
        Engine::Action<UI::ToggleState>::Bind<&LeaderboardManager::OnFriendsOnlyStateChange>(this);
    if (UI::UIToggle* toggle = friendsOnlyToggle.Get()) {
        toggle->onStateChanged.Add(friendsListener_);
    }
    nextListener_ = Engine::Action<>::Bind<&LeaderboardManager::OnPaginationNext>(this);
    prevListener_ = Engine::Action<>::Bind<&LeaderboardManager::OnPaginationPrev>(this);
    if (UI::UIButton* next = paginationNextButton.Get()) {
        next->onClickEvent.Add(nextListener_);
    }
    if (UI::UIButton* prev = paginationPrevButton.Get()) {
        prev->onClickEvent.Add(prevListener_);
    }
    avatarListener_ = Engine::Action<const std::string&, const std::shared_ptr<Engine::Sprite>&>::Bind<
        &LeaderboardManager::OnAvatarDownloaded>(this);
    if (client != nullptr) {
        client->OnAvatarDownloaded.Add(avatarListener_);
    }
    lumioReadyListener_ = Engine::Action<const bool&>::Bind<&LeaderboardManager::OnLumioReady>(this);
    menuReadyListener_ = Engine::Action<const bool&>::Bind<&LeaderboardManager::OnMenuReady>(this);
    userDataListener_ =
        Engine::Action<const std::shared_ptr<UserDataModel>&>::Bind<&LeaderboardManager::OnUserDataChanged>(
            this);
    // Only bound here; OnMenuReady decides whether it is added, so it has to be bound before the
    // menu listener is registered below.
    heroListener_ = Engine::Action<const LocalData::Hero&>::Bind<&LeaderboardManager::OnHeroChanged>(this);
    // These registrations come last because their handlers use the tabs and description_, and a
    // value that is already set may raise its handler during registration.
    if (Networking::LumioManager::HasInstanceCheck()) {
        Networking::LumioManager* lumio = Networking::LumioManager::Inst();
        lumio->IsReady.AddListener(lumioReadyListener_, ShouldRaise::IfNonDefaultValue);
        lumio->User.Data.AddListener(userDataListener_, ShouldRaise::IfNonDefaultValue);
    }
    MenuManager::IsReady().AddListener(menuReadyListener_, ShouldRaise::IfNonDefaultValue);
}

// Does the reverse of OnInitialize and can be called more than once, since listening_ ends the
// second call early. The UI references are checked again because the objects may have gone in the
// meantime.
void LeaderboardManager::Destroy() {
    MenuModule::Destroy();
    if (!listening_) {
        return;
    }
    listening_ = false;
    if (UI::UIToggle* toggle = friendsOnlyToggle.Get()) {
        toggle->onStateChanged.Remove(friendsListener_);
    }
    if (UI::UIElementBase* screen = uiElement.Get()) {
        screen->onShowEvents.Remove(showListener_);
        screen->onHideEvents.Remove(hideListener_);
    }
    if (UI::UIButton* next = paginationNextButton.Get()) {
        next->onClickEvent.Remove(nextListener_);
    }
    if (UI::UIButton* prev = paginationPrevButton.Get()) {
        prev->onClickEvent.Remove(prevListener_);
    }
    MenuManager::IsReady().RemoveListener(menuReadyListener_);
    // The hero listener is removed only if OnMenuReady added it; clearing the flag lets a later
    // setup add it again.
    if (followsHero_) {
        LocalData::OnHeroChanged.Remove(heroListener_);
        followsHero_ = false;
    }
    // At shutdown the singletons can be gone before this screen, so each is checked before Inst()
    // is used.
    if (Networking::LumioManager::HasInstanceCheck()) {
        Networking::LumioManager* lumio = Networking::LumioManager::Inst();
        lumio->User.Data.RemoveListener(userDataListener_);
        lumio->IsReady.RemoveListener(lumioReadyListener_);
    }
    if (LeaderboardClient::HasInstanceCheck()) {
        LeaderboardClient::Inst()->OnAvatarDownloaded.Remove(avatarListener_);
    }
}

// Resets each row in use, hides it and gives it back to the pool. The list is cleared at the end,
// so a row cannot be returned twice.
void LeaderboardManager::ReturnRows() {
    for (const auto& ref : EntrySpawned) {
        if (LeaderboardEntryVisualizer* row = ref.Get()) {
            row->ResetUI();
            row->gameObject()->SetActive(false);
            if (pool_) {
                pool_->Return(row);
            }
        }
    }
    EntrySpawned.clear();
}

void LeaderboardManager::Visualize(LeaderboardVisualizer* tab) {
    // Recorded before any check, so a tab chosen while the screen is hidden or its board is not
    // loaded is still the one OnShow opens next.
    current_ = tab;
    if (tab == nullptr || !IsScreenVisible() || !tab->leaderboard) {
        return;
    }
    // Old rows go back before new ones are taken, which lets the pool hand the same objects out
    // again.
    ReturnRows();
    const auto& board = *tab->leaderboard;
    const LeaderboardRows rows = LeaderboardRows::Build(board, LocalData::PlayerID(), description_->entry);
    for (const auto& entry : rows.rows) {
        LeaderboardEntryVisualizer* row = pool_ ? pool_->Get() : nullptr;
        // Without a pool, or when it gives no row, the list ends here and the rest of the screen
        // is still updated.
        if (row == nullptr) {
            break;
        }
        // Has to be set before Visualize, which puts this sprite in for a player without a picture
        // of their own.
        row->defaultAvatar = defaultAvatar;
        // The row starts hidden, and Visualize switches it on if there is an entry to show.
        row->gameObject()->SetActive(false);
        EntrySpawned.emplace_back(row);
        row->Visualize(entry, &tab->scoreFormat);
    }
    if (board.searchResult) {
        // Rows were sorted by rank; their places among the siblings follow.
        for (std::size_t i = 0; i < EntrySpawned.size(); ++i) {
            if (LeaderboardEntryVisualizer* row = EntrySpawned[i].Get()) {
                row->transform()->SetSiblingIndex(static_cast<int>(i));
            }
        }
    }
    if (LeaderboardEntryVisualizer* pinned = localPlayerEntry.Get()) {
        pinned->defaultAvatar = defaultAvatar;
        pinned->Visualize(rows.player, &tab->scoreFormat);
    }
    if (UI::LocalizedText* ribbon = playerRibbonText.Get()) {
        ribbon->SetTextValue(rows.ribbon);
    }
    if (Engine::GameObject* bar = PageBar()) {
        // Paging applies neither to a tab without it nor to the friends list, so the bar is hidden
        // there. When shown, it is moved behind its siblings after the rows have been placed.
        if (!tab->enablePagination || FriendsOnly()) {
            bar->transform()->SetAsFirstSibling();
            bar->SetActive(false);
        } else {
            bar->transform()->SetAsLastSibling();
            bar->SetActive(true);
            UpdatePageButtons(*tab);
        }
    }
    tab->OnVisualized();
    // Comes last, once the rows are filled; with false it only switches the loading object off and
    // leaves the rows as they are.
    SetLoadingAnimation(false);
}

void LeaderboardManager::UpdatePageButtons(const LeaderboardVisualizer& tab) {
    if (UI::UIButton* next = paginationNextButton.Get()) {
        next->gameObject()->SetActive(tab.IsThereANextPage());
    }
    if (UI::UIButton* prev = paginationPrevButton.Get()) {
        prev->gameObject()->SetActive(tab.IsThereAPrevPage());
    }
}

// The two directions are not mirror images: true also hides the rows and the page bar, while false
// does not bring them back, which is left to Visualize. Hidden rows stay in EntrySpawned, so the
// next ReturnRows still gives them back to the pool.
void LeaderboardManager::SetLoadingAnimation(bool active) {
    if (Engine::GameObject* loading = enableOnLoading.Get()) {
        loading->SetActive(active);
    }
    if (!active) {
        return;
    }
    for (const auto& ref : EntrySpawned) {
        if (LeaderboardEntryVisualizer* row = ref.Get()) {
            row->gameObject()->SetActive(false);
        }
    }
    if (Engine::GameObject* bar = PageBar()) {
        bar->SetActive(false);
    }
}

void LeaderboardManager::OnShow() {
    // Opens the tab shown last, or the daily one when none has been chosen yet.
    if (LeaderboardVisualizer* tab = current_ ? current_.Get() : dailyTop.Get()) {
        tab->SetVisibility(true, false);
    }
}

void LeaderboardManager::OnHide() {
    // The friends filter does not outlast a closing of the screen; the next opening starts with
    // the full list.
    if (UI::UIToggle* toggle = friendsOnlyToggle.Get()) {
        toggle->SetState(false);
    }
}

void LeaderboardManager::OnFriendsOnlyStateChange(UI::ToggleState) {
    // The visibility check keeps a toggle that changes while the screen is hidden from refreshing
    // the tab.
    if (LeaderboardVisualizer* tab = current_.Get(); tab != nullptr && IsScreenVisible()) {
        tab->SetVisibility(true, true);
    }
}

void LeaderboardManager::OnPaginationNext() {
    if (LeaderboardVisualizer* tab = current_.Get()) {
        tab->OnPaginationNext();
        // The buttons are refreshed right after the tab has moved, so they match its new page
        // without waiting for the next Visualize.
        UpdatePageButtons(*tab);
    }
}

void LeaderboardManager::OnPaginationPrev() {
    if (LeaderboardVisualizer* tab = current_.Get()) {
        tab->OnPaginationPrev();
        UpdatePageButtons(*tab);
    }
}

// Only the change to ready matters; going back to not ready leaves the tabs and the description as
// they are.
void LeaderboardManager::OnLumioReady(bool ready) {
    if (!ready) {
        return;
    }
    for (LeaderboardVisualizer* tab : Tabs()) {
        tab->OnLumioReady();
    }
    UpdateDefaultEntry();
}

void LeaderboardManager::OnMenuReady(bool ready) {
    if (!ready) {
        return;
    }
    // Results kept from before the menu became ready are dropped, so that the tabs do not start
    // from them.
    if (LeaderboardClient::HasInstanceCheck()) {
        LeaderboardClient::Inst()->CachedResults.clear();
    }
    const auto* data = Networking::LumioManager::HasInstanceCheck()
                           ? Networking::LumioManager::Inst()->User.Data.Value.get()
                           : nullptr;
    // followsHero_ keeps the listener from being added again each time the menu becomes ready.
    if ((data == nullptr || data->avatarUrl.empty()) && !followsHero_) {
        // Without a picture address the avatar follows the selected hero.
        LocalData::OnHeroChanged.Add(heroListener_);
        followsHero_ = true;
    }
    UpdateDefaultEntry();
    for (LeaderboardVisualizer* tab : Tabs()) {
        tab->OnSceneReady();
    }
}

void LeaderboardManager::OnHeroChanged(const LocalData::Hero&) {
    UpdateDefaultEntry();
}

void LeaderboardManager::OnUserDataChanged(const std::shared_ptr<UserDataModel>&) {
    UpdateDefaultEntry();
}

// Rebuilds the local player's entry from current values, which is why the handlers that call it
// can ignore their arguments. Without the online manager, user data or a login it returns and
// leaves the entry unchanged; the next event tries again. It uses description_, so OnInitialize
// must have run.
void LeaderboardManager::UpdateDefaultEntry() {
    if (!Networking::LumioManager::HasInstanceCheck()) {
        return;
    }
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    const UserDataModel* data = lumio->User.Data.Value.get();
    if (data == nullptr || !lumio->Client.Auth.IsLoggedIn()) {
        return;
    }
    const std::optional<std::string> heroId = LocalData::HeroId();
    // No selected hero means no costume to look up, and an empty one is passed on.
    const std::string costume = heroId ? LocalData::GetCostume(*heroId) : std::string();
    const auto& account = lumio->User.Account.Value;
    // Without an account the country is Unknown rather than a leftover from an earlier update.
    description_->Update(LocalData::PlayerID(), data->displayName,
                         PlayerDescription::AvatarOf(data->avatarUrl, heroId, costume),
                         account ? account->country : Lumio::Shared::Models::CountryCode::Unknown);
}

void LeaderboardManager::OnAvatarDownloaded(const std::string& url,
                                            const std::shared_ptr<Engine::Sprite>& avatar) {
    for (const auto& ref : EntrySpawned) {
        // Rows are matched by the address they wait for, not by position, because a row may have
        // been given to another player since the download began. Several rows with the same
        // address are all updated.
        if (LeaderboardEntryVisualizer* row = ref.Get(); row != nullptr && row->CurrentAvatar() == url) {
            row->SetSprite(avatar);
        }
    }
}

} // namespace Vorn::Game::Menu
